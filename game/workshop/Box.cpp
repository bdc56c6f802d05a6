/*
 * Runs one grid slot: its content under airPort, the coins it earns and the merge played on it. A
 * box drops, lands, waits, shakes and is replaced by its knife; a merge hides the knife, swings
 * two pictures apart and together, then raises the level with a bounce. The content changes only
 * as these animations end, so RecordId tells a save what the slot is going to hold. Callbacks hold
 * Refs and check them, since the slot or its content may go before they run.
 */
#include "game/workshop/Box.h"

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/assets/SoundManager.h"
#include "game/core/AppData.h"
#include "game/core/DynamicData.h"
#include "game/core/PlayerLevel.h"
#include "game/core/Utils.h"
#include "game/ui/UIMgr.h"
#include "game/workshop/AirportManager.h"
#include "game/workshop/DragOnPic.h"
#include "game/workshop/WorkshopView.h"

namespace {

using engine::GameObject;
using engine::Tween;

constexpr float kGrowSeconds = 0.3f;
constexpr float kDropHeight = 800.0f;
constexpr float kDropBounce = 30.0f;
constexpr float kDropSeconds = 0.5f;
// Counted from landing: with the fall and the shake, an untouched box opens about 6 seconds after
// it is dropped.
constexpr float kOpenAfter = 5.0f;
constexpr float kShakeSeconds = 0.5f;
constexpr const char* kShakeAnim = "GiftBox";
constexpr const char* kIncomeAnim = "PlaneCoin";
constexpr float kLabelCheck = 0.5f;
constexpr float kSwingReach = 1.5f;  // world units
constexpr float kSwingSeconds = 0.2f;
constexpr float kSparkSeconds = 0.3f;
constexpr float kBounceScale = 1.2f;
// Up and down take this long each, so a whole bounce lasts 0.4 seconds.
constexpr float kBounceHalf = 0.2f;
constexpr int kPathResolution = 10;
constexpr int kFirstLevelsUpTo = 5;  // below this player level every box holds a level-1 knife

void SaveGrid() {
  if (AirportManager* grid = AirportManager::Instance()) grid->SaveAirInfo();
}

void RefreshMain() {
  if (WorkshopView* main = WorkshopView::Instance()) main->OnRefresh();
}

int CoinToss() { return engine::Random::Range(0, 2); }

}  // namespace

// --- content -------------------------------------------------------------------------------------------

void Box::Remove(GameObject* obj) {
  // Detached first, so the slot counts as empty at once, whenever the destruction itself happens.
  // The loop in ClearContent ends only because each call lowers the child count.
  obj->SetParent(nullptr, false);
  obj->SetActive(false);
  GameObject::Destroy(obj);
}

void Box::ClearContent() {
  if (!airPort) return;
  while (airPort->childCount() > 0) Remove(airPort->GetChild(0));
  // A merge cut off by a refill must not leave this set, or RecordId would record the new content
  // one level too high.
  merging_ = false;
}

DragOnPic* Box::CreateKnife(GameObject* holder, int level) {
  GameObject* object = engine::Resources::Instantiate(kKnifeTemplate, holder);
  if (!object) return nullptr;
  auto* knife = object->GetComponent<DragOnPic>();
  knife->id = level;
  // In a knife both numbers agree; in a box id is kGiftBox and giftId is the level inside.
  knife->giftId = level;
  knife->ShowKnifeSprite();
  knife->Refresh();
  object->transform()->localPosition = glm::vec3(0.0f);
  object->SetActive(true);
  return knife;
}

DragOnPic* Box::Content() const { return airPort ? airPort->GetComponentInChildren<DragOnPic>() : nullptr; }

// Counts children of whatever kind, so a slot can be filled while Content() finds no DragOnPic in
// it. Without airPort the slot passes for empty.
bool Box::IsEmpty() const { return !airPort || airPort->childCount() == 0; }

int Box::GetId() const {
  DragOnPic* content = Content();
  return content ? content->id : kEmpty;
}

int Box::RecordId() const {
  DragOnPic* content = Content();
  if (!content) return kEmpty;
  // The knife keeps its old level until the swing ends: two of level 4 are already recorded as 5,
  // so leaving in mid-merge does not cost the level.
  if (merging_) return content->id + 1;
  // An airdrop or delivery is recorded as the knife inside it. A gift box is recorded as a box and
  // gets a newly drawn level when the grid is loaded.
  if (content == promisedBox_.get()) return content->giftId;
  return content->id;
}

