// The witch of the fifth theme: a green-faced witch in a purple robe and a pointed hat, riding her broom from
// side to side above the stage, a sickle spinning at her side.
#include "content/builders/battle/MeshKit.h"
#include "content/builders/bosses/BossKit.h"
#include "engine/assets/Resources.h"
#include "engine/render/Primitives.h"
#include "engine/ui/UiStyle.h"
#include "game/bosses/SickleRota.h"
#include "game/bosses/Witch.h"

namespace {

using engine::GameObject;
using engine::HexColor;
using engine::Mesh;
using engine::Primitives;

constexpr glm::vec4 kRobe = HexColor(0x6a2fb0);
constexpr glm::vec4 kRobeDark = HexColor(0x3e1a6e);
constexpr glm::vec4 kSkin = HexColor(0x9be07a);
constexpr glm::vec4 kHat = HexColor(0x2a1a40);
constexpr glm::vec4 kBand = HexColor(0xffa51f);
constexpr glm::vec4 kBroom = HexColor(0x9a5a2a);
constexpr glm::vec4 kStraw = HexColor(0xffd24a);
constexpr glm::vec4 kBlade = HexColor(0xdfe8f0);
// Given to BossKit::Root together with the radius below; the sizes in the meshes are written
// without it.
constexpr float kScale = 1.2f;
constexpr float kRadius = 0.5f;

// The witch and her broom form one mesh with her face towards negative z. The origin lies near the
// middle of her robe, with the broom half a unit below it.
Mesh WitchMesh() {
  Mesh witch;
  MeshKit::Add(witch, Primitives::Cone(0.42f, 0.8f, 10), kRobe, {0.0f, -0.15f, 0.0f});
  MeshKit::Add(witch, Primitives::Sphere(0.24f, 10, 6), kSkin, {0.0f, 0.36f, 0.0f});
  // A cone points up along y; turning it -80 degrees about x lays it forward, its tip towards
  // negative z and slightly raised.
  MeshKit::Add(witch, Primitives::Cone(0.06f, 0.16f, 5), kSkin, {0.0f, 0.34f, -0.26f}, {-80.0f, 0.0f, 0.0f});
  MeshKit::Add(witch, BossKit::Eye(0.07f, HexColor(0xffffff), HexColor(0xb0102a)), glm::vec4(1.0f),
               {-0.09f, 0.42f, -0.2f});
  MeshKit::Add(witch, BossKit::Eye(0.07f, HexColor(0xffffff), HexColor(0xb0102a)), glm::vec4(1.0f),
               {0.09f, 0.42f, -0.2f});
  MeshKit::Add(witch, Primitives::Cylinder(0.42f, 0.03f, 14), kHat, {0.0f, 0.55f, 0.0f});
  // Tilted on two axes so the hat looks crooked; the brim and the band stay level.
  MeshKit::Add(witch, Primitives::Cone(0.22f, 0.6f, 10), kHat, {0.0f, 0.86f, 0.05f}, {12.0f, 0.0f, 8.0f});
  MeshKit::Add(witch, Primitives::Torus(0.2f, 0.03f, 12, 4), kBand, {0.0f, 0.6f, 0.0f});
  // The sleeves mirror each other. At -50 degrees the left one has its upper end near the
  // shoulder, at about x = -0.15, and its lower end out at about -0.45.
  MeshKit::Add(witch, Primitives::Cylinder(0.06f, 0.4f, 6), kRobeDark, {-0.3f, 0.05f, -0.05f}, {0.0f, 0.0f, -50.0f});
  MeshKit::Add(witch, Primitives::Cylinder(0.06f, 0.4f, 6), kRobeDark, {0.3f, 0.05f, -0.05f}, {0.0f, 0.0f, 50.0f});
  // The broom under her, along x.
  MeshKit::Add(witch, Primitives::Cylinder(0.035f, 1.5f, 6), kBroom, {0.1f, -0.5f, 0.0f}, {0.0f, 0.0f, 90.0f});
  // Turned so the tip points along positive x, into the stick. The straw reaches from about -0.98
  // to -0.53 and so overlaps the stick's end at -0.65.
  MeshKit::Add(witch, Primitives::Cone(0.18f, 0.45f, 8), kStraw, {-0.75f, -0.5f, 0.0f}, {0.0f, 0.0f, -90.0f});
  return witch;
}

// The origin lies where the blade meets the handle: the outline climbs from (0, 0) and the handle
// hangs below. Turning the node therefore swings the sickle about that joint.
Mesh SickleMesh() {
  Mesh sickle;
  MeshKit::Add(
      sickle,
      Primitives::Extrude(
          {{0.0f, 0.0f}, {0.15f, 0.25f}, {0.1f, 0.45f}, {-0.05f, 0.52f}, {0.02f, 0.42f}, {0.05f, 0.25f}}, 0.03f, 0.01f),
      kBlade, glm::vec3(0.0f));
  MeshKit::Add(sickle, Primitives::Cylinder(0.03f, 0.35f, 6), kBroom, {0.0f, -0.17f, 0.0f});
  return sickle;
}

// The witch, the sickle and the health bar are children of the body and follow it as one. The
// shards, the dust and the burst hang from the root, so they do not depend on the body being
// shown.
GameObject* BuildWitch(GameObject* holder) {
  auto* witch = BossKit::Root<Witch>(holder, kRadius, kScale, Witch::kStartPlace);
  witch->id = 5;
  GameObject* root = witch->gameObject();
  GameObject* body = BossKit::Node("bossBody", root);
  witch->taoguai = BossKit::Glow("Witch", body, WitchMesh(), {0.06f, 0.02f, 0.1f, 0.0f});
  // Kept out of the witch's mesh and given its own node, so SickleRota can turn it without turning
  // her.
  GameObject* sickle = BossKit::Draw("Sickle", body, SickleMesh(), {0.55f, 0.05f, -0.1f});
  sickle->AddComponent<SickleRota>();
  witch->bossBody = body;
  // The broom is at -0.5 in the same units, which leaves 0.45 between it and the bar.
  BossKit::HealthBar(witch, body, -0.95f);  // under the broom: she glides high
  witch->posui = BossKit::Shards("posui", root, kRobe, 0.45f);
  witch->effect = BossKit::Dust("effect", root, HexColor(0xd8c0ff))->GetComponent<engine::ParticleSystem>();
  BossKit::Burst(witch, root, kRobe, kSkin);
  BossKit::Box(witch, holder);
  BossKit::CoinLevel(witch, holder);
  // Done once the fields are set and the children are in place; new parts belong above this line.
  root->SetActive(true);
  return root;
}

// Ties the path to the builder during static initialisation; the 5 agrees with witch->id.
engine::TemplateRegistration boss5("Prefabs/Bosses/Boss5", BuildWitch);

}  // namespace
