/*
 * Turns button presses, touches and keys into battle actions, and battle events into markers,
 * pop-ups, count-downs and music. Input leaves here in two ways: EventLaunchKnife on the event bus
 * for a throw, and moveDis in DynamicData for a sweep. Timed work that can be started again keeps
 * a handle, which is stopped before the new run so that two runs do not write the same label or
 * volume. Managers that may be absent are looked up at each use and skipped when null. Update
 * polls the buttons, the keys and the coin hints every frame.
 */
#include "game/ui/BattleHud.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "game/assets/SoundManager.h"
#include "game/battle/ArenaThemes.h"
#include "game/battle/BattleFlow.h"
#include "game/battle/MainCameraManager.h"
#include "game/battle/TargetManager.h"
#include "game/config/LocalizationManager.h"
#include "game/core/AppData.h"
#include "game/core/DynamicData.h"
#include "game/core/EventManager.h"
#include "game/core/Utils.h"
#include "game/scenery/PlaneManager.h"
#include "game/sdk/SDKTool.h"
#include "game/tutorial/TutorialMode.h"
#include "game/ui/MainLayer.h"
#include "game/ui/UIMgr.h"
#include "game/ui/UIRedKnifeScale.h"

namespace {

constexpr int kTutorialKnives = 100;
constexpr int kBattleKnives = 5;
// Both rates are volume per second of game time. From a full volume of 1.0, the fade down to the
// floor of 0.2 takes 0.8 / 0.4 = 2 s and the way back 0.8 / 0.2 = 4 s.
constexpr float kFadeOutRate = 0.4f;
constexpr float kFadeInRate = 0.2f;
constexpr float kFadeFloor = 0.2f;
constexpr float kMaxSweepPixels = 360.0f;  // the drag that turns the stand to its end
constexpr glm::vec4 kStreakColour{0.91f, 0.61f, 0.07f, 1.0f};
// The streak colour needs a score above this, so 4 is the first coloured one and 3 is still white.
constexpr int kHighStreak = 3;

// Touches the object only when its state differs, which lets Update call this every frame. An
// unset reference is ignored.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}

void PlayOn(engine::GameObject* object, const std::string& state) {
  if (!object) return;
  if (auto* animator = object->GetComponent<engine::Animator>()) animator->Play(state);
}

// A plane id other than 0 wins; 0 counts as no plane and falls back to the level's own id, or to 0
// when there is no level either.
int ThemeId() {
  if (PlaneManager* planes = PlaneManager::Instance(); planes && planes->GetPlaneID() != 0) return planes->GetPlaneID();
  TargetManager* level = TargetManager::Instance();
  return level ? level->id : 0;
}

// The English "missed" picture is the localisation's choice, as for every picture that carries words.
bool EnglishPictures() {
  LocalizationManager* localization = LocalizationManager::Instance();
  return localization && localization->isEnglish;
}

bool DialogOpen() {
  UIMgr* ui = UIMgr::Instance();
  return ui && ui->IsShowDlg();
}

}  // namespace

// Registers the same object twice: as BattleHud for the screen code and as BattleView for the
// battle, which knows only that interface.
void BattleHud::Awake() {
  SceneLookup<BattleHud>::Become(this, this);
  SceneLookup<BattleView>::Become(this, this);
}

std::optional<SoundId> BattleHud::ThemeMusic(int themeId) {
  const ArenaThemeRow* theme = ArenaThemes::Of(themeId);
  return theme ? std::optional<SoundId>(theme->nextMusic) : std::nullopt;
}

// --- starting, pausing, restarting ---------------------------------------------------------------------

void BattleHud::StartBtn() {
  if (BattleFlow::Instance().IsPaused())
    ResumeBattle();
  else
    StartBattle();
}

// Order matters in here: BatchesShow fills tempBarch, and ShowCurBatch then indexes it, so the
// markers have to be laid out before the current one is lit.
void BattleHud::StartBattle() {
  AppData& data = AppData::Instance();
  MainLayer* main = MainLayer::Instance();
  if (SDKTool* sdk = SDKTool::Instance()) sdk->UMStartLevel(std::to_string(data.curLevel));
  if (main) SetShown(main->leftCenter, false);
  BattleFlow::Instance().Start(TutorialMode::BattleOn() ? kTutorialKnives : kBattleKnives);
  if (MainCameraManager* rig = MainCameraManager::Instance()) rig->ReSetPos();
  if (main) {
    main->HideAirportManager();
    main->ShowBattlePanel();
  }
  BatchesShow();
  ShowCurBatch();
  inBattle = true;
  // A start within 0.1 s of the last one would otherwise leave two delayed calls, each putting a
  // knife on the stage.
  StopCoroutine(createKnife_);
  createKnife_ = StartCoroutine(ICreateKnife());
  MainCameraManager::SendStartPlay();
  if (main) {
    main->isAd = false;
    main->OnRefresh();
  }
}

