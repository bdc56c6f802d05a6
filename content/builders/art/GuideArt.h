#pragma once
#include <vector>

#include "content/builders/art/SpriteEntry.h"

namespace art {

// The tutorial's pointing hand ("UI/GuideFinger"): a white glove whose index finger points up and to the left,
// its tip at the picture's upper left corner, so the hand sits below and right of what it points at.
class GuideArt {
 public:
  static constexpr int kSize = 160;
  static void AddTo(std::vector<SpriteEntry>& sprites);
};

}  // namespace art
