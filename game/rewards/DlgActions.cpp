/*
 * Passes the dialogs' shared actions on to the sound, dialog, main screen and language singletons,
 * with a fallback where one may be absent. Payments and saves prefer the main screen, which knows
 * the rewards in flight, and otherwise go straight to Purse or AppData.
 */
#include "game/rewards/DlgActions.h"

#include "engine/core/Log.h"
#include "game/assets/SoundManager.h"
#include "game/config/LocalizationManager.h"
#include "game/core/AppData.h"
#include "game/core/AutoSave.h"
#include "game/core/Purse.h"
#include "game/sdk/AdType.h"
#include "game/sdk/SDKTool.h"
#include "game/ui/MainLayer.h"
#include "game/ui/UIMgr.h"

void DlgActions::PlayClick() { SoundManager::PlaySound(UIBtn); }

void DlgActions::Close(BaseDlg* dlg) {
  // Without a manager the dialog's own OnHide still runs, so its closing steps are not skipped.
  if (UIMgr* ui = UIMgr::Instance())
    ui->DelDlg(dlg->id);
  else
    dlg->OnHide();
}

void DlgActions::ShowTip(const std::string& text) {
  if (UIMgr* ui = UIMgr::Instance()) ui->ShowDlg(DlgTip, text);
}

void DlgActions::PayCoins(double amount) {
  AutoSave::Request();
  // The return keeps the fallback below from crediting the same amount twice.
  if (MainLayer* main = MainLayer::Instance()) return main->CoinCollect(amount);
  engine::Log::Error("no main screen for the coin flight: the coins are credited at once");
  Purse::Credit(Purse::Money::Coins, amount);
}

void DlgActions::PayDiamonds(double amount) {
  AutoSave::Request();
  if (MainLayer* main = MainLayer::Instance()) return main->DiamondsCollect(amount);
  engine::Log::Error("no main screen for the diamond flight: the diamonds are credited at once");
  Purse::Credit(Purse::Money::Diamonds, amount);
}

void DlgActions::SaveRecord() {
  if (MainLayer* main = MainLayer::Instance()) return main->SaveAsLanded();
  // Without a main screen the payments above credit at once, so no flight has to be counted in.
  AppData::Instance().SaveData();
}

std::string DlgActions::Localized(const std::string& key) {
  LocalizationManager* manager = LocalizationManager::Instance();
  return manager ? manager->GetString(key) : std::string();
}

std::string DlgActions::TextArgument(const DlgArg& obj) {
  // get_if gives null for another kind of argument, where std::get would throw.
  const auto* text = std::get_if<std::string>(&obj);
  return text ? *text : std::string();
}
