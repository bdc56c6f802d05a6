#include "game/battle/Target.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/assets/SoundManager.h"
#include "game/battle/BatchItem.h"
#include "game/battle/BattleFlow.h"
#include "game/battle/BattleView.h"
#include "game/battle/HitScore.h"
#include "game/battle/Knife.h"
#include "game/battle/TargetManager.h"
#include "game/battle/TargetMove.h"
#include "game/core/AppData.h"
#include "game/core/DynamicData.h"
#include "game/tutorial/TutorialMode.h"

namespace {

constexpr float kSkillCharge = 0.112f;
constexpr float kPopScale = 1.15f;
constexpr float kPopSeconds = 0.1f;
constexpr float kMaxSpin = 120.0f;
constexpr int kSmashStreak = 3;

float Sign(float u) { return u < 0.5f ? -1.0f : 1.0f; }

void ShowPraise() {
  if (BattleView* view = BattleView::Instance()) view->ShowPraise();
}

}  // namespace

void Target::Start() {
  DrawMotion();
  if (!isMove) DoPlayMove();
}

// The draws come in this order: direction, spin direction, then spin and patrol as the level allows.
void Target::DrawMotion() {
  ran = Sign(engine::Random::value());
  rotateDir = int(Sign(engine::Random::value()));
  tempRan = ran;
  float level = float(AppData::Instance().curLevel);
  if (level > 5.0f) {
    isRotate = engine::Random::value() < 0.5f;
    // The draw is never below the level, so only the top bound applies (a clamp's low bound would pass its high
    // one from level 121 on).
    RotaSpeed = std::min(engine::Random::Range(level, 2.0f * level), kMaxSpin);
  }
  if (level > 10.0f) {
    isMove = engine::Random::value() < 0.5f;
    speed = std::clamp(engine::Random::Range((level - 10.0f) / 40.0f + 0.05f, level / 30.0f - 0.2f), 0.075f, 1.0f);
    upDis = std::clamp(engine::Random::Range((level - 10.0f) / 20.0f + 0.5f, level / 10.0f), 0.55f, 3.0f);
  }
}

void Target::DoPlayMove() {
  engine::Tween::LocalMoveY(transform(), moveY * tempRan, kBobSeconds).SetLoops(-1, engine::LoopType::Yoyo);
}

void Target::Move() {
  float dt = engine::Time::deltaTime;
  if (isMove) {
    // Straight up and down in the world, between the heights that turn it round. The step is added in the
    // parent's space: far arenas stand a thousand units out, where a world position loses the precision
    // that a frame's step needs.
    const float rise = speed * dt * ran;
    engine::Transform* parent = transform()->parent();
    const glm::vec3 step{0.0f, rise, 0.0f};
    transform()->localPosition += parent ? glm::mat3(parent->worldToLocalMatrix()) * step : step;
    leg_ += std::abs(rise);
    // It turns only when it is going out of the band: a target placed above it comes down into it instead
    // of turning every frame where it stands.
    const float height = transform()->position().y;
    if ((height >= upDis && rise > 0.0f) || (height <= kLowestPatrol && rise < 0.0f)) {
      speed = -speed;
      lastLeg_ = leg_;
      leg_ = 0.0f;
    }
  }
  if (isRotate) transform()->Rotate({0.0f, 0.0f, dt * RotaSpeed * float(rotateDir)});
}

std::string Target::Motion() const {
  if (isMove) return std::max(leg_, lastLeg_) >= kVisibleLeg ? "patrol" : "still";
  return isRotate ? "spin" : "bob";
}

void Target::Update() {
  if (isTrigger) return;
  Move();
  TargetManager* level = TargetManager::Instance();
  Knife* flying = level ? level->GetKnife() : nullptr;
  knife = flying;
  if (!flying || isBeAttack || flying->isHit()) return;
  if (!Touches(flying) || !flying->_isLaunching()) return;
  isBeAttack = true;
  glm::vec3 feedback = flying->transform()->position();
  if (DynamicData::Instance().hitFire < kSmashStreak)
    Stick(flying);
  else
    Smash(flying);
  HitTail(feedback, true);
  if (level->GetBatchCount() != 0) {
    level->ShowKnife();
  } else {
    BattleFlow::Instance().StageCleared();
    level->NextBatch();
  }
  Finish();
}

// A knife flies a third of a unit or more between two frames, further than a small target is thick, so the
// points are tested along the way each of them came since the last frame, not only where they are now.
bool Target::Touches(Knife* flying) {
  engine::Collider* own = OwnCollider();
  if (!own || !flying->topKnife || !flying->bottomKnife) return false;
  glm::vec3 tip = flying->topKnife->position();
  glm::vec3 handle = flying->bottomKnife->position();
  bool sameKnife = flying->id == lastKnifeId_;
  glm::vec3 tipFrom = sameKnife ? lastTip_ : tip;
  glm::vec3 handleFrom = sameKnife ? lastHandle_ : handle;
  lastKnifeId_ = flying->id;
  lastTip_ = tip;
  lastHandle_ = handle;
  glm::vec3 at;
  if (SweepTouches(*own, tipFrom, tip, pos, at)) {
    contactShift_ = at - tip;
    return true;
  }
  if (SweepTouches(*own, handleFrom, handle, pos2, at)) {
    contactShift_ = at - handle;
    return true;
  }
  return false;
}