int Box::PlaneID() const {
  if (IsEmpty()) return -1;
  auto* content = airPort->GetComponentInChildren<BaseImage>(true);
  return content ? content->id : -1;
}

void Box::SetId(int id) {
  ClearContent();
  if (id == kEmpty) return;
  if (id == kGiftBox) {
    DropBox(BoxKind::Gift, GiftBoxLevel(AppData::Instance().playerLevel, CoinToss()));
    return;
  }
  DragOnPic* knife = CreateKnife(airPort.get(), id);
  if (!knife) return;
  knife->transform()->localScale = glm::vec3(0.0f);
  Tween::Scale(knife->transform(), 1.0f, kGrowSeconds);
  // A new knife waits a full income period before its first coins.
  income.timer = 0.0f;
}

// Unlike SetId, this and SetBuyPlaneId do not clear the slot, so the caller must pick an empty
// one.
void Box::SetAirdropId(int /*id*/) {
  DropBox(BoxKind::Airdrop, AirdropLevel(AppData::Instance().playerLevel, CoinToss()));
}

void Box::SetBuyPlaneId(int id) { DropBox(BoxKind::Delivery, id); }

// Player level 8 gives 8 / 2 - 1 = 3; level 9 gives 3 or 4 for r of 0 or 1. The lowest case past
// the first levels, 5 with r = 0, gives 2 - 1 = 1, so the result stays at 1 or more.
int Box::GiftBoxLevel(int playerLevel, int r) {
  if (playerLevel < kFirstLevelsUpTo) return 1;
  return playerLevel % 2 == 0 ? playerLevel / 2 - 1 : playerLevel / 2 - 1 + r;
}

// One level above a gift box for the same r: player level 8 gives 4, and 9 gives 4 or 5.
int Box::AirdropLevel(int playerLevel, int r) {
  if (playerLevel < kFirstLevelsUpTo) return 1;
  return playerLevel % 2 == 0 ? playerLevel / 2 : playerLevel / 2 + r;
}

// --- boxes ---------------------------------------------------------------------------------------------

void Box::DropBox(BoxKind kind, int giftId) {
  GameObject* object = engine::Resources::Instantiate(kGiftBoxTemplate, airPort.get());
  if (!object) return;
  auto* box = object->GetComponent<DragOnPic>();
  // Boxes of all kinds share this id, which keeps them from earning coins or showing a level
  // badge; the level waits in giftId.
  box->id = kGiftBox;
  box->giftId = giftId;
  if (kind != BoxKind::Gift)
    if (auto* picture = object->GetComponent<engine::Image>())
      picture->sprite = engine::SpriteLibrary::Get(kAirdropSprite);
  box->Refresh();
  object->SetActive(true);
  // A plain gift box clears the mark, as its level is not owed to the player.
  promisedBox_ = kind == BoxKind::Gift ? nullptr : box;
  engine::Transform* t = object->transform();
  t->localPosition = {0.0f, kDropHeight, 0.0f};
  engine::Ref<Box> self(this);
  engine::Ref<DragOnPic> dropped(box);
  // From 800 above, down to the slot, up 30 and back down, all within half a second.
  Tween::LocalPath(t, {{0.0f, 0.0f, 0.0f}, {0.0f, kDropBounce, 0.0f}, {0.0f, 0.0f, 0.0f}}, kDropSeconds,
                   kPathResolution)
      .SetEase(engine::Ease::InOutSine)
      .OnComplete([self, dropped, kind] {
        if (self) self->Landed(dropped, kind);
      });
}

void Box::Landed(engine::Ref<DragOnPic> box, BoxKind kind) {
  if (!box) return;
  // Deliveries count down on their own handle, so a landing stops only an earlier countdown of the
  // same handle. A countdown left running checks for itself whether its box is still here.
  engine::RoutineHandle& routine = kind == BoxKind::Delivery ? buyGiftRoutine_ : giftRoutine_;
  StopCoroutine(routine);
  routine = StartCoroutine(IOpenBox(box));
}

