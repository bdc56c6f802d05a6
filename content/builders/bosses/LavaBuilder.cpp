// The lava boss of the second theme: a basalt golem with glowing cracks that rises from a pool of lava at the
// reveal and then stomps about; its moving body carries the hit volume and its sound cues.
#include "content/builders/battle/BattleEffects.h"
#include "content/builders/battle/MeshKit.h"
#include "content/builders/bosses/BossKit.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/render/Primitives.h"
#include "engine/ui/UiStyle.h"
#include "game/bosses/Lava.h"
#include "game/bosses/LavaEffect.h"
#include "game/bosses/LavaTrigger.h"
#include "game/bosses/TaiGuaiSound.h"

namespace {

using engine::GameObject;
using engine::HexColor;
using engine::Mesh;
using engine::Primitives;

constexpr glm::vec4 kRock = HexColor(0x4a3a3a);
constexpr glm::vec4 kRockDark = HexColor(0x2b2022);
constexpr glm::vec4 kMagma = HexColor(0xff7a1a);
constexpr glm::vec4 kHorn = HexColor(0xf2e2c4);
// An emission colour, given to Glow and not painted into a mesh; the pool uses 0.6 of it and so
// glows less than the cracks.
constexpr glm::vec4 kHeat{1.0f, 0.45f, 0.05f, 0.0f};
constexpr glm::vec3 kStart{0.0f, 0.9f, 0.0f};
constexpr float kScale = 1.2f;
constexpr float kHitRadius = 0.6f;
constexpr float kPoolY = -0.72f;
// Local to the boss, so the scale applies: the body's origin starts at 0.9 - 2.0 * 1.2 = -1.5 in
// the holder, below the pool at -0.72.
constexpr float kRiseFrom = -2.0f;
constexpr float kStompHeight = 0.5f;
constexpr float kStompSeconds = 1.4f;

Mesh GolemMesh() {
  Mesh golem;
  MeshKit::Add(golem, Primitives::Box({0.95f, 0.8f, 0.65f}), kRock, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 3.0f});
  MeshKit::Add(golem, Primitives::Box({0.6f, 0.45f, 0.5f}), kRock, {0.0f, 0.58f, -0.02f}, {0.0f, 8.0f, -4.0f});
  MeshKit::Add(golem, Primitives::Cone(0.09f, 0.35f, 5), kHorn, {-0.26f, 0.92f, 0.0f}, {0.0f, 0.0f, 25.0f});
  MeshKit::Add(golem, Primitives::Cone(0.09f, 0.35f, 5), kHorn, {0.26f, 0.92f, 0.0f}, {0.0f, 0.0f, -25.0f});
  MeshKit::Add(golem, Primitives::Box({0.3f, 0.7f, 0.35f}), kRockDark, {-0.65f, -0.05f, 0.0f}, {0.0f, 0.0f, 12.0f});
  MeshKit::Add(golem, Primitives::Box({0.3f, 0.7f, 0.35f}), kRockDark, {0.65f, -0.05f, 0.0f}, {0.0f, 0.0f, -12.0f});
  MeshKit::Add(golem, Primitives::Box({0.36f, 0.3f, 0.4f}), kRock, {-0.72f, -0.45f, -0.02f});
  MeshKit::Add(golem, Primitives::Box({0.36f, 0.3f, 0.4f}), kRock, {0.72f, -0.45f, -0.02f});
  MeshKit::Add(golem, Primitives::Box({0.3f, 0.35f, 0.35f}), kRockDark, {-0.25f, -0.55f, 0.0f});
  MeshKit::Add(golem, Primitives::Box({0.3f, 0.35f, 0.35f}), kRockDark, {0.25f, -0.55f, 0.0f});
  return golem;
}

// Kept apart from the golem's mesh because emission applies to a whole material: in one mesh the
// rock would glow as well. The eyes and the mouth are in here for the same reason.
Mesh CracksMesh() {
  Mesh cracks;
  // The torso's front face is at z = -0.325, so these strips, 0.02 thick around -0.33, stand out
  // just enough to be seen. The face strips at -0.27 do the same on the head.
  MeshKit::Add(cracks, Primitives::Box({0.5f, 0.05f, 0.02f}), kMagma, {-0.05f, 0.1f, -0.33f}, {0.0f, 0.0f, 20.0f});
  MeshKit::Add(cracks, Primitives::Box({0.35f, 0.05f, 0.02f}), kMagma, {0.15f, -0.15f, -0.33f}, {0.0f, 0.0f, -30.0f});
  MeshKit::Add(cracks, Primitives::Box({0.05f, 0.3f, 0.02f}), kMagma, {-0.25f, -0.2f, -0.33f});
  MeshKit::Add(cracks, Primitives::Box({0.12f, 0.07f, 0.02f}), HexColor(0xffe14a), {-0.13f, 0.62f, -0.27f});
  MeshKit::Add(cracks, Primitives::Box({0.12f, 0.07f, 0.02f}), HexColor(0xffe14a), {0.13f, 0.62f, -0.27f});
  MeshKit::Add(cracks, Primitives::Box({0.3f, 0.04f, 0.02f}), kMagma, {0.0f, 0.46f, -0.27f});
  return cracks;
}

