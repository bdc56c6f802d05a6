#pragma once
#include <vector>

#include "content/builders/art/SpriteEntry.h"

namespace art {

// The boxes that drop into the grid: the gift box and the airdrop crate under its parachute ("kongtou2").
class BoxArt {
 public:
  static void AddTo(std::vector<SpriteEntry>& sprites);
  static void GiftBox(Painter& p);
  static void Airdrop(Painter& p);
};

}  // namespace art
