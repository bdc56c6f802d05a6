#pragma once
#include <string>

#include "game/ui/BaseLayer.h"

// Stands in for the main screen until its own template is registered: the workshop background, the
// workshop music and the buttons that open the shop, the ranking and the listing.
class PlainMainLayer : public BaseLayer {
 public:
  void OnShow(const std::any& obj = {}) override;
  void OnBtnListener(const std::string& name);
};
