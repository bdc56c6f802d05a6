// The swamp boss of the third theme: a big spiky frog that waits under the murky water of its pool and leaps
// out, splashing as it breaks the surface.
#include <cmath>

#include "content/builders/battle/BattleEffects.h"
#include "content/builders/battle/MeshKit.h"
#include "content/builders/bosses/BossKit.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Primitives.h"
#include "engine/ui/UiStyle.h"
#include "game/bosses/Khazra.h"
#include "game/scenery/DestroyParticle.h"

namespace {

using engine::GameObject;
using engine::HexColor;
using engine::Mesh;
using engine::Primitives;

constexpr glm::vec4 kSkin = HexColor(0x4fa83a);
constexpr glm::vec4 kBelly = HexColor(0xc8e07a);
constexpr glm::vec4 kSpike = HexColor(0x2f6b2a);
constexpr glm::vec4 kMouth = HexColor(0x5a1628);
constexpr glm::vec4 kWater = HexColor(0x3f6b4a);
constexpr glm::vec4 kFoam = HexColor(0xb8e0a0);
// The starting height comes from KhazraLeap, so the template and the leap agree on where the frog
// waits.
constexpr glm::vec3 kStart{0.0f, KhazraLeap::kHoldY, 0.0f};
constexpr float kRadius = 0.62f;
constexpr float kWaterY = -0.72f;
// Wider than the pool, 3.0 against a disc of 2.8 across. At kWaterY it fills the heights from
// -0.78 to -0.66.
constexpr glm::vec3 kWaterSize{3.0f, 0.12f, 3.0f};

Mesh FrogMesh() {
  Mesh frog;
  MeshKit::Add(frog, Primitives::Sphere(0.55f, 12, 7), kSkin, glm::vec3(0.0f), glm::vec3(0.0f), {1.3f, 0.9f, 1.0f});
  // The belly is moved forward until it reaches z = -0.56, just past the skin at -0.55, so it
  // shows only on the front.
  MeshKit::Add(frog, Primitives::Sphere(0.45f, 10, 6), kBelly, {0.0f, -0.12f, -0.2f}, glm::vec3(0.0f),
               {1.2f, 0.7f, 0.8f});
  MeshKit::Add(frog, Primitives::Box({0.8f, 0.06f, 0.05f}), kMouth, {0.0f, -0.05f, -0.52f});
  // Five teeth from x = -0.3 to 0.3, turned by 180 degrees so that the cones point down from the
  // mouth.
  for (int i = 0; i < 5; ++i)
    MeshKit::Add(frog, Primitives::Cone(0.035f, 0.1f, 4), HexColor(0xffffff),
                 {-0.3f + 0.15f * float(i), -0.09f, -0.52f}, {180.0f, 0.0f, 0.0f});
  MeshKit::Add(frog, Primitives::Sphere(0.18f, 8, 5), kSkin, {-0.3f, 0.45f, -0.15f});
  MeshKit::Add(frog, Primitives::Sphere(0.18f, 8, 5), kSkin, {0.3f, 0.45f, -0.15f});
  // Set further forward than the skin bump behind it, so the eye looks out while the bump forms
  // its lid. White again keeps the eye's own colours.
  MeshKit::Add(frog, BossKit::Eye(0.13f, HexColor(0xffe14a), HexColor(0x1b1b0b)), glm::vec4(1.0f),
               {-0.3f, 0.5f, -0.25f});
  MeshKit::Add(frog, BossKit::Eye(0.13f, HexColor(0xffe14a), HexColor(0x1b1b0b)), glm::vec4(1.0f),
               {0.3f, 0.5f, -0.25f});
  for (int i = 0; i < 5; ++i)
    MeshKit::Add(frog, Primitives::Cone(0.09f, 0.28f, 4), kSpike, {-0.4f + 0.2f * float(i), 0.42f, 0.25f},
                 {-30.0f, 0.0f, 0.0f});
  MeshKit::Add(frog, Primitives::Sphere(0.16f, 8, 5), kSkin, {-0.7f, -0.35f, -0.1f}, glm::vec3(0.0f),
               {1.0f, 0.6f, 1.4f});
  MeshKit::Add(frog, Primitives::Sphere(0.16f, 8, 5), kSkin, {0.7f, -0.35f, -0.1f}, glm::vec3(0.0f),
               {1.0f, 0.6f, 1.4f});
  return frog;
}

Mesh PoolMesh() {
  Mesh pool;
  MeshKit::Add(pool, Primitives::Cylinder(1.4f, 0.04f, 14), kWater, glm::vec3(0.0f));
  // The index is used directly as an angle in radians, about 57 degrees a step. The sixth pad ends
  // at 286 degrees, so the gap back to the first is wider, about 74 degrees.
  for (int i = 0; i < 6; ++i)
    MeshKit::Add(pool, Primitives::Cylinder(0.2f, 0.02f, 8), HexColor(0x6fa84a),
                 {1.1f * std::cos(float(i)), 0.03f, 1.1f * std::sin(float(i))});
  MeshKit::Add(pool, Primitives::Torus(1.4f, 0.1f, 14, 4), HexColor(0x5a4a2a), {0.0f, 0.02f, 0.0f});
  return pool;
}

// The splash a leap makes; copies go by themselves after a moment.
GameObject* BuildSplash(GameObject* parent) {
  GameObject* splash = BossKit::Node("zhaozeEffect", parent);
  // Stays hidden, because it serves as the pattern for the splashes; the copies are what gets
  // shown.
  splash->SetActive(false);
  BattleEffects::Chips("Drops", splash, kFoam, kWater);
  BattleEffects::Puff("Mist", splash);
  splash->AddComponent<DestroyParticle>();
  return splash;
}

// Pool and water hang on the holder and not on the boss, so they stay in place while the frog
// leaps.
void BuildSwamp(GameObject* holder) {
  GameObject* pool = BossKit::Draw("SwampPool", holder, PoolMesh(), {0.0f, kWaterY, 0.0f});
  BattleEffects::Bubbles("Bubbles", pool, kFoam);
  // The trigger is an object apart from the drawn pool. It is found by its tag "Water", and being
  // a trigger it lets the frog pass through while the contact is still reported.
  GameObject* water = BossKit::Node("Water", holder, {0.0f, kWaterY, 0.0f});
  water->tag = "Water";
  auto* box = water->AddComponent<engine::BoxCollider>();
  box->size = kWaterSize;
  box->isTrigger = true;
}

GameObject* BuildKhazra(GameObject* holder) {
  BuildSwamp(holder);
  // With a scale of 1 the boss's units equal the holder's, so the hit radius is 0.62 in both.
  auto* khazra = BossKit::Root<Khazra>(holder, kRadius, 1.0f, kStart);
  khazra->id = 3;
  GameObject* root = khazra->gameObject();
  // Unlike the disco boss's body, this one is not switched off here, so it becomes active together
  // with the root.
  GameObject* body = BossKit::Node("bossBody", root);
  khazra->taoguai = BossKit::Draw("Shell", body, FrogMesh());
  khazra->bossBody = body;
  // The returned group is not needed here: it hangs on the body and goes with it, and HealthBar
  // has already stored the hearts and the fill in the boss.
  BossKit::HealthBar(khazra, body, 0.95f);
  // Uses the radius of the body sphere, 0.55, so the shell pieces match the frog's size.
  khazra->posui = BossKit::Shards("posui", root, kSkin, 0.55f);
  // One hidden splash under the root. Its DestroyParticle removes the object it sits on, so leaps
  // need copies and this one must be kept.
  khazra->zhaozeEffect = engine::Prefab::Instantiate(BuildSplash, root);
  BossKit::Burst(khazra, root, kSkin, kBelly);
  BossKit::Box(khazra, holder);
  BossKit::CoinLevel(khazra, holder);
  // Comes last, so that the boss is activated with the fields above already set.
  root->SetActive(true);
  return root;
}

engine::TemplateRegistration boss3("Prefabs/Bosses/Boss3", BuildKhazra);

}  // namespace
