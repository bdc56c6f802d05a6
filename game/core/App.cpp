#include "game/core/App.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DeviceClock.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/AppData.h"
#include "game/core/Utils.h"
#include "game/sdk/SDKTool.h"
#include "game/ui/UIMgr.h"

void App::Initialize() {
  if (engine::SceneManager::activeSceneName() != kLoadScene) engine::SceneManager::LoadScene(kLoadScene);
}

void App::Awake() {
  MonoSingleton<App>::Awake();
  engine::Tweens::SetCapacity(kTweenCapacity, kSequenceCapacity);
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
}

void App::RegainFocus() {
  AppData& data = AppData::Instance();
  data.endSwitchTime = Utils::Now();
  // A clock set back while away credits nothing rather than wrapping into a huge absence.
  data.switchTime = data.endSwitchTime > data.beginSwitchTime ? data.endSwitchTime - data.beginSwitchTime : 0;
  if (!away_) return;  // a focus gain without a loss (the first one after start): nothing was missed
  NoteClock();
  auto earned = static_cast<int64_t>(unsimulatedAway_ * static_cast<double>(data.averageProfit));
  data.coinCount += static_cast<double>(earned);
  away_ = false;
}

// What the clock moved since it was last seen beyond what this frame ran is time that no frame ran (the
// process stood still, or the clock jumped). A frame runs at most maximumDeltaTime of game time, so the
// rest of a long frame counts as missed too. A clock set back counts as no time away.
void App::NoteClock() {
  const int64_t now = engine::DeviceClock::Now().milliseconds();
  const double moved = double(now - seenMs_) / 1000.0;
  const double ran = std::min(engine::Time::unscaledDeltaTime, engine::Time::maximumDeltaTime);
  seenMs_ = now;
  if (moved - ran > kClockJitter) unsimulatedAway_ += moved - ran;
}

void App::OnApplicationQuit() { AppData::Instance().SaveData(); }

void App::Update() {
  HandleBackKey();
  if (away_) NoteClock();
  AppData::Instance().totalTime -= engine::Time::unscaledDeltaTime;
  CountDownSpeedUp();
  DailyReset();
}

void App::HandleBackKey() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
  UIMgr* ui = UIMgr::Instance();
  if (!ui) return;
  if (ui->IsShowDlg())
    ui->DelDlg(DlgNone);
  else if (SDKTool* sdk = SDKTool::Instance(); sdk && sdk->isExit)
    ui->ShowDlg(DlgExit);
}

void App::CountDownSpeedUp() {
  AppData& data = AppData::Instance();
  if (data.curQuickTime > 0.0f)
    data.curQuickTime -= engine::Time::deltaTime;
  else
    data.curQuickTime = 0.0f;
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
