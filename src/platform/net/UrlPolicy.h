#pragma once
#include <string>

namespace vel {

// Which addresses the game fetches from: https anywhere, plain http only to
// this machine's loopback address (test servers). False with a reason otherwise.
bool IsFetchableUrl(const std::string& url, std::string& why);

}  // namespace vel
