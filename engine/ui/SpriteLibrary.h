#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine {

// The painted pictures of the content, by name: "KnifeUI/Knife07" is sprites/KnifeUI/Knife07.png under the
// content folder. Each is read once and shared; a missing picture is logged once and gives null.
class SpriteLibrary {
 public:
  static std::shared_ptr<Sprite> Get(const std::string& name);
  // The names of every picture in the content's sprites folder, in name order, so a loading screen can
  // read them ahead of use. Files whose name starts with an underscore (contact sheets for people to look
  // at) are left out.
  static std::vector<std::string> AllNames();
  // Forgets every picture read (tests, a new content folder).
  static void Clear();
};

}  // namespace engine
