#pragma once
#include <string>
#include <string_view>

namespace vel {
class MessageOverlay;
}  // namespace vel

// Web pages, store pages and folders opened on the desktop from the menus.
// One the desktop would not open is said on screen, and on the error output
// with its address, so the press never passes in silence.
namespace vel::desktop_links {

void OpenWebPage(MessageOverlay& message, const std::string& url);
// For a page another part of the game tried to open.
void SayWebPageNotOpened(MessageOverlay& message, std::string_view url);
void OpenStorePage(MessageOverlay& message, std::string_view packageIdentifier);
void OpenFolder(MessageOverlay& message, const std::string& path);

}  // namespace vel::desktop_links
