/*
 * Tests how pictures are read from PNG bytes and how their pixel memory is let go. One small
 * picture is written to a temporary file or decoded from memory, then checked by size and pixel. A
 * picture read from a file may release its pixels and reads them again when next asked; one made
 * in memory has to keep them.
 */
#include "engine/ui/Texture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/ui/Sprite.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// A 2 x 1 PNG: an opaque red pixel, then a clear blue one.
const std::vector<uint8_t> kTwoPixelPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4, 0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00,
    0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x46, 0x00, 0x0e, 0xfa, 0x02, 0xfe,
    0xf5, 0x1e, 0x4c, 0xa9, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

using TextureTest = EngineFixture;

TEST_F(TextureTest, SpritesComeFromPngFilesNamedAfterThem) {
  TempFolder folder;
  auto path = std::filesystem::path(folder.path()) / "Knife012.png";
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // loaded.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(kTwoPixelPng.data()), std::streamsize(kTwoPixelPng.size()));
  auto sprite = Sprite::Load(path.string());
  ASSERT_TRUE(sprite);
  // The sprite's name is the file name without folder and extension.
  EXPECT_EQ(sprite->name, "Knife012");
  EXPECT_EQ(sprite->nativeSize(), glm::vec2(2, 1));
  EXPECT_EQ(sprite->texture->PixelAt(0, 0), glm::vec4(1, 0, 0, 1));
  // The clear pixel keeps its blue: colour is not multiplied by alpha on reading.
  EXPECT_EQ(sprite->texture->PixelAt(1, 0), glm::vec4(0, 0, 1, 0));
  EXPECT_EQ(Texture::Decode(kTwoPixelPng, "bundle picture")->width(), 2);
}

// Uploaded pictures let their bytes go only when the file can give them back; a file gone since is a clear
// picture with a log line, never a crash.
TEST_F(TextureTest, PicturesFromFilesLetTheirBytesGoAndReadThemAgain) {
  TempFolder folder;
  auto path = std::filesystem::path(folder.path()) / "Sheet.png";
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(kTwoPixelPng.data()), std::streamsize(kTwoPixelPng.size()));
  auto read = Texture::Load(path.string());
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->ReleasePixels());
  EXPECT_TRUE(read->pixelsReleased());
  // Asking for a pixel reads the file again, which is why the pixels no longer count as released
  // afterwards.
  EXPECT_EQ(read->PixelAt(0, 0), glm::vec4(1, 0, 0, 1));
  EXPECT_FALSE(read->pixelsReleased());

  Texture made(1, 1, {9, 9, 9, 255});
  // No file stands behind this picture, so releasing is refused and its 4 bytes stay.
  EXPECT_FALSE(made.ReleasePixels());
  EXPECT_EQ(made.pixels().size(), 4u);

  EXPECT_TRUE(read->ReleasePixels());
  std::filesystem::remove(path);
  EXPECT_EQ(read->PixelAt(1, 0), glm::vec4(0.0f));
  // The size outlives the lost file: 2 x 1 pixels of 4 bytes, all zero.
  EXPECT_EQ(read->pixels().size(), 8u);
  EXPECT_TRUE(LoggedContaining("Sheet.png"));
}

TEST_F(TextureTest, UnreadablePicturesGiveNothingAndSaySo) {
  EXPECT_FALSE(Sprite::Load("/no/such/picture.png"));
  EXPECT_TRUE(LoggedContaining("/no/such/picture.png"));
  // The first 40 of 70 bytes: it begins as a PNG and breaks off, so decoding must fail part of the
  // way through.
  std::vector<uint8_t> broken(kTwoPixelPng.begin(), kTwoPixelPng.begin() + 40);
  EXPECT_FALSE(Texture::Decode(broken, "broken.png"));
  EXPECT_TRUE(LoggedContaining("broken.png"));
}

}  // namespace
