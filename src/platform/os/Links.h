#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace vel {

// Opens web pages and store pages in the desktop's browser. Only https
// addresses are handed on; the browser starts through xdg-open as a program of
// its own, never through a shell, so no character of an address is ever run.
class Links {
 public:
  // False when the address is refused or xdg-open cannot be started.
  static bool OpenUrl(const std::string& url);
  // The promoted app's page in the web store; false for anything but a valid
  // package identifier.
  static bool OpenStorePage(std::string_view packageIdentifier);

  // "com.example.game": two or more dot-separated parts, each a letter then
  // letters, digits or underscores; at most 255 characters.
  static bool IsPackageIdentifier(std::string_view text);
  // The web store address of a valid package identifier.
  static std::string StorePageUrl(std::string_view packageIdentifier);
  // An https address with a host and no space or control character.
  static bool IsOpenableUrl(std::string_view url);

  // Shows a folder in the desktop's file manager; false unless it is the
  // absolute path of an existing folder without control characters.
  static bool OpenFolder(const std::string& path);

  // Tests put a recorder in place of the browser; null restores xdg-open.
  using Opener = std::function<bool(const std::string& url)>;
  static void UseOpener(Opener opener) { Links::opener = std::move(opener); }

 private:
  static inline Opener opener;
};

}  // namespace vel
