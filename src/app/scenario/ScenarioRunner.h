#pragma once
#include <iosfwd>
#include <string>

#include <nlohmann/json.hpp>

namespace vel {

class Game;
class HeadlessDevice;

// Replays a scenario script against the headless game, one command a line.
// Exit codes: 0 all went well, 1 an expectation or wait failed, 2 the script
// itself is wrong (unknown command or malformed line).
class ScenarioRunner {
 public:
  ScenarioRunner(Game& game, HeadlessDevice& device, std::ostream& out, std::ostream& err);
  int Run(std::istream& script);

  // Compares a dumped field with an expected value; on a mismatch fills why.
  static bool Compare(const nlohmann::json& state, const std::string& field, const std::string& op,
                      const std::string& expected, std::string& why);

 private:
  enum class Step { OK, FAILED, BAD_LINE, QUIT };
  Step Execute(const std::string& line, std::string& message);
  void RunFrames(long count);
  // Both run frames; on a time-out they fill message and return false.
  bool WaitForState(const std::string& name, double seconds, std::string& message);
  // Runs frames until the dumped field compares as asked, for at most seconds of real time.
  bool WaitUntil(const std::string& field, const std::string& op, const std::string& expected, double seconds,
                 std::string& message);
  bool StartRun(std::string& message);
  static constexpr double DEFAULT_WAIT_SECONDS = 30.0;
  static constexpr double DEFAULT_WAIT_UNTIL_SECONDS = 10.0;

  Game& game;
  HeadlessDevice& device;
  std::ostream& out;
  std::ostream& err;
};

}  // namespace vel
