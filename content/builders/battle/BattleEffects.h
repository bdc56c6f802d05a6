#pragma once
#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
class GameObject;
}

// The particle effects of the battle, each a small preset on its own object under parent: bursts that play
// whenever they are shown, and loops (trails, flames, weather).
class BattleEffects {
 public:
  // Chips of a smashed target flying out and falling, in its colours, and a short flash.
  static engine::ParticleSystem* Chips(const std::string& name, engine::GameObject* parent, const glm::vec4& light,
                                       const glm::vec4& dark);
  // A dull grey puff (a launch, a miss).
  static engine::ParticleSystem* Puff(const std::string& name, engine::GameObject* parent);
  // Bright sparks of a hit.
  static engine::ParticleSystem* Sparks(const std::string& name, engine::GameObject* parent, const glm::vec4& colour);
  // Confetti of a cleared stage, fired upwards.
  static engine::ParticleSystem* Confetti(const std::string& name, engine::GameObject* parent);
  // A steady streak behind a moving object.
  static engine::ParticleSystem* Trail(const std::string& name, engine::GameObject* parent, const glm::vec4& colour);
  // Flames licking up from the object.
  static engine::ParticleSystem* Flames(const std::string& name, engine::GameObject* parent);
  // Things drifting down over a wide area (snow, petals, ash), or up (embers, fireflies) with a negative fall.
  static engine::ParticleSystem* Weather(const std::string& name, engine::GameObject* parent, const glm::vec4& colour,
                                         float fall, float size);
  // One bright flash of lightning.
  static engine::ParticleSystem* Flash(const std::string& name, engine::GameObject* parent, const glm::vec4& colour);
  // Slow bubbles rising from a pool.
  static engine::ParticleSystem* Bubbles(const std::string& name, engine::GameObject* parent, const glm::vec4& colour);

 private:
  static engine::ParticleSystem* Make(const std::string& name, engine::GameObject* parent);
  static std::shared_ptr<engine::Mesh> ChipMesh();
};
