/*
 * Drives one knife from its wait on the stand, through its throw, to the end of its flight. While
 * it waits, the physics step re-seats and turns it; Throw, reached from the launch event or from
 * KnifeLaunch, frees the body, gives it a velocity and starts the flight clock. Floor, ground,
 * sticking or leaving the view ends the flight, and the isHit flag on knifeObj then makes later
 * callbacks return early. hitFire remembers a hit on the way and decides whether the ending can be
 * a miss. Battle state is shared through DynamicData, and the next knife is asked of
 * TargetManager.
 */
#include "game/battle/Knife.h"

#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/assets/SoundManager.h"
#include "game/battle/ArenaThemes.h"
#include "game/battle/BattleView.h"
#include "game/battle/KnifeObj.h"
#include "game/battle/KnifeShock.h"
#include "game/battle/KnifeSwing.h"
#include "game/battle/MainCameraManager.h"
#include "game/battle/TargetManager.h"
#include "game/core/DynamicData.h"
#include "game/core/EventManager.h"
#include "game/core/Utils.h"
#include "game/tutorial/TutorialMode.h"

namespace {

constexpr int kTouchLayerMask = 0x8000;
constexpr float kTouchRayLength = 10.0f;

using LaunchCall = EventManager::CallBack;

void Shake(int value) {
  if (MainCameraManager* rig = MainCameraManager::Instance()) rig->ShockCamera(value);
}

void Refresh() {
  if (BattleView* view = BattleView::Instance()) view->Refresh();
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

int ThemeId() {
  TargetManager* level = TargetManager::Instance();
  return level ? level->id : 0;
}

std::optional<SoundId> BossMissSound(int themeId) {
  const ArenaThemeRow* theme = ArenaThemes::Of(themeId);
  return theme ? std::optional<SoundId>(theme->bossMiss) : std::nullopt;
}

// The coin level's marker under the finger: where the camera's ray through the pointer meets the touch plane.
void UpdateTouchMarker() {
  BattleView* view = BattleView::Instance();
  engine::GameObject* marker = view ? view->TouchMarker() : nullptr;
  engine::Camera* camera = engine::Camera::main();
  if (!marker || !camera) return;
  engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
  engine::RaycastHit hit;
  // When the ray misses the touch plane, the marker keeps its last place and visibility.
  if (!engine::Physics::Raycast(ray.origin, ray.direction, kTouchRayLength, kTouchLayerMask, hit)) return;
  bool touching = engine::Input::touchCount() > 0 || BattleView::IsSweeping();
  marker->SetActive(touching);
  // Placed even while hidden, so it is already in position when a touch shows it.
  marker->transform()->localPosition = Utils::WorldToUGUIPosition(hit.point);
}

}  // namespace

engine::GameObject* Knife::_knifeObj() const { return knifeObj ? knifeObj->gameObject() : nullptr; }

bool Knife::isHit() const { return knifeObj && knifeObj->isHit; }

float Knife::angle() const {
  // Read back to a thousandth of a degree so quaternion noise never hides the swing's exact ends.
  float z = KnifeSwing::Normalize(transform()->localEulerAngles().z);
  // Normalized again because rounding can reach the full circle: 359.9996 becomes 360, which has
  // to read as 0.
  return KnifeSwing::Normalize(std::round(z * 1000.0f) / 1000.0f);
}

void Knife::Awake() {
  rigid = GetComponent<engine::Rigidbody>();
  // isLanding means ready to jump: UpKnife requires and clears it, the ends of a flight clear it,
  // and coming down from a jump sets it again.
  isLanding = true;
  if (EventManager* bus = EventManager::Instance()) {
    bus->AddEvent(EventKey::EventLaunchKnife, LaunchCall::Of(this, &Knife::LaunchKnife));
    bus->AddEvent(EventKey::EventUpKnife, LaunchCall::Of(this, &Knife::UpKnife));
    subscribed_ = true;
  }
}

void Knife::OnDestroy() {
  EventManager* bus = EventManager::Instance();
  if (!subscribed_ || !bus) return;
  // A callback left on the bus would point at a destroyed knife.
  bus->DelEvent(EventKey::EventLaunchKnife, LaunchCall::Of(this, &Knife::LaunchKnife));
  bus->DelEvent(EventKey::EventUpKnife, LaunchCall::Of(this, &Knife::UpKnife));
}

void Knife::FixedUpdate() {
  DynamicData& run = DynamicData::Instance();
  if (run.isAirportManager) return;
  // A flight ends, out of sight or past its bound, while the battle runs: one that ran past the bound while no
  // throw was due (the camera turning) ends as soon as the battle goes on.
  const bool overlong = CountFlight();
  if (run.isBegain && !run.isPause && (overlong || !IsInView(transform()->position()))) {
    if (overlong) LogOverlongFlight();
    LostFromSight();
    // LostFromSight has already handed this knife to Destroy, so nothing else may run in this
    // step.
    return;
  }
  if (isHit()) return;
  if (run.isCoinLevel) {
    UpdateTouchMarker();
  } else if (BattleView* view = BattleView::Instance(); view && view->TouchMarker()) {
    view->TouchMarker()->SetActive(false);
  }
  // A flying knife belongs to physics, a coin knife points where its stand aims it, and a guide
  // line holds the knife still until Throw clears isGuideLine.
  if (isLaunching || run.isCoinLevel || run.isGuideLine) return;
  Swing();
}

// The waiting knife turns about the stand's axis and nothing else: its body is a free one (it flies once
// thrown), so whatever pushed or tilted it, a bump or the rounding of many thousand turns, is taken back every
// step.
void Knife::Swing() {
  // Goes first, so that the angle read below and the turn that follows start from a pure z
  // rotation.
  HoldOnStand();
  DynamicData& run = DynamicData::Instance();
  TargetManager* level = TargetManager::Instance();
  bool bossRange = level && KnifeSwing::BossRange(level->curBatch, run.sumBatch, level->id);
  // The direction is kept in DynamicData rather than in the knife, so it outlives this knife.
  run.dir = KnifeSwing::NextDir(angle(), run.dir, bossRange);
  // With a physics step of 0.02 s, 250 degrees per second make 5 degrees a step.
  transform()->Rotate({0.0f, 0.0f, rota_Speed * engine::Time::fixedDeltaTime * float(run.dir)});
}

void Knife::HoldOnStand() {
  transform()->localPosition = glm::vec3(0.0f);
  // Rebuilds the rotation from its z angle alone: tilt about x or y is dropped while the swing
  // keeps its place.
  transform()->localRotation = engine::Transform::Euler({0.0f, 0.0f, angle()});
  if (!rigid) return;
  rigid->SetVelocity(glm::vec3(0.0f));
  rigid->SetAngularVelocity(glm::vec3(0.0f));
}

bool Knife::IsInView(const glm::vec3& worldPos) { return Utils::IsInView(worldPos); }

// Counts the physics steps of a flight that has not landed; true past the bound.
bool Knife::CountFlight() {
  if (!isLaunching || isHit()) return false;
  // The clock also runs while the battle is paused or a camera turns; FixedUpdate decides when an
  // overlong flight may end. At a launch_Speed of 20, the three seconds allowed cover 60 units.
  flightSeconds_ += engine::Time::fixedDeltaTime;
  return flightSeconds_ > kMaxFlightSeconds;
}

void Knife::LogOverlongFlight() const {
  const glm::vec3 at = transform()->position();
  engine::Log::Warning("a knife flew " + std::to_string(int(flightSeconds_)) + " s without landing (at " +
                       std::to_string(at.x) + ", " + std::to_string(at.y) + ", " + std::to_string(at.z) +
                       "); its flight ends there");
}

void Knife::LaunchKnife() {
  // The event can arrive while this knife is already flying, has landed or is inactive; a second
  // throw would restart its flight clock and store a wrong angle for the next knife.
  if (isHit() || isLaunching || !gameObject()->activeInHierarchy()) return;
  // A jump spins the visual knife against its root, so the throw follows the visual knife's axis
  // when there is one.
  Throw(-(knifeObj ? knifeObj->transform()->up() : transform()->up()), false);
}

void Knife::KnifeLaunch() {
  if (isHit() || isLaunching) return;
  Throw(-transform()->up(), true);
}

void Knife::Throw(const glm::vec3& direction, bool coinLevel) {
  DynamicData& run = DynamicData::Instance();
  // KnifeManager makes the next knife at this angle, so the swing resumes where the throw left it.
  // It has to be read before the flight can turn the body.
  run.curKnifeAngle = angle();
  run.isGuideLine = false;
  run.speedKnifeRota = 1.0f;
  SoundManager::PlaySound(KnifeGo);
  // The collider turns solid so that striking the ground raises OnCollisionEnter; a coin throw
  // leaves it as it is.
  if (engine::Collider* root = RootCollider(); root && !coinLevel) root->isTrigger = false;
  if (knifeObj) {
    // Ends the jump's spin: the loop in KnifeObj::IRotate runs only while this flag is up.
    knifeObj->isRotate = false;
    knifeObj->isLaunching = true;
  }
  if (rigid) {
    // From here physics moves the body, and with gravity off it keeps a straight line and a
    // constant speed.
    rigid->isKinematic = false;
    rigid->SetVelocity(glm::vec3(0.0f));
    rigid->SetVelocity(direction * launch_Speed);
    rigid->useGravity = false;
  }
  isLaunching = true;
  coinThrow_ = coinLevel;
  flightSeconds_ = 0.0f;
  SetShown(topTrail, false);
  SetShown(bottomTrail, true);
  if (gas) {
    gas->SetActive(true);
    // Under the stage's leftovers the gas stays where the throw began instead of flying along with
    // the knife.
    MoveIntoKills(gas.get());
  }
  // Leaves the stand at once, so that it no longer turns with the aim and KnifeManager::GetKnife
  // finds the knife waiting behind it.
  if (coinLevel) MoveIntoKills(gameObject());
  if (knifeShock) SetShown(knifeShock->lineObj, false);
  // Comes last because FireSkill may destroy this knife.
  if (run.skillRate >= 1.0f) FireSkill();
}

// The fan replaces the thrown knife once the tutorial is over; in the tutorial only its blade goes out of sight.
void Knife::FireSkill() {
  DynamicData::Instance().skillRate = 0.0f;
  isKnifeSkill = true;
  SoundManager::PlaySound(SkillFire);
  // Must run before the knife is destroyed: outside the tutorial, Skill builds the fan and moves
  // it out of the knife within this call.
  if (knifeObj) knifeObj->Skill(id);
  SetShown(fire, false);
  if (!TutorialMode::BattleOn()) {
    // Destroy takes effect later, so the knife is detached first and the stand reads empty at
    // once.
    gameObject()->SetParent(nullptr, true);
    engine::GameObject::Destroy(gameObject());
  } else if (knife) {
    // Only the meshes are switched off: the object has to live on, because the tutorial's fan is
    // opened by a routine running on its knifeObj.
    for (auto* mesh : knife->GetComponentsInChildren<engine::MeshRenderer>()) mesh->SetEnabled(false);
  }
}

// Callers first make sure that the flight hit nothing, fired no skill and was no coin throw.
// KnifeManager reads hitFire and curKnifeCount when it makes a knife, so the miss must be counted
// before the next one is asked for.
void Knife::CountMiss() {
  DynamicData& run = DynamicData::Instance();
  run.hitFire = 0;
  run.curKnifeCount -= 1;
  if (BattleView* view = BattleView::Instance()) view->ShowMissed();
  run.miss += 1;
}

void Knife::PlayMissSound() const {
  DynamicData& run = DynamicData::Instance();
  TargetManager* level = TargetManager::Instance();
  // In the last batch, with the boss fight on, the theme's own miss sound replaces the usual one;
  // a theme without a row stays silent.
  if (level && level->curBatch == run.sumBatch && run.isHitBossing) {
    if (auto sound = BossMissSound(ThemeId())) SoundManager::PlaySound(*sound);
    return;
  }
  SoundManager::PlaySound(NoTarget);
}

void Knife::LostFromSight() {
  if (isHit()) return;
  DynamicData& run = DynamicData::Instance();
  // A coin throw that hit nothing is still heard as a miss, but costs neither a knife nor the
  // streak.
  if (!hitFire && !isKnifeSkill) {
    if (!coinThrow_) CountMiss();
    PlayMissSound();
  }
  isLanding = false;
  if (knifeObj) {
    knifeObj->isRotate = false;
    knifeObj->isHit = true;
  }
  if (gas) MoveIntoKills(gas.get());
  // Taken off the stand before the next knife is requested, because CreatKnife refuses while
  // GetKnife still finds one there.
  MoveIntoKills(gameObject());
  TargetManager* level = TargetManager::Instance();
  // No new knife is requested once the battle has stopped running.
  if (level && run.isCoinLevel && run.isBegain) level->ChangeKnife();
  if (level && run.isBegain && level->GetBatchCount() != 0) level->ShowKnife();
  Refresh();
  engine::GameObject::Destroy(gameObject());
}

void Knife::NextKnifeAfterLanding() const {
  TargetManager* level = TargetManager::Instance();
  if (!level) return;
  if (TutorialMode::BattleOn() || DynamicData::Instance().isCoinLevel)
    level->ChangeKnife();
  else
    level->ShowKnife();
}

void Knife::OnTriggerEnter(engine::Collider* other) {
  if (!other || other->gameObject()->tag != "Floor" || isHit()) return;
  // The floor is met either by a thrown knife, whose flight ends, or by one coming down from a
  // jump, which goes back on the stand.
  if (isLaunching)
    OnFloor();
  else {
    isLanding = true;
    if (knifeObj) knifeObj->isRotate = false;
    // isFloor is set only by UpKnife, so a knife that never jumped is not reset here.
    if (DynamicData::Instance().isBegain && isFloor) {
      // Stops the fall: the loop in UpdateGravity has no end of its own and would go on moving the
      // knife off the stand.
      StopAllCoroutines();
      ResetPos();
    }
  }
  Refresh();
}

// A thrown knife that reaches the floor lies there; without a hit before, it was a miss.
void Knife::OnFloor() {
  isLanding = false;
  isLaunching = false;
  if (knifeObj) {
    knifeObj->isRotate = false;
    knifeObj->isHit = true;
  }
  // As in LostFromSight, the stand has to be free before NextKnifeAfterLanding.
  MoveIntoKills(gameObject());
  if (rigid) rigid->isKinematic = true;
  if (engine::Collider* root = RootCollider()) root->isTrigger = true;
  if (!hitFire) {
    if (!isKnifeSkill && !coinThrow_) CountMiss();
    // A knife that hit something has already shaken the camera in DesTarget, if it smashed its
    // target, so only a fruitless landing shakes it here.
    Shake(2);
  }
  SetShown(fire, false);
  NextKnifeAfterLanding();
  PlayMissSound();
}

void Knife::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject || collision.gameObject->tag != "Plane" || isHit()) return;
  OnPlane();
}

