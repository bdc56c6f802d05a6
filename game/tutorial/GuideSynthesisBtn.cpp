#include "game/tutorial/GuideSynthesisBtn.h"

#include "game/tutorial/TutorialMode.h"

namespace {

constexpr glm::vec2 kFingerAt{170.0f, 80.0f};  // the hand rises above the button, clear of the price

}  // namespace

void GuideSynthesisBtn::OnEnable() {
  BaseGuide::OnEnable();
  if (TutorialMode::BuyStepDue()) ShowGuide();
}

// Shown once at a time: the cue may come while the step already shows.
void GuideSynthesisBtn::ShowGuide() {
  if (!isShowing()) StartShowing(ShowLifted(kDim, kFade, kFingerAt));
}

void GuideSynthesisBtn::OnClickListener() { Complete(7, "购买飞刀"); }
