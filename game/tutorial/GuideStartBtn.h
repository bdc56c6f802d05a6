#pragma once
#include "game/tutorial/BaseGuide.h"

// The first step: the start button alone, under a darker screen, as soon as the main screen shows.
class GuideStartBtn : public BaseGuide {
 public:
  void OnEnable() override;
  void ShowGuide() override;
  void OnClickListener() override;
};
