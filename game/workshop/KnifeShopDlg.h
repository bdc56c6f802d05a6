#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseDlg.h"
#include "game/workshop/KnifeShopItem.h"

// The knife shop: every knife of the knife table in one scrolling list, one row each, opened on the best
// levels. Takes no argument. It leaves through its exit animation, which closes it when it ends.
class KnifeShopDlg : public BaseDlg {
 public:
  static constexpr const char* kExitState = "TankShopDlg_Exit";
  // The animation's event at its end.
  static constexpr const char* kExitEnded = "OnExitEnded";
  static constexpr float kRowHeight = 221.0f;
  // The list opens scrolled so that the best knife shows near the bottom once there are this many.
  static constexpr int kRowsInView = 5;
  static constexpr float kScrollTime = 0.5f;

  engine::Ref<engine::Text> coin;
  engine::Ref<engine::Text> diamonds;
  // The row template, kept hidden; the rows are copies of it next to it.
  engine::Ref<KnifeShopItem> item;
  engine::Ref<engine::RectTransform> content;
  std::vector<engine::Ref<KnifeShopItem>> items;
  engine::Ref<engine::Text> ShopTip;
  engine::Ref<engine::Animator> animator;

  void Awake() override;
  void OnShow(const DlgArg& obj = {}) override;
  void OnHide() override;
  void OnRefresh();
  // The balances and what they can pay follow every change at once (coins landing, a payment elsewhere).
  void Update() override;
  void OnBtnListener(const std::string& name);

  // Where the list is scrolled to for best knife level M.
  static float ScrollFor(int maxLevel);

 private:
  void ShowRows();
  KnifeShopItem* MakeRow();
};
