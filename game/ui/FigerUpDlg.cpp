/*
 * Pays out a won battle and leads on from it. Claim, reached by button, back key or watched
 * advert, starts the ShowWin coroutine, which takes the pending reward from LevelWin, sends it off
 * as icon flights and then leaves through FinishTutorial, ReturnHome or PlayOn. Money in flight is
 * booked in books_ and reaches the balance as its icon lands, so hiding the dialog, losing the
 * focus and quitting land the rest at once. OnShow resets the flags that allow a claim, so it has
 * to run again before the dialog can pay another win.
 */
#include "game/ui/FigerUpDlg.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Prefab.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/assets/BaseCoin.h"
#include "game/assets/SoundManager.h"
#include "game/battle/BattleFlow.h"
#include "game/battle/MainCameraManager.h"
#include "game/battle/TargetManager.h"
#include "game/bosses/LevelWin.h"
#include "game/core/AppData.h"
#include "game/core/CoinLedger.h"
#include "game/core/DynamicData.h"
#include "game/core/EventManager.h"
#include "game/core/Purse.h"
#include "game/core/Utils.h"
#include "game/rewards/DlgActions.h"
#include "game/scenery/PlaneManager.h"
#include "game/sdk/AdScene.h"
#include "game/sdk/Analytics.h"
#include "game/sdk/SDKTool.h"
#include "game/tutorial/TutorialMode.h"
#include "game/ui/BattleHud.h"
#include "game/ui/BattleResult.h"
#include "game/ui/IconFlight.h"
#include "game/ui/MainLayer.h"

