/*
 * Builds analytics events through the static makers of `Analytics` and compares the finished name
 * and attribute text character by character. No event is sent here, so the makers are checked as
 * pure text builders. The expected strings fix member order, compact spacing, unescaped Chinese
 * and the spelling of numbers, because a real keeps its point while an integer has none.
 */
#include "game/sdk/Analytics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

TEST(AnalyticsTest, GuideIsCompactWithChineseAsItIs) {
  Analytics::Event e = Analytics::Guide(2, "点击射击");
  EXPECT_EQ(e.adEvent, "gt_guide");
  EXPECT_EQ(e.attribute, R"({"guide_type":"新手引导","guide_id":2,"guide_name":"点击射击"})");
}

// The duration passes as a real and prints as 2.0, while score and miss stay integers. The
// battle's own members come first.
TEST(AnalyticsTest, EndPlayHasTheBattleContextThenItsMembersWithRealsPointed) {
  Analytics::Battle lost{3, 2, 5, false};
  Analytics::Event e = Analytics::EndPlay(lost, Analytics::kFail, 2.0, 12, 1);
  EXPECT_EQ(e.adEvent, "gt_end_play");
  EXPECT_EQ(e.attribute, R"({"ectype_type":"普通模式","ectype_id":3,"ectype_num":2,"ectype_mode":"普通关",)"
                         R"("result":"fail","duration":2.0,"score":12,"miss":1})");
}

TEST(AnalyticsTest, TheModeFollowsTheCoinLevelAndTheLastBatch) {
  // The second number is held against the third: batch 1 of 3 is ordinary, 3 of 3 is the boss. The
  // coin flag wins over both, as the last row is also 3 of 3.
  const std::pair<Analytics::Battle, const char*> cases[] = {
      {{4, 1, 3, false}, R"("ectype_mode":"普通关")"},
      {{4, 3, 3, false}, R"("ectype_mode":"boss战")"},
      {{4, 3, 3, true}, R"("ectype_mode":"超级奖励")"},
  };
  for (const auto& [battle, mode] : cases)
    EXPECT_NE(Analytics::StartPlay(battle).attribute.find(mode), std::string::npos) << mode;
  EXPECT_EQ(Analytics::Revive({4, 1, 3, false}).adEvent, "gt_revive");
  EXPECT_EQ(Analytics::Revive({4, 1, 3, true}).adEvent, "gt_revivey");
}

TEST(AnalyticsTest, AmountsGoAsTheirKindAndLevelsAreTexts) {
  // The caller picks the number's kind, so the same amount can print as 2.0 or 2. Very large reals
  // switch to an exponent but keep a digit after the point, as in 1.0e+30.
  EXPECT_EQ(Analytics::GetCoins(Analytics::kDiamonds, Analytics::Real(2), "挑战胜利", Analytics::Real(40)).attribute,
            R"({"coin_type":"钻石","coin_num":2.0,"method":"挑战胜利","coin_left":40.0})");
  EXPECT_EQ(
      Analytics::CostCoins(Analytics::kCoins, Analytics::Real(1e30), "商城购买", Analytics::Real(2.5e30)).attribute,
      R"({"coin_type":"金币","coin_num":1.0e+30,"method":"商城购买","coin_left":2.5e+30})");
  EXPECT_EQ(
      Analytics::CostCoins(Analytics::kDiamonds, Analytics::Integer(20), "金币购买", Analytics::Real(35)).attribute,
      R"({"coin_type":"钻石","coin_num":20,"method":"金币购买","coin_left":35.0})");
  EXPECT_EQ(Analytics::ShopTrade("Jade Fang", "广告获取", Analytics::Integer(0)).attribute,
            R"({"item_type":"飞刀","item_name":"Jade Fang","method":"广告获取","coin_num":0})");
  EXPECT_EQ(Analytics::LevelUp(4, 5, 6).attribute, R"({"level_type":"4","lev":"5","knife_lev":"6"})");
  EXPECT_EQ(Analytics::SignIn(3, 20).attribute, R"({"days":3,"item_name":"钻石","item_num":20})");
}

TEST(AnalyticsTest, ThirtyTwoBitAmountsAreTruncatedAndHeldAtTheLimits) {
  // Converting an out-of-range double or a NaN to int32_t is undefined in C++, so the limits must
  // be applied before the cast. Fractions drop toward zero: -3.7 gives -3, not -4.
  const std::pair<double, int32_t> cases[] = {{1600.9, 1600},    {-3.7, -3},         {2147483647.5, INT32_MAX},
                                              {1e12, INT32_MAX}, {-1e12, INT32_MIN}, {std::nan(""), 0}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(Analytics::Int32(value), expected) << value;
  // 5e9 is held at 2147483647 when it goes through Int32, but passes whole as a 64-bit integer.
  EXPECT_EQ(Analytics::Integer(Analytics::Int32(5e9)).json, "2147483647");
  EXPECT_EQ(Analytics::Integer(int64_t(5e9)).json, "5000000000");
}

TEST(AnalyticsTest, BossKillIsAPlainText) {
  // Unlike the other events here, the attribute is a bare word and not a JSON object.
  Analytics::Event e = Analytics::BossKilled();
  EXPECT_EQ(e.adEvent, "Boss被击杀");
  EXPECT_EQ(e.attribute, "beat_boss");
}

}  // namespace
