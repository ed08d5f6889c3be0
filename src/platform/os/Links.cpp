/*
 * Checks and rewrites addresses before they go to the desktop. Web links pass through OpenUrl,
 * where BrowserAddress turns a store search into its web form and applies IsOpenableUrl; store
 * pages are built from a checked identifier and take the same path. Folders have their own checks
 * and are escaped by FileUri, since OpenUrl accepts no file addresses. Both routes meet in Open,
 * which holds back quick repeats using a table shared by the whole process, then calls the
 * replacement opener or the desktop.
 */
#include "platform/os/Links.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>

#include "platform/Clock.h"
#include "platform/os/DesktopOpen.h"

namespace vel {

namespace {

constexpr std::string_view STORE_PAGE_PREFIX = "https://play.google.com/store/apps/details?id=";
constexpr std::string_view STORE_SEARCH_LINK = "market://search?";
constexpr std::string_view STORE_SEARCH_PREFIX = "https://play.google.com/store/search?";
constexpr std::size_t MAX_PACKAGE_IDENTIFIER = 255;
constexpr std::size_t MAX_URL = 2048;

// The same address opens at most once a second: a storm of clicks opens one window.
constexpr double REOPEN_SECONDS = 1.0;

std::map<std::string, double>& LastOpened() {
  static std::map<std::string, double> lastOpened;
  return lastOpened;
}

bool OpenedJustNow(const std::string& address) {
  const double now = UtcClock::NowSeconds();
  auto& lastOpened = LastOpened();
  // Old entries are dropped first, which keeps the table small and makes any entry still present a
  // recent one. The absolute difference also drops entries that lie a second or more ahead, as
  // after the clock is set back.
  std::erase_if(lastOpened,
                [now](const auto& entry) { return std::abs(now - entry.second) >= REOPEN_SECONDS; });
  // An existing entry keeps its first time, so repeated clicks do not extend the wait: clicks at
  // 0.0, 0.6 and 1.1 seconds open at 0.0 and 1.1.
  return !lastOpened.try_emplace(address, now).second;
}

// Letters, digits and the characters a path may keep in a file address;
// everything else is written as %XX.
std::string FileUri(std::string_view path) {
  constexpr std::string_view KEPT = "-._~/";
  constexpr std::string_view HEX = "0123456789ABCDEF";
  std::string uri = "file://";
  for (const char c : path) {
    // The unsigned value matters for bytes above 0x7f: std::isalnum must not get a negative
    // number, and the shift below must give an index from 0 to 15.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || KEPT.find(c) != std::string_view::npos) {
      uri.push_back(c);
    } else {
      uri += {'%', HEX[byte >> 4], HEX[byte & 0xf]};
    }
  }
  return uri;
}

bool IsIdentifierPart(std::string_view part) {
  if (part.empty() || !std::isalpha(static_cast<unsigned char>(part[0]))) return false;
  return std::all_of(part.begin(), part.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// Letters, digits and the address punctuation no shell gives a meaning to.
// xdg-open is itself a shell script, so quotes, "$", "`", ";", "&", "|",
// brackets, "*", "!" and backslashes are kept from it, though no shell starts it.
bool IsSafeAddressCharacter(char c) {
  constexpr std::string_view PUNCTUATION = "-._~:/?#@=%+,";
  return std::isalnum(static_cast<unsigned char>(c)) || PUNCTUATION.find(c) != std::string_view::npos;
}

// A refused link as the error output shows it: control characters as "?".
std::string Printable(std::string_view text) {
  constexpr std::size_t SHOWN = 200;
  std::string shown(text.substr(0, SHOWN));
  for (char& c : shown) {
    // Unsigned, so that UTF-8 bytes above 0x7f do not compare as less than a space and turn into
    // "?".
    const auto byte = static_cast<unsigned char>(c);
    if (byte < ' ' || byte == 0x7f) c = '?';
  }
  return shown;
}

}  // namespace

bool Links::IsPackageIdentifier(std::string_view text) {
  if (text.empty() || text.size() > MAX_PACKAGE_IDENTIFIER) return false;
  int parts = 0;
  for (std::size_t start = 0;; ++parts) {
    const std::size_t dot = text.find('.', start);
    // A leading, doubled or trailing dot yields an empty part, which IsIdentifierPart refuses.
    if (!IsIdentifierPart(text.substr(start, dot == std::string_view::npos ? text.npos : dot - start)))
      return false;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  // The loop breaks before counting the last part, so parts equals the number of dots:
  // "com.example" ends with 1 and passes, "example" ends with 0 and fails.
  return parts + 1 >= 2;
}

// Does not check the identifier; OpenStorePage does so before calling.
std::string Links::StorePageUrl(std::string_view packageIdentifier) {
  return std::string(STORE_PAGE_PREFIX) + std::string(packageIdentifier);
}

std::string Links::BrowserAddress(std::string_view url) {
  std::string address =
      url.starts_with(STORE_SEARCH_LINK)
          ? std::string(STORE_SEARCH_PREFIX) + std::string(url.substr(STORE_SEARCH_LINK.size()))
          : std::string(url);
  return IsOpenableUrl(address) ? address : std::string();
}

bool Links::IsOpenableUrl(std::string_view url) {
  std::string_view rest;
  for (std::string_view scheme : {"https://", "http://"}) {
    if (url.starts_with(scheme)) rest = url.substr(scheme.size());
  }
  // rest stays empty for any other scheme, and a "/", "?" or "#" right after the scheme means the
  // host is missing.
  if (url.size() > MAX_URL || rest.empty() || rest[0] == '/' || rest[0] == '?' || rest[0] == '#')
    return false;
  return std::all_of(url.begin(), url.end(), IsSafeAddressCharacter);
}

bool Links::OpenUrl(const std::string& url) {
  const std::string address = BrowserAddress(url);
  if (address.empty()) {
    std::cerr << "vellorin: refused to open the link \"" << Printable(url) << "\"\n";
    return false;
  }
  return Open(address);
}

bool Links::Open(const std::string& address) {
  // A repeat counts as opened, without reaching the opener.
  if (OpenedJustNow(address)) return true;
  return opener ? opener(address) : OpenOnDesktop(address);
}

bool Links::OpenStorePage(std::string_view packageIdentifier) {
  if (!IsPackageIdentifier(packageIdentifier)) return false;
  return OpenUrl(StorePageUrl(packageIdentifier));
}

bool Links::OpenFolder(const std::string& path) {
  if (path.empty() || path.size() > MAX_URL || path.front() != '/') return false;
  const bool plain = std::none_of(path.begin(), path.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < ' ' || byte == 0x7f;
  });
  std::error_code error;
  // The error_code overload makes a failed lookup read as "not a folder" instead of throwing.
  if (!plain || !std::filesystem::is_directory(path, error)) return false;
  return Open(FileUri(path));
}

}  // namespace vel
