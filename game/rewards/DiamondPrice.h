#pragma once
#include "engine/core/Component.h"
#include "game/ui/PriceLabel.h"

// A diamond price on a reward button: the text on its object shows red while the player has fewer diamonds
// than it asks, in its own colour otherwise.
class DiamondPrice : public engine::Component {
 public:
  double price = 0;

  void Update() override;

 private:
  PriceLabel label_;
};
