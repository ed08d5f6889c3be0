/*
 * Hands each line to the sink if one is set, else to standard error when the environment asks for
 * it.
 */
#include "platform/DebugLog.h"

#include <cstdlib>
#include <iostream>
#include <utility>

namespace vel {

namespace {

std::function<void(std::string_view)>& Sink() {
  // Built on first use, so logging works even during static initialisation.
  static std::function<void(std::string_view)> sink;
  return sink;
}

bool AskedForByEnvironment() {
  static const bool asked = [] {
    const char* value = std::getenv("VELLORIN_DEBUG");
    // Unset, empty and "0" mean off; any other text, even "false", means on. Read only once.
    return value && *value && std::string_view(value) != "0";
  }();
  return asked;
}

}  // namespace

void DebugLog::Write(std::string_view line) {
  if (Sink()) {
    Sink()(line);
  } else if (AskedForByEnvironment()) {
    std::cerr << "vellorin: debug: " << line << '\n';
  }
}

void DebugLog::UseSink(std::function<void(std::string_view)> sink) { Sink() = std::move(sink); }

}  // namespace vel
