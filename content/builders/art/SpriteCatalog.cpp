/*
 * Collects the sprite entries of all the art modules into one list, finds entries by name and
 * paints them onto fresh canvases. Listing only stores the paint callbacks; pixels are produced
 * when Render is called.
 */
#include "content/builders/art/SpriteCatalog.h"

#include <algorithm>

#include "content/builders/art/AvatarArt.h"
#include "content/builders/art/BoxArt.h"
#include "content/builders/art/FrameArt.h"
#include "content/builders/art/GuideArt.h"
#include "content/builders/art/IconArt.h"
#include "content/builders/art/KnifeArt.h"
#include "content/builders/art/LogoArt.h"
#include "content/builders/art/MoneyArt.h"
#include "content/builders/art/SwitchArt.h"
#include "content/builders/art/WordArt.h"

namespace art {

const std::vector<SpriteEntry>& SpriteCatalog::All() {
  // Filled on the first call and kept until exit, so pointers from Find stay valid. The AddTo
  // functions must not call All or Find, because re-entering this initialiser is undefined; paint
  // callbacks may, as they run later.
  static const std::vector<SpriteEntry> sprites = [] {
    std::vector<SpriteEntry> all;
    KnifeArt::AddTo(all);
    MoneyArt::AddTo(all);
    BoxArt::AddTo(all);
    IconArt::AddTo(all);
    AvatarArt::AddTo(all);
    FrameArt::AddTo(all);
    SwitchArt::AddTo(all);
    WordArt::AddTo(all);
    LogoArt::AddTo(all);
    GuideArt::AddTo(all);
    return all;
  }();
  return sprites;
}

const SpriteEntry* SpriteCatalog::Find(std::string_view name) {
  const std::vector<SpriteEntry>& all = All();
  // A linear search: if two entries share a name, the one added first wins.
  const auto found = std::find_if(all.begin(), all.end(), [&](const SpriteEntry& e) { return e.name == name; });
  return found == all.end() ? nullptr : &*found;
}

Canvas SpriteCatalog::Render(const SpriteEntry& entry) {
  Canvas canvas(entry.width, entry.height);
  Painter painter(canvas);
  entry.paint(painter);
  return canvas;
}

}  // namespace art
