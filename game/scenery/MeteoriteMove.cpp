/*
 * Draws a new speed and slant at each OnStore, moves the meteorite every frame and returns it to
 * the pool from a routine.
 */
#include "game/scenery/MeteoriteMove.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

constexpr int kSpeedMin = 10, kSpeedMax = 14;
constexpr float kAngleMin = 0.3f, kAngleMax = 0.7f;

}  // namespace

void MeteoriteMove::OnStore() {
  UnitPool::OnStore();
  speed = float(engine::Random::Range(kSpeedMin, kSpeedMax + 1));
  angle = engine::Random::Range(kAngleMin, kAngleMax);
  StartCoroutine(IPark());
}

void MeteoriteMove::Update() {
  // angle is a slope, not degrees: with speed 10 and angle 0.5 it moves 10 units along -x and 5
  // down each second.
  transform()->Translate(glm::vec3(-1.0f, -angle, 0.0f) * speed * engine::Time::deltaTime);
}

engine::Routine MeteoriteMove::IPark() {
  co_await engine::WaitForSeconds{kFlightSeconds};
  if (PoolManager* pools = PoolManager::Instance()) pools->SetUnit(this);
}