engine::Routine Box::IOpenBox(engine::Ref<DragOnPic> box) {
  co_await engine::WaitForSeconds{kOpenAfter};
  if (box)
    if (auto* shake = box->GetComponent<engine::Animator>()) shake->Play(kShakeAnim);
  co_await engine::WaitForSeconds{kShakeSeconds};
  // Opened by a tap meanwhile, or the slot was refilled: the box is no longer in this slot.
  if (!box || box->gameObject()->parent() != airPort.get()) co_return;
  // Read before the box is removed. The removal in turn comes before the knife is made, so the
  // slot does not hold both.
  const int level = box->giftId;
  Remove(box->gameObject());
  CreateKnife(airPort.get(), level);
  SaveGrid();
  // Only the effects depend on this flag; the box opens and is saved either way.
  if (DynamicData::Instance().isAirportManager) {
    if (particle) particle->Play();
    SoundManager::PlaySound(OpenGift);
  }
  income.timer = 0.0f;
  RefreshMain();
}

// --- income --------------------------------------------------------------------------------------------

void Box::Update() {
  const float dt = engine::Time::deltaTime;
  income.Run(dt, AppData::Instance().quickRate);
  tempTime += dt;
  DragOnPic* content = Content();
  // Twice a second is enough to clear a coin label left over a slot that has been emptied.
  if (tempTime > kLabelCheck) {
    tempTime = 0.0f;
    if (!content && planeCoin) planeCoin->gameObject()->SetActive(false);
  }
  if (content && income.Due(content->id)) {
    ShowCoinPlane();
    // ShowCoinPlane calls out to the workshop view, which may change the slot, so the content is
    // looked up again.
    content = Content();
  }
  ShowBadge(content);
  if (isScale && !bouncing_) isScale = false;  // the bounced knife went (merged on or sold) mid-bounce
}

void Box::ShowBadge(const DragOnPic* content) {
  if (!maskImg) return;
  const bool knife = content && content->id != kGiftBox;
  // This runs every frame, so the badge and its text are written only when they differ.
  if (maskImg->activeSelf() != knife) maskImg->SetActive(knife);
  // The label is the second child; a badge with fewer children shows no number.
  if (!knife || maskImg->childCount() < 2) return;
  if (auto* label = maskImg->GetChild(1)->GetComponent<engine::Text>()) {
    std::string level = std::to_string(content->id);
    if (label->text != level) label->text = level;
  }
}

void Box::ShowCoinPlane() {
  const int id = GetId();
  if (!Content() || id == kEmpty || id == kGiftBox) {
    if (planeCoin) planeCoin->gameObject()->SetActive(false);
    return;
  }
  AppData& data = AppData::Instance();
  // Credited before the label is looked for, so a slot without planeCoin still earns.
  planeProfit = SlotIncome::Credit(data.coinCount, id, data.planeProfitRate);
  RefreshMain();
  if (WorkshopView* main = WorkshopView::Instance()) main->CoinBeat();
  if (!planeCoin) return;
  planeCoin->gameObject()->SetActive(true);
  std::string label = "+";
  label += SetNumGUI(planeProfit);  // (not "+" + text: GCC 12 warns wrongly of overlapping copies there)
  planeCoin->text = label;
  if (auto* floatUp = planeCoin->GetComponent<engine::Animator>()) {
    floatUp->Play(kIncomeAnim);
    // The previous hiding routine would otherwise switch the label off in the middle of the new
    // animation.
    StopCoroutine(planeCoinRoutine_);
    planeCoinRoutine_ = StartCoroutine(WaitForAnimationPlayOver(floatUp, kIncomeAnim));
  }
}

std::string Box::SetNumGUI(double num) { return Utils::SetNumSlotGUI(num); }

engine::Routine Box::WaitForAnimationPlayOver(engine::Ref<engine::Animator> anim, std::string name) {
  co_await engine::WaitForSeconds{anim ? anim->GetStateLength(name) : 0.0f};
  if (planeCoin) planeCoin->gameObject()->SetActive(false);
}

// --- merge ---------------------------------------------------------------------------------------------

void Box::ShowMerge(DragOnPic* go) {
  merging_ = true;
  // The knife waits, hidden and out of reach of the pointer, until the two pictures have clashed.
  go->cg->blocksRaycasts = false;
  // A growth or bounce still running would scale the knife back up while it should be hidden.
  Tween::Kill(go->transform());
  go->transform()->localScale = glm::vec3(0.0f);
  FlySpark();
  SwingApart(go);
  income.timer = 0.0f;
}

void Box::FlySpark() {
  if (!mergePlanePartic) return;
  GameObject* spark = engine::Prefab::Instantiate(*mergePlanePartic, mergePlanePartic->parent());
  if (!spark) return;
  spark->transform()->SetPosition(transform()->position());
  spark->SetActive(true);
  partic = spark;
}

