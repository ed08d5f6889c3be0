#pragma once
#include <cstdint>

namespace vel {

enum class RunEnd { NONE, CAR, RIVER };

// What a run came to, as the screens show it.
struct RunResult {
  std::int64_t score = 0;
  int level = 1;
  RunEnd cause = RunEnd::NONE;
  // Continued once already: no second continue is offered.
  bool continued = false;
  // The single-run board's best before this run; none or below zero counts as 0.
  std::int64_t bestBefore = 0;
  bool NewBest() const { return score > bestBefore; }
};

// The end of a run, from the crash to the file: whether a continue is
// offered, what it costs, and what a finished run writes.
class RunSession {
 public:
  void Begin();
  void Crashed(RunEnd cause, std::int64_t score, int level);
  void Continued() { result.continued = true; }
  const RunResult& Result() const { return result; }

  // The first crash of a run, with enough coins to pay for it.
  bool ContinueOffered() const;
  // Takes the price from the wallet, saved at once; false when no continue is offered.
  bool PayForContinue();
  // A picked-up coin's worth goes to the wallet at once, whether or not a
  // screen shows it flying; it reaches the file with the run's end.
  void CollectCoins(int coins);
  // The run is over: it is counted and its score goes to the boards, and the
  // count, the boards, the achievements and the wallet reach the file in one
  // write, so a crash of the game right after loses none of them.
  // Only a scored mode's runs go to the boards.
  const RunResult& Finish(bool toBoards);

 private:
  RunResult result;
};

}  // namespace vel
