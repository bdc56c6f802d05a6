/*
 * Picks one button for the topmost dialog and taps it through BotHands. Answer finds the dialog,
 * notes whether it is a new showing, then tries the advert, the airdrop purchase, the plain
 * button, a general HideBtn and at last the back key. It keeps state between calls, so the same
 * DialogHand has to be asked again while a dialog stays up.
 */
#include "app/sim/DialogHand.h"

#include <array>

#include "app/sim/BotHands.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/AppData.h"
#include "game/ui/UIMgr.h"

namespace {

constexpr int kAirdropKnivesDiamonds = 4;
// 900 frames, which is 15 seconds at 60 frames a second.
constexpr int64_t kPatienceFrames = 15 * 60;

engine::GameObject* TopDialogObject() {
  UIMgr* ui = UIMgr::Instance();
  engine::GameObject* root = ui ? ui->_dlgRoot.get() : nullptr;
  if (!root) return nullptr;
  // Walked from the back because the last child lies on top; a dialog being destroyed may still be
  // listed and is passed over.
  for (auto it = root->children().rbegin(); it != root->children().rend(); ++it)
    if ((*it)->activeSelf() && !(*it)->isDestroying()) return it->get();
  return nullptr;
}

}  // namespace

std::string DialogHand::TopDialog() {
  engine::GameObject* top = TopDialogObject();
  return top ? top->name : std::string();
}

const DialogHand::Choice* DialogHand::ChoiceFor(const std::string& dialog) {
  static const std::array<Choice, 9> kChoices = {{
      {"OfflineDlg", "HideBtn", "AdOfflineBtn"},
      {"SignDlg", "SignBtn", "DoubleBtn"},
      {"UpgradeDlg", "GetBtn", "AdGetBtn"},
      {"FigerUpDlg", "HideBtn", "AdBtn"},
      {"ReliveDlg", "HideBtn", "AdReceiveBtn"},
      {"GetCoinDlg", "HideBtn", "AdReceiveBtn"},
      {"AdvancedDlg", "HideBtn", "AdReceiveBtn"},
      {"AirdropDlg", "HideBtn", "AdReceiveBtn"},
      {"FailDlg", "HideBtn", nullptr},
  }};
  for (const Choice& choice : kChoices)
    if (dialog == choice.dialog) return &choice;
  return nullptr;
}

bool DialogHand::Answer(SessionCounts& counts) {
  engine::GameObject* top = TopDialogObject();
  if (!top) return false;
  const std::string name = top->name;
  const Choice* choice = ChoiceFor(name);
  // Another object on top starts a new showing: its wait is counted from this frame and its advert
  // may be asked for once. The stored pointers are only compared, not followed.
  if (top != shown_) {
    shown_ = top;
    shownAt_ = engine::Time::frameCount;
    advertAskedOf_ = nullptr;
  }
  // The tests run left to right, so the tap happens only on a shown button, and only a tap that
  // was taken counts as an advert. Otherwise the plain button gets its turn below.
  if (choice && choice->advert && watchesAdverts_ && !advertAskedOf_ && BotHands::Shown(name + "/" + choice->advert) &&
      BotHands::Tap(name + "/" + choice->advert)) {
    advertAskedOf_ = top;
    ++counts.adverts;
    return true;
  }
  if (name == "AirdropDlg" && TakeAirdrop()) return true;
  if (choice && BotHands::Shown(name + "/" + choice->plain)) {
    BotHands::Tap(name + "/" + choice->plain);
  } else if (BotHands::Shown(name + "/HideBtn")) {
    BotHands::Tap(name + "/HideBtn");
  } else if (engine::Time::frameCount - shownAt_ > kPatienceFrames) {
    // A button may come late (the revive offer's) and tips close by themselves; only then the back key.
    BotHands::Do({{"cmd", "key"}, {"key", "back"}});
  }
  // True even if nothing was tapped: a dialog is still up, and the caller has to let frames pass
  // before asking again.
  return true;
}

// The four knives for diamonds when they are offered and the purse holds enough.
bool DialogHand::TakeAirdrop() {
  if (AppData::Instance().diamonds < kAirdropKnivesDiamonds || !BotHands::Shown("AirdropDlg/fourPlane")) return false;
  return BotHands::Tap("AirdropDlg/ReceiveBtn");
}
