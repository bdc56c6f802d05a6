#pragma once
#include "game/tutorial/BaseGuide.h"

// The "play the level" pointer (its event is never raised by the game). One handler hangs on both the
// pointer-down and the click entry of the target and stays there: a tap completes the step on the press and
// only restores again on the click.
class GuidePlayGame : public BaseGuide {
 public:
  GuidePlayGame() : BaseGuide(EventKey::EventPlayGame) {}
  void ShowGuide() override;
  void OnClickListener() override;

 protected:
  void Hook() override;

 private:
  engine::Routine Show();
  bool hooked_ = false;
};
