/*
 * Puts the bot's counters and run endings into English, with RunEndTeller remembering how far it
 * has told.
 */
#include "app/bot/AutoplayReport.h"

#include <ostream>
#include <sstream>

namespace vel {

namespace {

std::string Count(long long n, const char* one, const char* many) {
  // Exactly 1 takes the singular, so zero reads "0 points".
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string DescribeRunEnd(const BotRunEnd& ending) {
  std::ostringstream text;
  text << "Run " << ending.run << (ending.afterContinue ? ", after a continue" : "") << ": level "
       << ending.level << ", " << Count(ending.score, "point", "points") << ", "
       << (ending.cause == BotRunEnd::Cause::RIVER ? "fell into the river" : "hit by a car");
  return text.str();
}

std::string DescribeSummary(const Autoplay& bot) {
  std::ostringstream text;
  text << "The bot played " << Count(bot.runs, "run", "runs") << ": best level " << bot.bestLevel
       << ", best score " << bot.bestScore;
  // Two zero counts get a sentence of their own.
  if (bot.deathsByCar + bot.deathsByRiver == 0) {
    text << ", and never lost the courier.";
  } else {
    text << "; lost the courier " << Count(bot.deathsByCar, "time", "times") << " to a car and "
         << Count(bot.deathsByRiver, "time", "times") << " to the river.";
  }
  return text.str();
}

void RunEndTeller::TellNew(const Autoplay& bot, std::ostream& out) {
  // The position outlasts the call: at 2 with five endings, indexes 2 to 4 are written and it ends
  // at 5. It counts for one bot, so each bot needs its own teller.
  for (; told < bot.endings.size(); ++told) {
    out << DescribeRunEnd(bot.endings[told]) << '\n';
  }
}

}  // namespace vel
