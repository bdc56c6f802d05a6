// The knife progression through the real binary: a player level with its new slot and reward, the knife
// shop for coins, diamonds and an advert, and the advanced offer of the buy button taken or failed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GameSession.h"
#include "TempFolder.h"

namespace {

using Json = GameSession::Json;

constexpr const char* kFullGridTip = "武器栏已满，请先合成或回收武器";

// A new player's game on a folder of its own, past the loading screen.
class Player : private TempFolder, public GameSession {
 public:
  // In English unless the arguments choose the language (the tips show in the device's language).
  explicit Player(std::vector<std::string> args = {}) : GameSession(path(), WithClock(std::move(args))) {
    Advance(3.0);  // the loading screen
  }
  ~Player() { EXPECT_EQ(Quit(), 0); }

  // The best knife made so far is `best`, every lower level made too.
  void BestKnife(int best) {
    Json levels = Json::array();
    for (int level = 1; level <= best; ++level) levels.push_back(level);
    Set("appData.knifesIds", levels);
    Set("appData.curMaxKnifeLevel", best);
  }

 private:
  static std::vector<std::string> WithClock(std::vector<std::string> args) {
    if (std::find(args.begin(), args.end(), "--lang") == args.end()) args.insert(args.end(), {"--lang", "en"});
    args.insert(args.end(), {"--clock", "2026-12-24T09:00:00"});
    return args;
  }
};

Json Names(std::initializer_list<const char*> names) { return GameSession::Names(names); }

int Knives(const Json& record) {
  const Json& ids = record["scabbardIds"];
  return int(std::count_if(ids.begin(), ids.end(), [](const Json& id) { return id.get<int>() > 0; }));
}

// A new player buys a second knife and merges the two into the first level-2 knife with enough experience
// for player level 2: the new-knife dialog, then, as it closes, the player level dialog.
void ReachLevelTwo(Player& player) {
  player.Set("appData.curLevelExp", 5);
  player.Tap("PlaneBtn");
  player.Drag("Box0", "Box1");
  ASSERT_EQ(player.Dialogs(), Names({"MergeDlg"}));
  bool frozen = false;  // the skill fan opens while the game's time stands still
  for (int frame = 0; frame < 120 && !frozen; ++frame) {
    player.Send({{"cmd", "frames"}, {"n", 1}});
    frozen = player.State()["timeScale"] == 0.0;
  }
  EXPECT_TRUE(frozen);
  player.Advance(1.0);
  EXPECT_EQ(player.State()["timeScale"], 1.0);
  EXPECT_EQ(player.Text("namePlane"), "Kitchen Knife");
  EXPECT_EQ(player.Text("pro"), "4/second");  // what a level-2 knife's slot pays
  Json record = player.Record();
  EXPECT_EQ(record["knifesIds"], Json::parse("[1,2]"));
  EXPECT_EQ(record["curKnife"], 2);
  player.Tap("HideBtn");
  ASSERT_EQ(player.Dialogs(), Names({"UpgradeDlg"}));
}

TEST(ProgressionFlow, PlayerLevelTwoOpensAFifthSlotLaidOutTwoByThreeAndPaysDiamonds) {
  Player player;
  ReachLevelTwo(player);
  Json record = player.Record();
  EXPECT_EQ(record["playerLevel"], 2);
  EXPECT_EQ(record["curLevelExp"], 0.0);
  EXPECT_EQ(record["scabbardIds"], Json::parse("[-2,2,-2,-2,-2]"));
  EXPECT_EQ(player.Text("level"), "2");
  EXPECT_EQ(player.Text("diamonds"), "Diamonds +4");
  EXPECT_EQ(player.Find("coinLine")["active"], false) << "coins come from player level 10";
  EXPECT_EQ(player.Find("parking")["active"], true);
  std::vector<Json> levelUps = player.Events("gt_levelup");
  ASSERT_FALSE(levelUps.empty());
  EXPECT_EQ(levelUps.back(), Json::parse(R"({"level_type":"1","lev":"2","knife_lev":"2"})"));

  player.Tap("GetBtn");
  player.Advance(2.0);
  EXPECT_EQ(player.Dialogs(), Json::array());
  EXPECT_NEAR(player.Record()["diamonds"].get<double>(), 4.0, 1e-9) << "credited as the diamonds land";
  EXPECT_EQ(player.Attributes("gt_get_coins"),
            std::vector<std::string>{R"({"coin_type":"钻石","coin_num":4.0,"method":"人物升级","coin_left":0.0})"});

  // Two columns, three rows, the fifth slot alone in the middle of the last row.
  Json first = player.Find("Box0")["position"], second = player.Find("Box1")["position"];
  Json third = player.Find("Box2")["position"], fifth = player.Find("Box4")["position"];
  float cell = second[0].get<float>() - first[0].get<float>();
  EXPECT_GT(cell, 0.0f);
  EXPECT_FLOAT_EQ(third[0].get<float>(), first[0].get<float>());
  EXPECT_FLOAT_EQ(fifth[0].get<float>(), (first[0].get<float>() + second[0].get<float>()) / 2);
  EXPECT_FLOAT_EQ(first[1].get<float>() - fifth[1].get<float>(), 2 * cell);
}

TEST(ProgressionFlow, WatchedAdvertDoublesTheLevelReward) {
  Player player;
  ReachLevelTwo(player);
  player.Tap("AdGetBtn");
  player.Advance(2.0);
  EXPECT_EQ(player.Dialogs(), Json::array());
  EXPECT_NEAR(player.Record()["diamonds"].get<double>(), 8.0, 1e-9);
  std::vector<Json> rewards = player.Events("gt_get_coins");
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0]["method"], "人物升级-视频广告");
}

