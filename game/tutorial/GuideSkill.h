#pragma once
#include "game/tutorial/BaseGuide.h"

// The skill, at the tutorial battle's third stage: the screen dims at once, the skill gauge is charged and the
// guide's skill button lights up over it; pressing it fires the skill with the throw. Any throw (Space too)
// fires it and ends the step. One handler hangs on both the pointer-down and the click entry of the button and
// stays there.
class GuideSkill : public BaseGuide {
 public:
  engine::Ref<engine::GameObject> skillBtn;

  GuideSkill() : BaseGuide(EventKey::GuideSkill) {}
  void ShowGuide() override;
  void OnClickListener() override;

 protected:
  void Restore() override;

 private:
  engine::Routine Show();
  bool hooked_ = false;
};
