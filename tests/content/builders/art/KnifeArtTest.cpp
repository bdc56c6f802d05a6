#include "content/builders/art/KnifeArt.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/builders/art/SpriteCatalog.h"

namespace {

using art::Canvas;
using art::KnifeArt;

Canvas Icon(int level) { return art::SpriteCatalog::Render(*art::SpriteCatalog::Find(KnifeArt::SpriteName(level))); }

bool Solid(const Canvas& icon, int x, int y) { return icon.At(x, y).a > 0.5f; }

TEST(KnifeArtTest, NamesPutTheLevelAfterALiteralZero) {
  EXPECT_EQ(KnifeArt::SpriteName(7), "KnifeUI/Knife07");
  EXPECT_EQ(KnifeArt::SpriteName(12), "KnifeUI/Knife012");
  for (int level = 1; level <= 30; ++level) {
    const art::SpriteEntry* icon = art::SpriteCatalog::Find(KnifeArt::SpriteName(level));
    ASSERT_NE(icon, nullptr) << level;
    EXPECT_EQ(icon->width, KnifeArt::kIconSize);
  }
}

// The grid's tiles are small: a knife must fill most of its picture and still keep clear of the edges,
// and neighbouring levels must not share a silhouette (compared pixel by pixel, the shapes must differ
// over a good part of what either covers).
TEST(KnifeArtTest, EveryIconFillsItsTileAndDiffersFromTheLevelBefore) {
  const int size = KnifeArt::kIconSize;
  Canvas previous = Icon(1);
  for (int level = 1; level <= 30; ++level) {
    const Canvas icon = level == 1 ? previous : Icon(level);
    int left = size, right = -1, top = size, bottom = -1, both = 0, either = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const bool here = Solid(icon, x, y), before = Solid(previous, x, y);
        both += here && before;
        either += here || before;
        if (!here) continue;
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
      }
    const float span = float(std::max(right - left, bottom - top) + 1) / float(size);
    EXPECT_GT(span, 0.74f) << "level " << level << " fills too little of its tile";
    EXPECT_LT(span, 0.95f) << "level " << level << " touches the edges of its tile";
    if (level > 1) {
      EXPECT_LT(float(both) / float(either), 0.8f) << "levels " << level - 1 << " and " << level << " look alike";
    }
    previous = icon;
  }
}

}  // namespace
