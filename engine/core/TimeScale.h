#pragma once
#include <map>
#include <string>

namespace engine {

// The one owner of Time::timeScale. Whatever wants the game's time slowed or stopped (a preview that
// freezes the scene, an advert, a pause, a slow motion) asks under its own name and gives the request back
// when done. The scale in force is the smallest one asked for, so a pause always wins over a slow motion
// and releasing one holder leaves what the others still ask for; with no holder it is 1. Tweens and
// routines on real time are untouched by it.
class TimeScale {
 public:
  // Asks for scale (0 stops the game's time) under holder; a second request of the holder replaces its first.
  static void Request(const std::string& holder, float scale);
  // Gives the holder's request back; nothing happens when it holds none.
  static void Release(const std::string& holder);
  static bool IsHeld(const std::string& holder);
  // Who asks for what, by holder name.
  static const std::map<std::string, float>& holders();
  // Drops every request; for Engine::Reset.
  static void Reset();
};

}  // namespace engine
