/*
 * Runs the base's usual lifted showing on its target and completes as report 7.
 */
#include "game/tutorial/GuideSynthesisBtn.h"

namespace {

constexpr glm::vec2 kFingerAt{134.0f, -27.0f};

}  // namespace

void GuideSynthesisBtn::ShowGuide() { StartShowing(ShowLifted(kDim, kFade, kFingerAt)); }

void GuideSynthesisBtn::OnClickListener() { Complete(7, "购买飞刀"); }