// Leaves the batch markers and inBattle as they are, since PauseBtn changes neither. The knife is
// changed before the flow resumes.
void BattleHud::ResumeBattle() {
  if (TargetManager* level = TargetManager::Instance()) level->ChangeKnife();
  MainLayer* main = MainLayer::Instance();
  if (main) {
    main->HideAirportManager();
    main->ShowBattlePanel();
  }
  BattleFlow::Instance().Resume();
  if (main) {
    main->isAd = false;
    main->OnRefresh();
  }
}

// Refused from the boss's death on: the bonus and the win play out on the battle screen.
void BattleHud::PauseBtn() {
  if (!BattleFlow::Instance().Pause()) return;
  if (MainLayer* main = MainLayer::Instance()) main->ShowAirportManager();
}

// Takes back what a finished relive count-down set in isRelive, and shows again the left-hand
// group that StartBattle hid.
void BattleHud::Settment() {
  MainLayer* main = MainLayer::Instance();
  if (main) main->isRelive = false;
  BattleFlow::Instance().Reset();
  if (main) SetShown(main->leftCenter, true);
}

engine::Routine BattleHud::ICreateKnife() {
  co_await engine::WaitForSeconds{kKnifeDelay};
  CreateKnife();
}

void BattleHud::CreateKnife() {
  if (TargetManager* level = TargetManager::Instance()) level->ShowKnife();
}

// --- markers ---------------------------------------------------------------------------------------------

void BattleHud::BatchesShow() {
  // Emptied first because the loop below appends; otherwise the markers of the last battle would
  // keep the low indices that curBatch uses.
  tempBarch.clear();
  HideRedKnife();
  for (const auto& group : batches) {
    if (!group) continue;
    SetShown(group, true);
    // Child 0 is the lit part of a marker. All start dark, and ShowCurBatch lights one at a time.
    if (group->childCount() > 0) group->GetChild(0)->SetActive(false);
  }
  if (!content) return;
  TargetManager* level = TargetManager::Instance();
  int sumBatch = level ? level->sumBatch : 0;
  for (int i = 0; i < content->childCount(); ++i) {
    engine::GameObject* slot = content->GetChild(i);
    // The used markers are the last ones of the row. With sumBatch 4, slots 2 to 5 are used, so
    // tempBarch[0] is slot 2 and batch 0 lights the leftmost visible marker.
    bool used = i >= kMarkerSlots - sumBatch;
    slot->SetActive(used);
    if (used) tempBarch.emplace_back(slot);
  }
}

void BattleHud::ShowCurBatch() {
  TargetManager* level = TargetManager::Instance();
  // tempBarch holds no more entries than content has slots, so a batch index beyond the row, or
  // one asked for before BatchesShow ran, is ignored here. Markers lit earlier are not darkened by
  // this method.
  if (!level || level->curBatch < 0 || level->curBatch >= int(tempBarch.size())) return;
  engine::GameObject* marker = tempBarch[size_t(level->curBatch)].get();
  if (marker && marker->childCount() > 0) marker->GetChild(0)->SetActive(true);
}

void BattleHud::ShowCurKnife() {
  // Marks fill upwards as the count falls: 4 gives mark 0, and 0 gives mark 4. A count of 5 or
  // more gives a negative mark and shows nothing.
  int mark = kKnifeMarks - 1 - DynamicData::Instance().curKnifeCount;
  if (mark < 0 || mark >= int(knifes.size()) || !knifes[size_t(mark)]) return;
  knifes[size_t(mark)]->gameObject()->SetActive(true);
}

void BattleHud::HideRedKnife() {
  for (const auto& mark : knifes)
    if (mark) mark->gameObject()->SetActive(false);
}

// --- pop-ups -------------------------------------------------------------------------------------------

void BattleHud::SkillTip() {
  if (skillTip) skillTip->Play(DynamicData::Instance().skillRate >= 1.0f ? "SkillTip" : "SkillTip_Idle");
}

// Picks at random among the first count pictures, or fewer if the list is shorter. With an empty
// list the image keeps the picture it has. The native size is set after the sprite because it
// follows from the sprite.
void BattleHud::ShowPraiseSprite(engine::Image* image, const std::vector<std::shared_ptr<engine::Sprite>>& sprites,
                                 int count) {
  if (!image) return;
  const int available = std::min(count, int(sprites.size()));
  if (available > 0) image->sprite = sprites[size_t(engine::Random::Range(0, available))];
  image->gameObject()->SetActive(true);
  image->SetNativeSize();
  PlayOn(image->gameObject(), "Missed");
}

