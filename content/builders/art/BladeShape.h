#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "content/builders/art/Shape.h"

namespace art {

// The silhouettes a blade can have. Each is a profile along the blade, scaled to the knife's length and
// width, with the cutting edge on the +x side.
enum class BladeStyle { Utility, Clip, Dagger, Leaf, Tanto, Scimitar, Kukri, Kris, Needle, Cleaver, Falchion, Fang };

// A blade in knife units: it rises from y = `base` to its point along +y.
struct BladeShape {
  Outline outline;
  Outline bevel;               // the light band along the cutting edge, meeting the outline at the point
  Outline fuller;              // the groove down the flat; empty when the blade has none
  Outline inlay;               // a gem-coloured line set in the groove; empty when the blade has none
  Outline edgeLine;            // the cutting edge as an open line from the base to the point
  Outline spineLine;           // the back (or second edge), likewise
  bool twoEdged = false;       // sharpened on both sides, ground to a ridge down the middle
  std::vector<Outline> teeth;  // serrations standing out of the edge, and spikes along the spine
  float width = 0.0f;          // the widest the blade gets

  struct Options {
    BladeStyle style = BladeStyle::Utility;
    float base = 0.0f;
    float length = 0.4f;
    float width = 0.08f;
    bool fuller = false;
    bool inlay = false;
    bool serrated = false;
  };
  static BladeShape Make(const Options& options);

  // A point on the blade: `along` 0 at the base to 1 at the point, `across` -1 on the spine to 1 on the edge.
  glm::vec2 PointAt(float along, float across) const;
};

}  // namespace art
