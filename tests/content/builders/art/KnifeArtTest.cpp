#include "content/builders/art/KnifeArt.h"

#include <gtest/gtest.h>

#include "content/builders/art/SpriteCatalog.h"

namespace {

TEST(KnifeArtTest, NamesPutTheLevelAfterALiteralZero) {
  EXPECT_EQ(art::KnifeArt::SpriteName(7), "KnifeUI/Knife07");
  EXPECT_EQ(art::KnifeArt::SpriteName(12), "KnifeUI/Knife012");
  for (int level = 1; level <= 30; ++level) {
    const art::SpriteEntry* icon = art::SpriteCatalog::Find(art::KnifeArt::SpriteName(level));
    ASSERT_NE(icon, nullptr) << level;
    EXPECT_EQ(icon->width, art::KnifeArt::kIconSize);
  }
}

}  // namespace
