#pragma once
#include <string_view>
#include <vector>

#include "content/builders/art/Canvas.h"
#include "content/builders/art/SpriteEntry.h"

namespace art {

// Every picture the art build paints, in one list.
class SpriteCatalog {
 public:
  static const std::vector<SpriteEntry>& All();
  static const SpriteEntry* Find(std::string_view name);
  static Canvas Render(const SpriteEntry& entry);
};

}  // namespace art
