#pragma once

// SIGTERM and SIGINT end the game the way quitting does: the loops and the scripted driver look at
// Requested() and stop, and the shut-down saves. The signals interrupt a blocking read of the driver's input
// (no automatic restart), so a driver waiting for its next command stops too.
class StopSignal {
 public:
  static void Install();
  static bool Requested();
};
