/*
 * Tests the lookup of pictures by name under the content folder. The fixture points the
 * application's content path at a temporary folder holding one painted PNG and clears the library,
 * so each test reads from disk afresh. The tests then cover listing, sharing of a picture already
 * read, and the null result for a missing one.
 */
#include "engine/ui/SpriteLibrary.h"

#include <filesystem>

#include <gtest/gtest.h>

// The test paints its own picture file.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/core/Application.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

class SpriteLibraryTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    savedContent_ = engine::Application::contentPath();
    content_ = folder_.path();
    std::filesystem::create_directories(content_ / "sprites" / "KnifeUI");
    // Four opaque red pixels of four bytes; the 8 passed below is the length of a row, 2 pixels of
    // 4 bytes.
    const unsigned char red[4 * 4] = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
    stbi_write_png((content_ / "sprites/KnifeUI/Knife07.png").c_str(), 2, 2, 4, red, 8);
    engine::Application::SetContentPath(content_.string());
    // The library is static, so pictures kept from an earlier test would otherwise answer for this
    // folder.
    engine::SpriteLibrary::Clear();
  }
  void TearDown() override {
    engine::SpriteLibrary::Clear();
    engine::Application::SetContentPath(savedContent_);
    EngineFixture::TearDown();
  }
  TempFolder folder_;
  std::string savedContent_;
  std::filesystem::path content_;
};

TEST_F(SpriteLibraryTest, ListsEveryPictureButTheContactSheets) {
  const unsigned char white[4] = {255, 255, 255, 255};
  std::filesystem::create_directories(content_ / "sprites" / "UI");
  // notes.txt gets PNG bytes as well, so it can only be left out for its file name.
  for (const char* file : {"sprites/UI/Coin.png", "sprites/_sheet.png", "sprites/UI/notes.txt"})
    stbi_write_png((content_ / file).c_str(), 1, 1, 4, white, 4);
  // Names are paths below sprites without the extension; Knife07 comes from SetUp.
  EXPECT_EQ(engine::SpriteLibrary::AllNames(), (std::vector<std::string>{"KnifeUI/Knife07", "UI/Coin"}));
}

TEST_F(SpriteLibraryTest, ReadsAPictureOnceByItsNameAndSharesIt) {
  auto first = engine::SpriteLibrary::Get("KnifeUI/Knife07");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name, "KnifeUI/Knife07");
  EXPECT_EQ(first->nativeSize(), glm::vec2(2.0f, 2.0f));
  // Compares pointers: the second call must give the very same object, not an equal copy.
  EXPECT_EQ(engine::SpriteLibrary::Get("KnifeUI/Knife07"), first);
}

TEST_F(SpriteLibraryTest, AMissingPictureIsNullAndLoggedOnce) {
  EXPECT_EQ(engine::SpriteLibrary::Get("KnifeUI/Knife099"), nullptr);
  EXPECT_EQ(engine::SpriteLibrary::Get("KnifeUI/Knife099"), nullptr);
  int lines = 0;
  // Adds 1 for each line with the name, so a second lookup that logs again would give 2.
  for (const auto& line : logged) lines += line.find("Knife099") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

}  // namespace
