#pragma once
#include <functional>
#include <string>

#include "content/builders/art/Painter.h"

namespace art {

// One picture the game loads by name: "KnifeUI/Knife07" is the file content/sprites/KnifeUI/Knife07.png.
struct SpriteEntry {
  std::string name;
  int width;
  int height;
  std::string use;  // where the game shows it
  std::function<void(Painter&)> paint;
};

}  // namespace art
