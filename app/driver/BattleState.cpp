// The battle as the driver reports it.
#include "app/driver/BattleState.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/driver/BossState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/battle/BatchItem.h"
#include "game/battle/Knife.h"
#include "game/battle/KnifeShock.h"
#include "game/battle/MainCameraManager.h"
#include "game/battle/Target.h"
#include "game/battle/TargetManager.h"
#include "game/core/DynamicData.h"

namespace {

using Json = ScriptDriver::Json;

// Upper limit of one sweep, since the command answers only after its frames have run; the error
// text in Sweep repeats the number.
constexpr float kMaxSweepSeconds = 60.0f;

// A function-local static, so a BattleStateMember in another file can add to it during static
// initialisation.
std::vector<std::pair<std::string, BattleState::Member>>& Members() {
  static std::vector<std::pair<std::string, BattleState::Member>> members;
  return members;
}

Json KnifeOnStand(const TargetManager& level) {
  Knife* knife = level.GetKnife();
  if (!knife) return nullptr;
  // Without its marker transforms a knife reports its own position for both ends, so tip and back
  // then coincide.
  glm::vec3 tip = knife->topKnife ? knife->topKnife->position() : knife->transform()->position();
  glm::vec3 back = knife->bottomKnife ? knife->bottomKnife->position() : knife->transform()->position();
  return {{"id", knife->id},
          {"angle", knife->angle()},
          {"flying", knife->isLaunching},
          {"tip", BattleState::World(tip)},
          {"screenTip", BattleState::Screen(tip)},
          {"screenBack", BattleState::Screen(back)}};
}

Json Aim(const TargetManager& level) {
  Knife* knife = level.GetKnife();
  if (!knife || !knife->knifeShock) return nullptr;
  std::string name = knife->knifeShock->AimName();
  // An empty name means nothing is aimed at and is reported as null, so a client has one case to
  // test.
  return name.empty() ? Json(nullptr) : Json(name);
}

// The place in `targets` of the target the aiming ray meets now, or null.
Json AimTarget(const TargetManager& level) {
  Knife* knife = level.GetKnife();
  BatchItem* batch = level.GetBatchItem();
  engine::GameObject* aimed = knife && knife->knifeShock ? knife->knifeShock->AimObject() : nullptr;
  if (!aimed || !batch) return nullptr;
  // The index counts just the units StandingTargets lists, so it can be used directly in
  // "targets". Both loops must keep the same skips: with children dying, A, one without a Target,
  // B, aiming at B gives 1.
  int index = 0;
  for (const auto& unit : batch->gameObject()->children()) {
    if (unit->isDestroying()) continue;
    Target* target = unit->GetComponentInChildren<Target>();
    if (!target) continue;
    if (target->gameObject() == aimed) return index;
    ++index;
  }
  // What is aimed at may be something other than a standing target; that also answers null.
  return nullptr;
}

// How far the drawn round of the target reaches from its centre on the screen, in pixels.
Json ScreenRadius(const Target& target) {
  engine::Camera* camera = engine::Camera::main();
  auto* round = target.gameObject()->GetComponent<engine::SphereCollider>();
  if (!camera || !round) return nullptr;
  // The collider's radius is in local units, so it is scaled by the world scale, of which x stands
  // for all axes. The rim point lies along the camera's right, so the radius is seen across the
  // view and not foreshortened by depth. A centre at pixel x 200 with its rim at 240, on the same
  // height, gives 40.
  const glm::vec3 centre = round->transform()->position();
  const float radius = round->radius * round->transform()->lossyScale().x;
  const glm::vec3 rim = centre + camera->transform()->right() * radius;
  return glm::length(glm::vec2(camera->WorldToScreenPoint(rim) - camera->WorldToScreenPoint(centre)));
}

Json StandingTargets(const TargetManager& level) {
  Json targets = Json::array();
  BatchItem* batch = level.GetBatchItem();
  // No batch gives an empty list, not null, so a client can loop over "targets" without a test.
  if (!batch) return targets;
  for (const auto& unit : batch->gameObject()->children()) {
    // A unit being destroyed is still among the children, but it is no longer a target to throw
    // at.
    if (unit->isDestroying()) continue;
    Target* target = unit->GetComponentInChildren<Target>();
    if (!target) continue;
    glm::vec3 at = target->transform()->position();
    targets.push_back({{"name", target->gameObject()->name},
                       {"world", BattleState::World(at)},
                       {"screen", BattleState::Screen(at)},
                       {"screenRadius", ScreenRadius(*target)},
                       {"motion", target->Motion()}});
  }
  return targets;
}

}  // namespace

void BattleState::AddMember(const std::string& name, Member member) { Members().emplace_back(name, std::move(member)); }

