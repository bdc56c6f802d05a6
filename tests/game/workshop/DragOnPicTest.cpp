/*
 * Drops knives on a four-slot workshop grid and checks the outcome in two places: the knife each
 * slot shows and the slot ids kept in the player record. Each test sets up its grid with ShowGrid,
 * makes one or more drops, then lets game time pass, because the swing, the bounce and the coin
 * flight end later than the drop while the record changes at once. In the ids, -2 is an empty
 * slot.
 */
#include "game/workshop/DragOnPic.h"

#include <vector>

#include "game/core/Economy.h"
#include "game/workshop/AirportMainView.h"
#include "support/WorkshopFixture.h"

namespace {

class DragOnPicTest : public WorkshopFixture {
 protected:
  // A grid of these slot ids, a best knife of 6 (no new-knife dialog) and a player level far from the next.
  void ShowGrid(std::vector<int> ids) {
    AppData& data = AppData::Instance();
    data.scabbardIds = std::move(ids);
    data.curMaxKnifeLevel = 6;
    data.playerLevel = 12;
    Show();
    Seconds(0.4f);  // the knives have grown in
  }
  // A reference to the live record, so each check reads the ids as they are at that moment.
  std::vector<int>& Record() { return AppData::Instance().scabbardIds; }
};

TEST_F(DragOnPicTest, KnivesOfOneLevelMergeAndTheKnifeRisesAfterTheSwing) {
  ShowGrid({3, 3, -2, -2});
  Drag(Slot(0)->gameObject(), Slot(1)->gameObject());
  EXPECT_EQ(Content(1)->id, 3) << "still swinging";
  EXPECT_EQ(Record(), (std::vector<int>{-2, 4, -2, -2})) << "the record counts the merged knife at once";
  EXPECT_EQ(AppData::Instance().EverySynthetiseCount, 1);
  // Experience stands at 1 before any merge. Merging two 3s adds 4, two 4s add 8 and two 5s add
  // 16, so it doubles with each level.
  EXPECT_DOUBLE_EQ(AppData::Instance().curLevelExp, 1 + 4);
  Seconds(0.25f);
  EXPECT_EQ(Content(1)->id, 4);
  Seconds(0.5f);
  EXPECT_FALSE(Slot(1)->isScale);
  // Checked again after the animation: its end must not write the record a second time.
  EXPECT_EQ(Record(), (std::vector<int>{-2, 4, -2, -2}));
}

TEST_F(DragOnPicTest, ADropOnAKnifeStillSwingingGoesHomeAndNoKnifeIsLost) {
  ShowGrid({3, 3, 3, -2});
  Drag(Slot(0)->gameObject(), Slot(1)->gameObject());
  // Slot 1 still shows a 3, so the knife in hand seems to match, but its record is already 4.
  // Merging here would use up the third knife for nothing, so it has to stay in slot 2.
  Drag(Slot(2)->gameObject(), Slot(1)->gameObject());
  Seconds(0.8f);
  EXPECT_EQ(Record(), (std::vector<int>{-2, 4, 3, -2}));
  EXPECT_EQ(AppData::Instance().EverySynthetiseCount, 1);
}

TEST_F(DragOnPicTest, ASecondMergeDuringTheBounceEndsOneLevelAboveItsPairAndCountsItsExperienceOnce) {
  ShowGrid({3, 3, 4, -2});
  Drag(Slot(0)->gameObject(), Slot(1)->gameObject());
  // Falls between the end of the swing and the end of the bounce. Earlier the slot would still
  // show 3, later isScale would be false; the two asserts stop the test if the timing ever moves.
  Seconds(0.22f);
  ASSERT_EQ(Content(1)->id, 4);
  ASSERT_TRUE(Slot(1)->isScale) << "the first bounce runs";
  Drag(Slot(2)->gameObject(), Slot(1)->gameObject());
  Seconds(1.0f);
  EXPECT_EQ(Content(1)->id, 5);
  // One child means that neither the replaced knife nor a ghost is left in the slot.
  EXPECT_EQ(Slot(1)->airPort->childCount(), 1);
  EXPECT_FALSE(Slot(1)->isScale);
  EXPECT_EQ(Record(), (std::vector<int>{-2, 5, -2, -2}));
  EXPECT_DOUBLE_EQ(AppData::Instance().curLevelExp, 1 + 4 + 8);
}

TEST_F(DragOnPicTest, KnivesOfOtherLevelsTradePlacesAndTheTopLevelNeverMerges) {
  ShowGrid({2, 5, 30, 30});
  Drag(Slot(0)->gameObject(), Slot(1)->gameObject());
  EXPECT_EQ(Record(), (std::vector<int>{5, 2, 30, 30}));
  // Two 30s match, so only the top-level rule keeps them apart. Swapping equal ids leaves the
  // record unchanged, which is why the merge count and the experience are checked as well.
  Drag(Slot(2)->gameObject(), Slot(3)->gameObject());
  EXPECT_EQ(Record(), (std::vector<int>{5, 2, 30, 30}));
  EXPECT_EQ(AppData::Instance().EverySynthetiseCount, 0);
  EXPECT_DOUBLE_EQ(AppData::Instance().curLevelExp, 1);
}

TEST_F(DragOnPicTest, DragShowsTheFramesOfItsLevelAndLightsTheRecycleAreaUntilItEnds) {
  ShowGrid({2, 2, 3, 2});
  engine::GameObject* area = LayerObject("DelArea");
  const glm::vec2 from = static_cast<engine::RectTransform*>(Slot(0)->transform())->screenRect().center();
  // The pointer events are queued by hand because the checks come in the middle of the drag. Each
  // needs a frame to be handled before the next.
  engine::Input::QueuePointer({engine::PointerEvent::Type::Down, from});
  Frames(1);
  engine::Input::QueuePointer({engine::PointerEvent::Type::Move, from + glm::vec2(400.0f, 0.0f)});
  Frames(1);
  EXPECT_FALSE(Slot(0)->bg->activeSelf()) << "not its own slot";
  EXPECT_TRUE(Slot(1)->bg->activeSelf());
  EXPECT_FALSE(Slot(2)->bg->activeSelf());
  EXPECT_TRUE(Slot(3)->bg->activeSelf());
  EXPECT_EQ(Slot(0)->airPort->childCount(), 1) << "the ghost stays home";
  EXPECT_EQ(Record(), (std::vector<int>{2, 2, 3, 2})) << "the record keeps the knife in hand at home";
  // Long enough for the area to finish growing from its resting scale of 0.95, checked after the
  // drop, to 1.
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(area->transform()->localScale.x, 1.0f);
  engine::Text* price = area->FindDeep("salePrice", true)->GetComponent<engine::Text>();
  EXPECT_TRUE(price->gameObject()->activeSelf());
  EXPECT_EQ(price->text, std::string("+").append(Utils::SetNumGUI(Economy::RecyclePayout(2, 0))))
      << "what the knife in hand sells for";

  engine::Input::QueuePointer({engine::PointerEvent::Type::Up, from + glm::vec2(400.0f, 0.0f)});
  Frames(1);
  EXPECT_FALSE(Slot(1)->bg->activeSelf());
  EXPECT_FALSE(Slot(3)->bg->activeSelf());
  EXPECT_EQ(Content(0)->id, 2) << "dropped on nothing: home again";
  // Without this the knife could not be picked up again.
  EXPECT_TRUE(Content(0)->cg->blocksRaycasts);
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(area->transform()->localScale.x, 0.95f);
  EXPECT_FALSE(price->gameObject()->activeSelf());
}

TEST_F(DragOnPicTest, ASoldKnifeLeavesTheGridAtOnceAndTwoQuickSalesBothPay) {
  ShowGrid({2, 2, -2, -2});
  AppData& data = AppData::Instance();
  data.coinRatesDic()[2] = 3;
  const double before = data.coinCount;
  engine::GameObject* area = LayerObject("DelArea");
  Drag(Slot(0)->gameObject(), area);
  EXPECT_EQ(Record(), (std::vector<int>{-2, 2, -2, -2}));
  // The second sale begins before any time has passed for the first one's coins to land, so both
  // payouts are under way together.
  Drag(Slot(1)->gameObject(), area);
  EXPECT_EQ(Record(), (std::vector<int>{-2, -2, -2, -2}));
  EXPECT_EQ(Events("gt_get_coins").size(), 2u);
  EXPECT_EQ(Events("gt_get_coins")[0]["method"], "飞刀售卖");
  // Searched in the raw text, since parsed JSON treats 51 and 51.0 as equal. The comma after the
  // number rules out 51.0 and 510.
  EXPECT_NE(Attributes("gt_get_coins")[0].find(R"("coin_num":51,)"), std::string::npos) << "a 32-bit integer";
  Seconds(2.0f);
  EXPECT_NEAR(data.coinCount, before + 2 * Economy::RecyclePayout(2, 3), 1e-6);
  EXPECT_EQ(main->flyingIcons(), 0);
}

TEST_F(DragOnPicTest, AKnifeDroppedOnTheDisplayBecomesTheBattleKnife) {
  ShowGrid({4, -2, -2, -2});
  Drag(Slot(0)->gameObject(), LayerObject("AirportMain"));
  EXPECT_EQ(AppData::Instance().curKnife, 4);
  EXPECT_EQ(Content(0)->id, 4) << "the knife itself goes home";
}

TEST_F(DragOnPicTest, ANewBestLevelOpensTheNewKnifeDialogWithTheMergedLevel) {
  ShowGrid({6, 6, -2, -2});
  Drag(Slot(0)->gameObject(), Slot(1)->gameObject());
  AppData& data = AppData::Instance();
  EXPECT_EQ(data.curMaxKnifeLevel, 7);
  EXPECT_EQ(data.knifesIds.back(), 7);
  EXPECT_EQ(data.curKnife, 7);
  EXPECT_EQ(Content(1)->id, 7) << "at once, no swing";
  EXPECT_TRUE(Shown(DlgMerge));
  EXPECT_EQ(Events("gt_levelup"), std::vector<Json>{Json::parse(R"({"level_type":"6","lev":"12","knife_lev":"7"})")});
}

TEST_F(DragOnPicTest, AMergeReachingThePlayerLevelOpensTheLevelDialogOnceEvenWithExperienceForTwo) {
  ShowGrid({5, 5, -2, -2});
  AppData& data = AppData::Instance();
  // Replaces the level 12 that ShowGrid set, so that the merge can reach the next level.
  data.playerLevel = 1;
  data.curLevelExp = 30;  // with the merge's 16, enough for levels 2 and 3
  Drag(Slot(0)->gameObject(), Slot(1)->gameObject());
  Seconds(0.5f);
  EXPECT_EQ(data.playerLevel, 2);
  // 30 + 16 = 46, and leaving level 1 costs 6, so 40 remains. That would pay for another level,
  // yet the player stays at 2: one merge raises one level.
  EXPECT_NEAR(data.curLevelExp, 46 - 6, 1e-4);
  EXPECT_TRUE(Shown(DlgUpgrade));
}

}  // namespace
