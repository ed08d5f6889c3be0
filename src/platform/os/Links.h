#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace vel {

// Opens web pages and store pages in the desktop's browser, and folders in
// its file manager. Only http and https addresses are handed on, and store
// links ("market://search?q=...") as the web store's search; anything else is
// refused and written to the error output. A folder goes as a file address
// with every character but letters, digits and "-._~/" escaped. The desktop
// gets them through its portal or xdg-open (OpenOnDesktop), never a shell, and
// the same address at most once a second.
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
  // The address the browser is given for url: the web store's search for a
  // store search link, url itself for an openable http or https address,
  // empty for anything else.
  static std::string BrowserAddress(std::string_view url);
  // An http or https address with a host, made only of the characters an
  // address may hold that no shell reads as its own.
  static bool IsOpenableUrl(std::string_view url);

  // Shows a folder in the desktop's file manager; false unless it is the
  // absolute path of an existing folder without control characters.
  static bool OpenFolder(const std::string& path);

  // Tests put a recorder in place of the desktop; null restores it.
  using Opener = std::function<bool(const std::string& url)>;
  static void UseOpener(Opener opener) { Links::opener = std::move(opener); }

 private:
  static bool Open(const std::string& address);
  static inline Opener opener;
};

}  // namespace vel
