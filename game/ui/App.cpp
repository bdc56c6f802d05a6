#include "game/ui/App.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/SettingsStore.h"
#include "engine/tween/Tweens.h"
#include "game/bosses/LevelWin.h"
#include "game/config/LocalizationManager.h"
#include "game/core/AppData.h"
#include "game/core/AppDataNotice.h"
#include "game/core/AutoSave.h"
#include "game/core/Boosts.h"
#include "game/core/CoinLedger.h"
#include "game/core/DynamicData.h"
#include "game/core/Purse.h"
#include "game/core/Utils.h"
#include "game/rewards/DlgActions.h"
#include "game/sdk/AndroidSDKControll.h"
#include "game/sdk/SDKTool.h"
#include "game/ui/FigerUpDlg.h"
#include "game/ui/MainLayer.h"
#include "game/ui/UIMgr.h"

void App::Initialize() {
  if (engine::SceneManager::activeSceneName() != kLoadScene) engine::SceneManager::LoadScene(kLoadScene);
}

void App::Awake() {
  MonoSingleton<App>::Awake();
  if (!isInstance()) return;
  engine::Tweens::SetCapacity(kTweenCapacity, kSequenceCapacity);
  if (Instance() == this) engine::Application::SetQuitHandler(&App::WantsToQuit);
}

void App::OnDestroy() {
  if (!Instance() || Instance() == this) engine::Application::SetQuitHandler(nullptr);
}

bool App::WantsToQuit() {
  UIMgr* ui = UIMgr::Instance();
  const bool inBattle = MainLayer::Instance() && !DynamicData::Instance().isAirportManager;
  const BaseDlg* asking = ui ? ui->GetDlg<BaseDlg>(DlgExit, true) : nullptr;
  if (!ui || !inBattle || (asking && asking->gameObject()->activeInHierarchy())) return true;
  ui->ShowDlg(DlgExit);
  return false;
}

void App::OnApplicationFocus(bool hasFocus) {
  if (hasFocus)
    RegainFocus();
  else
    LoseFocus();
}

void App::LoseFocus() {
  away_ = true;
  seenMs_ = engine::DeviceClock::Now().milliseconds();
  unsimulatedAway_ = 0.0;
  AppData& data = AppData::Instance();
  data.beginSwitchTime = Utils::Now();
  data.SaveData();
  AutoSave::Instance().Saved();
}

void App::RegainFocus() {
  AppData& data = AppData::Instance();
  data.endSwitchTime = Utils::Now();
  // A clock set back while away credits nothing rather than wrapping into a huge absence.
  data.switchTime = data.endSwitchTime > data.beginSwitchTime ? data.endSwitchTime - data.beginSwitchTime : 0;
  if (!away_) return;  // a focus gain without a loss (the first one after start): nothing was missed
  NoteClock();
  const double earned = std::trunc(unsimulatedAway_ * static_cast<double>(data.averageProfit));
  Purse::Credit(Purse::Money::Coins, earned);
  CoinLedger::Credit(CoinSource::TimeAway, earned);
  away_ = false;
}

// What the clock moved since it was last seen beyond what this frame ran is time that no frame ran (the
// process stood still, or the clock jumped). A frame runs at most maximumDeltaTime of game time, so the
// rest of a long frame counts as missed too. A clock set back counts as no time away. Worked in whole
// milliseconds, as the clock counts: it carries a frame's fraction of a millisecond to the next frame, so a
// frame counts as its whole milliseconds and the carried fraction is no time away.
void App::NoteClock() {
  const int64_t now = engine::DeviceClock::Now().milliseconds();
  const double ran = std::min(engine::Time::unscaledDeltaTime, engine::Time::maximumDeltaTime);
  const int64_t missedMs = (now - seenMs_) - int64_t(std::floor(ran * 1000.0));
  seenMs_ = now;
  if (double(missedMs) / 1000.0 > kClockJitter) unsimulatedAway_ += double(missedMs) / 1000.0;
}

void App::OnApplicationQuit() { AppData::Instance().SaveData(); }

void App::AutoSaveWhenDue() {
  if (!AutoSave::Instance().Due(AppData::Instance(), engine::Time::unscaledDeltaTime) || WinMoneyInTheAir()) return;
  SaveAsSettled();
  AutoSave::Instance().Saved();
}

// The record is saved as a focus loss saves it — a won level settled, the workshop's coins in the air landed —
// but play goes on untouched: the claim still pays what it shows.
void App::SaveAsSettled() {
  AppData& data = AppData::Instance();
  const LevelWin win = LevelWin::Instance();
  const CoinLedger::Books books = CoinLedger::Snapshot();
  const double coins = data.coinCount;
  const double diamonds = data.diamonds;
  const int level = data.curLevel;
  LevelWin::Instance().Settle();
  DlgActions::SaveRecord();
  LevelWin::Instance() = win;
  data.coinCount = coins;
  data.diamonds = diamonds;
  data.curLevel = level;
  CoinLedger::Restore(books);
}

// The win dialog's coins and diamonds are the player's only once they land; the save waits for them.
bool App::WinMoneyInTheAir() {
  UIMgr* ui = UIMgr::Instance();
  const FigerUpDlg* win = ui ? ui->GetDlg<FigerUpDlg>(DlgFigerUp, true) : nullptr;
  return win && win->flyingIcons() > 0;
}

void App::Update() {
  HandleBackKey();
  if (away_) NoteClock();
  AppData::Instance().totalTime -= engine::Time::unscaledDeltaTime;
  Boosts::Tick(AppData::Instance(), engine::Time::deltaTime, engine::Time::unscaledDeltaTime);
  DailyReset();
  AutoSaveWhenDue();
  ShowSaveNotice();
}

void App::HandleBackKey() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
  UIMgr* ui = UIMgr::Instance();
  if (!ui) return;
  if (!ui->Back() && AsksBeforeExit()) ui->ShowDlg(DlgExit);
}

// The host says whether the game asks before it is left (the desktop's does); the bridge's answer is kept in
// SDKTool.isExit.
bool App::AsksBeforeExit() {
  SDKTool* sdk = SDKTool::Instance();
  if (!sdk) return false;
  SDK::AndroidSDKControll::Ins().IsExit();
  return sdk->isExit;
}

// A save file that could not be read or written is told once the main screen, where tips show, is up.
void App::ShowSaveNotice() {
  if (!MainLayer::Instance()) return;
  auto notice = engine::SettingsStore::TakeNotice();
  if (!notice) return;
  const LocalizationManager* localization = LocalizationManager::Instance();
  DlgActions::ShowTip(
      AppDataNotice::Text(*notice, localization ? localization->language : engine::Application::systemLanguage()));
}

void App::DailyReset() {
  AppData& data = AppData::Instance();
  int today = Utils::today().dayOfYear();
  if (data.gratisInfo.day == today) return;
  data.gratisCount = 5;
  data.gratisInfo.day = today;
  data.isAdGratis = false;
  data.SeeAdCount = 0;
  data.videoCount = 10;
  data.energyAdCount = 0;
}
