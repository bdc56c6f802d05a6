// Every boss stays in the picture through its moves: sampled on its stage, the screen box of its shown
// meshes (its hearts and hit-point bar with them) keeps inside the screen's sides, under the knife marks and
// above the skill gauge.
#include <gtest/gtest.h>

#include <string>

#include "BattlePlayer.h"

namespace {

using Json = BattlePlayer::Json;

constexpr int kSampleFrames = 9 * 60;  // more than two teleports, leaps or glides from side to side
constexpr double kMarksHalfHeight = 40.0;
constexpr double kGaugeHalfHeight = 60.0;

struct Arena {
  int level;
  const char* boss;
};

class BossFrameTest : public ::testing::TestWithParam<Arena> {};

TEST_P(BossFrameTest, TheBossStaysInsideThePlayArea) {
  const Arena arena = GetParam();
  BattlePlayer player(arena.level);
  const double marks = player.Send({{"cmd", "find"}, {"name", "knifes"}})["position"][1].get<double>();
  const double gauge = player.Send({{"cmd", "find"}, {"name", "SkillGauge"}})["position"][1].get<double>();
  player.Tap("StartBtn");
  ASSERT_TRUE(player.PlayUntil(
      [](const Json& s) {
        const Json& b = s["battle"];
        return b.is_object() && b["curBatch"] == b["sumBatch"].get<int>() - 1 && !b["isRotaing"].get<bool>();
      },
      BattlePlayer::Aimed));
  const double width = 1080.0;  // the headless game view
  for (int frame = 0; frame < kSampleFrames; ++frame) {
    Json boss = player.Battle()["boss"];
    ASSERT_EQ(boss["kind"], arena.boss);
    const Json& box = boss["screenBox"];
    if (box.is_array()) {
      const double left = box[0], bottom = box[1], right = box[2], top = box[3];
      ASSERT_GE(left, 0.0) << arena.boss << " at frame " << frame;
      ASSERT_LE(right, width) << arena.boss << " at frame " << frame;
      ASSERT_LE(top, marks - kMarksHalfHeight) << arena.boss << " reaches the knife marks at frame " << frame;
      ASSERT_GE(bottom, gauge + kGaugeHalfHeight) << arena.boss << " at frame " << frame;
    }
    player.Frames(1);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryTheme, BossFrameTest,
                         ::testing::Values(Arena{1, "Disco"}, Arena{2, "Lava"}, Arena{3, "Khazra"},
                                           Arena{4, "Semicircle"}, Arena{5, "Witch"}),
                         [](const auto& info) { return std::string(info.param.boss); });

}  // namespace
