#pragma once
#include "game/tutorial/BaseGuide.h"

// The tap-to-jump pointer (its event is never raised by the game): the target lifted on a clear darkening,
// the finger and its tip under guideArea, done by the target's navigation move.
class GuidePointOne : public BaseGuide {
 public:
  engine::Ref<engine::GameObject> guideArea;
  int zIndex = 0;

  GuidePointOne() : BaseGuide(EventKey::EventPointOne) {}
  void ShowGuide() override;
  void OnClickListener() override;

 protected:
  void Hook() override;

 private:
  engine::Routine Show();
  int moveEntry_ = 0;
};
