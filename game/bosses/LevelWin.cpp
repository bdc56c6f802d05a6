/*
 * Tracks one won battle so that its level step and its reward each count once. Begin opens the
 * win, Settle may credit the plain reward early, and Claim closes it and returns what is left,
 * without crediting it itself.
 */
#include "game/bosses/LevelWin.h"

#include <algorithm>

#include "game/core/AppData.h"
#include "game/core/AutoSave.h"
#include "game/core/CoinLedger.h"
#include "game/core/DynamicData.h"
#include "game/core/Purse.h"
#include "game/tutorial/TutorialMode.h"

void LevelWin::Begin() {
  if (pending_) return;
  pending_ = true;
  advanced_ = false;
  paid_ = {};
}

void LevelWin::Advance() {
  if (!pending_ || advanced_) return;
  // Set before the tutorial check, so a win in the tutorial battle uses up its step without
  // raising the level.
  advanced_ = true;
  AutoSave::Request();
  if (!TutorialMode::BattleOn()) AppData::Instance().curLevel += 1;
}

LevelWin::Reward LevelWin::Full(bool doubled) {
  const double factor = doubled ? kAdvertFactor : 1.0;
  return {double(DynamicData::Instance().hitCount) * factor, kDiamonds * factor};
}

LevelWin::Reward LevelWin::Claim(bool doubled) {
  if (!pending_) return {};
  const Reward full = Full(doubled);
  // If 30 hits were settled earlier, 30 coins and 2 diamonds are paid; a doubled claim is worth 60
  // and 4, so 30 and 2 are owed, while a plain one owes nothing.
  const Reward owed{std::max(0.0, full.coins - paid_.coins), std::max(0.0, full.diamonds - paid_.diamonds)};
  paid_ = {std::max(full.coins, paid_.coins), std::max(full.diamonds, paid_.diamonds)};
  pending_ = false;
  TutorialMode::Instance().RecordBattleWon();
  AutoSave::Request();
  return owed;
}

void LevelWin::Settle() {
  if (!pending_) return;
  Advance();
  const Reward full = Full(false);
  Purse::Credit(Purse::Money::Coins, full.coins - paid_.coins);
  Purse::Credit(Purse::Money::Diamonds, full.diamonds - paid_.diamonds);
  CoinLedger::Credit(CoinSource::Battles, std::max(0.0, full.coins - paid_.coins));
  paid_ = {std::max(full.coins, paid_.coins), std::max(full.diamonds, paid_.diamonds)};
  TutorialMode::Instance().RecordBattleWon();
}

void LevelWin::Reset() {
  pending_ = false;
  advanced_ = false;
  paid_ = {};
  TutorialMode::Instance().Reset();
}