TEST(ProgressionFlow, FailedAdvertPaysNothingAndLeavesTheNormalReward) {
  Player player({"--ads", "fail"});
  ReachLevelTwo(player);
  player.Tap("AdGetBtn");
  player.Advance(2.0);
  EXPECT_EQ(player.Dialogs(), Names({"UpgradeDlg"}));
  EXPECT_EQ(player.Record()["diamonds"], 0.0);
  player.Tap("AdGetBtn");  // spent: no second advert
  EXPECT_EQ(player.Events("gt_get_coins").size(), 1u);

  player.Tap("GetBtn");
  player.Advance(2.0);
  EXPECT_NEAR(player.Record()["diamonds"].get<double>(), 4.0, 1e-9);
}

TEST(ProgressionFlow, ShopSellsForCoinsDiamondsAndAnAdvertAndDeliversBoxes) {
  Player player;
  player.BestKnife(5);
  player.Set("appData.diamonds", 40);
  player.Tap("ShopBtn");
  ASSERT_EQ(player.Dialogs(), Names({"KnifeShopDlg"}));
  EXPECT_EQ(player.Text("KnifeShopItem1/tankCost"), "100");
  EXPECT_EQ(player.Text("KnifeShopItem2/tankCost"), "15");
  EXPECT_EQ(player.Find("KnifeShopItem2/AdBtn")["active"], true);
  EXPECT_EQ(player.Find("KnifeShopItem4/costLock")["active"], true);

  player.Tap("KnifeShopItem1/BuyBtn");
  Json record = player.Record();
  EXPECT_EQ(record["coinCount"], 19900.0);
  EXPECT_EQ(player.State()["maps"]["CoinRatesData"]["1"], 1);
  EXPECT_EQ(player.Text("KnifeShopItem1/tankCost"), "107") << "the next one costs 1.07 times as much";
  EXPECT_EQ(player.Text("KnifeShopDlg/coin"), "19.9K");

  player.Tap("KnifeShopItem2/BuyBtn");
  EXPECT_EQ(player.Record()["diamonds"], 25.0);

  player.Tap("KnifeShopItem2/AdBtn");
  player.Advance(0.5);
  EXPECT_EQ(
      player.Attributes("gt_cost_coins"),
      (std::vector<std::string>{R"({"coin_type":"金币","coin_num":100.0,"method":"商城购买","coin_left":20000.0})",
                                R"({"coin_type":"钻石","coin_num":15,"method":"商城购买","coin_left":40.0})"}));
  EXPECT_EQ(player.Attributes("gt_shoptrade"),
            (std::vector<std::string>{
                R"({"item_type":"飞刀","item_name":"Rusty Shiv","method":"金币","coin_num":100.0})",
                R"({"item_type":"飞刀","item_name":"Kitchen Knife","method":"钻石","coin_num":15})",
                R"({"item_type":"飞刀","item_name":"Kitchen Knife","method":"广告获取","coin_num":0})"}));

  player.Tap("KnifeShopDlg/HideBtn");
  player.Advance(8.0);  // the exit, then the boxes drop in and open
  EXPECT_EQ(player.Dialogs(), Json::array());
  record = player.Record();
  EXPECT_EQ(record["shopAirdropCount"], 0) << "the advert's knife arrived";
  std::vector<int> grid = record["scabbardIds"].get<std::vector<int>>();
  std::sort(grid.begin(), grid.end());  // past the merge step a knife takes a random empty slot
  EXPECT_EQ(grid, (std::vector<int>{1, 1, 2, 2}));
}