void BattleHud::ShowMissed() {
  if (missed) {
    // Remembers the template's own picture before the first swap. Without it, a change away from
    // English would have no picture to go back to.
    if (!missedSprite_) missedSprite_ = missed->sprite;
    missed->sprite = EnglishPictures() && eMissed ? eMissed : missedSprite_;
    missed->gameObject()->SetActive(true);
    missed->SetNativeSize();
    PlayOn(missed->gameObject(), "Missed");
  }
  SkillTip();
}

// Asks for equal lengths, so an incomplete English list is not used and the count limits of the
// callers mean the same in both. The result refers to one of the arguments and copies nothing, so
// it lives only as long as that list.
const std::vector<std::shared_ptr<engine::Sprite>>& BattleHud::InLanguage(
    const std::vector<std::shared_ptr<engine::Sprite>>& pictures,
    const std::vector<std::shared_ptr<engine::Sprite>>& english) {
  return EnglishPictures() && english.size() == pictures.size() ? english : pictures;
}

void BattleHud::ShowPraise() { ShowPraiseSprite(praise.get(), InLanguage(praises, ePraises), 4); }

// A value of 1 or 2 draws from the first four pictures, any other value from the first two.
void BattleHud::ShowPraise(int i) {
  ShowPraiseSprite(praise.get(), InLanguage(praises, ePraises), i == 1 || i == 2 ? 4 : 2);
  SkillTip();
}

void BattleHud::ShowPraiseSkill() { ShowPraiseSprite(praiseSkill.get(), InLanguage(praiseSkills, ePraiseSkills), 3); }

void BattleHud::ShowAdScore(int score, const glm::vec3& worldPos) {
  if (adScore) {
    engine::GameObject* clone = engine::Prefab::Instantiate(*adScore, adScore->parent());
    if (auto* label = clone ? clone->GetComponentInChildren<engine::Text>(true) : nullptr) {
      clone->SetActive(true);
      label->color = score > kHighStreak ? kStreakColour : glm::vec4(1.0f);
      // Appended: "+" + std::string trips GCC 12's false -Wrestrict at -O3.
      label->text = std::string("+").append(std::to_string(DynamicData::Instance().hitFire));
      clone->transform()->localPosition = Utils::WorldToUGUIPosition(worldPos);
      PlayOn(clone, "AdScore");
      StartCoroutine(IDestroyAfter(clone, kScoreSeconds));
    }
  }
  if (MainLayer* main = MainLayer::Instance()) main->OnRefresh();
  SkillTip();
}

// Holds a Ref by value because the routine outlives the call that started it. The test after the
// wait covers a clone that was destroyed earlier by something else.
engine::Routine BattleHud::IDestroyAfter(engine::Ref<engine::GameObject> object, float seconds) {
  co_await engine::WaitForSeconds{seconds};
  if (object) engine::GameObject::Destroy(object.get());
}

void BattleHud::ShowBossTip() {
  if (!bossTip) return;
  bossTip->gameObject()->SetActive(true);
  bossTip->Play("BossTip");
}

void BattleHud::ShowSuperAwardTip() {
  if (!superAwardTip) return;
  superAwardTip->gameObject()->SetActive(true);
  superAwardTip->Play("BossTip");
}

// --- what the battle asks of the screen ---------------------------------------------------------------------

void BattleHud::Refresh() {
  if (MainLayer* main = MainLayer::Instance()) main->OnRefresh();
}

void BattleHud::HideTopUI(int value) {
  if (MainLayer* main = MainLayer::Instance()) main->HideTopUI(value);
}

void BattleHud::ShowSwipeGuide(bool shown) {
  if (guideArea) guideArea->SetActive(shown);
}

void BattleHud::HideCoinLevelHints() {
  ShowSwipeGuide(false);
  if (coinlevelTip) coinlevelTip->SetActive(false);
}

engine::GameObject* BattleHud::TouchMarker() { return effectPoint.get(); }

void BattleHud::OfferRevive(bool firstTime) {
  if (UIMgr* ui = UIMgr::Instance()) ui->ShowDlg(firstTime ? DlgRelive : DlgFail);
}

void BattleHud::ShowGuideTip() {
  if (UIMgr* ui = UIMgr::Instance()) ui->ShowDlg(DlgGuideTip);
}

