#pragma once
#include <string>

#include "content/builders/art/SpriteEntry.h"

namespace art {

// The build step that paints every sprite into a folder, plus two contact sheets for looking the art over:
// _sheet.png (the knives in level order) and _sheet_ui.png (everything else).
class ArtBuild {
 public:
  static std::string PathOf(const std::string& folder, const std::string& name);
  static bool WriteSprite(const std::string& folder, const SpriteEntry& entry);
  static bool WriteAll(const std::string& folder);
};

}  // namespace art