// A knife striking the ground: the blade drops on its own and the rest stops where it is.
void Knife::OnPlane() {
  // The roles swap: the root stops being solid, while the blade gets a solid collider and a free
  // body of its own so that it can fall.
  if (engine::Collider* root = RootCollider()) root->isTrigger = true;
  if (knife) {
    MoveIntoKills(knife.get());
    if (auto* bladeCollider = knife->GetComponent<engine::Collider>()) bladeCollider->isTrigger = false;
    if (auto* bladeBody = knife->GetComponent<engine::Rigidbody>()) bladeBody->isKinematic = false;
    if (knifeShock) knifeShock->PauseShock();
  }
  isLanding = false;
  if (knifeObj) {
    knifeObj->isRotate = false;
    // Raised before the next knife is requested; further contacts of this one are then ignored.
    knifeObj->isHit = true;
  }
  if (rigid) {
    rigid->isKinematic = true;
    rigid->SetVelocity(glm::vec3(0.0f));
    rigid->useGravity = true;
  }
  if (!hitFire) {
    if (!isKnifeSkill && !coinThrow_) CountMiss();
    Shake(2);
  }
  SetShown(fire, false);
  MoveIntoKills(gameObject());
  StartCoroutine(IDestroyLater());
  NextKnifeAfterLanding();
  PlayMissSound();
  Refresh();
}

