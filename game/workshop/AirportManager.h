#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/SceneLookup.h"
#include "game/workshop/Box.h"
#include "game/workshop/LayoutBox.h"

// Owns the merge grid: builds the slots from the record, places bought knives, gift boxes, airdrops and
// shop deliveries into empty slots, runs the delivery and free gift timers, and writes the grid back into
// AppData.scabbardIds.
class AirportManager : public engine::Component, public SceneLookup<AirportManager> {
 public:
  engine::Ref<LayoutBox> layoutBox;
  // The slot template; new slots are copies of it.
  engine::Ref<Box> boxItem;
  float elapse = 0.0f;
  float airdropTime = 0.0f;
  float planeShopTime = 0.0f;

  LayoutBox* layoutBoxes() const { return layoutBox.get(); }

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void LoadAirportInfo();
  // The slot at index, making one more slot first when index is past the end.
  Box* GetAirport(int index);
  Box* CreateAirport();
  // Places a knife of level id in an empty slot; nothing when the grid is full. Always true.
  bool CreatePlane(int id);
  void CreateGiftBox();
  void CreateAirdrop();
  void CreateAirdrop(int id);
  void BuyPlaneGiftBox(int id);
  // A knife already paid for: into an empty slot, or, with the grid full, it waits as a shop delivery and
  // drops in as soon as a slot is free. Without a grid on screen it waits too.
  static void PlacePaidKnife(int level);
  // One more shop delivery of a knife of that level; every waiting delivery keeps its own level.
  static void QueueShopDelivery(int level);
  // Counts off the oldest waiting shop delivery and gives its level.
  static int TakeShopDelivery();
  // The open, filled slots; empty when there are none.
  std::vector<Box*> CanMergePlane() const;
  void SaveAirInfo();

 private:
  static constexpr float kDeliveryPeriod = 0.25f;
  static constexpr float kGiftPeriod = 20.0f;
};
