#include "app/program/StopSignal.h"

#include <csignal>

#include "platform/Engine.h"
#include "platform/Input.h"

namespace vel {

namespace {
volatile std::sig_atomic_t stopSignal = 0;
extern "C" void OnStopSignal(int signal) { stopSignal = signal; }
}  // namespace

void CatchStopSignals() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, OnStopSignal);
}

bool StopRequested() { return stopSignal != 0; }

int StopSignalNumber() { return stopSignal; }

void QuitGameOnStopSignal() {
  // At the end of the frame, so the quit is announced in that same frame.
  static const char owner = 0;
  Engine::OnEndOfFrame.Add(&owner, [] {
    if (StopRequested()) Application::Quit();
  });
}

}  // namespace vel
