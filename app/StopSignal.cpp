#include "app/StopSignal.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t gRequested = 0;

void OnSignal(int) { gRequested = 1; }

}  // namespace

void StopSignal::Install() {
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a read waiting for input returns
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool StopSignal::Requested() { return gRequested != 0; }
