#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseDlg.h"

// Announces a knife level made for the first time: the two merged knives fly together, the new knife shows
// with its name, speed, income and the skill fan preview, and it becomes the battle knife. Takes an int: the
// level L of the two knives merged (the new knife is L + 1). Closing it runs the player level check.
class MergeDlg : public BaseDlg {
 public:
  // The effects are interface animations; each plays its state kEffectState.
  static constexpr const char* kEffectState = "Play";
  static constexpr const char* kSkillTip = "Skill Tip";  // language sheet key

  engine::Ref<engine::GameObject> plane;  // its second child is the new knife, shown at the end of the show
  engine::Ref<engine::Image> newPlane;    // the new knife's picture in that child
  engine::Ref<engine::Image> plane1;
  engine::Ref<engine::Image> plane2;
  engine::Ref<engine::GameObject> planeMsg;
  engine::Ref<engine::GameObject> aperture;
  engine::Ref<engine::GameObject> hide;  // the close control; carries a text
  engine::Ref<engine::GameObject> hideBg;
  engine::Ref<engine::Animator> particle1;
  engine::Ref<engine::Animator> particle2;
  std::vector<engine::Ref<engine::Animator>> particle3;
  engine::Ref<engine::Text> namePlane;
  engine::Ref<engine::Slider> speed;
  engine::Ref<engine::Slider> profit;
  engine::Ref<engine::Text> skillTip;
  engine::Ref<engine::Text> pro;

  void OnShow(const DlgArg& obj = {}) override;
  void OnHide() override;
  void OnBtnListener(const std::string& name);

  // Coins a second shown for a knife of level K: what one slot pays at normal rates, as the shop shows it.
  static double ShownIncome(int level);

 private:
  engine::Routine IShowNewPlane(int level);
  void FlyTogether();
  void ShowNewKnife(int level);
  void ShowInfo();
  void CheckPlayerLevel() const;

  engine::RoutineHandle show_;
};
