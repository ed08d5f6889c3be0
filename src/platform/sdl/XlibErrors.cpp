#include "platform/sdl/XlibErrors.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <iostream>

#include "platform/Input.h"

namespace vel {

namespace {

bool errorSeen = false;

int OnProtocolError(Display*, XErrorEvent* error) {
  // Errors follow each other once the window is gone: one line is enough.
  if (!errorSeen) {
    std::cerr << "vellorin: X error " << static_cast<int>(error->error_code)
              << ", the window may be gone; saving and quitting\n";
  }
  errorSeen = true;
  return 0;
}

int OnConnectionLost(Display*) {
  std::cerr << "vellorin: the connection to the display was lost; saving and quitting\n";
  Application::Quit();
  Application::OnQuit.Raise();
  // Xlib would exit on return, running library teardown on a dead display.
  std::cerr.flush();
  ::_exit(1);
}

}  // namespace

void WatchXlibErrors() {
  XSetErrorHandler(OnProtocolError);
  XSetIOErrorHandler(OnConnectionLost);
}

bool XlibErrorSeen() { return errorSeen; }

}  // namespace vel
