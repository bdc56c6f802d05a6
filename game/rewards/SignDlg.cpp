#include "game/rewards/SignDlg.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/config/LocalizationManager.h"
#include "game/core/AppData.h"
#include "game/core/Utils.h"
#include "game/rewards/DlgActions.h"
#include "game/sdk/AdScene.h"
#include "game/sdk/Analytics.h"
#include "game/sdk/SDKTool.h"
#include "game/ui/ListingDlg.h"
#include "game/ui/UIMgr.h"

namespace {

constexpr const char* kNoNetwork = "请连接网络领取";
constexpr const char* kPulse = "Pulse";
constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kGrey{0.6f, 0.6f, 0.6f, 1.0f};
constexpr glm::vec4 kSignTextTaken{1.0f, 0.58f, 0.63f, 1.0f};

int Today() { return Utils::today().day(); }

void Tint(engine::GameObject* object, glm::vec4 color) {
  for (engine::Graphic* graphic : object->GetComponentsInChildren<engine::Graphic>(true)) graphic->color = color;
}

}  // namespace

SignDlg::SignDlg() {
  for (int k = 0; k < kDays; ++k) infos[size_t(k)].index = k + 1;
}

int SignDlg::Reward(int dailyCount, bool doubled) {
  int reward = kRewards[size_t(dailyCount % kDays)];
  return doubled ? reward * 2 : reward;
}

void SignDlg::OnShow(const DlgArg& obj) {
  isAd = false;
  BaseDlg::OnShow(obj);
  OnRefresh();
}

void SignDlg::OnHide() {
  BaseDlg::OnHide();
  if (UIMgr* ui = UIMgr::Instance())
    if (auto* listing = ui->GetDlg<ListingDlg>(DlgListing)) listing->OnRefresh();
}

// The record keeps only the day of the month of the last sign-in, so the day before is told by that alone:
// one less, or the 30th or 31st before a 1st (a month end after 30 or 31 days).
bool SignDlg::SignedTheDayBefore(int lastDay, int today) {
  return lastDay == today - 1 || lastDay == today + 30 || lastDay == today + 29;
}

// Signed today: the tiles up to today's place in the cycle; signed the day before: those before the last
// sign-in (I - 1 of them). lastDailyAwardIndex counts on past the seventh day while the cycle wraps, so
// from the eighth day on its place in the cycle is used.
int SignDlg::TilesTaken(int lastDay, int today, int awardIndex) {
  if (awardIndex <= 0) return 0;
  if (lastDay == today) return (awardIndex - 1) % kDays + 1;
  if (SignedTheDayBefore(lastDay, today)) return std::max(0, awardIndex % kDays - 1);
  return 0;
}

void SignDlg::OnRefresh() {
  AppData& data = AppData::Instance();
  bool signedToday = data.lastDailyDay == Today();
  if (!signedToday && !SignedTheDayBefore(data.lastDailyDay, Today())) {
    // The run of days is broken (or never began): the cycle starts again at day 1.
    data.lastDailyAwardIndex = 0;
    data.dailyCount = 0;
  }
  data.isSignDot = !signedToday;
  RefreshTiles();
  RefreshButtons(!signedToday);
  RefreshBalances();
}

void SignDlg::Update() { RefreshBalances(); }

void SignDlg::RefreshBalances() {
  const AppData& data = AppData::Instance();
  const std::string coins = Utils::SetNumGUI(data.coinCount);
  const std::string gems = Utils::SetNumGUI(data.diamonds);
  if (coinCount && coinCount->keyStr != coins) coinCount->SetText(coins);
  if (diamonds && diamonds->keyStr != gems) diamonds->SetText(gems);
}

void SignDlg::RefreshTiles() {
  const AppData& data = AppData::Instance();
  const int taken = TilesTaken(data.lastDailyDay, Today(), data.lastDailyAwardIndex);
  for (size_t k = 0; k < items.size() && k < infos.size(); ++k)
    if (items[k]) items[k]->OnShow(infos[k], taken);
}

void SignDlg::RefreshButtons(bool enabled) {
  glm::vec4 color = enabled ? kWhite : kGrey;
  if (signBtn) {
    signBtn->interactable = enabled;
    if (signBtn->gameObject()->childCount() > 0) Tint(signBtn->gameObject()->GetChild(0), color);
  }
  if (signText) signText->color = enabled ? kWhite : kSignTextTaken;
  if (doubleBtn) {
    doubleBtn->interactable = enabled;
    for (int child = 0; child < doubleBtn->gameObject()->childCount() && child < 2; ++child)
      Tint(doubleBtn->gameObject()->GetChild(child), color);
    if (auto* pulse = doubleBtn->gameObject()->GetComponent<engine::Animator>()) {
      pulse->SetEnabled(enabled);
      if (enabled) pulse->Play(kPulse);
      doubleBtn->transform()->localScale = glm::vec3(1.0f);
    }
  }
  if (doubleImg) doubleImg->color = color;
}

void SignDlg::OnBtnListener(const std::string& name) {
  DlgActions::PlayClick();
  if (name == "HideBtn") DlgActions::Close(this);
  if (name == "SignBtn") {
    if (CanReachServer())
      SignIn(false);
    else
      DlgActions::ShowTip(kNoNetwork);
  }
  if (name == "DoubleBtn") SignInByAdvert();
}

// Without network isAd stays set, so the advert button is inert until the dialog opens again; a failed
// advert grants nothing and the plain sign-in still stands.
void SignDlg::SignInByAdvert() {
  if (isAd) return;
  isAd = true;
  if (!CanReachServer()) {
    DlgActions::ShowTip(kNoNetwork);
    return;
  }
  engine::Ref<SignDlg> self(this);
  SDKTool::ShowVideo(AdScene::kSignIn, [self] {
    if (self && self->isAd && self->gameObject()->activeSelf()) self->SignIn(true);
  });
}

// Once a day, whichever way: a second sign-in on the same day (an advert answered after the plain sign-in)
// pays nothing.
void SignDlg::SignIn(bool doubled) {
  AppData& data = AppData::Instance();
  if (data.lastDailyDay == Today()) return;
  data.lastDailyDay = Today();
  data.lastDailyAwardIndex += 1;
  isDouble = doubled;
  ChestOpen();
  data.isSignDot = false;
  DlgActions::Close(this);
  if (UIMgr* ui = UIMgr::Instance())
    if (auto* listing = ui->GetDlg<ListingDlg>(DlgListing, true)) listing->HideListingDlg();
}

void SignDlg::ChestOpen() {
  AppData& data = AppData::Instance();
  int day = data.dailyCount;
  int reward = Reward(day, isDouble);
  Analytics::GetCoins(Analytics::kDiamonds, Analytics::Integer(reward), isDouble ? "每日签到-广告视频" : "每日签到",
                      Analytics::Integer(Analytics::Int32(data.diamonds)))
      .Send();
  Analytics::SignIn(day + 1, reward).Send();
  DlgActions::PayDiamonds(reward);
  data.dailyCount = (data.dailyCount + 1) % kDays;
  DlgActions::SaveRecord();
}

bool SignDlg::CanReachServer() {
  LocalizationManager* language = LocalizationManager::Instance();
  if (language && language->isEnglish) return true;
  SDKTool* sdk = SDKTool::Instance();
  return sdk && sdk->IsNetwork();
}
