/*
 * Drives the app-wide behaviour from engine callbacks, with AppData as the shared state. Losing
 * focus stamps the time and saves, and regaining it turns the gap into coins. Each frame handles
 * the back key, then the countdowns, then the day change. Both the back key and the window's quit
 * request can end in the same exit dialog.
 */
#include "game/core/App.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/AppData.h"
#include "game/core/DynamicData.h"
#include "game/core/Utils.h"
#include "game/sdk/AndroidSDKControll.h"
#include "game/sdk/SDKTool.h"
#include "game/ui/MainLayer.h"
#include "game/ui/UIMgr.h"

void App::Initialize() {
  if (engine::SceneManager::activeSceneName() != kLoadScene) engine::SceneManager::LoadScene(kLoadScene);
}

void App::Awake() {
  MonoSingleton<App>::Awake();
  engine::Tweens::SetCapacity(kTweenCapacity, kSequenceCapacity);
  if (Instance() == this) engine::Application::SetQuitHandler(&App::WantsToQuit);
}

// Destroying a second App while another is the registered instance must leave that one's quit
// handler in place.
void App::OnDestroy() {
  if (!Instance() || Instance() == this) engine::Application::SetQuitHandler(nullptr);
}

bool App::WantsToQuit() {
  UIMgr* ui = UIMgr::Instance();
  const bool inBattle = MainLayer::Get() && !DynamicData::Instance().isAirportManager;
  const BaseDlg* asking = ui ? ui->GetDlg<BaseDlg>(DlgExit, true) : nullptr;
  // True lets the quit go on. Without a UIMgr nothing could ask, so the quit is not held up.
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
  AppData& data = AppData::Instance();
  // Stamped before the save, so the stored record holds the moment of leaving.
  data.beginSwitchTime = Utils::Now();
  data.SaveData();
}

void App::RegainFocus() {
  AppData& data = AppData::Instance();
  data.endSwitchTime = Utils::Now();
  // A clock set back while away credits nothing rather than wrapping into a huge absence.
  data.switchTime = data.endSwitchTime > data.beginSwitchTime ? data.endSwitchTime - data.beginSwitchTime : 0;
  // Both factors become double first, since uint64_t times int64_t would turn a negative profit
  // into a huge unsigned number. 60 seconds away at averageProfit 5 add 300 coins.
  auto earned = static_cast<int64_t>(static_cast<double>(data.switchTime) * static_cast<double>(data.averageProfit));
  data.coinCount += static_cast<double>(earned);
}

void App::OnApplicationQuit() { AppData::Instance().SaveData(); }

void App::Update() {
  HandleBackKey();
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
  else if (AsksBeforeExit())
    ui->ShowDlg(DlgExit);
}

// The host says whether the game asks before it is left (the desktop's does); the bridge's answer is kept in
// SDKTool.isExit.
bool App::AsksBeforeExit() {
  SDKTool* sdk = SDKTool::Instance();
  if (!sdk) return false;
  SDK::AndroidSDKControll::Ins().IsExit();
  return sdk->isExit;
}

void App::CountDownSpeedUp() {
  AppData& data = AppData::Instance();
  // The last step may go just below zero, as 0.01 - 0.016 does; the next frame sets 0.
  if (data.curQuickTime > 0.0f)
    data.curQuickTime -= engine::Time::deltaTime;
  else
    data.curQuickTime = 0.0f;
}

void App::DailyReset() {
  AppData& data = AppData::Instance();
  int today = Utils::today().dayOfYear();
  // Any difference counts as a new day, so a session running past midnight resets on its next
  // frame. The stamp below makes later frames return here.
  if (data.gratisInfo.day == today) return;
  data.gratisCount = 5;
  data.gratisInfo.day = today;
  data.isAdGratis = false;
  data.SeeAdCount = 0;
  data.videoCount = 10;
  data.energyAdCount = 0;
}
