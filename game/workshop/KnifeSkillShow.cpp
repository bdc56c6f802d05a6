#include "game/workshop/KnifeSkillShow.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TimeScale.h"
#include "engine/tween/Tween.h"
#include "game/core/AppData.h"

namespace {

constexpr float kFanStep = 12.0f;        // degrees between two neighbouring knives of the fan
constexpr float kOpenSpeedUnit = 24.0f;  // degrees per second of opening, per half the fan's knives

}  // namespace

float KnifeSkillShow::FanAngle(int i) {
  float half = float(i) * 0.5f;
  int k = int(half) + (half - std::floor(half) > 0.4f ? 1 : 0);
  int side = i % 2 == 0 ? 1 : -1;
  return float(side * k) * kFanStep;
}

void KnifeSkillShow::Update() {
  timer += engine::Time::deltaTime;
  if (timer > kPeriod && isShow) {
    timer = 0.0f;
    Skill();
  }
}

void KnifeSkillShow::OnDisable() { Unfreeze(); }

void KnifeSkillShow::Skill() {
  StopCoroutine(skill_);
  skill_ = StartCoroutine(ISkill());
}

void KnifeSkillShow::PauseSkillShow() {
  StopCoroutine(skill_);
  Unfreeze();
  // Knives still flying would show again, frozen, the next time the dialog opens.
  if (engine::Transform* point = skillPoint.get())
    for (const auto& knife : point->gameObject()->children()) engine::GameObject::Destroy(knife.get());
}

engine::Routine KnifeSkillShow::ISkill() {
  co_await engine::NextFrame{};
  engine::TimeScale::Request(kTimeScaleHolder, 0.0f);
  const AppData& data = AppData::Instance();
  int count = data.curMaxKnifeLevel;
  // Half the fan's knives, halves rounded to even: the outer knives always open in about half a second.
  float openRate = kOpenSpeedUnit * std::nearbyint(float(count) * 0.5f);
  int index = data.curKnife - 1;
  if (index < 0 || index >= int(knifes.size()) || !knifes[index] || !skillPoint)
    engine::Log::Error("KnifeSkillShow: no preview knife for level " + std::to_string(data.curKnife));
  else
    for (int i = 0; i < count; ++i) MakeKnife(knifes[index], i, openRate);
  co_await engine::WaitForSecondsRealtime{kFreeze};
  Unfreeze();
}

void KnifeSkillShow::MakeKnife(const engine::Resources::Template& knife, int i, float openRate) {
  engine::GameObject* object = knife(skillPoint->gameObject());
  if (!object) return;
  object->SetActive(true);
  engine::Transform* t = object->transform();
  t->localPosition = glm::vec3(0.0f);
  t->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  if (i == 0) return;
  float angle = FanAngle(i);
  engine::Tween::LocalRotate(t, glm::vec3(0.0f, 0.0f, angle), std::abs(angle) / openRate,
                             engine::RotateMode::FastBeyond360)
      .SetUpdate(true);
}

void KnifeSkillShow::Unfreeze() { engine::TimeScale::Release(kTimeScaleHolder); }
