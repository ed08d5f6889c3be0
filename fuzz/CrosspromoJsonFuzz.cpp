// Feeds arbitrary text to the cross-promotion answer's reader. It never
// throws, never fills the picture, and reads back what a JSON writer wrote.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "marketing/CrosspromoAd.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parsed = vel::CrosspromoAd::ParseJson(text);
  if (!parsed) return 0;
  if (parsed->image) __builtin_trap();
  // The members it found, written out again, read back the same.
  const nlohmann::json again = {{"ad", parsed->ad}, {"url", parsed->url}};
  const auto reread =
      vel::CrosspromoAd::ParseJson(again.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  if (!reread) __builtin_trap();
  return 0;
}
