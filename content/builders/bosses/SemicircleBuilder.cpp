// The snow boss of the fourth theme: a snow dome with an icy crown that bursts out of a snow mound at the
// reveal and keeps jumping; its dome carries the hit volume, a frost trail shows while it is in the air.
#include <cmath>
#include <cstdlib>

#include "content/builders/battle/BattleEffects.h"
#include "content/builders/battle/MeshKit.h"
#include "content/builders/bosses/BossKit.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/render/Primitives.h"
#include "engine/ui/UiStyle.h"
#include "game/bosses/Semicircle.h"
#include "game/bosses/SnowBossSound.h"
#include "game/bosses/TaiGuai.h"

namespace {

using engine::GameObject;
using engine::HexColor;
using engine::Mesh;
using engine::Primitives;

constexpr glm::vec4 kSnow = HexColor(0xf4fbff);
constexpr glm::vec4 kShade = HexColor(0xbfd8ee);
constexpr glm::vec4 kIce = HexColor(0x7fdcff);
constexpr glm::vec4 kFace = HexColor(0x27407a);
constexpr glm::vec4 kCheek = HexColor(0xff9fc0);
constexpr glm::vec3 kStart{0.0f, -0.74f, 0.0f};  // on the ground
constexpr float kBodyScale = 0.45f;
constexpr float kDomeRadius = 1.3f;
constexpr float kJumpHeight = 4.5f;  // in the body's units
// Length of one whole jump. The keys and events in Animate are mostly fractions of it or offsets
// from its end, so a change here stretches the jump; a value near 0.2 or below would push the
// squash keys out of order.
constexpr float kJumpSeconds = 1.6f;

// The whole character is merged into one mesh with a colour per part, so it moves and hides as a
// single object. The face looks towards negative z: eyes, mouth and cheeks sit at z of -1.0 to
// -1.2.
Mesh DomeMesh() {
  std::vector<glm::vec2> profile;
  // Seven points along a quarter circle, from the rim to the top: i = 0 gives (1.3, 0), i = 3
  // about (0.92, 0.92) and i = 6 about (0, 1.3). The lathe turns this line around the y axis.
  for (int i = 0; i <= 6; ++i) {
    const float a = float(i) / 6.0f * 1.5708f;
    profile.push_back({kDomeRadius * std::cos(a), kDomeRadius * std::sin(a)});
  }
  Mesh dome;
  MeshKit::Add(dome, Primitives::Lathe(profile, 14), kSnow, glm::vec3(0.0f));
  // The profile ends at the rim and has no floor, so this thin disc gives the dome its shaded
  // base.
  MeshKit::Add(dome, Primitives::Cylinder(kDomeRadius, 0.1f, 14), kShade, {0.0f, 0.05f, 0.0f});
  MeshKit::Add(dome, BossKit::Eye(0.2f, HexColor(0xffffff), kFace), glm::vec4(1.0f), {-0.38f, 0.75f, -1.0f});
  MeshKit::Add(dome, BossKit::Eye(0.2f, HexColor(0xffffff), kFace), glm::vec4(1.0f), {0.38f, 0.75f, -1.0f});
  MeshKit::Add(dome, Primitives::Box({0.5f, 0.12f, 0.05f}), kFace, {0.0f, 0.38f, -1.2f});
  MeshKit::Add(dome, Primitives::Sphere(0.12f, 8, 5), kCheek, {-0.7f, 0.45f, -1.0f});
  MeshKit::Add(dome, Primitives::Sphere(0.12f, 8, 5), kCheek, {0.7f, 0.45f, -1.0f});
  // The crown: five spikes from x = -0.5 to 0.5, tallest in the middle. The heights come out as
  // 0.46, 0.58, 0.7, 0.58 and 0.46, and the tilts run from 24 to -24 degrees, so the outer spikes
  // lean outwards.
  for (int i = 0; i < 5; ++i)
    MeshKit::Add(dome, Primitives::Cone(0.16f, 0.7f - 0.12f * float(std::abs(i - 2)), 5), kIce,
                 {-0.5f + 0.25f * float(i), kDomeRadius - 0.1f, 0.0f}, {0.0f, 0.0f, (2.0f - float(i)) * 12.0f});
  MeshKit::Add(dome, Primitives::Sphere(0.3f, 8, 5), kSnow, {-1.35f, 0.35f, -0.2f});
  MeshKit::Add(dome, Primitives::Sphere(0.3f, 8, 5), kSnow, {1.35f, 0.35f, -0.2f});
  return dome;
}

// Two spheres pressed flat. The big one, of radius 0.7, ends up 0.98 to each side, 0.28 high and
// 0.77 deep.
Mesh MoundMesh() {
  Mesh mound;
  MeshKit::Add(mound, Primitives::Sphere(0.7f, 10, 6), kSnow, glm::vec3(0.0f), glm::vec3(0.0f), {1.4f, 0.4f, 1.1f});
  MeshKit::Add(mound, Primitives::Sphere(0.35f, 8, 5), kShade, {0.5f, 0.05f, -0.2f}, glm::vec3(0.0f),
               {1.0f, 0.5f, 1.0f});
  return mound;
}

void Animate(engine::Animator* anim) {
  // With 1.6 seconds the dome rises until 0.72, hangs until 0.88 and lands at 1.6. The first and
  // last keys hold the same place and the same squash, so one jump runs into the next without a
  // jerk. "Dome" is looked up by name, so it must match the node made in BuildSemicircle. The
  // events fall just after take-off and just before landing, inside the state's length.
  anim->AddState(Semicircle::kJumpState, true)
      .Position("Dome",
                {{0.0f, glm::vec3(0.0f)},
                 {kJumpSeconds * 0.45f, {0.0f, kJumpHeight, 0.0f}},
                 {kJumpSeconds * 0.55f, {0.0f, kJumpHeight, 0.0f}},
                 {kJumpSeconds, glm::vec3(0.0f)}},
                engine::Ease::InOutQuad)
      .Scale("Dome", {{0.0f, {1.15f, 0.85f, 1.15f}},
                      {0.2f, glm::vec3(1.0f)},
                      {kJumpSeconds - 0.05f, glm::vec3(1.0f)},
                      {kJumpSeconds, {1.15f, 0.85f, 1.15f}}})
      .AddEvent(0.05f, "ShowUp")
      .AddEvent(kJumpSeconds - 0.02f, "ShowDown")
      .SetLength(kJumpSeconds);
}

// What hangs where decides what jumps. The hit volume, the shell and the trail are children of the
// dome and travel with it; the health bar and the dust stay with the body, and the mound, the
// burst and the shards stay with the root on the ground.
GameObject* BuildSemicircle(GameObject* holder) {
  auto* boss = BossKit::Root<Semicircle>(holder, 0.0f, 1.0f, kStart);
  boss->id = 4;
  GameObject* root = boss->gameObject();
  BossKit::Draw("Mound", root, MoundMesh());

  GameObject* body = BossKit::Node("bossBody", root);
  body->transform()->localScale = glm::vec3(kBodyScale);
  GameObject* dome = BossKit::Node("Dome", body);
  // Slightly smaller than the drawn dome: 1.17 against 1.3, so a touch on the very rim does not
  // count as a hit.
  boss->bossCollider = BossKit::HitVolume(dome, kDomeRadius * 0.9f);
  dome->AddComponent<TaiGuai>()->semicircle = boss;
  GameObject* shell = BossKit::Draw("taoguai", dome, DomeMesh());
  // Hidden at first, so only the mound is seen; boss->taoguai is the handle for showing it. The
  // dome node itself stays active.
  shell->SetActive(false);
  boss->taoguai = shell;
  GameObject* trail = BattleEffects::Trail("tirl", dome, kIce)->gameObject();
  trail->SetActive(false);
  GameObject* bar = BossKit::HealthBar(boss, body, kDomeRadius + 0.2f);
  // Cancels the body's scale (1 / 0.45 is about 2.22), so the bar keeps its own size. Its place is
  // still in the body's units: 1.5 up there is 0.675 from the root.
  bar->transform()->localScale = glm::vec3(1.0f / kBodyScale);
  // The animator sits on the dome's parent because its keys address the dome as a child by name.
  auto* anim = body->AddComponent<engine::Animator>();
  Animate(anim);
  // Shares the object with the animator whose states raise "ShowUp" and "ShowDown". It gets the
  // dome's transform, the bar, the trail and the dust to work with.
  auto* cues = body->AddComponent<SnowBossSound>();
  cues->bossTran = dome->transform();
  cues->bossHp = bar;
  cues->tirl = trail;
  cues->particle = BossKit::Dust("particle", body, kSnow)->GetComponent<engine::ParticleSystem>();
  boss->bossBody = body;

  boss->effect = BossKit::Dust("effect", root, kSnow)->GetComponent<engine::ParticleSystem>();
  GameObject* burst = BossKit::Node("bigBaiqiu", root, {0.0f, 0.4f, 0.0f});
  BattleEffects::Chips("Snow", burst, kSnow, kIce);
  BattleEffects::Weather("Flakes", burst, kSnow, 0.6f, 0.12f);
  // Switching this one node on later shows the chips and the flakes together.
  burst->SetActive(false);
  boss->bigBaiqiu = burst;
  boss->posui = BossKit::Shards("posui", root, kIce, 0.5f);
  BossKit::Burst(boss, root, kSnow, kIce);
  BossKit::Box(boss, holder);
  BossKit::CoinLevel(boss, holder);
  // Keep this last: by now the fields the boss and its cues use have been filled in.
  root->SetActive(true);
  return root;
}

// A global object, so its constructor ties the path to the builder before main code asks for the
// boss. The number in the path agrees with boss->id.
engine::TemplateRegistration boss4("Prefabs/Bosses/Boss4", BuildSemicircle);

}  // namespace
