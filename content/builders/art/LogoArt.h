#pragma once
#include <vector>

#include "content/builders/art/SpriteEntry.h"

namespace art {

// The game's logo on the loading screen: a great golden knife behind the title, with the Chinese name on
// a ribbon below.
class LogoArt {
 public:
  static void AddTo(std::vector<SpriteEntry>& sprites);
};

}  // namespace art
