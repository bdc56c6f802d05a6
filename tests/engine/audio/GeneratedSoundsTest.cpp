/*
 * Walks the sound sheet row by row, loads the built file each row names and holds its name and
 * length to the limits of its kind. The folders come from macros set by the build, so the sounds
 * must have been built before this runs.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/data/Csv.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// The content build synthesises every row of the sound sheet; each file must load as the game loads it.
using GeneratedSoundsTest = EngineFixture;

TEST_F(GeneratedSoundsTest, EverySoundOfTheSheetIsBuiltAndPlayable) {
  auto rows = Csv::ReadFile(KW_SOURCE_DIR "/content/sheets/sound.csv");
  // Columns are read by position below, so their order is pinned first.
  ASSERT_EQ(rows.front(), (Csv::Row{"id", "name", "kind", "file"}));
  std::set<int> music;
  for (size_t i = 1; i < rows.size(); ++i) {
    const auto& row = rows[i];
    ASSERT_EQ(row.size(), 4u);
    // Row 0 is the header, so row 1 must carry id 0.
    EXPECT_EQ(std::stoi(row[0]), int(i - 1)) << "ids run from 0 without gaps";
    AudioClip* clip = AudioClip::Load(KW_BINARY_DIR "/content/sounds/" + row[3]);
    ASSERT_NE(clip, nullptr) << row[3];
    EXPECT_EQ(clip->name(), row[1]);
    if (row[2] == "music") {
      music.insert(std::stoi(row[0]));
      EXPECT_GE(clip->length(), 16.0f) << row[1];
      EXPECT_LE(clip->length(), 32.0f) << row[1];
    } else {
      EXPECT_EQ(row[2], "effect");
      EXPECT_GT(clip->length(), 0.0f) << row[1];
      EXPECT_LT(clip->length(), 0.5f) << row[1];
    }
  }
  // One more than the number of sounds, for the header. Adding a sound means changing this number
  // and, for music, the set below.
  EXPECT_EQ(rows.size(), 47u) << "46 sounds";
  EXPECT_EQ(music, (std::set<int>{0, 31, 32, 33, 34, 35}));
  EXPECT_TRUE(logged.empty());
}

}  // namespace
