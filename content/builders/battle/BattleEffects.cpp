/*
 * Sets up particle effects in code. An effect starts with Make, which hangs a new object with a
 * ParticleSystem under the parent, then fills in emission, motion, size and colour. The system is
 * returned, so a caller can still adjust it, as the meteorite's tail does. Short effects emit in
 * bursts and lasting ones loop at a rate, with maxParticles chosen to suit. The chip mesh is the
 * one thing they share.
 */
#include "content/builders/battle/BattleEffects.h"

#include "engine/core/GameObject.h"
#include "engine/render/Primitives.h"

namespace {

using engine::ParticleSystem;

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kFaded{1.0f, 1.0f, 1.0f, 0.0f};

}  // namespace

ParticleSystem* BattleEffects::Make(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  return object->AddComponent<ParticleSystem>();
}

std::shared_ptr<engine::Mesh> BattleEffects::ChipMesh() {
  // Built at the first use and shared by Chips and Confetti. Its longest side is 1, so a
  // particle's size reads as the chip's length.
  static auto chip = std::make_shared<engine::Mesh>(engine::Primitives::Box({1.0f, 0.6f, 0.35f}));
  return chip;
}

ParticleSystem* BattleEffects::Chips(const std::string& name, engine::GameObject* parent, const glm::vec4& light,
                                     const glm::vec4& dark) {
  ParticleSystem* p = Make(name, parent);
  p->duration = 0.6f;
  p->shape = ParticleSystem::Shape::Sphere;
  p->shapeRadius = 0.15f;
  // The 18 chips fit under the limit of 20 below; a larger burst needs a larger limit.
  p->bursts = {{0.0f, 18}};
  p->startLifetime = {0.6f, 0.9f};
  p->startSpeed = {2.0f, 4.5f};
  p->startSize = {0.11f, 0.2f};
  p->startSpin = {200.0f, 600.0f};
  p->startColorMin = dark;
  p->startColorMax = light;
  p->gravityModifier = 0.9f;
  p->endColor = {1.0f, 1.0f, 1.0f, 0.6f};
  p->endSize = 0.6f;
  p->particleMesh = ChipMesh();
  p->maxParticles = 20;
  // Sparks is used as a base and then overridden: three big, almost still particles that swell to
  // 1.6 times their size and are gone within 0.18 seconds. Being a child, the flash goes wherever
  // the chips are placed.
  engine::ParticleSystem* flash = Sparks("Flash", p->gameObject(), {1.0f, 0.95f, 0.7f, 1.0f});
  flash->bursts = {{0.0f, 3}};
  flash->startSpeed = {0.0f, 0.3f};
  flash->startSize = {0.5f, 0.7f};
  flash->startLifetime = {0.12f, 0.18f};
  flash->endSize = 1.6f;
  Sparks("Sparks", p->gameObject(), {1.0f, 0.85f, 0.4f, 1.0f});
  return p;
}

ParticleSystem* BattleEffects::Puff(const std::string& name, engine::GameObject* parent) {
  ParticleSystem* p = Make(name, parent);
  p->duration = 0.5f;
  p->shape = ParticleSystem::Shape::Sphere;
  p->shapeRadius = 0.05f;
  p->bursts = {{0.0f, 8}};
  p->startLifetime = {0.35f, 0.55f};
  p->startSpeed = {0.4f, 1.0f};
  p->startSize = {0.18f, 0.3f};
  p->startColorMin = {0.72f, 0.72f, 0.74f, 0.7f};
  p->startColorMax = {0.9f, 0.9f, 0.9f, 0.8f};
  // Drag stops the smoke soon after it leaves, while it doubles in size and fades, so it seems to
  // hang and spread.
  p->drag = 2.0f;
  p->endSize = 2.0f;
  p->endColor = kFaded;
  p->maxParticles = 10;
  return p;
}

ParticleSystem* BattleEffects::Sparks(const std::string& name, engine::GameObject* parent, const glm::vec4& colour) {
  ParticleSystem* p = Make(name, parent);
  p->duration = 0.3f;
  p->shape = ParticleSystem::Shape::Point;
  p->bursts = {{0.0f, 10}};
  p->startLifetime = {0.15f, 0.3f};
  p->startSpeed = {2.5f, 5.0f};
  p->startSize = {0.06f, 0.12f};
  p->startColorMin = colour;
  p->startColorMax = kWhite;
  p->drag = 3.0f;
  p->endSize = 0.3f;
  p->additive = true;
  p->maxParticles = 12;
  return p;
}

