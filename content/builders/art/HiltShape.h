#pragma once
#include <vector>

#include "content/builders/art/Shape.h"

namespace art {

// The shapes a guard can have; how ornate it is comes with it separately.
enum class GuardStyle { Bar, Disc, Quillon, Swept, Winged, Jaw };
// The shapes a pommel can have.
enum class PommelStyle { Cap, Ball, Fishtail, Diamond, Star, Claw };

// Guard, grip and pommel in knife units: the guard is centred on y = 0 across the knife, the grip runs
// down from it and the pommel ends the knife at `butt`.
struct HiltShape {
  std::vector<Outline> guard;  // the cross-guard and its metal fittings
  std::vector<Outline> guardGems;
  std::vector<Outline> guardTeeth;  // fangs standing up out of a jaw guard, behind it
  Outline grip;
  std::vector<Outline> wraps;    // bands of cord wound round the grip
  std::vector<Outline> collars;  // metal rings at the ends of the grip
  Outline pommel;
  std::vector<Outline> pommelGems;
  float butt = 0.0f;

  struct Options {
    GuardStyle guard = GuardStyle::Bar;
    PommelStyle pommel = PommelStyle::Cap;
    int ornament = 0;  // 0 plain ... 5 richest: end balls, gems, settings, spikes
    float guardHalfWidth = 0.05f;
    float guardThickness = 0.03f;
    float gripLength = 0.17f;
    float gripWidth = 0.046f;
    float pommelRadius = 0.024f;
    int wraps = 3;
    bool topCollar = false;
    bool bottomCollar = false;
  };
  static HiltShape Make(const Options& options);
};

}  // namespace art
