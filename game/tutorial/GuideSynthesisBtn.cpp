#include "game/tutorial/GuideSynthesisBtn.h"

namespace {

constexpr glm::vec2 kFingerAt{170.0f, 80.0f};  // the hand rises above the button, clear of the price

}  // namespace

void GuideSynthesisBtn::ShowGuide() { StartShowing(ShowLifted(kDim, kFade, kFingerAt)); }

void GuideSynthesisBtn::OnClickListener() { Complete(7, "购买飞刀"); }