// Asks whether the object is active rather than whether the dialog exists: a dialog that was only
// hidden by OnHide is still an object.
bool BattleHud::GuideTipShown() const {
  UIMgr* ui = UIMgr::Instance();
  BaseDlg* tip = ui ? ui->GetDlg<BaseDlg>(DlgGuideTip) : nullptr;
  return tip && tip->gameObject()->activeInHierarchy();
}

void BattleHud::ShowWin() {
  if (UIMgr* ui = UIMgr::Instance()) ui->ShowDlg(DlgFigerUp);
}

// --- count-downs -----------------------------------------------------------------------------------------

void BattleHud::CoinTimeBackPoint() {
  SetShown(coinTimeBackPoint, true);
  StopCoroutine(coinTimeBackCor_);
  coinTimeBackCor_ = StartCoroutine(ICoinTimeBackPoint());
}

// Shows 15 down to 1, one real second each, so slowed or stopped game time does not stretch it.
// From 3 on the warning animation is switched on, and both parts are hidden at the end.
engine::Routine BattleHud::ICoinTimeBackPoint() {
  co_await engine::NextFrame{};
  int t = kCoinCountdown;
  while (t > 0) {
    std::string shown = std::to_string(t);
    if (coinTimeBack && coinTimeBack->text != shown) {
      coinTimeBack->text = shown;
      if (t <= 3 && timeBackAnim && !timeBackAnim->activeSelf()) timeBackAnim->SetActive(true);
    }
    co_await engine::WaitForSecondsRealtime{1.0f};
    t -= 1;
  }
  SetShown(timeBackAnim, false);
  SetShown(coinTimeBackPoint, false);
}

void BattleHud::Relive() {
  SetShown(relive, true);
  StopCoroutine(reliveCor_);
  reliveCor_ = StartCoroutine(Timer(kReliveSeconds, true));
}

void BattleHud::OverGame() {
  StopCoroutine(overGameCor_);
  overGameCor_ = StartCoroutine(Timer(kOverSeconds, false));
}

// Counts unscaled frame time and shows it rounded down. From 4.0 the label reads 4 for the first
// frame, then 3, 2, 1, and 0 during the last second. Only the relive count-down passes ending,
// which hides its panel and sets isRelive; the game-over one just stops.
engine::Routine BattleHud::Timer(float seconds, bool ending) {
  float left = seconds;
  while (left > 0.0f) {
    std::string shown = std::to_string(int(std::floor(left)));
    if (timeBack && timeBack->text != shown) timeBack->text = shown;
    left -= engine::Time::unscaledDeltaTime;
    co_await engine::NextFrame{};
  }
  if (!ending) co_return;
  SetShown(relive, false);
  if (MainLayer* main = MainLayer::Instance()) main->isRelive = true;
}

void BattleHud::ShowGameOver() {
  StopCoroutine(gameOverCor_);
  gameOverCor_ = StartCoroutine(IShowGameOver());
}

engine::Routine BattleHud::IShowGameOver() {
  co_await engine::NextFrame{};
  if (MainLayer* main = MainLayer::Instance(); main && main->mainLayer) main->mainLayer->Play("Over");
  co_await engine::WaitForSeconds{1.0f};
}

void BattleHud::GuidePlayGame() {
  MainLayer* main = MainLayer::Instance();
  // isGuideTwo belongs to the main screen and keeps EventPointTwo from being sent again while it
  // is set. It is set even when there is no event bus.
  if (!main || main->isGuideTwo) return;
  if (EventManager* bus = EventManager::Instance()) bus->TriggerEvent(EventKey::EventPointTwo);
  main->isGuideTwo = true;
}

// --- music -----------------------------------------------------------------------------------------------

void BattleHud::ChangeMainSound() {
  StopCoroutine(mainSoundCor_);
  mainSoundCor_ = StartCoroutine(SoundMainChange());
}

// Fades out, swaps the track at the quietest point, and fades back to the volume read at the
// start. A theme without music keeps the current track, which then only dips. A starting volume of
// 0.2 or less skips both loops. The fade runs on deltaTime, so it follows the game's time and not
// the real clock.
engine::Routine BattleHud::SoundMainChange() {
  co_await engine::NextFrame{};
  SoundManager* sounds = SoundManager::Instance();
  if (!sounds) co_return;
  const float full = sounds->volume();
  float fade = full;
  while (fade > kFadeFloor) {
    fade -= kFadeOutRate * engine::Time::deltaTime;
    sounds->SetPlayingVolume(fade);
    co_await engine::NextFrame{};
  }
  if (auto music = ThemeMusic(ThemeId())) sounds->Play(*music, true);
  if (TargetManager* level = TargetManager::Instance()) level->HideWeatherEffect();
  while (fade < full) {
    // The cap makes the last step land exactly on the starting volume, which also ends the loop.
    fade = std::min(full, fade + kFadeInRate * engine::Time::deltaTime);
    sounds->SetPlayingVolume(fade);
    co_await engine::NextFrame{};
  }
}

