// The merge workshop through the real binary: buying until the grid is full, merging to a new best knife,
// selling a knife; each checked in the record, on the screen and in the analytics sent.
#include <gtest/gtest.h>

#include "GameSession.h"

namespace {

using Json = GameSession::Json;

// Plays the merge grid as a new player: buying, merging and selling knives, with each result
// checked in the record and on the screen or in the analytics. The constructor starts the game at
// a fixed clock and runs three seconds to get past the loading screen. The tests then rely on the
// same opening state: four slots with one level 1 knife in Box0, and 20000 coins. Slots hold the
// knife's level, or -2 when empty.
class WorkshopFlow : public ::testing::Test {
 protected:
  // A new player on the main layer.
  WorkshopFlow() : game(GameSession::TempDir(), {"--lang", "en", "--clock", "2026-12-24T09:00:00"}) {
    Advance(3.0);
  }
  Json Advance(double seconds) { return game.Send({{"cmd", "advance"}, {"seconds", seconds}}); }
  Json Record() { return game.Send({{"cmd", "state"}})["appData"]; }
  Json Dialogs() { return game.Send({{"cmd", "state"}})["dialogs"]; }
  Json Tap(const std::string& name) { return game.Send({{"cmd", "tap"}, {"name", name}}); }
  Json Drag(const std::string& from, const std::string& to) {
    return game.Send({{"cmd", "drag"}, {"from", from}, {"to", to}});
  }
  std::string Text(const std::string& name) { return game.Send({{"cmd", "find"}, {"name", name}})["text"]; }
  std::vector<Json> Events(const std::string& name) { return game.Events(name); }
  // Builds the exact text of a purchase event, so key order counts too. The left argument is the
  // balance before the price is taken: the first purchase reports 100 with 20000 left.
  static std::string Cost(int price, int left) {
    return R"({"coin_type":"金币","coin_num":)" + std::to_string(price) + R"(,"method":"合成界面购买刀","coin_left":)" +
           std::to_string(left) + "}";
  }

  GameSession game;
};

TEST_F(WorkshopFlow, ANewPlayerBuysUntilTheGridIsFullAndIsToldSo) {
  ASSERT_EQ(game.Send({{"cmd", "state"}})["layer"], "MainLayer");
  EXPECT_EQ(Text("curBuyCoin"), "100");
  // Each purchase raises the price by 7%: 100, 107, 114.49, and then 122.5043, which the button
  // shows as 122. Three purchases fill the three free slots.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Tap("PlaneBtn")["hit"], "PlaneBtn");
  Json record = Record();
  EXPECT_EQ(record["scabbardIds"], Json::parse("[1,1,1,1]"));
  EXPECT_NEAR(record["coinCount"].get<double>(), 20000 - 100 - 107 - 114.49, 0.01);
  EXPECT_EQ(Text("curBuyCoin"), "122");
  // Both figures are cut to whole coins: 20000 - 100 - 107.0000076 leaves 19792.99...
  EXPECT_EQ(game.Attributes("gt_cost_coins"),
            (std::vector<std::string>{Cost(100, 20000), Cost(107, 19900), Cost(114, 19792)}));

  // The fourth tap finds no free slot, so it must open the tip and leave both the coins and the
  // event count as they were.
  Tap("PlaneBtn");
  EXPECT_EQ(Dialogs(), Json::array({"TipDlg"}));
  EXPECT_EQ(Text("TipDlg/tip"), "The knife slots are full: merge or recycle a knife first");
  EXPECT_NEAR(Record()["coinCount"].get<double>(), 20000 - 100 - 107 - 114.49, 0.01) << "a full grid costs nothing";
  EXPECT_EQ(Events("gt_cost_coins").size(), 3u);
  Advance(1.5);
  EXPECT_EQ(Dialogs(), Json::array()) << "the tip goes by itself";
  EXPECT_EQ(game.Quit(), 0);
}

TEST_F(WorkshopFlow, MergingTwoKnivesMakesANewBestKnifeAndShowsIt) {
  Tap("PlaneBtn");
  // The merged knife lands in the target slot: two level 1 knives become one of level 2 in Box1,
  // and Box0 is left empty.
  Drag("Box0", "Box1");
  Json record = Record();
  EXPECT_EQ(record["scabbardIds"], Json::parse("[-2,2,-2,-2]"));
  EXPECT_EQ(record["curMaxKnifeLevel"], 2);
  EXPECT_EQ(record["knifesIds"], Json::parse("[1,2]"));
  EXPECT_EQ(record["curKnife"], 2);
  EXPECT_EQ(record["EverySynthetiseCount"], 1);
  EXPECT_EQ(Dialogs(), Json::array({"MergeDlg"}));
  EXPECT_EQ(Events("gt_levelup"), std::vector<Json>{Json::parse(R"({"level_type":"1","lev":"1","knife_lev":"2"})")});
  EXPECT_EQ(game.Send({{"cmd", "find"}, {"name", "Box1/Knife"}})["sprite"], "KnifeUI/Knife02");

  Advance(3.0);
  Tap("MergeDlg/HideBtn");
  EXPECT_EQ(Dialogs(), Json::array()) << "two experience points are not a player level yet";
  EXPECT_EQ(Text("synthesisPlayerLevel"), "1");
  EXPECT_EQ(Text("synthesisCurLevelExp"), "2/6") << "current/needed";
  EXPECT_EQ(game.Quit(), 0);
}

TEST_F(WorkshopFlow, ASoldKnifeLeavesTheGridAndItsCoinsFlyIn) {
  Drag("Box0", "DelArea");
  EXPECT_EQ(Record()["scabbardIds"], Json::parse("[-2,-2,-2,-2]"));
  // The event cuts the 10.32 coins to 10 and gives the balance from before the sale.
  EXPECT_EQ(game.Attributes("gt_get_coins"),
            std::vector<std::string>{R"({"coin_type":"金币","coin_num":10,"method":"飞刀售卖","coin_left":20000})"});
  // The coins are checked only after their flight has had time to end.
  Advance(2.0);
  EXPECT_NEAR(Record()["coinCount"].get<double>(), 20000 + 10.32, 0.01);
  // 20010.32 is shortened to thousands with one decimal, so the sale does not show in this text;
  // the record check above is what proves it.
  EXPECT_EQ(Text("synthesisCurCoin"), "20.0K");
  EXPECT_EQ(game.Quit(), 0);
}

}  // namespace
