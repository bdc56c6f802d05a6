#pragma once
#include "game/tutorial/BaseGuide.h"

// Tap to shoot, in the tutorial battle: shown each time the aiming line first meets a target's aim mark. The
// target is the guide's own touch area, lifted and switched on; a press on it throws. Any throw ends the step
// (a press on the area, on the battle area or Space), which reports 2 the first time, 4 when met again on the
// second stage, nothing elsewhere. Leaving the battle screen while it shows puts it away unreported.
class GuidePointRwo : public BaseGuide {
 public:
  int zIndex = 0;

  GuidePointRwo() : BaseGuide(EventKey::EventPointTwo) {}
  void Update() override;
  void ShowGuide() override;
  void OnClickListener() override;
  // Out of the way while the skill step holds the screen (its tip would sit on this one's); the next cue
  // after that step shows it again.
  void StandAside();

 protected:
  void Restore() override;
};
