#pragma once
#include <string>

#include "app/ScriptDriver.h"

// The simulated player's hands: the scripted driver's commands, run in-process, so the bot presses, drags
// and waits through the real input and frames exactly as a driven game does.
class BotHands {
 public:
  // A driver command; its answer (an error answer is logged once per kind and passed back).
  static ScriptDriver::Json Do(const ScriptDriver::Json& command);
  // A tap on the shown object of that name or path; true when something took it.
  static bool Tap(const std::string& name);
  static void Drag(const std::string& from, const std::string& to);
  static void Press();
  static void Sweep(bool left, double seconds);
  static void Frames(int n);
  // Whether the object is shown (false when there is none).
  static bool Shown(const std::string& name);
};
