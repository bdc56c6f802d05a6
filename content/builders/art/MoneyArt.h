#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "content/builders/art/Painter.h"
#include "content/builders/art/SpriteEntry.h"

namespace art {

// The coin and the diamond: the counters, prices, the flights of rewards. Other pictures draw them small.
class MoneyArt {
 public:
  static void AddTo(std::vector<SpriteEntry>& sprites);
  // A coin or diamond `radius` pixels round `centre`, with its outline and shadow.
  static void Coin(Painter& p, glm::vec2 centre, float radius);
  static void Diamond(Painter& p, glm::vec2 centre, float radius);
};

}  // namespace art