bool Target::SweepTouches(const engine::Collider& own, const glm::vec3& from, const glm::vec3& to, glm::vec3& closest,
                          glm::vec3& at) {
  int steps = std::max(1, int(std::ceil(glm::distance(from, to) / kTouchDistance)));
  for (int i = 1; i <= steps; ++i) {
    at = glm::mix(from, to, float(i) / float(steps));
    closest = own.ClosestPoint(at);
    if (glm::distance(closest, at) <= kTouchDistance) return true;
  }
  return false;
}

void Target::DropCore() {
  if (!core) return;
  engine::GameObject::Destroy(core.get());
  DynamicData::Instance().isGuideLine = false;
}

void Target::MoveUnitToKills() {
  TargetManager* level = TargetManager::Instance();
  engine::GameObject* kills = level ? level->CurrentKills() : nullptr;
  engine::GameObject* unit = gameObject()->parent();
  if (kills && unit) unit->SetParent(kills, true);
}

// The knife stays in the target, and the target falls away with it.
void Target::Stick(Knife* flying) {
  DropCore();
  if (lightTarget) lightTarget->SetActive(false);
  DynamicData::Instance().skillRate += kSkillCharge;
  if (engine::GameObject* blade = flying->knife.get()) {
    if (auto* bladeCollider = blade->GetComponent<engine::Collider>()) engine::GameObject::Destroy(bladeCollider);
    if (auto* bladeBody = blade->GetComponent<engine::Rigidbody>()) engine::GameObject::Destroy(bladeBody);
  }
  // Back to where the point met the target along its way, so the knife sits in it.
  flying->transform()->SetPosition(flying->transform()->position() + contactShift_);
  flying->SetParentKnife();
  KillAnim();
  ScaleTarget();
  if (auto* body = GetComponent<engine::Rigidbody>()) {
    body->useGravity = true;
    body->isKinematic = false;
  }
  // It falls away through everything, so the next knife is never knocked off its line by it.
  if (engine::Collider* own = OwnCollider()) own->isTrigger = true;
  engine::Ref<BatchItem> batch = TargetManager::Instance()->GetBatchItem();
  MoveUnitToKills();
  flying->gameObject()->SetParent(gameObject(), true);
  if (TutorialMode::BattleOn() && lightTarget && batch)
    if (Target* next = batch->GetTarget(); next && next->lightTarget) next->lightTarget->SetActive(true);
  if (targetMove) targetMove->Move(1);
}

// The knife flies on through the broken target.
void Target::Smash(Knife* flying) {
  DropCore();
  flying->DesTarget();
  if (target) target->SetActive(false);
  if (TargetManager* level = TargetManager::Instance(); boom && level->CurrentKills()) {
    boom->SetActive(true);
    boom->SetParent(level->CurrentKills(), true);
  }
  if (engine::Collider* own = OwnCollider()) own->SetEnabled(false);
  MoveUnitToKills();
  ShowPraise();
  DynamicData::Instance().skillRate += kSkillCharge;
}

void Target::HitTail(const glm::vec3& feedbackPos, bool clearGuideLine) {
  DynamicData& run = DynamicData::Instance();
  run.hitFire += 1;
  if (clearGuideLine) run.isGuideLine = false;
  if (run.hitFire > kSmashStreak) {
    SoundManager::PlaySound(SmashTarget);
    ShowPraise();
  } else {
    SoundManager::PlaySound(Hit1);
  }
  if (SoundManager* sounds = SoundManager::Instance(); sounds && sounds->isEffectOn())
    if (engine::AudioSource* source = sounds->Play(Hit2)) source->pitch = HitScore::Hit2Pitch(run.hitFire);
  HitScore::AddTo(run.hitCount, HitScore::Increment(run.hitFire, double(AppData::Instance().averageProfit)));
  if (BattleView* view = BattleView::Instance()) view->ShowAdScore(run.hitFire, feedbackPos);
}

void Target::OnCollisionEnter(const engine::Collision& collision) {
  if (isBeAttack || !collision.gameObject || collision.gameObject->tag != "Target") return;
  ran = -ran;
  rotateDir = -rotateDir;
}

void Target::OnTriggerEnter(engine::Collider* other) {
  if (!other || other->gameObject()->tag != "Skill") return;
  if (isBeAttack || isTrigger) return;
  SkillKill(other);
}

// A skill knife breaks the target on its way; no new knife is put on the stand for it.
void Target::SkillKill(engine::Collider* skill) {
  DropCore();
  if (target) target->SetActive(false);
  if (boom) boom->SetActive(true);
  if (engine::Collider* own = OwnCollider()) own->SetEnabled(false);
  MoveUnitToKills();
  ShowPraise();
  HitTail(skill->transform()->position(), false);
  TargetManager* level = TargetManager::Instance();
  if (level && level->GetBatchCount() == 0) {
    BattleFlow::Instance().StageCleared();
    level->NextBatch();
  }
  Finish();
}

void Target::Finish() {
  isTrigger = true;
  StartCoroutine(IDestroyLater());
}

engine::Routine Target::IDestroyLater() {
  co_await engine::WaitForSeconds{kLifeAfterHit};
  engine::GameObject::Destroy(gameObject());
}

void Target::ScaleTarget() {
  engine::Sequence pop = engine::Sequence::Create();
  pop.Append(engine::Tween::Scale(transform(), kPopScale, kPopSeconds));
  pop.Append(engine::Tween::Scale(transform(), 1.0f, kPopSeconds));
  pop.SetTarget(gameObject());
}

void Target::KillAnim() { engine::Tween::Kill(gameObject()); }

engine::Collider* Target::OwnCollider() const { return GetComponent<engine::Collider>(); }
