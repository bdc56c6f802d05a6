#pragma once
#include <vector>

#include "content/builders/art/SpriteEntry.h"

namespace art {

// The eight player portraits "touxiang_0" ... "touxiang_7": a round frame, a cheerful face, each with
// its own colours and hair or headwear.
class AvatarArt {
 public:
  static constexpr int kCount = 8;
  static constexpr int kSize = 160;
  static void AddTo(std::vector<SpriteEntry>& sprites);
};

}  // namespace art
