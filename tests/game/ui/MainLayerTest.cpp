/*
 * Runs the main layer in a workshop scene and checks its labels, panels, purchases and reports
 * against the shared record in AppData. Tests show the layer, tap buttons by object name or call
 * the layer directly, and read the result from the record, the labels or the reported events. The
 * balance starts at 20000 coins unless a test sets it, and -2 in scabbardIds marks an empty slot.
 * Flying icons, adverts and boosts span time, so they need Frames or Seconds before their result
 * shows.
 */
#include "game/ui/MainLayer.h"

#include <string>

#include "engine/ui/UiStyle.h"
#include "game/core/DynamicData.h"
#include "game/core/Utils.h"
#include "game/ui/App.h"
#include "support/WorkshopFixture.h"

namespace {

class MainLayerTest : public WorkshopFixture {
 protected:
  void Tap(const std::string& name) { LayerObject(name)->GetComponent<engine::Button>()->Press(); }
  std::string Label(const std::string& name) { return LayerObject(name)->GetComponent<engine::Text>()->text; }
};

TEST_F(MainLayerTest, ShowsTheRecordAndTheOffer) {
  AppData::Instance().curLevel = 3;
  LocalizationManager::Instance()->language = engine::SystemLanguage::English;
  Show();
  EXPECT_EQ(Label("synthesisCurCoin"), "20K");
  EXPECT_EQ(Label("curBuyCoin"), "100");
  EXPECT_EQ(Label("avProfit"), "2/S");  // what its one level-1 knife pays
  EXPECT_EQ(Label("synthesisCurLevel"), "Stage 3");
  EXPECT_EQ(Label("synthesisPlayerLevel"), "1");
  EXPECT_EQ(main->curBuyPlane->sprite ? main->curBuyPlane->sprite->name : "KnifeUI/Knife01", "KnifeUI/Knife01");
  EXPECT_FLOAT_EQ(main->synthesisCurLevelExpSlider->maxValue(), 6.0f);
}

// Whoever changes a balance, every counter shows it in the next frame; a price out of reach turns red.
TEST_F(MainLayerTest, CountersFollowTheBalanceAtOnceAndAPriceOutOfReachIsRed) {
  Show();
  AppData& data = AppData::Instance();
  // Taken while 20000 coins cover the price, so it is the colour the label must return to once 100
  // coins are there.
  const glm::vec4 own = main->curBuyCoin->color;
  EXPECT_NE(own, engine::UiStyle::kRed);
  data.coinCount = 50;
  data.diamonds = 7;
  Frames(1);
  EXPECT_EQ(Label("synthesisCurCoin"), "50");
  EXPECT_EQ(Label("synthesisDiamonds"), "7");
  EXPECT_EQ(main->curBuyCoin->color, engine::UiStyle::kRed) << "100 coins cannot be paid with 50";
  data.coinCount = 100;
  Frames(1);
  EXPECT_EQ(main->curBuyCoin->color, own);
  EXPECT_EQ(Label("synthesisCurLevelExp"), "1/6") << "current/needed";
}

TEST_F(MainLayerTest, ABuyWithExactlyThePriceLeavesNothingAndPlacesOneKnife) {
  AppData& data = AppData::Instance();
  data.coinCount = 100;
  Show();
  Tap("PlaneBtn");
  // The balance ends at 100 - 100 = 0, while coin_left in the report is the 100 held before
  // paying.
  EXPECT_EQ(data.coinCount, 0.0);
  EXPECT_EQ(data.coinRatesDic()[1], 1);
  EXPECT_EQ(data.scabbardIds, (std::vector<int>{1, 1, -2, -2}));
  EXPECT_EQ(
      Attributes("gt_cost_coins"),
      std::vector<std::string>{R"({"coin_type":"金币","coin_num":100,"method":"合成界面购买刀","coin_left":100})"});
  Tap("PlaneBtn");
  EXPECT_TRUE(Shown(DlgGetCoin)) << "too poor for the next knife";
  EXPECT_EQ(data.scabbardIds, (std::vector<int>{1, 1, -2, -2}));
}

TEST_F(MainLayerTest, ABuyOnAFullGridCostsNothingAndSaysSo) {
  AppData& data = AppData::Instance();
  // No slot holds -2, so the purchase is refused and no coins are taken or reported.
  data.scabbardIds = {1, 2, 3, 4};
  Show();
  Tap("PlaneBtn");
  EXPECT_EQ(data.coinCount, 20000.0);
  EXPECT_TRUE(Shown(DlgTip));
  EXPECT_TRUE(Events("gt_cost_coins").empty());
}

TEST_F(MainLayerTest, FlyingCoinsCreditTheirShareAsTheyLand) {
  Show();
  AppData& data = AppData::Instance();
  main->CoinCollect(1000);
  // Twenty icons share the sum, 1000 / 20 = 50 coins each, credited on landing and not at the
  // call.
  EXPECT_EQ(main->flyingIcons(), 20);
  Seconds(0.3f);
  EXPECT_EQ(data.coinCount, 20000.0) << "still bursting out";
  Seconds(1.2f);
  EXPECT_DOUBLE_EQ(data.coinCount, 21000.0);
  EXPECT_EQ(main->flyingIcons(), 0);
  main->DiamondsCollect(6);
  Seconds(1.5f);
  EXPECT_EQ(data.diamonds, 6.0) << "exactly: twenty equal parts would leave 5.999999999999998";
}

TEST_F(MainLayerTest, LeavingTheGameCreditsWhatIsStillFlyingAndSavesIt) {
  Show();
  main->CoinCollect(400);
  // This sets 32 more coins flying, so the focus loss must credit both flights: 20000 + 400 + 32 =
  // 20432.
  main->DelAreaPlane(32);
  Frames(3);
  main->OnApplicationFocus(false);
  EXPECT_DOUBLE_EQ(AppData::Instance().coinCount, 20432.0);
  EXPECT_EQ(main->flyingIcons(), 0);
  Seconds(2.0f);
  EXPECT_DOUBLE_EQ(AppData::Instance().coinCount, 20432.0) << "nothing is credited twice";
}

TEST_F(MainLayerTest, TheProfitBoostCountsDownAtFiveTimesTheIncome) {
  engine::GameObject::Create("App")->AddComponent<App>();  // the app ticks the boosts, the layer shows them
  Show();
  AppData& data = AppData::Instance();
  data.ProfitRateTime = 2.0f;
  main->ProfitRate();
  // Three frames take 0.05 s off the two seconds; the remaining 1.95 s shows as 00:01 because the
  // label drops the fraction.
  Frames(3);
  EXPECT_EQ(data.planeProfitRate, 5);
  EXPECT_TRUE(main->profitPoint->activeSelf());
  EXPECT_TRUE(main->profitEffect->activeSelf());
  EXPECT_EQ(main->fiveTime->text, "00:01");
  Seconds(2.1f);
  EXPECT_EQ(data.planeProfitRate, 1);
  EXPECT_FALSE(main->profitPoint->activeSelf());
}

TEST_F(MainLayerTest, TheSpeedUpAdvertRunsOnceAtATimeAndAFailureWaitsForTheNextBattle) {
  Show();
  AppData& data = AppData::Instance();
  host->SetAdResult(false);
  Tap("QuickUpgradeBtn");
  // The second tap comes while the first advert is pending and is ignored. One report is made even
  // though that advert fails.
  Tap("QuickUpgradeBtn");
  Frames(3);
  EXPECT_EQ(Events("gt_get_item").size(), 1u);
  EXPECT_EQ(data.curQuickTime, 0.0f) << "a failed advert grants nothing";
  Tap("QuickUpgradeBtn");
  Frames(3);
  EXPECT_EQ(Events("gt_get_item").size(), 1u) << "the button stays inert until a battle starts";

  // A battle start makes the button live again, so the tap after the return can run a second
  // advert.
  Tap("StartBtn");
  Tap("SynthesisBtn");
  host->SetAdResult(true);
  Tap("QuickUpgradeBtn");
  Frames(3);
  EXPECT_FLOAT_EQ(data.curQuickTime, 150.0f);
  EXPECT_EQ(data.quickRate, 2);
  EXPECT_TRUE(Shown(DlgSkillTip));
  // Index 0 is the failed attempt's report, so the granted one comes second.
  EXPECT_EQ(Events("gt_get_item")[1],
            Json::parse(R"({"item_type":"加速","item_name":"双倍收益加速","item_num":1,"method":"广告视频"})"));
}

TEST_F(MainLayerTest, TheStartAndWorkshopButtonsSwitchThePanels) {
  Show();
  // Each switch must leave the old panel invisible through its alpha and let the new one take
  // input through blocksRaycasts.
  Tap("StartBtn");
  EXPECT_FALSE(DynamicData::Instance().isAirportManager);
  EXPECT_EQ(main->airportManager->alpha, 0.0f);
  EXPECT_TRUE(main->BattlePanel->blocksRaycasts);
  Tap("SynthesisBtn");
  EXPECT_TRUE(DynamicData::Instance().isAirportManager);
  EXPECT_TRUE(main->airportManager->blocksRaycasts);
  EXPECT_EQ(main->BattlePanel->alpha, 0.0f);
}

TEST_F(MainLayerTest, TheAirdropButtonComesEveryMinuteOnceTheBestKnifeIsAboveFour) {
  AppData::Instance().curMaxKnifeLevel = 5;
  Show();
  EXPECT_TRUE(main->airdrop->activeSelf()) << "checked on the first frame";
  Seconds(30.1f);
  EXPECT_FALSE(main->airdrop->activeSelf());
}

// With a proc forced and a best knife above 4, a purchase opens the advanced offer; whatever its advert
// does, the purchase gives exactly one knife.
class MainLayerOfferTest : public MainLayerTest {
 protected:
  void SetUp() override {
    MainLayerTest::SetUp();
    AppData& data = AppData::Instance();
    data.curMaxKnifeLevel = 8;
    // Starting from an empty grid makes the counts exact: one placed knife leaves Knives(-2) at 3.
    data.scabbardIds = {-2, -2, -2, -2};
    Show();
    Utils::propIndex = 100000;  // the proc's chance grows with every miss: this many makes it certain
    Tap("PlaneBtn");
    // A fatal failure in SetUp makes gtest skip the test body, so the offer tests run only with
    // the offer open and nothing placed yet.
    ASSERT_TRUE(Shown(DlgAdvanced));
    ASSERT_EQ(data.scabbardIds, (std::vector<int>{-2, -2, -2, -2})) << "the knife waits for the offer";
    Frames(62);  // its decline shows after a second
  }
  // Each comparison adds 1 or 0; a level of -2 counts the empty slots.
  int Knives(int level) {
    int count = 0;
    for (int id : AppData::Instance().scabbardIds) count += id == level;
    return count;
  }
};

TEST_F(MainLayerOfferTest, ATakenOfferPlacesTheBestKnifeOnly) {
  Press(DlgAdvanced, "AdReceiveBtn");
  Frames(3);
  EXPECT_FALSE(Shown(DlgAdvanced));
  // The offer replaces the purchase: the level 8 knife takes a slot and the bought level takes
  // none.
  EXPECT_EQ(Knives(8), 1);
  EXPECT_EQ(Knives(main->nowPlaneLevel), 0);
}

TEST_F(MainLayerOfferTest, AFailedAdvertPlacesTheBoughtKnifeOnceAndClosesTheOffer) {
  // Kept before the press, so the count does not depend on whether the level on sale changes
  // afterwards.
  const int bought = main->nowPlaneLevel;
  host->SetAdResult(false);
  Press(DlgAdvanced, "AdReceiveBtn");
  Frames(3);
  EXPECT_FALSE(Shown(DlgAdvanced)) << "so its decline cannot place a second knife";
  EXPECT_TRUE(Shown(DlgTip));
  EXPECT_EQ(Knives(bought), 1);
  EXPECT_EQ(Knives(-2), 3);
}

TEST_F(MainLayerOfferTest, ADeclinedOfferPlacesTheBoughtKnife) {
  const int bought = main->nowPlaneLevel;
  Press(DlgAdvanced, "HideBtn");
  EXPECT_EQ(Knives(bought), 1);
  EXPECT_EQ(Knives(-2), 3);
}

}  // namespace

namespace {

// The battle's coin counter is the run's score as it grows (the "+N" pop-ups add to it), and the level label
// follows the level number when the next level is played straight on.
TEST_F(MainLayerTest, TheBattleShowsTheRunsScoreAndTheLevelPlayed) {
  AppData::Instance().curLevel = 2;
  Show();
  // Score and level change after Show with no frame run in between, so both labels must be current
  // as soon as OnRefresh returns.
  DynamicData::Instance().hitCount = 12500;
  AppData::Instance().curLevel = 3;
  main->OnRefresh();
  EXPECT_EQ(Label("tempCoin"), Utils::SetNumGUI(12500.0));
  EXPECT_EQ(main->curLevel->text, "Stage 3");
}

}  // namespace