engine::Routine Knife::IDestroyLater() {
  // The blade was moved to the leftovers in OnPlane, so it is not destroyed along with the rest.
  co_await engine::WaitForSeconds{kLeftoverSeconds};
  engine::GameObject::Destroy(gameObject());
}

// Leaves isHit down, so the flight goes on; hitFire keeps a later landing from counting as a miss.
void Knife::DesTarget() {
  hitFire = true;
  SetShown(chopping, true);
  Shake(1);
}

void Knife::FireHitBoss() {
  hitFire = true;
  // As a trigger the knife passes through the boss instead of being stopped by it.
  if (engine::Collider* root = RootCollider()) root->isTrigger = true;
}

void Knife::SetParentKnife() {
  hitFire = true;
  isLanding = false;
  if (knifeObj) {
    knifeObj->isRotate = false;
    knifeObj->isHit = true;
  }
  if (rigid) rigid->isKinematic = true;
  // With its collider off, the stuck knife can neither block nor touch the knives thrown after it.
  if (engine::Collider* root = RootCollider()) root->SetEnabled(false);
  SetShown(chopping, true);
  Shake(1);
}

void Knife::ResetPos() {
  transform()->localPosition = glm::vec3(0.0f);
  transform()->localRotation = engine::Transform::Euler({0.0f, 0.0f, kStandTilt});
  if (rigid) {
    rigid->useGravity = false;
    rigid->SetVelocity(glm::vec3(0.0f));
  }
  isLanding = true;
  isFloor = false;
  isLaunching = false;
  if (knifeObj) {
    knifeObj->isRotate = false;
    knifeObj->isHit = false;
    // Replays the pop and also resets the visual knife's rotation, undoing whatever spin the jump
    // left.
    knifeObj->Scale();
  }
}

