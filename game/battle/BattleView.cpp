/*
 * Joins the first touch's movement, which needs no view, with the current view's own key sweep.
 */
#include "game/battle/BattleView.h"

#include "engine/core/Input.h"

bool BattleView::IsSweeping() {
  const bool fingerMoves =
      engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Moved;
  const BattleView* view = Instance();
  return fingerMoves || (view && view->KeySweeping());
}