ParticleSystem* BattleEffects::Confetti(const std::string& name, engine::GameObject* parent) {
  ParticleSystem* p = Make(name, parent);
  // Unlike the chips and sparks, this waits until it is played.
  p->playOnAwake = false;
  p->duration = 1.0f;
  p->shape = ParticleSystem::Shape::Cone;
  p->shapeAngle = 35.0f;
  p->shapeRadius = 0.3f;
  // The burst equals maxParticles, so one shot fills the system. Pieces live up to 1.8 seconds,
  // and a second shot before then finds less room.
  p->bursts = {{0.0f, 40}};
  p->startLifetime = {1.2f, 1.8f};
  p->startSpeed = {4.0f, 7.0f};
  p->startSize = {0.08f, 0.14f};
  p->startSpin = {180.0f, 540.0f};
  p->startColorMin = {1.0f, 0.3f, 0.35f, 1.0f};
  p->startColorMax = {0.3f, 0.85f, 1.0f, 1.0f};
  p->gravityModifier = 0.6f;
  p->drag = 0.8f;
  p->endColor = {1.0f, 1.0f, 1.0f, 0.3f};
  p->particleMesh = ChipMesh();
  p->maxParticles = 40;
  return p;
}

ParticleSystem* BattleEffects::Trail(const std::string& name, engine::GameObject* parent, const glm::vec4& colour) {
  ParticleSystem* p = Make(name, parent);
  p->loop = true;
  // At 40 a second and at most 0.3 seconds of life about 12 are alive, under the limit of 14.
  // Raise the limit along with either value, or the trail gets gaps.
  p->rateOverTime = 40.0f;
  p->shape = ParticleSystem::Shape::Point;
  p->startLifetime = {0.2f, 0.3f};
  p->startSpeed = {0.0f, 0.1f};
  p->startSize = {0.12f, 0.16f};
  p->startColorMin = colour;
  p->startColorMax = colour;
  p->endSize = 0.2f;
  p->endColor = kFaded;
  p->additive = true;
  p->maxParticles = 14;
  return p;
}

ParticleSystem* BattleEffects::Flames(const std::string& name, engine::GameObject* parent) {
  ParticleSystem* p = Make(name, parent);
  p->loop = true;
  p->rateOverTime = 45.0f;
  p->shape = ParticleSystem::Shape::Sphere;
  p->shapeRadius = 0.12f;
  p->startLifetime = {0.25f, 0.45f};
  p->startSpeed = {0.5f, 1.2f};
  p->startSize = {0.22f, 0.34f};
  p->startColorMin = {1.0f, 0.3f, 0.02f, 1.0f};
  p->startColorMax = {1.0f, 0.72f, 0.1f, 1.0f};
  // Negative gravity makes the flames rise while they shrink and fade.
  p->gravityModifier = -0.25f;
  p->endSize = 0.25f;
  p->endColor = {0.85f, 0.15f, 0.05f, 0.0f};
  p->maxParticles = 24;
  return p;
}

ParticleSystem* BattleEffects::Weather(const std::string& name, engine::GameObject* parent, const glm::vec4& colour,
                                       float fall, float size) {
  ParticleSystem* p = Make(name, parent);
  p->loop = true;
  // With lives of 3 to 4.5 seconds about 52 particles are alive on average, near the limit of 60.
  p->rateOverTime = 14.0f;
  p->shape = ParticleSystem::Shape::Sphere;
  p->shapeRadius = 7.0f;
  p->startLifetime = {3.0f, 4.5f};
  p->startSpeed = {0.05f, 0.3f};
  p->startSize = {size * 0.7f, size};
  p->startColorMin = colour;
  p->startColorMax = kWhite;
  // The caller picks the direction: positive sinks, negative rises. The drag below keeps either
  // one slow.
  p->gravityModifier = fall;
  p->drag = 1.5f;
  p->endColor = {1.0f, 1.0f, 1.0f, 0.0f};
  p->maxParticles = 60;
  return p;
}

ParticleSystem* BattleEffects::Flash(const std::string& name, engine::GameObject* parent, const glm::vec4& colour) {
  ParticleSystem* p = Make(name, parent);
  p->playOnAwake = false;
  p->duration = 0.4f;
  p->shape = ParticleSystem::Shape::Sphere;
  p->shapeRadius = 1.5f;
  // The second burst comes while part of the first may still be alive, which gives a double
  // flicker. Together they make 10, exactly the limit.
  p->bursts = {{0.0f, 6}, {0.12f, 4}};
  p->startLifetime = {0.12f, 0.25f};
  p->startSpeed = {0.0f, 0.5f};
  p->startSize = {2.5f, 4.5f};
  p->startColorMin = colour;
  p->startColorMax = kWhite;
  p->endColor = kFaded;
  p->additive = true;
  p->maxParticles = 10;
  return p;
}

ParticleSystem* BattleEffects::Bubbles(const std::string& name, engine::GameObject* parent, const glm::vec4& colour) {
  ParticleSystem* p = Make(name, parent);
  p->loop = true;
  // At most about 20 bubbles are alive, from 10 a second living up to 2 seconds, so the limit of
  // 24 isn't reached.
  p->rateOverTime = 10.0f;
  p->shape = ParticleSystem::Shape::Cone;
  p->shapeRadius = 1.2f;
  p->shapeAngle = 8.0f;
  p->startLifetime = {1.2f, 2.0f};
  p->startSpeed = {0.6f, 1.2f};
  p->startSize = {0.15f, 0.35f};
  p->startColorMin = colour;
  p->startColorMax = kWhite;
  p->endSize = 1.6f;
  p->endColor = kFaded;
  p->maxParticles = 24;
  return p;
}