void Knife::UpKnife() {
  DynamicData& run = DynamicData::Instance();
  if (!knifeObj || knifeObj->isHit || knifeObj->isRotate) return;
  // Jumping needs a running battle, a knife left to spend and a knife at rest, so there is no
  // second jump in mid-air.
  if (run.curKnifeCount <= 0 || !run.isBegain || !isLanding) return;
  SoundManager::PlaySound(KnifeUp);
  isLanding = false;
  knifeObj->isRotate = true;
  isFloor = true;
  knifeObj->RotateKnife();
  // Two of these routines at once would both move the knife and double its speed.
  StopCoroutine(gravityCor_);
  gravityCor_ = StartCoroutine(UpdateGravity(transform()->up() * jump_speed * run.timeScale));
}

engine::Routine Knife::UpdateGravity(glm::vec3 velocity) {
  bool first = true;
  while (true) {
    float dt = engine::Time::deltaTime;
    if (!first) {
      float scale = DynamicData::Instance().timeScale;
      // Gravity takes the square of the time scale because the starting speed already carries it
      // once; the arc keeps its height and only its duration changes. At scale 2, speed 20 against
      // 39.24 rises about 5.1 units, just as 10 against 9.81 does, in half the time.
      velocity += glm::vec3(0.0f, -1.0f, 0.0f) * kGravity * scale * scale * dt;
    }
    first = false;
    transform()->SetPosition(transform()->position() + velocity * dt);
    co_await engine::NextFrame{};
  }
}

// Keeps the object's place in the world while its parent changes. Without a current stage the
// object stays under its old parent.
void Knife::MoveIntoKills(engine::GameObject* object) const {
  TargetManager* level = TargetManager::Instance();
  engine::GameObject* kills = level ? level->CurrentKills() : nullptr;
  if (kills && object) object->SetParent(kills, true);
}

engine::Collider* Knife::RootCollider() const { return GetComponent<engine::Collider>(); }