void Box::SwingApart(DragOnPic* go) {
  // The pictures show the level being merged, as the knife's id rises only in RaiseKnife.
  const std::string sprite = Utils::KnifeSpriteName(go->id);
  engine::Ref<Box> self(this);
  engine::Ref<DragOnPic> knife(go);
  for (engine::Image* picture : {img1.get(), img2.get()}) {
    if (!picture) continue;
    picture->sprite = engine::SpriteLibrary::Get(sprite);
    picture->gameObject()->SetActive(true);
    // Centred before the world position is read, so a swing that was interrupted does not shift
    // the next one.
    picture->transform()->localPosition = glm::vec3(0.0f);
    const float side = picture == img1.get() ? 1.0f : -1.0f;
    const glm::vec3 from = picture->transform()->position();
    Tween swing = Tween::Path(picture->transform(), {from + glm::vec3(side * kSwingReach, 0.0f, 0.0f), from},
                              kSwingSeconds, kPathResolution)
                      .SetEase(engine::Ease::InQuad);
    // One picture alone reports the end, img2 or else img1, so SwingEnded runs once per merge.
    if (picture == img2.get() || !img2)
      swing.OnComplete([self, knife] {
        if (self) self->SwingEnded(knife);
      });
  }
  // With no picture to wait for, the merge ends at once; otherwise the knife would stay hidden and
  // merging_ set.
  if (!img1 && !img2) SwingEnded(knife);
}

void Box::SwingEnded(engine::Ref<DragOnPic> knife) {
  // Cleared before RaiseKnife raises the id. Left set, a knife going from 4 to 5 would be recorded
  // as 6.
  merging_ = false;
  if (partic) {
    engine::Ref<Box> self(this);
    // Its own Ref, because the next merge may put another spark into partic while this one is
    // flying.
    engine::Ref<GameObject> spark = partic;
    WorkshopView* main = WorkshopView::Instance();
    // Without a merge point the spark stays in place and is still destroyed after its 0.3 seconds.
    glm::vec3 goal =
        main && main->planeMergePoint() ? main->planeMergePoint()->position() : spark->transform()->position();
    Tween::Move(spark->transform(), goal, kSparkSeconds).OnComplete([self, spark] {
      if (spark) GameObject::Destroy(spark.get());
      if (self) self->HidePartic();
    });
  }
  for (engine::Image* picture : {img1.get(), img2.get()})
    if (picture) picture->gameObject()->SetActive(false);
  CheckPlayerLevel();
  if (particle) particle->Play();
  // The knife may have gone during the swing; the spark, the level check and the particles do not
  // depend on it.
  if (knife) RaiseKnife(knife.get());
}

void Box::CheckPlayerLevel() {
  AppData& data = AppData::Instance();
  if (!PlayerLevel::TryLevelUp(data.curLevelExp, data.playerLevel)) return;
  if (UIMgr* ui = UIMgr::Instance()) ui->ShowDlg(DlgUpgrade);
}

// Also while an earlier bounce still runs: every merge raises its knife exactly once.
void Box::RaiseKnife(DragOnPic* knife) {
  isScale = true;
  bouncing_ = knife;
  SoundManager::PlaySound(Merge);
  knife->UpdateId();
  knife->ShowKnifeSprite();
  knife->transform()->localPosition = glm::vec3(0.0f);
  knife->cg->blocksRaycasts = true;
  engine::Transform* t = knife->transform();
  // The sequence below is tied to this transform by SetTarget, so that a later Kill, here or in
  // ShowMerge, also ends the bounce.
  Tween::Kill(t);
  engine::Ref<Box> self(this);
  // From the zero scale set by ShowMerge the knife grows to 1.2 and settles at 1.
  engine::Sequence::Create()
      .Append(Tween::Scale(t, kBounceScale, kBounceHalf))
      .Append(Tween::Scale(t, 1.0f, kBounceHalf))
      .SetTarget(t)
      .OnComplete([self] {
        if (!self) return;
        self->isScale = false;
        // The merge itself is saved only here, after the bounce; a save made earlier by something
        // else already gets the new level from RecordId.
        SaveGrid();
      });
}

void Box::HidePartic() {
  if (WorkshopView* main = WorkshopView::Instance()) main->RefreshCurExp();
}
