#pragma once
#include <string>
#include <vector>

#include "content/builders/art/SpriteEntry.h"

namespace art {

// The thirty knife icons, "KnifeUI/Knife0{L}" with the level after a literal 0 (Knife01 ... Knife030).
class KnifeArt {
 public:
  static constexpr int kIconSize = 256;
  static std::string SpriteName(int level);
  static void AddTo(std::vector<SpriteEntry>& sprites);
};

}  // namespace art
