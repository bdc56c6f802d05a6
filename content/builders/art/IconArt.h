#pragma once
#include <vector>

#include "content/builders/art/SpriteEntry.h"

namespace art {

// The symbols on the game's buttons (shop, battle, settings, sign-in, boosts, menu, the three settings in
// their on and off states, close, advert, lock, star, ...), each 128 px square on a clear ground.
class IconArt {
 public:
  static constexpr int kSize = 128;
  static void AddTo(std::vector<SpriteEntry>& sprites);
};

}  // namespace art
