/*
 * Runs particle effects on the CPU. Update hands the frame's time to Simulate, which first walks
 * the emission cycle, giving birth to particles through EmitDue, Emit and EmitOne, then moves and
 * ages them and drops the dead. ColorOf, SizeOf and WorldPosition work out a particle's present
 * look from its birth values and age, so nothing faded is stored. Enabled systems sit in one
 * shared list, in the order they were enabled.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
// With a looping cycle of zero length, Simulate's loop would take steps of zero and never end.
constexpr float kShortestCycle = 1e-3f;

std::vector<ParticleSystem*>& Enabled() {
  static std::vector<ParticleSystem*> systems;
  return systems;
}

// Effects look the same every run but differ from one another.
uint32_t NextSeed() {
  static uint32_t seed = 12345;
  return seed += 7919;
}

}  // namespace

const std::vector<ParticleSystem*>& ParticleSystem::allSystems() { return Enabled(); }

ParticleSystem::ParticleSystem() : random_(NextSeed()) {}

void ParticleSystem::OnEnable() {
  Enabled().push_back(this);
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  std::erase(Enabled(), this);
  // Clearing emitting_ here matters: Play returns early while it is set, so the next OnEnable
  // would not start a fresh cycle.
  Stop(true);
}

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime); }

void ParticleSystem::Play() {
  if (emitting_) return;
  emitting_ = true;
  cycleTime_ = 0.0f;
  rateCarry_ = 0.0f;
}

void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  if (clear) Clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

bool ParticleSystem::isPlaying() const { return emitting_ || !particles_.empty(); }

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

float ParticleSystem::Draw(const Range& range) {
  float u = std::uniform_real_distribution<float>(0.0f, 1.0f)(random_);
  return range.min + (range.max - range.min) * u;
}

glm::vec3 ParticleSystem::RandomDirection() {
  float azimuth = Draw({0.0f, glm::two_pi<float>()});
  // Height and azimuth both drawn evenly spread directions evenly over the sphere; two evenly
  // drawn angles would crowd the poles.
  float z = Draw({-1.0f, 1.0f});
  float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {ring * std::cos(azimuth), ring * std::sin(azimuth), z};
}

glm::vec3 ParticleSystem::SpawnPoint(glm::vec3& direction) {
  if (shape == Shape::Cone) {
    // One azimuth serves both direction and birth point, so particles lean away from the axis on
    // the side where they start.
    float azimuth = Draw({0.0f, glm::two_pi<float>()});
    float tilt = glm::radians(Draw({0.0f, shapeAngle}));
    direction = {std::sin(tilt) * std::cos(azimuth), std::cos(tilt), std::sin(tilt) * std::sin(azimuth)};
    // The square root spreads points evenly over the disc: a draw of 0.25 gives half the radius,
    // which encloses a quarter of the area. The cube root below does the same for a ball.
    float r = shapeRadius * std::sqrt(Draw({0.0f, 1.0f}));
    return {r * std::cos(azimuth), 0.0f, r * std::sin(azimuth)};
  }
  direction = RandomDirection();
  if (shape == Shape::Point) return glm::vec3(0.0f);
  return direction * shapeRadius * std::cbrt(Draw({0.0f, 1.0f}));
}

void ParticleSystem::EmitOne() {
  // Particles over the limit are dropped, not postponed.
  if (int(particles_.size()) >= maxParticles) return;
  Particle p;
  glm::vec3 direction;
  glm::vec3 point = SpawnPoint(direction);
  float speed = Draw(startSpeed);
  if (worldSpace) {
    p.position = transform()->TransformPoint(point);
    p.velocity = transform()->TransformDirection(direction) * speed;
  } else {
    p.position = point;
    p.velocity = direction * speed;
  }
  float u = Draw({0.0f, 1.0f});
  p.startColor = glm::mix(startColorMin, startColorMax, u);
  p.startSize = Draw(startSize);
  // Keeps the division by lifetime in ColorOf and SizeOf away from zero.
  p.lifetime = std::max(Draw(startLifetime), 1e-3f);
  p.axis = RandomDirection();
  p.spin = Draw(startSpin);
  particles_.push_back(p);
}

void ParticleSystem::EmitDue(float from, float to) {
  for (const Burst& b : bursts)
    if (b.time >= from && b.time < to) Emit(b.count);
  // Fractions carry over between steps: at 10 per second and 0.016 s steps, the seventh step
  // reaches 1.12, emits one and keeps 0.12.
  rateCarry_ += rateOverTime * (to - from);
  int due = int(rateCarry_);
  rateCarry_ -= float(due);
  Emit(due);
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0.0f) return;
  float cycle = std::max(duration, kShortestCycle);
  float left = seconds;
  // A long step is split at cycle ends so that no burst is missed: 0.5 s of a looping 0.2 s cycle
  // runs as 0.2, 0.2 and 0.1, firing a burst at time 0 three times.
  while (emitting_ && left > 0.0f) {
    float step = std::min(left, cycle - cycleTime_);
    EmitDue(cycleTime_, cycleTime_ + step);
    cycleTime_ += step;
    left -= step;
    if (cycleTime_ < cycle) continue;
    if (loop)
      cycleTime_ = 0.0f;
    else
      emitting_ = false;
  }

  glm::vec3 gravity{0.0f, -kGravity * gravityModifier, 0.0f};
  // Local particles need gravity in the object's axes, or it would turn with the object.
  if (!worldSpace) gravity = transform()->InverseTransformDirection(gravity);
  // Drag 2 over 0.1 s keeps 0.8 of the speed; the floor stops a long step from reversing the
  // motion.
  float keep = std::max(0.0f, 1.0f - drag * seconds);
  for (Particle& p : particles_) {
    p.age += seconds;
    p.velocity = (p.velocity + gravity * seconds) * keep;
    p.position += p.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

glm::vec4 ParticleSystem::ColorOf(const Particle& p) const {
  return p.startColor * glm::mix(glm::vec4(1.0f), endColor, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

float ParticleSystem::SizeOf(const Particle& p) const {
  return p.startSize * glm::mix(1.0f, endSize, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& p) const {
  return worldSpace ? p.position : transform()->TransformPoint(p.position);
}

}  // namespace engine
