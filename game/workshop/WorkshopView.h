#pragma once
#include "engine/core/Transform.h"
#include "game/core/SceneLookup.h"

class DelArea;

// What the workshop's slots, knives and dialogs ask of the main screen that holds them: its labels, the
// coin and diamond flights, where merged knives fly and the recycle bin. The main screen implements it, so
// the workshop never includes the screen.
class WorkshopView : public SceneLookup<WorkshopView> {
 public:
  // The balances and labels follow the record.
  virtual void OnRefresh() = 0;
  virtual void RefreshCurExp() = 0;
  // The coin counter's beat when a slot pays.
  virtual void CoinBeat() = 0;
  // Where merged knives fly: the player level display.
  virtual engine::Transform* planeMergePoint() const = 0;
  // The recycle bin, or null.
  virtual DelArea* recycleBin() const = 0;
  // Pays a recycled knife half a second later; a second recycle before then joins its payout.
  virtual void DelAreaPlane(double coin) = 0;
  // A reward flies to its counter and is credited as it lands.
  virtual void CoinCollect(double amount) = 0;
  virtual void DiamondsCollect(double amount) = 0;

 protected:
  virtual ~WorkshopView() = default;
};
