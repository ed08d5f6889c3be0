// Feeds arbitrary text to the address rules: what the game fetches from and
// what it hands the desktop's opener. A fetchable address is https, or plain
// http to this machine; whatever reaches the opener is an http, https or file
// address made only of characters no shell reads as its own.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/net/UrlPolicy.h"
#include "platform/os/Links.h"

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

bool ReachesTheOpenerSafely(const std::string& address) {
  constexpr std::string_view ALLOWED = "-._~:/?#@=%+,";
  const bool plain = std::all_of(address.begin(), address.end(), [&](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || ALLOWED.find(c) != std::string_view::npos;
  });
  const bool scheme =
      address.starts_with("https://") || address.starts_with("http://") || address.starts_with("file:///");
  return plain && scheme;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const vel::Status fetchable = vel::IsFetchableUrl(text);
  if (fetchable.Ok()) {
    const std::string lower = Lower(text);
    // libcurl, which fetches it, reads "https:/host" as "https://host" too.
    if (!lower.starts_with("https:") && !lower.starts_with("http:")) __builtin_trap();
  } else if (fetchable.Reason().empty()) {
    __builtin_trap();
  }
  bool unsafe = false;
  vel::Links::UseOpener([&unsafe](const std::string& address) {
    unsafe = unsafe || !ReachesTheOpenerSafely(address);
    return true;
  });
  vel::Links::OpenUrl(text);
  vel::Links::OpenStorePage(text);
  vel::Links::OpenFolder(text);
  if (unsafe) __builtin_trap();
  return 0;
}
