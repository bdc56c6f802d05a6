#pragma once
#include <vector>

#include "content/builders/art/SpriteEntry.h"

namespace art {

// The interface's frames: grid slot tiles, the level tag, the experience bar, the player badge, panels,
// the title ribbon, the four button faces, the money counters' backing, the knife display's pedestal and
// the recycle area. Stretchable ones keep their rounded corners inside a border noted in SPRITES.md.
class FrameArt {
 public:
  static void AddTo(std::vector<SpriteEntry>& sprites);
};

}  // namespace art
