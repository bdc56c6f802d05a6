#pragma once
#include "game/tutorial/BaseGuide.h"

// After the first win, back in the workshop: the buy button alone, to buy the first knife.
class GuideSynthesisBtn : public BaseGuide {
 public:
  GuideSynthesisBtn() : BaseGuide(EventKey::GuideSynthesisBtn) {}
  void ShowGuide() override;
  void OnClickListener() override;
};
