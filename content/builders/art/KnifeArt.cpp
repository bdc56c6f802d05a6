/*
 * Registers one icon sprite for each knife level, with a callback that paints it.
 */
#include "content/builders/art/KnifeArt.h"

#include "content/builders/art/KnifeDesign.h"
#include "content/builders/art/KnifeIcon.h"

namespace art {

std::string KnifeArt::SpriteName(int level) { return "KnifeUI/Knife0" + std::to_string(level); }

void KnifeArt::AddTo(std::vector<SpriteEntry>& sprites) {
  // `level` is captured by value because the loop variable no longer exists when a callback runs
  // afterwards.
  for (int level = 1; level <= KnifeDesign::kLevels; ++level) {
    sprites.push_back({SpriteName(level), kIconSize, kIconSize,
                       "knife icon of level " + std::to_string(level) + ": grid, buy button, shop, dialogs",
                       [level](Painter& p) { KnifeIcon::DrawIcon(p, level); }});
  }
}

}  // namespace art