TEST(ProgressionFlow, ShopSellsNothingOnAFullGridOrWithoutTheMoney) {
  Player player({"--lang", "zh"});
  player.BestKnife(5);
  player.Set("appData.diamonds", 100);
  player.Tap("ShopBtn");
  for (int i = 0; i < 3; ++i) player.Tap("KnifeShopItem3/BuyBtn");
  EXPECT_EQ(player.Record()["diamonds"], 40.0);

  player.Tap("KnifeShopItem1/BuyBtn");
  EXPECT_EQ(player.Text("TipDlg/tip"), kFullGridTip);
  EXPECT_EQ(player.Record()["coinCount"], 20000.0) << "a purchase with a full grid costs nothing";

  player.Set("appData.coinCount", 99);
  player.Advance(1.5);
  player.Tap("KnifeShopItem1/BuyBtn");
  EXPECT_EQ(player.Text("TipDlg/tip"), "金币不足");
  player.Set("appData.diamonds", 10);
  player.Advance(1.5);
  player.Tap("KnifeShopItem2/BuyBtn");
  EXPECT_EQ(player.Text("TipDlg/tip"), "钻石不足");
  Json record = player.Record();
  EXPECT_EQ(record["coinCount"], 99.0);
  EXPECT_EQ(record["diamonds"], 10.0);
  EXPECT_EQ(player.Events("gt_cost_coins").size(), 3u);
}

// The first slot after the first whose content is `id` (-2 empty, -1 a gift box), or -1.
int SlotWith(const Json& record, int id) {
  const Json& ids = record["scabbardIds"];
  for (size_t slot = 1; slot < ids.size(); ++slot)
    if (ids[slot] == id || (id > 0 && ids[slot].get<int>() > 0)) return int(slot);
  return -1;
}

// A free gift box may take the empty slot: sell a knife to make room again (a box opens into one by itself).
int MakeRoom(Player& player) {
  for (int tries = 0; tries < 3; ++tries) {
    const Json record = player.Record();
    if (int empty = SlotWith(record, -2); empty >= 0) return empty;
    if (int knife = SlotWith(record, 1); knife >= 0) player.Drag("Box" + std::to_string(knife), "DelArea");
    player.Advance(5.5);
  }
  return -1;
}

// Buys knives (recycling each one) until the buy button makes the advanced offer; returns the slot the
// bought knife would go to. A player with a knife of level 6 is past the merge step, so a knife takes a
// random empty slot: the grid is kept full but one slot (the first slot keeps its knife).
int BuyUntilTheOffer(Player& player) {
  player.Tap("PlaneBtn");  // no offer while the best knife is below level 5
  player.Tap("PlaneBtn");
  player.BestKnife(6);
  player.Set("appData.completeGuids", Json::parse("[0,1,2,3,4,5,6,7]"));
  player.Set("appData.coinCount", 1e9);
  for (int purchase = 0; purchase < 300; ++purchase) {
    const int slot = MakeRoom(player);
    if (slot < 0) break;
    player.Tap("PlaneBtn");
    if (player.Dialogs() == Names({"AdvancedDlg"})) return slot;
    player.Drag("Box" + std::to_string(slot), "DelArea");
    player.Advance(0.7);
  }
  ADD_FAILURE() << "no advanced offer in 300 purchases";
  return 0;
}

