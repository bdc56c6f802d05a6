/*
 * Restores the merge grid from the record, fills its empty slots from purchases and timers, and
 * writes the open slots back after each placement. Loading has to come before the first save,
 * since a save replaces the whole record with what the grid holds. Paid knives that find no slot
 * are queued in AppData, and Update tries them again; queueing touches only AppData, so it works
 * without a grid.
 */
#include "game/workshop/AirportManager.h"

#include <algorithm>
#include <string>

#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/AppData.h"
#include "game/tutorial/TutorialMode.h"
#include "game/workshop/DragOnPic.h"

void AirportManager::Awake() { Become(this, this); }

void AirportManager::OnDestroy() { Leave(this); }

void AirportManager::LoadAirportInfo() {
  // A copy, because SaveAirInfo clears and refills scabbardIds and a reference would not survive a
  // save made during the loop.
  const std::vector<int> ids = AppData::Instance().scabbardIds;
  for (int i = 0; i < int(ids.size()); ++i) {
    Box* box = GetAirport(i);
    if (!box) return;
    // Each record entry stands for an open slot, even an empty one, while slots fresh from
    // CreateAirport are closed.
    box->gameObject()->SetActive(true);
    box->SetId(ids[i]);
  }
  if (layoutBox) layoutBox->RefreshLayout();
}

// Makes every missing slot up to index, so an index past the end never reads outside the list.
Box* AirportManager::GetAirport(int index) {
  if (!layoutBox || index < 0) return nullptr;
  // With 4 slots and index 6, three are added: Box4, Box5 and Box6. CreateAirport does not add its
  // copy to the list, and the next name depends on the list's size, so the push belongs here.
  while (int(layoutBox->boxes.size()) <= index) {
    Box* box = CreateAirport();
    if (!box) return nullptr;
    layoutBox->boxes.push_back(box);
  }
  return layoutBox->boxes[index].get();
}

// A new slot, closed until someone opens it; named after its place in the grid ("Box0"...).
Box* AirportManager::CreateAirport() {
  if (!boxItem || !layoutBox) return nullptr;
  engine::GameObject* copy = engine::Prefab::Instantiate(*boxItem->gameObject(), layoutBox->gameObject());
  if (!copy) return nullptr;
  copy->SetActive(false);
  copy->name = "Box" + std::to_string(layoutBox->boxes.size());
  return copy->GetComponent<Box>();
}

void AirportManager::Update() {
  const float dt = engine::Time::deltaTime;
  AppData& data = AppData::Instance();
  airdropTime += dt;
  // The timer also runs while nothing waits, so a delivery after a quiet spell drops at once. With
  // a full grid the count stays and the next try comes a period later.
  if (data.airdropCount > 0 && airdropTime > kDeliveryPeriod) {
    airdropTime = 0.0f;
    CreateAirdrop();
  }
  planeShopTime += dt;
  if (data.shopAirdropCount > 0 && planeShopTime > kDeliveryPeriod) {
    planeShopTime = 0.0f;
    // The argument only selects the overload; the level comes from the queue.
    CreateAirdrop(data.shopId);
  }
  elapse += dt;
  // During the tutorial the time keeps adding up, so the gift drops as soon as the first merge is
  // no longer due. A gift that meets a full grid is skipped, and the 20 seconds start again.
  if (elapse > kGiftPeriod && !TutorialMode::FirstMergeDue()) {
    elapse = 0.0f;
    CreateGiftBox();
  }
}

bool AirportManager::CreatePlane(int id) {
  if (Box* box = layoutBox ? layoutBox->GetEmptyBox() : nullptr) {
    box->SetId(id);
    SaveAirInfo();
  }
  return true;
}

void AirportManager::CreateGiftBox() {
  if (Box* box = layoutBox ? layoutBox->GetEmptyBox() : nullptr) {
    box->SetId(Box::kGiftBox);
    SaveAirInfo();
  }
}

void AirportManager::CreateAirdrop() {
  if (Box* box = layoutBox ? layoutBox->GetEmptyBox() : nullptr) {
    box->SetAirdropId(0);
    AppData::Instance().airdropCount -= 1;
    SaveAirInfo();
  }
}

void AirportManager::CreateAirdrop(int /*id*/) {
  if (Box* box = layoutBox ? layoutBox->GetEmptyBox() : nullptr) {
    // Taken only once a slot is found: taking counts the delivery off, so with a full grid the
    // knife would be lost.
    box->SetBuyPlaneId(TakeShopDelivery());
    SaveAirInfo();
  }
}

// A record from before the list counts deliveries that it does not list: they are at shopId and come first,
// so shopId changes only once every waiting delivery is listed.
void AirportManager::QueueShopDelivery(int level) {
  AppData& data = AppData::Instance();
  data.shopAirdropCount += 1;
  data.shopDeliveries.push_back(level);
  if (int(data.shopDeliveries.size()) == data.shopAirdropCount) data.shopId = level;
}

int AirportManager::TakeShopDelivery() {
  AppData& data = AppData::Instance();
  // Compared before the count falls. With 2 old deliveries at shopId 3 and a listed 7, the count
  // is 3 and the list holds 1: the first two calls give 3, and the third, at 1 against 1, gives 7.
  // Callers make sure that something is waiting.
  const bool allListed = int(data.shopDeliveries.size()) >= data.shopAirdropCount;
  data.shopAirdropCount -= 1;
  int level = data.shopId;
  if (allListed && !data.shopDeliveries.empty()) {
    level = data.shopDeliveries.front();
    data.shopDeliveries.erase(data.shopDeliveries.begin());
  }
  if (data.shopAirdropCount <= 0) data.shopDeliveries.clear();
  if (level < 1 || level > DragOnPic::kMaxLevel) {
    engine::Log::Error("a shop delivery of knife level " + std::to_string(level) + " is out of range: it comes as " +
                       std::to_string(std::clamp(level, 1, DragOnPic::kMaxLevel)));
    level = std::clamp(level, 1, DragOnPic::kMaxLevel);
  }
  return level;
}

void AirportManager::BuyPlaneGiftBox(int id) {
  if (Box* box = layoutBox ? layoutBox->GetEmptyBox() : nullptr) {
    box->SetBuyPlaneId(id);
    SaveAirInfo();
  }
}

void AirportManager::PlacePaidKnife(int level) {
  AirportManager* grid = Instance();
  // The slot is checked here because CreatePlane returns true even when it places nothing.
  if (grid && grid->layoutBox && grid->layoutBox->GetEmptyBox()) {
    grid->CreatePlane(level);
    return;
  }
  QueueShopDelivery(level);
  engine::Log::Info("the grid is full: the knife of level " + std::to_string(level) + " waits as a delivery");
}

std::vector<Box*> AirportManager::CanMergePlane() const {
  return layoutBox ? layoutBox->GetNotEmptyBox() : std::vector<Box*>{};
}

// The open slots in grid order; a closed slot has no place in the record.
void AirportManager::SaveAirInfo() {
  if (!layoutBox) return;
  std::vector<int>& ids = AppData::Instance().scabbardIds;
  ids.clear();
  // RecordId rather than GetId, so a merge or a promised box still in motion is saved as its
  // outcome.
  for (Box* box : layoutBox->OpenBoxes()) ids.push_back(box->RecordId());
}
