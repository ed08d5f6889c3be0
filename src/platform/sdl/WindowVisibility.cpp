/*
 * Watch subscribes to X11 visibility events and Follow turns them into the covered flag; until
 * Watch succeeds, Follow ignores every event.
 */
#include "platform/sdl/WindowVisibility.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace vel {

void WindowVisibility::Watch(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  // SDL has chosen the window's events already; this one is added to them.
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) return;
  // XSelectInput replaces this client's whole mask, so the current one is kept in; without it SDL
  // would stop receiving its own events.
  XSelectInput(info.info.x11.display, info.info.x11.window,
               attributes.your_event_mask | VisibilityChangeMask);
  // SDL leaves these events off by default.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  watching = true;
}

bool WindowVisibility::Follow(const SDL_Event& event) {
  if (!watching || event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  if (x.type != VisibilityNotify) return false;
  // A partly covered window counts as uncovered.
  covered = x.xvisibility.state == VisibilityFullyObscured;
  return true;
}

}  // namespace vel
