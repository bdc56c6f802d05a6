#pragma once
#include <any>
#include <array>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/rewards/SelfClosingDlg.h"

// The notice that confirms a boost for a second and a half: the picture of the boost named in its text
// argument ("加速翻倍" the doubled slot speed, "5倍收益60s" five times the income for 60 s).
class SkillTipDlg : public SelfClosingDlg {
 public:
  static constexpr float kShowSeconds = 1.5f;
  static constexpr const char* kQuickTip = "加速翻倍";
  static constexpr const char* kProfitTip = "5倍收益60s";

  engine::Ref<engine::Image> tip;
  std::array<std::shared_ptr<engine::Sprite>, 2> tips;

  void OnShow(const DlgArg& obj = {}) override;
};
