#pragma once
#include <cstddef>
#include <iosfwd>
#include <string>

#include "app/bot/Autoplay.h"

namespace vel {

// The bot's runs told in words, for a person watching a terminal; pipes get
// the JSON lines instead.
std::string DescribeRunEnd(const BotRunEnd& ending);
std::string DescribeSummary(const Autoplay& bot);

// Tells each of the bot's run endings once, as they come.
class RunEndTeller {
 public:
  void TellNew(const Autoplay& bot, std::ostream& out);

 private:
  std::size_t told = 0;
};

}  // namespace vel
