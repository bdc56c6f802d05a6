#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The books of the money on its way as flying icons, for every screen that flies rewards: each icon carries
// its share of a reward (FlightShares) and brings it to the balance when it lands; whatever is still in the
// air can be landed at once, so leaving never loses a coin.
class FlightBooks {
 public:
  // Splits amount of type (BaseCoin::kCoin or kDiamond) over count icons, in launch order.
  static std::vector<double> Shares(double amount, int count);
  // Adds amount of type to the player's balance.
  static void Credit(double amount, int type);

  void Add(engine::GameObject* icon, double share, int type);
  // The icon has arrived: its share is credited. False for an icon the books do not hold.
  bool Land(const engine::GameObject* icon);
  // Everything still in the air is credited now; gives back the icons still flying, to be put away.
  std::vector<engine::GameObject*> LandAll();
  // Credits what is in the air and keeps it flying: the balances as they will be once everything landed,
  // for a save.
  void CreditInAir() const;
  int flying() const { return int(flights_.size()); }
  bool empty() const { return flights_.empty(); }

 private:
  struct Flight {
    engine::Ref<engine::GameObject> icon;
    const engine::GameObject* id = nullptr;  // the icon as it was booked, found even once it is gone
    double share = 0;
    int type = 0;
  };

  std::vector<Flight> flights_;
};
