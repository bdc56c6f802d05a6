#pragma once
#include <string>
#include <vector>

#include "app/sim/DialogHand.h"
#include "app/sim/SessionCounts.h"

// The simulated player at the workshop. Each look answers a dialog, or does the first of: merge a pair, open
// a gift box, open the airdrop, buy the buy button's knife, sell the lowest knife when the grid is full with
// no pair and a better one is affordable. A look that finds nothing to do is counted by why.
class WorkshopBot {
 public:
  WorkshopBot(DialogHand& dialogs, SessionCounts& counts) : dialogs_(dialogs), counts_(counts) {}

  // One look and at most one action; false when there was nothing to do.
  bool Look();

 private:
  struct Slot {
    std::string name;   // the driver's name, "Box3"
    int id = -2;        // knife level, -1 a gift box, -2 empty
    bool busy = false;  // merging: takes no input
  };
  static std::vector<Slot> OpenSlots();
  bool Merge(const std::vector<Slot>& slots);
  bool OpenGiftBox(const std::vector<Slot>& slots);
  bool OpenAirdrop();
  bool Buy(const std::vector<Slot>& slots);
  bool SellForRoom(const std::vector<Slot>& slots);
  void CountStall(const std::vector<Slot>& slots);

  DialogHand& dialogs_;
  SessionCounts& counts_;
};
