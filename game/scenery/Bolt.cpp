/*
 * Counts game time up to tempTime, then flashes, claps and draws the next wait in whole seconds.
 */
#include "game/scenery/Bolt.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/assets/SoundManager.h"

namespace {

constexpr int kIntervalMin = 5, kIntervalMax = 7;

}  // namespace

void Bolt::Update() {
  timer += engine::Time::deltaTime;
  // The first wait is the 5 seconds tempTime starts with; the random ones follow.
  if (timer <= tempTime) return;
  tempTime = float(engine::Random::Range(kIntervalMin, kIntervalMax + 1));
  timer = 0.0f;
  if (particle) particle->Play();
  SoundManager::PlaySound(SoundId::Bolt);
}
