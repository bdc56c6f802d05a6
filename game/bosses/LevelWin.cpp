#include "game/bosses/LevelWin.h"

#include <algorithm>

#include "game/core/AppData.h"
#include "game/core/AutoSave.h"
#include "game/core/DynamicData.h"
#include "game/tutorial/GuideRecord.h"

void LevelWin::Begin() {
  if (pending_) return;
  pending_ = true;
  advanced_ = false;
  paid_ = {};
}

void LevelWin::Advance() {
  if (!pending_ || advanced_) return;
  advanced_ = true;
  AutoSave::Request();
  if (GuideRecord::IsDone(GuideId::PlayGame)) AppData::Instance().curLevel += 1;
}

LevelWin::Reward LevelWin::Full(bool doubled) {
  const double factor = doubled ? kAdvertFactor : 1.0;
  return {double(DynamicData::Instance().hitCount) * factor, kDiamonds * factor};
}

LevelWin::Reward LevelWin::Claim(bool doubled) {
  if (!pending_) return {};
  const Reward full = Full(doubled);
  const Reward owed{std::max(0.0, full.coins - paid_.coins), std::max(0.0, full.diamonds - paid_.diamonds)};
  paid_ = {std::max(full.coins, paid_.coins), std::max(full.diamonds, paid_.diamonds)};
  pending_ = false;
  AutoSave::Request();
  return owed;
}

void LevelWin::Settle() {
  if (!pending_) return;
  Advance();
  const Reward full = Full(false);
  AppData& data = AppData::Instance();
  data.coinCount += std::max(0.0, full.coins - paid_.coins);
  data.diamonds += std::max(0.0, full.diamonds - paid_.diamonds);
  paid_ = {std::max(full.coins, paid_.coins), std::max(full.diamonds, paid_.diamonds)};
}

void LevelWin::Reset() {
  pending_ = false;
  advanced_ = false;
  paid_ = {};
}
