#pragma once
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "game/core/SceneLookup.h"

// What the battle, its bosses and its coin level ask of the screen: the pop-ups, tips and markers, and the
// dialogs that follow the run. The battle half of the main screen implements it; the rules never include a
// view. With no screen (no main layer yet, or a rule test) there is none, and the battle plays on unseen.
class BattleView : public SceneLookup<BattleView> {
 public:
  // A finger moves on the screen, or the view sweeps the stand with an arrow key: the coin level's sweep.
  static bool IsSweeping();

  // The balances and labels of the screen follow the record.
  virtual void Refresh() = 0;
  virtual void ShowCurBatch() = 0;
  virtual void HideRedKnife() = 0;
  virtual void ShowMissed() = 0;
  virtual void ShowPraise() = 0;
  virtual void ShowPraise(int count) = 0;
  virtual void ShowAdScore(int score, const glm::vec3& worldPos) = 0;
  virtual void ShowBossTip() = 0;
  virtual void ShowSuperAwardTip() = 0;
  // The coin level's count-down starts.
  virtual void CoinTimeBackPoint() = 0;
  // 0 shows the top bar, 400 hides it; other values do nothing.
  virtual void HideTopUI(int value) = 0;
  // The tutorial's swipe hint over the coin level.
  virtual void ShowSwipeGuide(bool shown) = 0;
  // The coin level is over: its hints go.
  virtual void HideCoinLevelHints() = 0;
  // The marker that follows the finger in the coin level, or null.
  virtual engine::GameObject* TouchMarker() = 0;

  // The knives are out: the revive offer the first time, else the fail dialog.
  virtual void OfferRevive(bool firstTime) = 0;
  virtual void ShowGuideTip() = 0;
  virtual bool GuideTipShown() const = 0;
  // The level is won and its box opened: the win dialog.
  virtual void ShowWin() = 0;

 protected:
  virtual ~BattleView() = default;
  // The view's own sweep by key.
  virtual bool KeySweeping() const = 0;
};
