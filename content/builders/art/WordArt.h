#pragma once
#include <vector>

#include "content/builders/art/SpriteEntry.h"

namespace art {

// Pictures that are mostly words: the battle's "missed" (Chinese and English) and praise pop-ups, and the
// boost notices shown after a speed-up or a profit boost.
class WordArt {
 public:
  static void AddTo(std::vector<SpriteEntry>& sprites);
};

}  // namespace art