TEST(ProgressionFlow, AdvancedOfferTakenByAdvertGivesTheBestKnifeInstead) {
  Player player({"--seed", "1"});
  const int slot = BuyUntilTheOffer(player);
  EXPECT_EQ(player.Text("nextName"), "LV:6 Silver Stiletto");
  EXPECT_EQ(player.Text("AdUpTip"), "Free Upgrade");
  player.Tap("AdReceiveBtn");
  player.Advance(0.5);
  EXPECT_EQ(player.Dialogs(), Json::array());
  Json record = player.Record();
  EXPECT_EQ(record["scabbardIds"][slot], 6);
  EXPECT_EQ(Knives(record), 4) << "one purchase, one knife: the grid is full";
  EXPECT_EQ(player.Events("gt_get_item"),
            std::vector<Json>{Json::parse(
                R"({"item_type":"飞刀升阶","item_name":"飞刀升阶","item_num":1,"method":"视频广告飞刀升阶"})")});
}

TEST(ProgressionFlow, AdvancedOfferWithAFailedAdvertGivesTheBoughtKnifeOnce) {
  Player player({"--seed", "1", "--ads", "fail", "--lang", "zh"});
  const int slot = BuyUntilTheOffer(player);
  std::string bought = player.Text("curName");
  player.Tap("AdReceiveBtn");
  player.Advance(0.5);
  EXPECT_EQ(player.Text("TipDlg/tip"), "广告播放失败！");
  EXPECT_EQ(player.Find("AdvancedDlg")["active"], false) << "the offer closed: no second knife by declining";
  Json record = player.Record();
  EXPECT_EQ(Knives(record), 4);
  EXPECT_EQ("LV:" + std::to_string(record["scabbardIds"][slot].get<int>()), bought.substr(0, bought.find(' ')));
  player.Advance(3.0);
  EXPECT_EQ(Knives(player.Record()), 4);
}

}  // namespace

namespace {

// Every screen reads in the device's language, texts set from code as the scene's: knife names, incomes,
// the skill, the settings. Analytics keep the knife table's names.
TEST(ProgressionFlow, EveryScreenReadsInTheDevicesLanguage) {
  struct Case {
    const char* lang;
    const char* knife;
    const char* income;
    const char* skill;
    const char* perSecond;
    const char* firstKnife;
    const char* settings;
  };
  // One level-2 knife pays 4 coins a second in its slot: the new-knife dialog, the workshop's figure and
  // the shop all say so.
  const Case cases[] = {{"zh", "厨房菜刀", "4/秒", "每升一级多射出一支魔法箭", "4/秒", "锈蚀短刀", "游戏设置"},
                        {"en", "Kitchen Knife", "4/second", "Add one more Magic Arrow for each Level Up", "4/S",
                         "Rusty Shiv", "Settings"}};
  for (const Case& c : cases) {
    Player player({"--lang", c.lang});
    player.Tap("PlaneBtn");
    player.Drag("Box0", "Box1");
    player.Advance(4.0);
    EXPECT_EQ(player.Text("namePlane"), c.knife) << c.lang;
    EXPECT_EQ(player.Text("pro"), c.income) << c.lang;
    EXPECT_EQ(player.Text("skillTip"), c.skill) << c.lang;
    player.Tap("HideBtn");
    player.Advance(1.0);
    EXPECT_EQ(player.Text("avProfit"), c.perSecond) << c.lang;

    player.Tap("ShopBtn");
    player.Advance(1.0);
    EXPECT_EQ(player.Text("KnifeShopItem2/profit"), c.income) << c.lang;
    EXPECT_EQ(player.Text("KnifeShopItem1/tankName"), c.firstKnife) << c.lang;
    player.Tap("KnifeShopItem1/BuyBtn");
    EXPECT_EQ(player.Events("gt_shoptrade").at(0)["item_name"], "Rusty Shiv") << "analytics keep the table's name";
    player.Tap("KnifeShopDlg/HideBtn");
    player.Advance(1.0);
    player.Tap("ListingBtn");
    player.Advance(0.3);
    player.Tap("ListingDlg/SetBtn");
    player.Advance(0.3);
    EXPECT_EQ(player.Text("text1"), c.settings) << c.lang;
  }
}

}  // namespace
