#pragma once
#include <vector>

#include <glm/vec4.hpp>

#include "content/builders/art/KnifeTier.h"
#include "content/builders/art/Shape.h"

namespace art {

enum class KnifePartRole { Tooth, Blade, Bevel, Fuller, Inlay, Grip, Wrap, Pommel, Guard, Gem };

// One piece of a knife: a closed counter-clockwise outline (no repeated end point, never crossing itself)
// in knife units, with the knife's point up (+y) and its cutting edge to +x.
struct KnifePart {
  KnifePartRole role;
  Outline outline;
  glm::vec4 light;  // the colour on the lit side (+x) ...
  glm::vec4 dark;   // ... and on the shaded side
  float depth;      // thickness of the piece in the 3D knife, centred on the knife's plane; details are
                    // thicker than what they lie on so they show on both faces
  bool solid;       // part of the knife's silhouette (not a detail painted on another piece)
};

// The look of one knife level, shared by the painted icon and the 3D knife so both show the same knife.
// Knife units: the highest level is about one unit long; the guard sits on y = 0.
struct KnifeDesign {
  static constexpr int kLevels = 30;

  int level = 1;
  KnifeTier tier = KnifeTier::Steel;
  float bladeLength = 0.0f;
  float bladeWidth = 0.0f;
  float guardWidth = 0.0f;
  float bladeThickness = 0.0f;   // of the 3D blade at the guard, thinning to its edges and point
  float tip = 0.0f;              // y of the point
  float butt = 0.0f;             // y of the end of the pommel
  Outline edgeLine;              // the cutting edge, an open line from the guard to the point ...
  Outline spineLine;             // ... and the back, point for point
  bool twoEdged = false;         // ground to a ridge down the middle rather than from one edge
  glm::vec4 outline{0.0f};       // the dark line round the whole knife
  glm::vec4 glow{0.0f};          // the halo of the higher levels ...
  float glowStrength = 0.0f;     // ... and how strong it is (0: none)
  int sparkles = 0;              // twinkles on the blade of a painted icon
  std::vector<KnifePart> parts;  // back to front

  // Levels outside 1..30 are brought into that range (and logged).
  static KnifeDesign ForLevel(int level);
  static KnifeTier TierOf(int level);

  float Length() const { return tip - butt; }
  Shape Silhouette() const;  // every solid part
};

}  // namespace art
