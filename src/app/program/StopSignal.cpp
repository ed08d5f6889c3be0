#include "app/program/StopSignal.h"

#include <csignal>

namespace vel {

namespace {
volatile std::sig_atomic_t stopSignal = 0;
extern "C" void OnStopSignal(int) { stopSignal = 1; }
}  // namespace

void CatchStopSignals() {
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
}

bool StopRequested() { return stopSignal != 0; }

}  // namespace vel
