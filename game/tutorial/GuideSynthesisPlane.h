#pragma once
#include "game/tutorial/BaseGuide.h"

// The first merge: the buy button and the grid lifted together, the finger on the grid. Done as soon as the
// best knife passes level 1, whether or not the player touched what is lifted; a step the record already
// lists as done gives the controls back at once.
class GuideSynthesisPlane : public BaseGuide {
 public:
  engine::Ref<engine::GameObject> target2;
  // Not yet completed in this run.
  bool isEnd = true;

  GuideSynthesisPlane() : BaseGuide(EventKey::EventSynthesis) {}
  void ShowGuide() override;
  void Update() override;

 protected:
  void Hook() override {}
  void Restore() override;

 private:
  engine::Routine Show();
  LiftedControl lifted2_;
};