Mesh PoolMesh() {
  Mesh pool;
  MeshKit::Add(pool, Primitives::Cylinder(1.3f, 0.04f, 14), kMagma, glm::vec3(0.0f));
  MeshKit::Add(pool, Primitives::Torus(1.3f, 0.12f, 14, 4), kRockDark, {0.0f, 0.03f, 0.0f});
  return pool;
}

// The rise out of the lava, then the stomp it keeps doing: up (its "ShowUp" cue) and down again ("ShowDown").
void Animate(engine::Animator* anim) {
  // The body shoots 0.1 past its resting place by 0.9 seconds and settles at 1.1. It ends at zero,
  // where "Stomp" begins, so the change of state shows no jump.
  anim->AddState(Lava::kRiseState)
      .Position("Body", {{0.0f, {0.0f, kRiseFrom, 0.0f}}, {0.9f, {0.0f, 0.1f, 0.0f}}, {1.1f, glm::vec3(0.0f)}},
                engine::Ease::OutQuad)
      .Then("Stomp");
  // Up and to the right by 0.56 seconds, a short hang until 0.7, then back to zero at 1.4, so the
  // loop closes smoothly. The two landing events come at 1.38, just before the end, so they fall
  // within the cycle and not on its seam. Events and "Body" are matched by name.
  anim->AddState("Stomp", true)
      .Position("Body",
                {{0.0f, glm::vec3(0.0f)},
                 {kStompSeconds * 0.4f, {0.35f, kStompHeight, 0.0f}},
                 {kStompSeconds * 0.5f, {0.4f, kStompHeight, 0.0f}},
                 {kStompSeconds, glm::vec3(0.0f)}},
                engine::Ease::InOutQuad)
      .Rotation(
          "Body",
          {{0.0f, glm::vec3(0.0f)}, {kStompSeconds * 0.5f, {0.0f, 0.0f, -8.0f}}, {kStompSeconds, glm::vec3(0.0f)}})
      .AddEvent(0.05f, "ShowUp")
      .AddEvent(kStompSeconds - 0.02f, "ShowDown")
      .AddEvent(kStompSeconds - 0.02f, "OnDownPlane")
      .SetLength(kStompSeconds);
}

GameObject* BuildLava(GameObject* holder) {
  // Radius 0 leaves the root without a hit volume, because the stomp moves "Body" and not the
  // root; a sphere on the root would stay behind.
  auto* lava = BossKit::Root<Lava>(holder, 0.0f, kScale, kStart);
  lava->id = 2;
  GameObject* root = lava->gameObject();
  // Under the holder, so the pool stays put while the golem rises and stomps.
  GameObject* pool = BossKit::Glow("LavaPool", holder, PoolMesh(), kHeat * 0.6f, {0.0f, kPoolY, 0.0f});
  BattleEffects::Bubbles("Bubbles", pool, kMagma);

  // Carries the animator, while its child "Body" is what the animation moves.
  GameObject* bossObj = BossKit::Node("bossObj", root);
  GameObject* body = BossKit::Draw("Body", bossObj, GolemMesh());
  BossKit::Glow("Cracks", body, CracksMesh(), kHeat);
  BattleEffects::Flames("Heat", body)->transform()->localPosition = {0.0f, -0.6f, 0.0f};
  // Sits on the animated body and so follows each stomp. The radius of 0.6 becomes 0.72 after the
  // boss's scale.
  engine::SphereCollider* hit = BossKit::HitVolume(body, kHitRadius);
  // Placed on the object with the collider, where the contacts arrive, and given the boss to pass
  // them on to.
  body->AddComponent<LavaTrigger>()->lava = lava;
  // Fills the field that Root left unset because of the radius 0.
  lava->bossCollider = hit;
  // Hung on bossObj and not on the body, so the stomp animation does not carry it along. At 1.5 it
  // clears the horns, which end near 1.1.
  GameObject* bar = BossKit::HealthBar(lava, bossObj, 1.5f);
  auto* anim = bossObj->AddComponent<engine::Animator>();
  Animate(anim);
  auto* cues = bossObj->AddComponent<TaiGuaiSound>();
  cues->bossTran = body->transform();
  cues->bossHp = bar;
  cues->particle = BossKit::Dust("particle", bossObj, HexColor(0x8a6a5a))->GetComponent<engine::ParticleSystem>();
  bossObj->AddComponent<LavaEffect>();
  // Hidden separately from the root, which is activated at the end. bossObj and bossBody are the
  // same object, so switching either one switches the golem, its bar and its animator.
  bossObj->SetActive(false);
  lava->bossObj = bossObj;
  lava->bossBody = bossObj;
  lava->bossAnim = anim;

  // Under the root and not under bossObj, so it can still be shown once the golem is hidden.
  GameObject* dead = BossKit::Node("deadEffect", root);
  BattleEffects::Flames("Flames", dead);
  BattleEffects::Chips("Rocks", dead, kRock, kMagma);
  dead->SetActive(false);
  lava->deadEffect = dead;
  BossKit::Burst(lava, root, kRock, kMagma);
  BossKit::Box(lava, holder);
  BossKit::CoinLevel(lava, holder);
  // Last again, once the fields of the boss are filled.
  root->SetActive(true);
  return root;
}

engine::TemplateRegistration boss2("Prefabs/Bosses/Boss2", BuildLava);

}  // namespace
