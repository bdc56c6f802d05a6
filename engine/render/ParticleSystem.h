#pragma once
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// Simple particle effects (hit bursts, puffs, sparks, flames): particles are born at the object, fly
// out, fall by gravity and fade over their life. The simulation runs in Update with or without a
// window, so game code can rely on isPlaying(); only drawing needs graphics. Particles are drawn as soft
// discs facing the camera, or as a small lit mesh each (chips, debris).
class ParticleSystem : public Component {
 public:
  struct Range {
    float min = 1.0f;
    float max = 1.0f;
  };
  struct Burst {
    float time = 0.0f;  // seconds into each cycle
    int count = 10;
  };
  // Where particles are born and which way they fly.
  enum class Shape {
    Point,   // from the centre, in any direction
    Sphere,  // inside a ball of shapeRadius, outwards
    Cone,    // from a disc of shapeRadius, within shapeAngle of the object's up (+y)
  };
  struct Particle {
    glm::vec3 position{0.0f};  // world, or the object's own when not simulating in world space
    glm::vec3 velocity{0.0f};
    glm::vec4 startColor{1.0f};
    float startSize = 1.0f;
    float age = 0.0f;
    float lifetime = 1.0f;
    glm::vec3 axis{0.0f, 1.0f, 0.0f};  // mesh particles tumble about this
    float spin = 0.0f;                 // degrees per second
  };

  // Main settings.
  float duration = 1.0f;  // one emission cycle, seconds
  bool loop = false;
  bool playOnAwake = true;  // plays whenever the object is shown
  Range startLifetime{1.0f, 1.0f};
  Range startSpeed{3.0f, 3.0f};
  Range startSize{0.2f, 0.2f};
  glm::vec4 startColorMin{1.0f};  // each particle's colour is drawn between these
  glm::vec4 startColorMax{1.0f};
  Range startSpin{0.0f, 0.0f};
  float gravityModifier = 0.0f;  // times 9.81 units/s² downwards
  float drag = 0.0f;             // share of speed lost per second
  int maxParticles = 200;
  bool worldSpace = true;        // particles stay where they were born when the object moves
  bool useUnscaledTime = false;  // keeps running while the game's time is frozen

  // Emission.
  float rateOverTime = 0.0f;  // particles per second while playing
  std::vector<Burst> bursts;

  // Shape.
  Shape shape = Shape::Cone;
  float shapeRadius = 0.1f;
  float shapeAngle = 25.0f;  // degrees

  // Over the life: colour and size are multiplied by a blend from 1 to these.
  glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
  float endSize = 1.0f;

  // Drawing.
  std::shared_ptr<Mesh> particleMesh;  // null: soft discs facing the camera
  bool additive = false;               // glows add light instead of covering what is behind

  void Play();
  // Stops emitting; the particles already out live their lives unless cleared.
  void Stop(bool clear = false);
  void Clear();
  // Emits count particles at once, playing or not.
  void Emit(int count);
  // Advances the effect by seconds (Update does this with the frame's time).
  void Simulate(float seconds);

  // True from Play until emission has stopped (Stop, or the end of a cycle without loop) and the last
  // particle has died.
  bool isPlaying() const;
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return int(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  // Colour and size of a particle now, after its fade.
  glm::vec4 ColorOf(const Particle& p) const;
  float SizeOf(const Particle& p) const;
  // A particle's position in the world.
  glm::vec3 WorldPosition(const Particle& p) const;

  static const std::vector<ParticleSystem*>& allSystems();

  ParticleSystem();
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  glm::vec3 RandomDirection();
  float Draw(const Range& range);
  void EmitOne();
  void EmitDue(float from, float to);
  glm::vec3 SpawnPoint(glm::vec3& direction);

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float cycleTime_ = 0.0f;
  float rateCarry_ = 0.0f;
  std::minstd_rand random_;
};

}  // namespace engine
