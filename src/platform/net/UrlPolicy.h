#pragma once
#include <string>

#include "platform/Result.h"

namespace vel {

// Which addresses the game fetches from: https anywhere, plain http only to
// this machine's loopback address (test servers). Refused with a reason otherwise.
Status IsFetchableUrl(const std::string& url);
// The same for callers still taking the reason in a string.
inline bool IsFetchableUrl(const std::string& url, std::string& why) {
  return ReasonInto(IsFetchableUrl(url), why);
}

}  // namespace vel
