/*
 * Holds each share of a flying reward until it is paid. Land and LandAll take a flight off the
 * list before paying it, so it cannot be paid twice; CreditInAir keeps the list, so its caller
 * must put the balances back afterwards.
 */
#include "game/ui/FlightBooks.h"

#include <algorithm>

#include "game/assets/BaseCoin.h"
#include "game/core/Purse.h"
#include "game/ui/FlightShares.h"

std::vector<double> FlightBooks::Shares(double amount, int count) { return FlightShares::Split(amount, count); }

void FlightBooks::Credit(double amount, int type) {
  // Every type other than kDiamond is paid as coins.
  Purse::Credit(type == BaseCoin::kDiamond ? Purse::Money::Diamonds : Purse::Money::Coins, amount);
}

void FlightBooks::Add(engine::GameObject* icon, double share, int type) {
  flights_.push_back({icon, icon, share, type});
}

bool FlightBooks::Land(const engine::GameObject* icon) {
  auto it = std::find_if(flights_.begin(), flights_.end(), [icon](const Flight& f) { return f.id == icon; });
  if (it == flights_.end()) return false;
  const Flight flight = *it;
  flights_.erase(it);
  Credit(flight.share, flight.type);
  return true;
}

std::vector<engine::GameObject*> FlightBooks::LandAll() {
  std::vector<Flight> flights;
  flights.swap(flights_);
  std::vector<engine::GameObject*> icons;
  for (const Flight& flight : flights) {
    // An icon already destroyed is not handed back, but its share is still paid.
    if (flight.icon) icons.push_back(flight.icon.get());
    Credit(flight.share, flight.type);
  }
  return icons;
}

void FlightBooks::CreditInAir() const {
  for (const Flight& flight : flights_) Credit(flight.share, flight.type);
}
