#include "game/battle/BatchItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "game/assets/PoolManager.h"
#include "game/battle/BaseTarget.h"
#include "game/battle/LevelShape.h"
#include "game/battle/Target.h"
#include "game/core/AppData.h"
#include "game/tutorial/TutorialMode.h"

namespace {

// A slot that fails this many draws in a row never fits: the batch plays with the targets placed so far,
// so a level build always ends.
constexpr int kMaxAttemptsPerSlot = 240;

engine::Collider* FirstCollider(engine::GameObject* unit) {
  return unit->GetComponentInChildren<engine::Collider>(true);
}

// The radius of the unit's round hit volume at scale 1, or 0 when it has none.
float UnitRadius(engine::GameObject* unit) {
  auto* sphere = dynamic_cast<engine::SphereCollider*>(FirstCollider(unit));
  if (!sphere) return 0.0f;
  return sphere->radius * sphere->transform()->localScale.x;
}

}  // namespace

void BatchItem::Init() {
  if (TutorialMode::BattleOn()) return;
  Restart(RandomTarget());
}

void BatchItem::Init(int dir) { Restart(RandomTarget(dir)); }

void BatchItem::Restart(engine::Routine routine) {
  // The old routine must stop first, or two routines would add to the same list and count.
  StopCoroutine(createCor);
  ClearTarget();
  // Set before the routine starts, so placing() is already true during the frames it waits before
  // its first unit.
  placing_ = true;
  createCor = StartCoroutine(std::move(routine));
}

void BatchItem::ClearTarget() {
  for (const auto& child : gameObject()->children()) engine::GameObject::Destroy(child.get());
  curBacthTargets.clear();
}

Target* BatchItem::GetTarget() const {
  if (gameObject()->childCount() == 0) return nullptr;
  return gameObject()->GetChild(0)->GetComponentInChildren<Target>();
}

// The first template decides which kind the pool is asked for; without one, tempId keeps its
// value.
void BatchItem::LearnKind() {
  if (targets.empty() || !targets[0]) return;
  if (auto* kind = targets[0]->GetComponentInChildren<BaseTarget>(true)) tempId = kind->id;
}

void BatchItem::SetUp(bool oneSided, int dir) {
  LearnKind();
  curBacthTargets.clear();
  int curLevel = AppData::Instance().curLevel;
  // The two-sided arc is computed from the present rotate, which is then overwritten below, so
  // each placement feeds the next.
  LevelShape::Arc arc = oneSided ? LevelShape::OneSided(curLevel, dir) : LevelShape::TwoSided(curLevel, rotate);
  disX = arc.disX;
  disOffsetX = arc.disOffsetX;
  disY = arc.disY;
  disOffsetY = arc.disOffsetY;
  rotate = arc.rotate;
  rotateOffset = arc.rotateOffset;
  count_ = LevelShape::TargetCount(curLevel, id == 1);
}

UnitPool* BatchItem::TakeUnit() {
  PoolManager* pools = PoolManager::Instance();
  if (!pools) return nullptr;
  int kind = tempId;
  // The pool holds units of several kinds, so the filter accepts only a BaseTarget whose id
  // matches.
  return pools->GetUnit(PoolManager::TargetPool, [kind](UnitPool* unit) {
    auto* target = dynamic_cast<BaseTarget*>(unit);
    return target && target->id == kind;
  });
}

// Draws u1, u2, u3 in this order and puts the unit there.
void BatchItem::PlaceUnit(engine::GameObject* unit) {
  float u1 = engine::Random::value();
  float u2 = engine::Random::value();
  float u3 = engine::Random::value();
  LevelShape::Arc arc{disX, disOffsetX, disY, disOffsetY, rotate, rotateOffset};
  unit->SetParent(gameObject(), false);
  unit->transform()->localPosition = LevelShape::ArcPoint(arc, u1, u2, u3);
}

void BatchItem::FaceOrigin(engine::GameObject* unit) const {
  float angle = LevelShape::FacingAngle(unit->transform()->localPosition);
  unit->transform()->localRotation = engine::Transform::Euler({0.0f, 0.0f, angle});
}

// Compares bounding boxes, not exact shapes. A unit without a collider counts as fitting.
bool BatchItem::Overlaps(engine::GameObject* unit) const {
  engine::Collider* mine = FirstCollider(unit);
  if (!mine) return false;
  engine::Bounds box = mine->bounds();
  for (const auto& other : curBacthTargets) {
    if (!other) continue;
    engine::Collider* theirs = FirstCollider(other.get());
    if (theirs && box.Intersects(theirs->bounds())) return true;
  }
  return false;
}

void BatchItem::Accept(engine::GameObject* unit, float scale) {
  int curLevel = AppData::Instance().curLevel;
  if (auto* target = unit->GetComponentInChildren<Target>(true))
    target->transform()->localRotation = engine::Transform::Euler({0.0f, 0.0f, LevelShape::Tilt(curLevel)});
  unit->transform()->localScale = glm::vec3(scale);
  curBacthTargets.emplace_back(unit);
}

// The early levels' layout: slot by slot, each target in its own slice of the swing and sized to fill it.
// No overlap test is needed, the slices do not meet.
bool BatchItem::PlaceFairly(engine::GameObject* unit) {
  const float radius = UnitRadius(unit);
  if (radius <= 0.0f) return false;
  engine::Random::value();  // u1: the draws keep their order and number
  float u2 = engine::Random::value();
  float u3 = engine::Random::value();
  LevelShape::FairPlace place = LevelShape::FairPoint(count_, int(curBacthTargets.size()), u2, u3);
  unit->SetParent(gameObject(), false);
  unit->transform()->localPosition = place.position;
  FaceOrigin(unit);
  Accept(unit, place.radius / radius);
  return true;
}

engine::Routine BatchItem::RandomTarget() { return Placement(false, 0); }

engine::Routine BatchItem::RandomTarget(int dir) { return Placement(true, dir); }

// One slot per pass: place a unit, test it against the accepted ones, and either accept it or give it back
// and draw the slot again a frame later. One-sided layouts place and test in two frames.
engine::Routine BatchItem::Placement(bool oneSided, int dir) {
  co_await engine::NextFrame{};
  SetUp(oneSided, dir);
  co_await engine::NextFrame{};
  int attempts = 0;
  const bool fair = !oneSided && LevelShape::IsFair(AppData::Instance().curLevel);
  while (int(curBacthTargets.size()) < count_) {
    UnitPool* taken = TakeUnit();
    if (!taken) break;
    engine::Ref<engine::GameObject> unit(taken->gameObject());
    if (fair && PlaceFairly(unit.get())) {
      co_await engine::NextFrame{};
      co_await engine::NextFrame{};
      continue;
    }
    PlaceUnit(unit.get());
    if (oneSided) co_await engine::NextFrame{};
    if (!unit) continue;
    FaceOrigin(unit.get());
    bool fits = !Overlaps(unit.get());
    if (!fits) PoolManager::Instance()->SetUnit(unit->GetComponent<UnitPool>());
    co_await engine::NextFrame{};
    if (!fits) {
      if (++attempts >= kMaxAttemptsPerSlot) break;
      co_await engine::NextFrame{};
      continue;
    }
    attempts = 0;
    if (!unit) continue;
    Accept(unit.get(), LevelShape::Scale(AppData::Instance().curLevel));
    co_await engine::NextFrame{};
  }
  if (int(curBacthTargets.size()) < count_)
    engine::Log::Error("BatchItem: only " + std::to_string(curBacthTargets.size()) + " of " + std::to_string(count_) +
                       " targets fit on " + gameObject()->name);
  placing_ = false;
}
