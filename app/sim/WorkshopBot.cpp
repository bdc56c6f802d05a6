/*
 * Reads the grid into a list of slots and chooses one action from it. Look takes a fresh list each
 * time and tries the actions in order; the first that returns true ends the look, so no later step
 * works from a list that an action has made stale. The actions reach the game as taps and drags on
 * named objects, and their tallies go into the caller's counts.
 */
#include "app/sim/WorkshopBot.h"

#include <algorithm>

#include "app/sim/BotHands.h"
#include "engine/core/GameObject.h"
#include "game/core/AppData.h"
#include "game/ui/MainLayer.h"
#include "game/workshop/AirportManager.h"
#include "game/workshop/Box.h"
#include "game/workshop/LayoutBox.h"

namespace {

constexpr int kTopKnife = 30;  // two knives of the last level do not merge
constexpr const char* kAirdropButton = "MainLayer/Airdrop";

bool IsKnife(int id) { return id > 0; }

// MinimumCoinCost is called for its effect on the layer, its result unused; callers then read
// costCoin and nowPlaneLevel. Null while there is no main layer.
const MainLayer* BuyButton() {
  MainLayer* main = MainLayer::Instance();
  if (main) main->MinimumCoinCost();
  return main;
}

bool Affordable(const MainLayer& main) { return AppData::Instance().coinCount >= main.costCoin; }

}  // namespace

bool WorkshopBot::Look() {
  if (dialogs_.Answer(counts_)) return true;
  const std::vector<Slot> slots = OpenSlots();
  ++counts_.looks;
  CountStall(slots);
  return Merge(slots) || OpenGiftBox(slots) || OpenAirdrop() || Buy(slots) || SellForRoom(slots);
}

std::vector<WorkshopBot::Slot> WorkshopBot::OpenSlots() {
  std::vector<Slot> slots;
  AirportManager* manager = AirportManager::Instance();
  LayoutBox* grid = manager ? manager->layoutBoxes() : nullptr;
  if (!grid) return slots;
  for (size_t i = 0; i < grid->boxes.size(); ++i) {
    Box* box = grid->boxes[i].get();
    if (!box || !box->gameObject()->activeInHierarchy()) continue;
    // The name keeps the index in the grid, even when inactive boxes are skipped: with box 1
    // inactive the list holds Box0 and Box2.
    slots.push_back({"Box" + std::to_string(i), box->GetId(), box->isMerging()});
  }
  return slots;
}

bool WorkshopBot::Merge(const std::vector<Slot>& slots) {
  for (size_t a = 0; a < slots.size(); ++a) {
    if (!IsKnife(slots[a].id) || slots[a].busy || slots[a].id >= kTopKnife) continue;
    for (size_t b = a + 1; b < slots.size(); ++b) {
      if (slots[b].id != slots[a].id || slots[b].busy) continue;
      // The later slot is dragged onto the earlier one: with levels 5, 3, 5 in the first three
      // boxes, Box2 goes onto Box0.
      BotHands::Drag(slots[b].name, slots[a].name);
      ++counts_.merges;
      return true;
    }
  }
  return false;
}

bool WorkshopBot::OpenGiftBox(const std::vector<Slot>& slots) {
  for (const Slot& slot : slots)
    if (slot.id == Box::kGiftBox && BotHands::Tap(slot.name + "/GiftBox")) {
      ++counts_.giftBoxes;
      return true;
    }
  return false;
}

bool WorkshopBot::OpenAirdrop() {
  // A tap that fails is not counted and leaves the turn to Buy.
  if (!BotHands::Shown(kAirdropButton) || !BotHands::Tap(kAirdropButton)) return false;
  ++counts_.airdrops;
  return true;
}

bool WorkshopBot::Buy(const std::vector<Slot>& slots) {
  const MainLayer* main = BuyButton();
  const bool room = std::any_of(slots.begin(), slots.end(), [](const Slot& s) { return s.id == Box::kEmpty; });
  if (!main || !room || !Affordable(*main)) return false;
  BotHands::Tap("PlaneBtn");
  ++counts_.purchases;
  return true;
}

// The lowest knife makes room for a better one, when the purse can pay for it.
bool WorkshopBot::SellForRoom(const std::vector<Slot>& slots) {
  // Look gets here after Buy has declined, so an affordable knife means that no slot was empty.
  const MainLayer* main = BuyButton();
  if (!main || !Affordable(*main)) return false;
  const Slot* lowest = nullptr;
  for (const Slot& slot : slots)
    if (IsKnife(slot.id) && !slot.busy && (!lowest || slot.id < lowest->id)) lowest = &slot;
  // Selling pays only if the button offers a higher level: with 6 on offer a lowest knife of 4
  // goes, one of 6 stays.
  if (!lowest || lowest->id >= main->nowPlaneLevel) return false;
  BotHands::Drag(lowest->name, "DelArea");
  ++counts_.sales;
  return true;
}

// Runs before the actions and judges the grid as found, so a look that goes on to act can be
// counted too, even under both reasons. Busy slots still count towards a pair here, unlike in
// Merge.
void WorkshopBot::CountStall(const std::vector<Slot>& slots) {
  const MainLayer* main = BuyButton();
  if (main && !Affordable(*main)) ++counts_.nothingAffordable;
  const bool full = std::none_of(slots.begin(), slots.end(), [](const Slot& s) { return s.id == Box::kEmpty; });
  bool pair = false;
  for (size_t a = 0; a < slots.size() && !pair; ++a)
    for (size_t b = a + 1; b < slots.size() && !pair; ++b)
      pair = IsKnife(slots[a].id) && slots[a].id == slots[b].id && slots[a].id < kTopKnife;
  if (full && !pair) ++counts_.fullWithoutPair;
}
