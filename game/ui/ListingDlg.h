#pragma once
#include <any>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ui/BaseDlg.h"

// The main screen's side menu: settings, ranking, daily sign-in, tasks and diamonds, with red dots for a
// sign-in or a task waiting. It slides in from the left and out again. Takes no argument.
class ListingDlg : public BaseDlg {
 public:
  static constexpr const char* kEnter = "ListingPanel_Enter";
  static constexpr const char* kExit = "ListingPanel_Exit";

  engine::Ref<engine::GameObject> signDot;
  engine::Ref<engine::GameObject> taskDot;
  engine::Ref<engine::GameObject> dot;
  engine::Ref<engine::Animator> animator;

  void OnShow(const DlgArg& obj = {}) override;
  void OnRefresh();
  void OnBtnListener(const std::string& name);
  // Slides the menu out; it closes when the slide ends.
  void HideListingDlg();

 private:
  engine::Routine ICloseAfterExit();

  engine::RoutineHandle closing_;
};
