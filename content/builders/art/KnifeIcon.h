#pragma once
#include "content/builders/art/Affine.h"
#include "content/builders/art/KnifeDesign.h"
#include "content/builders/art/Painter.h"

namespace art {

// Paints a knife design: the halo of the higher levels, a soft drop shadow, the thick dark outline, each
// piece shaded from its lit side, the light running along the cutting edge and a twinkle or two.
class KnifeIcon {
 public:
  // The knife lies corner to corner, point to the upper right, its edge catching the light from the upper
  // left; every level shares one scale so longer knives look longer.
  static Affine IconPlacement(const KnifeDesign& design, int size);
  static void Draw(Painter& painter, const KnifeDesign& design, const Affine& placement);
  static void DrawIcon(Painter& painter, int level);
};

}  // namespace art
