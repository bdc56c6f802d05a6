/*
 * Animates the visual knife and opens its fan of skill knives. Knife drives it through the flags:
 * the spin lasts while isRotate is up and isHit is down. Skill builds the fan at once in a normal
 * battle and through ISkill in the tutorial; either way the fan hangs under skillPoint, which then
 * moves to the stage's leftovers so that it outlives the knife. A slow tutorial fan holds the
 * game's time until ISkill or OnDisable releases it.
 */
#include "game/battle/KnifeObj.h"

#include <cmath>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TimeScale.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/battle/BattleView.h"
#include "game/battle/KnifeSkillMove.h"
#include "game/battle/SkillFan.h"
#include "game/battle/TargetManager.h"
#include "game/core/AppData.h"
#include "game/core/DynamicData.h"
#include "game/tutorial/TutorialMode.h"

namespace {

constexpr float kPopFrom = 0.5f;
constexpr float kPopOver = 2.3f;
constexpr float kPopTo = 2.0f;
constexpr float kPopSeconds = 0.1f;
constexpr int kSkillPraise = 3;
constexpr float kTutorialFanSpeed = 360.0f;  // degrees per real second as the fan opens
constexpr const char* kTutorialFanHolder = "tutorial fan";

}  // namespace

void KnifeObj::Start() { Scale(); }

void KnifeObj::Scale() {
  transform()->localScale = glm::vec3(kPopFrom);
  // Clears any spin left by a jump, so the knife points along its root again.
  transform()->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  engine::Sequence pop = engine::Sequence::Create();
  pop.Append(engine::Tween::Scale(transform(), kPopOver, kPopSeconds));
  pop.Append(engine::Tween::Scale(transform(), kPopTo, kPopSeconds));
  pop.SetTarget(gameObject());
}

void KnifeObj::RotateKnife() {
  // A second spin running beside the first would double the turning speed.
  StopCoroutine(rota);
  rota = StartCoroutine(IRotate());
}

engine::Routine KnifeObj::IRotate() {
  co_await engine::NextFrame{};
  while (isRotate && !isHit) {
    DynamicData& run = DynamicData::Instance();
    float degrees = rota_Speed * run.timeScale * engine::Time::deltaTime * run.speedKnifeRota;
    // Multiplying on the right turns the knife about its own z axis. At time scale 1, a 0.02 s
    // frame and a spin factor of 1, the step is 7 degrees.
    transform()->localRotation = transform()->localRotation * engine::Transform::Euler({0.0f, 0.0f, degrees});
    co_await engine::NextFrame{};
  }
  rota = {};
}

void KnifeObj::Skill(int id) {
  if (BattleView* view = BattleView::Instance()) view->ShowPraise(kSkillPraise);
  if (TutorialMode::BattleOn()) {
    StopCoroutine(skillCor);
    skillCor = StartCoroutine(ISkill());
    return;
  }
  bool relive = DynamicData::Instance().isRelive;
  if (relive) engine::Log::Error("复活技能");
  MakeFan(SkillFan::Count(relive, AppData::Instance().curMaxKnifeLevel), id);
  LeaveSkillPoint();
}

void KnifeObj::MakeFan(int count, int id) {
  for (int i = 0; i < count; ++i) {
    engine::GameObject* knife = MakeSkillKnife(id);
    // The first knife keeps the straight direction given by MakeSkillKnife; the others are turned
    // away from it.
    if (knife && i > 0) knife->transform()->localRotation = engine::Transform::Euler({0.0f, 0.0f, SkillFan::Angle(i)});
  }
}

engine::GameObject* KnifeObj::MakeSkillKnife(int id) {
  if (!knifeSkill || !skillPoint) {
    engine::Log::Error("KnifeObj: no skill knife template or fan point");
    return nullptr;
  }
  engine::GameObject* made = engine::Prefab::Instantiate(*knifeSkill, skillPoint->gameObject());
  if (!made) return nullptr;
  // Shows the copy even if its template is kept inactive.
  made->SetActive(true);
  made->transform()->localPosition = glm::vec3(0.0f);
  made->transform()->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  // The whole fan shares the id of the knife that fired it; the tutorial's fan passes 0.
  if (auto* move = made->GetComponent<KnifeSkillMove>()) move->id = id;
  return made;
}

// The fan stays behind in the stage's leftovers when its knife goes.
void KnifeObj::LeaveSkillPoint() {
  TargetManager* level = TargetManager::Instance();
  engine::GameObject* kills = level ? level->CurrentKills() : nullptr;
  if (kills && skillPoint) skillPoint->gameObject()->SetParent(kills, true);
}

// The tutorial's first fan opens slowly while the game's time stands still.
engine::Routine KnifeObj::ISkill() {
  co_await engine::NextFrame{};
  DynamicData& run = DynamicData::Instance();
  bool slow = run.isFireSkill;
  if (slow) engine::TimeScale::Request(kTutorialFanHolder, 0.0f);
  for (int i = 0; i < SkillFan::kReliveCount; ++i) {
    engine::GameObject* knife = MakeSkillKnife(0);
    if (!knife || i == 0) continue;
    float angle = SkillFan::Angle(i);
    // Time stands still here, so the turn is set to ignore the time scale. Its length follows the
    // angle, giving all blades the same speed: 90 degrees take 0.25 s.
    if (slow)
      engine::Tween::LocalRotate(knife->transform(), {0.0f, 0.0f, angle}, std::fabs(angle) / kTutorialFanSpeed)
          .SetUpdate(true);
    else
      knife->transform()->localRotation = engine::Transform::Euler({0.0f, 0.0f, angle});
  }
  // Done before the wait, so the fan is already out if the knife goes in the meantime.
  LeaveSkillPoint();
  // Waits in real time, since a wait in game time would not end while the scale is zero.
  co_await engine::WaitForSecondsRealtime{kFanHoldSeconds};
  engine::TimeScale::Release(kTutorialFanHolder);
  // Lowers the flag so that a later fan opens at once, unless it is raised again.
  run.isFireSkill = false;
}

// A knife that goes while its fan holds the game's time gives the time back.
void KnifeObj::OnDisable() { engine::TimeScale::Release(kTutorialFanHolder); }