// --- input -----------------------------------------------------------------------------------------------

void BattleHud::OnPointerDown(engine::PointerEventData& eventData) { Press(eventData.position); }

void BattleHud::OnPointerUp(engine::PointerEventData& /*eventData*/) { isTouching = false; }

// Without the threshold a drag counts from the first movement, so short swipes also move the
// stand.
void BattleHud::OnInitializePotentialDrag(engine::PointerEventData& eventData) { eventData.useDragThreshold = false; }

void BattleHud::OnDrag(engine::PointerEventData& eventData) { DragTo(eventData.position); }

// The press point is the origin for every later DragTo until the next press. In the coin level a
// press only starts a sweep and restarts the idle time.
void BattleHud::Press(const glm::vec2& screen) {
  touchFirst = screen;
  coinTime = kCoinIdleSeconds;
  isTouching = true;
  if (DynamicData::Instance().isCoinLevel) return;
  if (EventManager* bus = EventManager::Instance()) bus->TriggerEvent(EventKey::EventLaunchKnife);
}

// The drag is read every 0.05 s as the distance from the press, positive to the left.
void BattleHud::DragTo(const glm::vec2& screen) {
  touchSecond = screen;
  coinTime = kCoinIdleSeconds;
  timer += engine::Time::deltaTime;
  // Time adds up only in drag events. At 20 ms a frame the third event passes, with 0.06 over
  // 0.05. A press at x 500 dragged to 380 then gives a moveDis of 120.
  if (timer <= offsetTime) return;
  DynamicData::Instance().moveDis = touchFirst.x - screen.x;
  timer = 0.0f;
}

// ReadKeys goes before UpdateCoinHints, which reads the keySweeping_ and coinTime it sets. During
// a battle that cannot be paused at the moment, neither of the two buttons shows.
void BattleHud::Update() {
  coinTime -= engine::Time::deltaTime;
  SetShown(pauseBtn, inBattle && BattleFlow::Instance().CanPause());
  SetShown(synthesisBtn, !inBattle);
  ReadKeys();
  UpdateCoinHints();
}

// Space throws as a press does; in the coin level the arrows sweep the stand as a drag does.
void BattleHud::ReadKeys() {
  DynamicData& run = DynamicData::Instance();
  // This local hides the member of the same name and means something narrower: the workshop is not
  // on screen and no dialog is open, so keys do not reach the battle behind them.
  bool inBattle = !run.isAirportManager && !DialogOpen();
  if (inBattle && engine::Input::GetKeyDown(engine::KeyCode::Space) && !run.isCoinLevel)
    if (EventManager* bus = EventManager::Instance()) bus->TriggerEvent(EventKey::EventLaunchKnife);
  // Left is positive, as in DragTo. Both arrows together cancel to 0 and count as no sweep.
  float direction = 0.0f;
  if (engine::Input::GetKey(engine::KeyCode::LeftArrow)) direction += 1.0f;
  if (engine::Input::GetKey(engine::KeyCode::RightArrow)) direction -= 1.0f;
  keySweeping_ = inBattle && run.isCoinLevel && direction != 0.0f;
  if (!keySweeping_) return;
  coinTime = kCoinIdleSeconds;
  // Unlike a drag, which sets the distance, a key adds to the current one. At 600 pixels a second
  // the stand goes from the middle to its end at 360 in 0.6 s, where the clamp holds it.
  run.moveDis = std::clamp(run.moveDis + direction * kKeySweepPixels * engine::Time::deltaTime, -kMaxSweepPixels,
                           kMaxSweepPixels);
}

void BattleHud::UpdateCoinHints() {
  DynamicData& run = DynamicData::Instance();
  if (!run.isCoinLevel) return;
  bool touching = engine::Input::touchCount() > 0 || keySweeping_;
  // In the tutorial the guide takes the place of the idle tip: its children 1 and 2 hide during a
  // touch and return after it, while child 0 is left alone.
  if (TutorialMode::BattleOn()) {
    if (!guideArea) return;
    for (int i = 1; i <= 2 && i < guideArea->childCount(); ++i) guideArea->GetChild(i)->SetActive(!touching);
    return;
  }
  if (touching)
    SetShown(coinlevelTip, false);
  else if (coinTime < 0.0f)
    SetShown(coinlevelTip, true);
}
