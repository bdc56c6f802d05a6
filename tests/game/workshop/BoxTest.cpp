/*
 * Covers what a slot does with its content over time: a knife pays coins, and a gift box turns
 * into a knife by itself or on a tap. The record is compared with the content on screen, because a
 * paid delivery is recorded before its box opens.
 */
#include "game/workshop/Box.h"

#include <vector>

#include "support/WorkshopFixture.h"

namespace {

class BoxTest : public WorkshopFixture {};

TEST(BoxLevels, BoxesHoldKnivesByPlayerLevel) {
  struct Case {
    int playerLevel, r, gift, airdrop;
  };
  // The draw r matters at player level 7, where 1 gives one level more than 0, but not at level 6.
  for (const Case& c :
       std::vector<Case>{{1, 1, 1, 1}, {4, 1, 1, 1}, {6, 0, 2, 3}, {6, 1, 2, 3}, {7, 0, 2, 3}, {7, 1, 3, 4}}) {
    EXPECT_EQ(Box::GiftBoxLevel(c.playerLevel, c.r), c.gift) << "player level " << c.playerLevel << ", r " << c.r;
    EXPECT_EQ(Box::AirdropLevel(c.playerLevel, c.r), c.airdrop) << "player level " << c.playerLevel << ", r " << c.r;
  }
}

TEST_F(BoxTest, ALevelOneKnifePaysTwelveAndAHalfEverySixAndAQuarterSecondsAndTwiceAsOftenSpedUp) {
  Show();
  AppData& data = AppData::Instance();
  for (int quickRate : {1, 2}) {
    data.quickRate = quickRate;
    Slot(0)->income.timer = 0.0f;
    const double before = data.coinCount;
    // At 60 frames a second 6.25 s are 375 frames. The test stops three frames short, then runs
    // six more to cross the payout: 372 and 378 at rate 1, 184 and 190 at rate 2, where 187.5 are
    // needed.
    Frames(375 / quickRate - 3);
    EXPECT_EQ(data.coinCount, before) << "quick rate " << quickRate;
    Frames(6);
    EXPECT_DOUBLE_EQ(data.coinCount, before + 12.5) << "quick rate " << quickRate;
    EXPECT_EQ(Slot(0)->planeCoin->text, "+12") << "the slot's label writes whole coins";
  }
}

TEST_F(BoxTest, AGiftBoxOpensByItselfOrAtOnceWhenTappedIntoOneKnife) {
  AppData::Instance().scabbardIds = {-1, -1, -2, -2};
  Show();
  Seconds(0.6f);  // both boxes have landed
  Tap(Content(0)->gameObject());
  EXPECT_EQ(Content(0)->id, 1) << "tapped: a knife at once";
  EXPECT_EQ(Content(1)->id, Box::kGiftBox);
  EXPECT_EQ(AppData::Instance().scabbardIds, (std::vector<int>{1, -1, -2, -2}));

  Seconds(5.5f);
  EXPECT_EQ(Content(1)->id, 1) << "left alone: a knife 5.5 s after landing";
  // A tap has to cancel the box's own timed opening, or slot 0 would hold two knives here.
  EXPECT_EQ(Slot(0)->airPort->childCount(), 1) << "the tapped box's own opening made no second knife";
  EXPECT_EQ(AppData::Instance().scabbardIds, (std::vector<int>{1, 1, -2, -2}));
}

TEST_F(BoxTest, AShopDeliveryStaysTheBoughtKnifeInTheRecordWhileItWaitsToOpen) {
  Show();
  grid->BuyPlaneGiftBox(7);
  Seconds(1.0f);
  EXPECT_EQ(AppData::Instance().scabbardIds, (std::vector<int>{1, 7, -2, -2}))
      << "a game ended now still gives the player the knife paid for";
  Seconds(5.0f);
  EXPECT_EQ(Content(1)->id, 7);
}

}  // namespace