Json BattleState::World(const glm::vec3& point) { return Json::array({point.x, point.y, point.z}); }

Json BattleState::Screen(const glm::vec3& point) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return nullptr;
  glm::vec3 screen = camera->WorldToScreenPoint(point);
  // A z of 0 or less means the point is not in front of the camera, where x and y would mislead.
  return screen.z > 0.0f ? Json::array({screen.x, screen.y}) : Json(nullptr);
}

// Gathers the whole battle in one object. The level must exist; the camera rig may be missing, and
// then isRotaing is false and camera null.
Json BattleState::Battle() {
  TargetManager* level = TargetManager::Instance();
  if (!level) return nullptr;
  MainCameraManager* rig = MainCameraManager::Instance();
  Json battle = {{"theme", level->id},
                 {"curBatch", level->curBatch},
                 {"sumBatch", level->sumBatch},
                 {"isRotaing", rig && rig->isRotaing},
                 {"camera", rig ? BattleState::World(rig->transform()->position()) : Json(nullptr)},
                 {"placing", level->IsPlacing()},
                 {"knife", KnifeOnStand(*level)},
                 {"aim", Aim(*level)},
                 {"aimTarget", AimTarget(*level)},
                 {"targets", StandingTargets(*level)},
                 {"boss", BossState::Boss()},
                 {"pigs", BossState::Pigs()}};
  // Added members are called afresh for each answer and come after the built-in ones; one that
  // reuses a built-in name replaces that value.
  for (const auto& [name, member] : Members()) battle[name] = member();
  return battle;
}

namespace {

// The constructors of these constants register the members before main runs, so nothing has to
// call this file.
const DriverStateField kBattle("battle", [] { return BattleState::Battle(); });
// Repeats a number from "battle" at the top level, so a client can ask for it alone without the
// cost of building the target list.
const DriverStateField kCurBatch("curBatch", [] {
  TargetManager* level = TargetManager::Instance();
  return level ? Json(level->curBatch) : Json(nullptr);
});
const DriverStateField kSumBatch("sumBatch", [] {
  TargetManager* level = TargetManager::Instance();
  return level ? Json(level->sumBatch) : Json(nullptr);
});
// What an aiming bot reads each frame and no more: whether a knife waits on the stand, what its aim names,
// whether the coin level runs and the level has begun, and the score. Far cheaper than "battle" and
// "dynamic", which place every target on the screen and write the whole run state.
const DriverStateField kAiming("aiming", [] {
  const DynamicData& run = DynamicData::Instance();
  TargetManager* level = TargetManager::Instance();
  const Knife* knife = level ? level->GetKnife() : nullptr;
  // False covers three cases: no level, no knife on the stand, and a knife already in flight.
  return Json{{"ready", knife && !knife->isLaunching},
              {"aim", level ? Aim(*level) : Json(nullptr)},
              {"coinLevel", run.isCoinLevel},
              {"begun", run.isBegain},
              {"hitCount", run.hitCount}};
});

}  // namespace

namespace {

// {"cmd":"sweep","key":"left"|"right","seconds":S}: holds that arrow key for S seconds (the coin level's sweep).
Json Sweep(const Json& c) {
  // The contains test must come first: operator[] on a const object has undefined behaviour for a
  // missing key.
  if (!c.contains("key") || (c["key"] != "left" && c["key"] != "right"))
    throw ScriptDriver::DriverError("sweep takes \"key\": \"left\" or \"right\"");
  // Missing seconds, or a value that is not a number, fall back to half a second instead of an
  // error.
  float seconds = c.contains("seconds") && c["seconds"].is_number() ? c["seconds"].get<float>() : 0.5f;
  // Written as a negated range so that NaN, which fails every comparison, is refused as well.
  if (!(seconds >= 0.0f && seconds <= kMaxSweepSeconds)) throw ScriptDriver::DriverError("sweep seconds must be 0..60");
  engine::KeyCode key = c["key"] == "left" ? engine::KeyCode::LeftArrow : engine::KeyCode::RightArrow;
  engine::Input::QueueKeyDown(key);
  // The division is cut to whole frames, and max makes sure the key is held for at least one: 0.01
  // s is 0.6 of a frame, cut to 0 and raised to 1.
  ScriptDriver::RunFrames(std::max(1, int(seconds / ScriptDriver::kFrameSeconds)));
  engine::Input::QueueKeyUp(key);
  // One more frame lets the game take in the release before the answer goes out, so the next
  // command does not start with the key still down.
  ScriptDriver::RunFrames(1);
  return {{"ok", true}};
}

const DriverCommand kSweep("sweep", Sweep);

}  // namespace
