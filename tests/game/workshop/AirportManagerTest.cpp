/*
 * Follows knives that reach the grid without a drag: pending airdrops, timed gift boxes and paid
 * knives waiting for a slot. The tests mostly write the AppData record first, call Show() to build
 * the grid from it, let time run and read the record back. In scabbardIds a positive number is a
 * knife's level and -2 an empty slot.
 */
#include "game/workshop/AirportManager.h"

#include "support/WorkshopFixture.h"

namespace {

class AirportManagerTest : public WorkshopFixture {};

TEST_F(AirportManagerTest, PendingAirdropsArriveOneBoxAQuarterSecondWhileSlotsAreFree) {
  AppData& data = AppData::Instance();
  // One slot is free, so of the three pending airdrops one lands and two stay counted.
  data.scabbardIds = {1, 2, 3, -2};
  data.airdropCount = 3;
  Show();
  Seconds(0.3f);
  EXPECT_EQ(data.airdropCount, 2);
  EXPECT_EQ(data.scabbardIds, (std::vector<int>{1, 2, 3, 1})) << "the airdrop box counts as the knife it holds";
  Seconds(1.0f);
  EXPECT_EQ(data.airdropCount, 2) << "the rest wait for a free slot";
}

TEST_F(AirportManagerTest, AFreeGiftBoxComesEveryTwentySecondsOnceTheMergeTutorialIsDone) {
  AppData& data = AppData::Instance();
  Show();
  Seconds(21.0f);
  EXPECT_EQ(data.scabbardIds, (std::vector<int>{1, -2, -2, -2})) << "not during the tutorial";
  data.completeGuids.push_back(GuideId::Synthesis);
  Frames(2);
  int boxes = 0;
  // Counted over the whole grid, since once the tutorial is done the empty slot is drawn at
  // random.
  for (int id : data.scabbardIds) boxes += id == Box::kGiftBox;
  EXPECT_EQ(boxes, 1) << "the timer ran on, so the first box comes at once";
}

TEST_F(AirportManagerTest, TheGridIsBuiltFromTheRecordAndGrowsOnlyByNewSlots) {
  AppData& data = AppData::Instance();
  data.scabbardIds = {4, -2, 2, -2, 1};
  Show();
  EXPECT_EQ(Slot(0)->gameObject()->name, "Box0");
  EXPECT_EQ(Slot(4)->gameObject()->name, "Box4");
  EXPECT_EQ(grid->layoutBoxes()->maxCol, 2);
  EXPECT_EQ(grid->layoutBoxes()->maxRow, 3);
  grid->SaveAirInfo();
  EXPECT_EQ(data.scabbardIds, (std::vector<int>{4, -2, 2, -2, 1}));
  // Asking for slot 6 of a five-slot grid makes slots 5 and 6, yet the saved record keeps five
  // entries because closed slots are not written.
  Box* far = grid->GetAirport(6);
  EXPECT_EQ(far, Slot(6)) << "slots up to the index asked are made";
  EXPECT_FALSE(Slot(5)->gameObject()->activeSelf()) << "and stay closed until opened";
  grid->SaveAirInfo();
  EXPECT_EQ(data.scabbardIds.size(), 5u);
}

// One purchase, one knife: a paid knife that waits behind a pending delivery keeps its own level, and so
// does each advert delivery; a record from before the list delivers at shopId.
TEST_F(AirportManagerTest, WaitingDeliveriesKeepEachKnifesLevel) {
  AppData& data = AppData::Instance();
  // A full grid makes all the deliveries below wait: one from the old count and two queued, three
  // in all.
  data.scabbardIds = {5, 6, 7, 8};
  data.shopAirdropCount = 1;  // written before the list existed
  data.shopId = 3;
  Show();
  AirportManager::QueueShopDelivery(4);
  AirportManager::PlacePaidKnife(1);
  EXPECT_EQ(data.shopAirdropCount, 3);
  for (int slot = 0; slot < 3; ++slot) Box::Remove(Slot(slot)->airPort->GetChild(0));
  Seconds(1.0f);
  EXPECT_EQ(data.scabbardIds, (std::vector<int>{3, 4, 1, 8})) << "in the order they were granted";
  EXPECT_EQ(data.shopAirdropCount, 0);
  EXPECT_TRUE(data.shopDeliveries.empty());

  // Level 99 is past the top level of 30, so the delivery comes as a 30.
  data.shopDeliveries = {99};  // a broken record
  data.shopAirdropCount = 1;
  Box::Remove(Slot(3)->airPort->GetChild(0));
  Seconds(0.5f);
  EXPECT_EQ(data.scabbardIds[3], 30) << "held to the best level there is";
}

}  // namespace
