#pragma once
#include <string>

#include "platform/Result.h"

namespace vel {

// Which addresses the game fetches from: https anywhere, plain http only to
// this machine's loopback address (test servers). Refused with a reason otherwise.
Status IsFetchableUrl(const std::string& url);

}  // namespace vel
