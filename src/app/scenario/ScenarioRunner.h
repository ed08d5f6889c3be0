#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Input.h"
#include "platform/Result.h"

namespace vel {

class Game;

// What a script needs of the device it runs on: a way to feed it input and,
// where the device has them, a clock to move and a window to capture.
struct ScenarioDevice {
  std::function<void(const InputEvent&)> push;
  std::function<void(double)> advanceClock;  // empty: the clock cannot be moved
  // Captures the next drawn frame into a PNG file; empty without a window.
  std::function<void(const std::string&)> captureNextFrame;
  std::function<bool()> lastCaptureSucceeded;
};

// Replays a scenario script against the game, one command a line, in fixed
// 1/60 s frames. Exit codes: 0 all went well (also when the game quit), 1 an
// expectation, wait, press or screenshot failed, 2 the script itself is wrong
// (unknown command or malformed line).
class ScenarioRunner {
 public:
  ScenarioRunner(Game& game, ScenarioDevice device, std::ostream& out, std::ostream& err);
  int Run(std::istream& script);

 private:
  enum class Step { OK, FAILED, BAD_LINE, QUIT };
  using Words = std::vector<std::string>;
  struct Command;
  static const std::vector<Command>& Commands();
  static Step BadLine(std::string& message, std::string why);
  // A command's step from its status, the reason of a failure its message.
  static Step Outcome(const Status& done, std::string& message);
  static glm::vec2 Centre();
  Step Execute(const std::string& line, std::string& message);
  void RunFrames(long count);
  // Both run frames; a time-out fails saying what was waited for.
  Status WaitForState(const std::string& name, double seconds);
  // Runs frames until the dumped field compares as asked, for at most seconds of real time.
  Status WaitUntil(const std::string& field, const std::string& op, const std::string& expected,
                   double seconds);
  Status StartRun();
  Status Press(const std::string& handler);
  Status Screenshot(const std::string& path);
  Status SetLanguage(int index);
  static Status Unlock(int id);
  Status Crash();
  void Touch(InputEvent::Kind kind, glm::vec2 position);
  void Drag(glm::vec2 from, glm::vec2 distance, double seconds);
  static constexpr double FRAMES_PER_SECOND = 60.0;
  static constexpr double DEFAULT_WAIT_SECONDS = 30.0;
  // Longest a press waits for a window coming in or going out.
  static constexpr double WINDOW_SETTLE_SECONDS = 2.0;
  static constexpr double DEFAULT_WAIT_UNTIL_SECONDS = 10.0;

  Game& game;
  ScenarioDevice device;
  std::ostream& out;
  std::ostream& err;
};

}  // namespace vel
