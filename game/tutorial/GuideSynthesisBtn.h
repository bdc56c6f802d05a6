#pragma once
#include "game/tutorial/BaseGuide.h"

// After the first win, back in the workshop: the buy button alone, to buy the first knife. Raised by the win
// dialog; a start that finds it due and not done (the game was left while it waited) shows it by itself.
class GuideSynthesisBtn : public BaseGuide {
 public:
  GuideSynthesisBtn() : BaseGuide(EventKey::GuideSynthesisBtn) {}
  void OnEnable() override;
  void ShowGuide() override;
  void OnClickListener() override;
};