namespace {

using engine::GameObject;
using engine::Tween;

constexpr const char* kMethod = "挑战胜利";
constexpr const char* kExitState = "FigerUpDlg_Exit";
constexpr glm::vec3 kIconLift{0.0f, 0.0f, -50.0f};
// The workshop's flight with a slower pulse and a longer homing.
constexpr IconFlight kFlight{0.5f, 0.55f, 1.05f};
constexpr float kLandPulse = 1.5f;
constexpr float kLandPulseHalf = 0.1f;
constexpr float kHomeFieldOfView = 60.0f;
constexpr float kFieldOfViewSeconds = 0.1f;

void SetActive(const engine::Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// The win's amounts are whole (a score and diamonds) and are reported as integers, held below 2^63.
Analytics::Number Whole(double amount) {
  // Casting a double beyond int64_t's range is undefined; 2^63 is about 9.223e18, so this bound
  // fits. An amount of 12.7 is reported as 12 and -3 as 0.
  constexpr double kHighest = 9.2e18;
  return Analytics::Integer(int64_t(std::clamp(std::floor(amount), 0.0, kHighest)));
}

}  // namespace

void FigerUpDlg::OnShow(const DlgArg& obj) {
  BaseDlg::OnShow(obj);
  SetActive(balances, true);
  const AppData& data = AppData::Instance();
  if (SDKTool* sdk = SDKTool::Instance()) sdk->UMFinishLevel(std::to_string(data.curLevel));
  // Hidden for as long as the dialog shows; OnHide switches it back on.
  if (BattleHud* hud = BattleHud::Instance()) SetActive(hud->coinPoint, false);
  if (tip) tip->SetText("#Challenge Success#");
  if (getText) getText->SetText("#Claim#");
  if (doublegetText) doublegetText->SetText("#Double Reward#");
  if (CurLevelDiamondsCount) CurLevelDiamondsCount->SetText("#Diamond# +" + std::to_string(int(LevelWin::kDiamonds)));
  if (curLevelCoin) curLevelCoin->SetText("#Coin#" + Utils::SetNumGUI(double(DynamicData::Instance().hitCount)));
  // The level number has grown before the dialog opens, so the level just won is one less: with
  // curLevel 4 the label names level 3.
  if (curLevel)
    curLevel->SetText(TutorialMode::BattleOn() ? "#Tutorial Stage#" : BattleResult::LevelLabel(data.curLevel - 1));
  Refresh();
  isAd = false;
  isDoubled = false;
  claimed_ = false;
  if (hideBtn) hideBtn->raycastTarget = true;
}

void FigerUpDlg::Refresh() {
  const AppData& data = AppData::Instance();
  if (diamonds) diamonds->SetText(Utils::SetNumGUI(data.diamonds));
  if (curCoin) curCoin->SetText(Utils::SetNumGUI(data.coinCount));
}

void FigerUpDlg::OnHide() {
  BaseDlg::OnHide();
  if (BattleHud* hud = BattleHud::Instance()) SetActive(hud->coinPoint, true);
  // Ends a ShowWin still waiting, so it cannot choose an exit for a hidden dialog; the flights it
  // had launched are then landed below.
  StopAllCoroutines();
  LandAll();
}

// Whatever order the components hear of it in, the record saved holds the money still in the air.
void FigerUpDlg::OnApplicationFocus(bool hasFocus) {
  if (hasFocus || books_.empty()) return;
  LandAll();
  AppData::Instance().SaveData();
}

// Quitting counts as losing the focus: what is in the air is credited and saved.
void FigerUpDlg::OnApplicationQuit() { OnApplicationFocus(false); }

void FigerUpDlg::OnBtnListener(const std::string& name) {
  DlgActions::PlayClick();
  if (name == "HideBtn") Claim();
  if (name == "AdBtn") AskForDouble();
}

void FigerUpDlg::OnBack() { Claim(); }

// The reward is taken once per showing, by the claim or by a watched advert, whichever comes first.
void FigerUpDlg::Claim() {
  if (claimed_) return;
  claimed_ = true;
  // The button stops taking clicks while the reward flies; OnShow makes it clickable again.
  if (hideBtn) hideBtn->raycastTarget = false;
  showWin_ = StartCoroutine(ShowWin());
}

// A failed advert pays nothing extra and asks for no second one; the plain claim still works.
void FigerUpDlg::AskForDouble() {
  if (isAd || claimed_) return;
  isAd = true;
  engine::Ref<FigerUpDlg> self(this);
  SDKTool::ShowVideo(AdScene::kLevelWin, [self] {
    // The advert can end after the dialog has gone, been hidden or paid the plain reward; the
    // callback then does nothing. Otherwise isDoubled is set before Claim, because ShowWin reads
    // it.
    if (!self || self->claimed_ || !self->gameObject()->activeInHierarchy()) return;
    self->isDoubled = true;
    self->Claim();
  });
}

engine::Routine FigerUpDlg::ShowWin() {
  co_await engine::NextFrame{};
  AppData& data = AppData::Instance();
  // full feeds the two reports, while the ledger and the flights follow owed, what LevelWin
  // actually hands over for this claim.
  const LevelWin::Reward full = LevelWin::Full(isDoubled);
  const LevelWin::Reward owed = LevelWin::Instance().Claim(isDoubled);
  // Both reports go out before the flights start, so the balances they carry do not yet hold these
  // icons' shares.
  Analytics::GetCoins(Analytics::kDiamonds, Whole(full.diamonds), kMethod, Analytics::Real(data.diamonds)).Send();
  Analytics::GetCoins(Analytics::kCoins, Whole(full.coins), kMethod, Analytics::Real(data.coinCount)).Send();
  CollectCoin(diamondObj.get(), diamondsImg.get(), kFlightIcons, owed.diamonds, BaseCoin::kDiamond);
  CoinLedger::Credit(CoinSource::Battles, owed.coins);
  CollectCoin(coinObj.get(), coinImg.get(), kFlightIcons, owed.coins, BaseCoin::kCoin);

  // Going on, the flight to the next arena starts as the claim's last icon lands (with a bound, in case one
  // never does); going home keeps its pause.
  const bool goesOn = !TutorialMode::BattleOn() && data.curLevel % 2 != 0;
  // Going on, the wait ends when books_ is empty or after 3 seconds, and is skipped if no icon
  // could be launched. Otherwise it lasts 1.5 seconds whatever the icons do, and OnHide lands
  // those still flying.
  for (float waited = 0.0f; goesOn ? !FlightsLanded() && waited < kLandingBound : waited < kExitDelay;
       waited += engine::Time::deltaTime)
    co_await engine::NextFrame{};
  if (anim && anim->HasState(kExitState)) anim->Play(kExitState);

  if (TutorialMode::BattleOn()) {
    FinishTutorial();
    co_return;
  }
  // Winning level 1 makes curLevel 2, which goes home; winning level 2 makes it 3, which flies on
  // to the next arena.
  if (data.curLevel % 2 == 0) {
    ReturnHome();
    co_return;
  }
  PlayOn();
  // The dialog goes as the camera sets off; the next level's first knife comes once it has arrived.
  if (BattleHud* hud = BattleHud::Instance()) hud->StartCoroutine(BeginOnArrival());
  // Comes last because OnHide stops this dialog's coroutines, this one included. BeginOnArrival
  // runs on the HUD and so carries on.
  OnHide();
}

bool FigerUpDlg::FlightsLanded() const { return books_.empty(); }

engine::Routine FigerUpDlg::BeginOnArrival() {
  co_await engine::NextFrame{};
  // A missing camera rig counts as arrived, so the next level cannot hang here waiting for it.
  engine::WaitUntil arrived{[] {
    MainCameraManager* rig = MainCameraManager::Instance();
    return !rig || !rig->isRotaing;
  }};
  co_await arrived;
  // The arena left behind is cleared only now that the camera has stopped turning, and the knife
  // is shown after play has begun.
  if (PlaneManager* planes = PlaneManager::Instance()) planes->ClearOldPlane();
  BattleFlow::Instance().BeginPlay();
  if (TargetManager* level = TargetManager::Instance()) level->ShowKnife();
}

// The first battle was the tutorial's: the workshop follows with its merge tutorial, at level 1.
void FigerUpDlg::FinishTutorial() {
  // Sent first, while the run still holds the finished battle's figures; sending also zeroes
  // hitCount, duration and miss.
  BattleResult::SendEndPlay(Analytics::kLeave);
  AppData& data = AppData::Instance();
  TutorialMode::Instance().EndBattle();
  // Set before ShowAirportManager and the level's Init below, since the stage label is built from
  // this number.
  data.curLevel = 1;
  BattleFlow::Instance().Won();
  if (MainLayer* main = MainLayer::Instance()) main->ShowAirportManager();
  if (MainCameraManager* rig = MainCameraManager::Instance(); rig && rig->mainCamera) {
    engine::Ref<engine::Camera> camera = rig->mainCamera;
    // The tween holds its own reference to the camera and none to the dialog, so it can run on
    // after OnHide; if the camera goes, the getter answers with the target value.
    Tween::To([camera] { return camera ? camera->fieldOfView : kHomeFieldOfView; },
              [camera](float v) {
                if (camera) camera->fieldOfView = v;
              },
              kHomeFieldOfView, kFieldOfViewSeconds)
        .SetTarget(camera.get());
  }
  if (PlaneManager* planes = PlaneManager::Instance()) {
    planes->ClearPlane();
    planes->Init();
  }
  if (TargetManager* level = TargetManager::Instance()) level->Init();
  if (MainCameraManager* rig = MainCameraManager::Instance()) rig->ReSetPos();
  if (EventManager* bus = EventManager::Instance()) bus->TriggerEvent(EventKey::GuideSynthesisBtn);
  OnHide();
}

// Of the three exits PlayOn alone reports kSuccess; this one and FinishTutorial report kLeave. The
// workshop is shown first, then the arena and level for the next start are built and the camera is
// put back.
void FigerUpDlg::ReturnHome() {
  BattleResult::SendEndPlay(Analytics::kLeave);
  BattleFlow::Instance().Won();
  if (MainLayer* main = MainLayer::Instance()) main->ShowAirportManager();
  if (PlaneManager* planes = PlaneManager::Instance()) {
    planes->ClearOldPlane();
    planes->Init();
  }
  if (TargetManager* level = TargetManager::Instance()) level->Init();
  if (MainCameraManager* rig = MainCameraManager::Instance()) rig->ReSetPos();
  OnHide();
}

// The next level follows on the spot: the camera flies to the arena the clearance has built, whose level is
// made first, so the start report names it.
void FigerUpDlg::PlayOn() {
  BattleResult::SendEndPlay(Analytics::kSuccess);
  BattleFlow::Instance().NextLevel();
  if (TargetManager* level = TargetManager::Instance()) {
    level->ClearTarget();
    level->Init();
  }
  // The camera counts arenas from zero: for level 3 it is sent to index 2.
  const int levelIndex = AppData::Instance().curLevel - 1;
  if (MainCameraManager* rig = MainCameraManager::Instance()) rig->MoveCamera(levelIndex);
  BattleHud* hud = BattleHud::Instance();
  if (hud) {
    hud->ChangeMainSound();
    hud->BatchesShow();
    hud->ShowCurBatch();
  }
  // SendEndPlay has zeroed hitCount, so the main layer's run coins and score have to be written
  // again.
  if (MainLayer* main = MainLayer::Instance()) main->OnRefresh();
}

void FigerUpDlg::CollectCoin(GameObject* start, engine::Transform* end, int count, double amount, int type) {
  // With nothing to fly or nowhere to fly to, the whole amount is credited at once, so a missing
  // reference costs the player nothing.
  if (count <= 0 || !start || !end) {
    FlightBooks::Credit(amount, type);
    return Refresh();
  }
  // Spreads the icons evenly over a full circle: 20 icons are 18 degrees, about 0.314 radians,
  // apart.
  const float step = 2.0f * float(M_PI) / float(count);
  const std::vector<double> shares = FlightBooks::Shares(amount, count);
  for (int i = 0; i < count; ++i) FlyIcon(start, end, float(i) * step, shares[size_t(i)], type);
}

void FigerUpDlg::FlyIcon(GameObject* model, engine::Transform* end, float angle, double share, int type) {
  GameObject* icon = engine::Prefab::Instantiate(*model, model->parent());
  if (!icon) {
    FlightBooks::Credit(share, type);  // no icon to show: the money still arrives
    return Refresh();
  }
  icon->SetActive(true);
  engine::Transform* t = icon->transform();
  t->localPosition = model->transform()->localPosition + kIconLift;
  // Booked before the launch, so that a landing or a LandAll finds the share from the first moment
  // of the flight.
  books_.Add(icon, share, type);

  engine::Ref<FigerUpDlg> self(this);
  engine::Ref<GameObject> flying(icon);
  engine::Ref<engine::Transform> target(end);
  kFlight.Launch(t, angle, *end, [self, flying, target] {
    if (self) self->Land(flying, target);
  });
}

void FigerUpDlg::Land(engine::Ref<GameObject> icon, engine::Ref<engine::Transform> end) {
  // books_.Land fails for an icon LandAll has already paid, which keeps a late arrival from paying
  // twice.
  if (!icon || !books_.Land(icon.get())) return;
  Refresh();
  GameObject::Destroy(icon.get());
  // One flag serves both counters, so while one swells to 1.5 and back, 0.2 seconds in all,
  // further landings on either start no second pulse.
  if (end && !isScaleCoin) {
    isScaleCoin = true;
    engine::Ref<FigerUpDlg> self(this);
    engine::Sequence::Create()
        .Append(Tween::Scale(end.get(), kLandPulse, kLandPulseHalf))
        .Append(Tween::Scale(end.get(), 1.0f, kLandPulseHalf))
        .SetTarget(end.get())
        .OnComplete([self] {
          if (self) self->isScaleCoin = false;
        });
  }
  SoundManager::PlaySound(Coin);
}

// Everything still on its way is credited at once.
void FigerUpDlg::LandAll() {
  if (books_.empty()) return;
  // The flight's tweens are bound to the icon, so destroying it also ends its pending arrival.
  for (GameObject* icon : books_.LandAll()) GameObject::Destroy(icon);
  Refresh();
}
