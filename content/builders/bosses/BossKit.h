#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

class BaseBoss;

// What every boss template has besides its body: the hit volume and rigid body on the boss object, the
// hearts above the bar, the treasure box, the burst pieces, and the coin level with its two spawners and its
// pig. Boss space: x right and y up as the player sees the stage; the camera looks from -z, so faces point
// to -z. Sizes are in the boss's own units (its template scale applies on top).
class BossKit {
 public:
  static constexpr int kAimLayer = 13;    // the aiming ray sees the boss and the pigs
  static constexpr int kTouchLayer = 15;  // the coin level's touch marker ray
  static constexpr float kFront = -1.0f;  // the side the camera sees, along z

  // The shared material of vertex-painted meshes.
  static std::shared_ptr<engine::Material> Painted();
  // A drawn object: the mesh with the painted material, or with its own glowing one.
  static engine::GameObject* Draw(const std::string& name, engine::GameObject* parent, engine::Mesh mesh,
                                  const glm::vec3& at = glm::vec3(0.0f));
  static engine::GameObject* Glow(const std::string& name, engine::GameObject* parent, engine::Mesh mesh,
                                  const glm::vec4& emission, const glm::vec3& at = glm::vec3(0.0f));
  static engine::GameObject* Node(const std::string& name, engine::GameObject* parent,
                                  const glm::vec3& at = glm::vec3(0.0f));

  // The boss object under the holder: inactive, with the boss component, its hit volume of that radius (none
  // for 0: the variant's moving part carries it) and its knifePoint, where knives stick.
  template <class Boss>
  static Boss* Root(engine::GameObject* holder, float radius, float scale, const glm::vec3& at);
  // A trigger sphere on the aim layer with a kinematic body, so contacts with the ground are reported.
  static engine::SphereCollider* HitVolume(engine::GameObject* object, float radius);
  // Hearts over the bar, at height y above the boss's origin, under the boss's body (so they go with it);
  // returns the group.
  static engine::GameObject* HealthBar(BaseBoss* boss, engine::GameObject* parent, float y);
  // Hidden, beside the boss in its holder: the chest that opens (child 1 opens, its child 0 glows and goes)
  // and the coin level.
  static void Box(BaseBoss* boss, engine::GameObject* holder);
  static void CoinLevel(BaseBoss* boss, engine::GameObject* holder);
  // Hidden on the boss: the burst and its pieces in these colours.
  static void Burst(BaseBoss* boss, engine::GameObject* root, const glm::vec4& light, const glm::vec4& dark);
  // Broken shell pieces, hidden until the boss dies.
  static engine::GameObject* Shards(const std::string& name, engine::GameObject* parent, const glm::vec4& colour,
                                    float size);
  // A hidden landing-dust puff that plays when shown again.
  static engine::GameObject* Dust(const std::string& name, engine::GameObject* parent, const glm::vec4& colour);

  // Low-poly pieces.
  static engine::Mesh Heart(float size);
  static engine::Mesh Eye(float size, const glm::vec4& white, const glm::vec4& pupil);

 private:
  static void Base(BaseBoss* boss, engine::GameObject* root, float radius);
};

template <class Boss>
Boss* BossKit::Root(engine::GameObject* holder, float radius, float scale, const glm::vec3& at) {
  engine::GameObject* root = engine::GameObject::Create("Boss", holder);
  root->SetActive(false);
  root->transform()->localPosition = at;
  root->transform()->localScale = glm::vec3(scale);
  auto* boss = root->AddComponent<Boss>();
  Base(boss, root, radius);
  return boss;
}
