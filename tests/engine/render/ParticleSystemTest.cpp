/*
 * Steps a ParticleSystem through time and checks its state, particle count and particle values.
 * MakeBurst gives a stopped effect with known times, which a test adjusts before it calls Play or
 * Emit and then Simulate. The last test lets activation start the effect and engine frames advance
 * it. An effect that has stopped emitting still counts as playing while particles are alive.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class ParticleSystemTest : public EngineFixture {
 protected:
  // A one-second effect that bursts ten particles living one second, not yet playing.
  ParticleSystem* MakeBurst() {
    GameObject* object = GameObject::Create("Hit");
    auto* p = object->AddComponent<ParticleSystem>();
    // Adding the component to an active object can start it at once, because playing on awake is
    // the default. It is stopped and cleared before the settings change.
    p->Stop(true);
    p->playOnAwake = false;
    p->duration = 1.0f;
    // Lowest and highest are equal, so no random spread blurs the expected times.
    p->startLifetime = {1.0f, 1.0f};
    p->bursts = {{0.0f, 10}};
    return p;
  }
};

}  // namespace

TEST_F(ParticleSystemTest, BurstLivesItsLifetimeThenTheEffectEnds) {
  ParticleSystem* p = MakeBurst();
  EXPECT_FALSE(p->isPlaying());
  p->Play();
  p->Simulate(0.1f);
  EXPECT_EQ(p->particleCount(), 10);
  // The age is now 0.95 s, just short of both the lifetime and the duration.
  p->Simulate(0.85f);
  EXPECT_TRUE(p->isPlaying());
  EXPECT_EQ(p->particleCount(), 10);
  p->Simulate(0.1f);  // the cycle is over and every particle is 1.05 s old
  EXPECT_FALSE(p->isEmitting());
  EXPECT_EQ(p->particleCount(), 0);
  EXPECT_FALSE(p->isPlaying());
}

TEST_F(ParticleSystemTest, LoopingRateEmitsSteadilyAndRepeatsBursts) {
  ParticleSystem* p = MakeBurst();
  p->loop = true;
  p->rateOverTime = 30.0f;
  p->startLifetime = {10.0f, 10.0f};
  p->Play();
  for (int i = 0; i < 150; ++i) p->Simulate(1.0f / 60.0f);  // 2.5 s: three bursts and 75 by rate
  // The ten-second lifetime outlasts the run, so no particle dies: bursts at 0, 1 and 2 s give 30,
  // and 30 x 2.5 gives 75. The tolerance of one covers rounding in the summed steps.
  EXPECT_NEAR(p->particleCount(), 30 + 75, 1);
  EXPECT_TRUE(p->isEmitting());
}

TEST_F(ParticleSystemTest, StopKeepsTheParticlesOutUnlessCleared) {
  ParticleSystem* p = MakeBurst();
  p->maxParticles = 6;
  p->Play();
  p->Simulate(0.1f);
  EXPECT_EQ(p->particleCount(), 6);  // capped
  p->Stop();
  EXPECT_TRUE(p->isPlaying());
  p->Emit(3);  // a stopped effect still emits by hand, up to its cap
  EXPECT_EQ(p->particleCount(), 6);
  // Clearing makes room under the cap, so the three emitted next all appear, without another Play.
  p->Stop(true);
  EXPECT_FALSE(p->isPlaying());
  p->Emit(3);
  EXPECT_EQ(p->particleCount(), 3);
}

TEST_F(ParticleSystemTest, GravityPullsAndColourFadesOverTheLife) {
  ParticleSystem* p = MakeBurst();
  p->startSpeed = {0.0f, 0.0f};
  p->gravityModifier = 1.0f;
  p->startColorMin = p->startColorMax = {1.0f, 0.5f, 0.0f, 1.0f};
  p->endColor = {1.0f, 1.0f, 1.0f, 0.0f};
  p->startSize = {0.4f, 0.4f};
  p->endSize = 0.0f;
  p->Emit(1);
  p->Simulate(0.5f);
  const ParticleSystem::Particle& particle = p->particles().front();
  // Half a second of gravity from rest gives -4.905.
  EXPECT_NEAR(particle.velocity.y, -9.81f * 0.5f, 1e-4f);
  EXPECT_LT(particle.position.y, 0.0f);
  EXPECT_NEAR(p->ColorOf(particle).a, 0.5f, 1e-4f);
  // endColor acts as a factor that grows in over the life: green stays 0.5 x 1.0 = 0.5, where a
  // blend towards endColor would give 0.75 at half life. Alpha goes halfway from 1 to 0.
  EXPECT_NEAR(p->ColorOf(particle).g, 0.5f, 1e-4f);
  EXPECT_NEAR(p->SizeOf(particle), 0.2f, 1e-4f);
}

TEST_F(ParticleSystemTest, PlaysWhenShownAndRunsOnTheFrameWithoutAWindow) {
  GameObject* object = GameObject::Create("Puff");
  // Hidden before the component is added, so the settings are in place when showing the object
  // starts the effect.
  object->SetActive(false);
  auto* p = object->AddComponent<ParticleSystem>();
  p->startLifetime = {0.5f, 0.5f};
  p->duration = 0.5f;
  p->bursts = {{0.0f, 8}};
  object->SetActive(true);
  EXPECT_TRUE(p->isPlaying());
  Frames(6);
  EXPECT_EQ(p->particleCount(), 8);
  Frames(60);
  EXPECT_FALSE(p->isPlaying());
  object->SetActive(false);
  object->SetActive(true);  // shown again: plays again
  Frames(1);
  EXPECT_EQ(p->particleCount(), 8);
  // Hiding removes the live particles at once, without a frame in between.
  object->SetActive(false);
  EXPECT_EQ(p->particleCount(), 0);
}
