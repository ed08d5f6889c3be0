/*
 * Hands each address to the platform's link opener and acts only when that returns false. All
 * failures end in one helper, which writes the detail to the error output and passes the overlay
 * just a text key.
 */
#include "ui/DesktopLinks.h"

#include <iostream>

#include "platform/os/Links.h"
#include "text/TextKeys.h"
#include "ui/screens/MessageOverlay.h"

namespace vel::desktop_links {

namespace {

void SayNotOpened(MessageOverlay& message, std::string_view what, std::string_view key) {
  std::cerr << "vellorin: could not open " << what
            << ": it was refused, or neither the desktop's portal nor xdg-open took it\n";
  message.SayNotOpened(key);
}

}  // namespace

void OpenWebPage(MessageOverlay& message, const std::string& url) {
  if (!Links::OpenUrl(url)) SayWebPageNotOpened(message, url);
}

// OpenWebPage reports through here too, so both routes give the same message.
void SayWebPageNotOpened(MessageOverlay& message, std::string_view url) {
  SayNotOpened(message, url, text_keys::LINK_NOT_OPENED);
}

// The package identifier is put into words for the error output, as there is no address at hand
// here.
void OpenStorePage(MessageOverlay& message, std::string_view packageIdentifier) {
  if (!Links::OpenStorePage(packageIdentifier))
    SayNotOpened(message, "the store page of " + std::string(packageIdentifier), text_keys::LINK_NOT_OPENED);
}

void OpenFolder(MessageOverlay& message, const std::string& path) {
  if (!Links::OpenFolder(path)) SayNotOpened(message, path, text_keys::FOLDER_NOT_OPENED);
}

}  // namespace vel::desktop_links
