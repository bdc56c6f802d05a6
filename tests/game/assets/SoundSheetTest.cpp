/*
 * Writes small CSV sheets to a temporary folder, reads them back through SoundSheet::Read and
 * checks which rows survive and what is logged about the others.
 */
#include "game/assets/SoundSheet.h"

#include <filesystem>
#include <fstream>

#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

class SoundSheetTest : public EngineFixture {
 protected:
  std::vector<SoundInfo> ReadText(const std::string& text) {
    TempFolder folder;
    std::string path = folder.path() + "/kw_sound_sheet.csv";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Read opens it.
    std::ofstream(path) << text;
    return SoundSheet::Read(path);
  }
};

TEST_F(SoundSheetTest, BadRowsAreLeftOutWithALine) {
  auto infos = ReadText(
      "id,name,kind,file\n"
      "35,MergeMain,music,MergeMain.ogg\n"
      "5,Hit2,effect,Hit2.wav\n"        // the id names another sound
      "6,Hit2,loud,Hit2.wav\n"          // no such kind
      "7,Hit3,effect,../../Hit3.wav\n"  // outside the sounds folder
      "99,Nothing,effect,Nothing.wav\n");

  ASSERT_EQ(infos.size(), 1u);
  EXPECT_EQ(infos[0].id, MergeMain);
  EXPECT_EQ(infos[0].type, SoundMusic);
  EXPECT_EQ(infos[0].clipPath, "sounds/MergeMain.ogg");
  // Rows are counted with the header as row 1, so the accepted MergeMain line is row 2 and the
  // four rejected ones are rows 3 to 6.
  for (const char* row : {"row 3", "row 4", "row 5", "row 6"}) EXPECT_TRUE(LoggedContaining(row)) << row;
  EXPECT_TRUE(LoggedContaining("no sound for Hit1"));
}

TEST_F(SoundSheetTest, UnreadableSheetGivesSilence) {
  EXPECT_TRUE(SoundSheet::Read("/nonexistent/sound.csv").empty());
  EXPECT_TRUE(ReadText("a,b\n1,2\n").empty());
  EXPECT_TRUE(LoggedContaining("the game is silent"));
}

}  // namespace
