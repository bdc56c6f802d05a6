/*
 * Checks the sprite builder from both ends: a few sprites are written to disk and decoded again
 * with stb_image, and the whole catalog is compared with the written sprite list. The fixture
 * gives each test an empty scratch folder and removes it afterwards.
 */
#include "content/builders/art/ArtBuild.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <unistd.h>

#include "content/builders/art/SpriteCatalog.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace {

namespace fs = std::filesystem;
using art::SpriteCatalog;

class ArtBuildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folders.
    folder_ = fs::temp_directory_path() / ("art_build_test_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
};

TEST_F(ArtBuildTest, WritesADecodablePictureOfTheRightSizeUnderItsName) {
  // Two knives and a picture of words, which comes from the font's glyph outlines.
  for (const char* name : {"KnifeUI/Knife07", "KnifeUI/Knife030", "UI/eMissed"}) {
    const art::SpriteEntry* entry = SpriteCatalog::Find(name);
    ASSERT_NE(entry, nullptr) << name;
    ASSERT_TRUE(art::ArtBuild::WriteSprite(folder_.string(), *entry));

    const fs::path file = folder_ / (std::string(name) + ".png");
    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels forces RGBA whatever the file holds, so the alpha of pixel i is at i *
    // 4 + 3.
    unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr) << file;
    EXPECT_EQ(width, entry->width);
    EXPECT_EQ(height, entry->height);
    int opaque = 0;
    for (int i = 0; i < width * height; ++i) opaque += pixels[i * 4 + 3] > 200;
    // More than 5% of the pixels must be nearly opaque, which an empty picture would fail.
    EXPECT_GT(opaque, width * height / 20) << name << " is painted";
    EXPECT_EQ(pixels[3], 0) << "the background is transparent";
    stbi_image_free(pixels);
  }
}

TEST_F(ArtBuildTest, EveryNameIsUniqueAndListedInTheSpriteList) {
  std::ifstream list(std::string(KW_SOURCE_DIR) + "/content/art/SPRITES.md");
  ASSERT_TRUE(list);
  std::stringstream text;
  text << list.rdbuf();
  std::set<std::string> names;
  for (const art::SpriteEntry& entry : SpriteCatalog::All()) {
    EXPECT_TRUE(names.insert(entry.name).second) << entry.name << " twice";
    // The backticks are part of the search, so a listed `KnifeUI/Knife010` does not count as an
    // entry for KnifeUI/Knife01.
    EXPECT_NE(text.str().find("`" + entry.name + "`"), std::string::npos) << entry.name << " missing from SPRITES.md";
  }
}

}  // namespace
