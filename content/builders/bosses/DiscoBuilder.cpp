// The disco boss of the first theme (and of the tutorial arena): a mirror ball with a party hat, big eyes
// and a spinning gold halo. Hidden until the camera reaches its stage; its afterimage is a see-through copy.
#include <cmath>

#include "content/builders/battle/MeshKit.h"
#include "content/builders/bosses/BossKit.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/UiStyle.h"
#include "game/bosses/BossGhost.h"
#include "game/bosses/BossHead.h"
#include "game/bosses/BossRotate.h"
#include "game/bosses/Disco.h"

namespace {

using engine::GameObject;
using engine::HexColor;
using engine::Mesh;
using engine::Primitives;

constexpr glm::vec4 kBall = HexColor(0xc9b8ff);
constexpr glm::vec4 kBallDark = HexColor(0x6f4fd8);
constexpr glm::vec4 kHat = HexColor(0xff3fa4);
constexpr glm::vec4 kStripe = HexColor(0xffe14a);
constexpr glm::vec4 kGlove = HexColor(0xffffff);
constexpr glm::vec4 kMouth = HexColor(0x3a1052);
// BallMesh and HaloMesh pick from these with i % 4, so a change in the number of colours has to be
// made in both loops too.
constexpr glm::vec4 kTile[] = {HexColor(0x8ff7ff), HexColor(0xfff1a0), HexColor(0xffb3e6), HexColor(0xb6ffb0)};
constexpr glm::vec3 kStart{1.0f, 1.5f, 0.0f};
constexpr float kScale = 1.2f;
constexpr float kRadius = 0.5f;
constexpr float kHeadPivotY = 1.5f;
// Relative to the pivot: 1.5 - 1.0 = 0.5, which is kRadius, so the hat rests on top of the ball.
// BuildGhost puts its hat straight at kRadius; change them together.
constexpr float kHeadRestY = -1.0f;

// Used for the boss's shell and again for its afterimage, so a change here shows in both.
Mesh BallMesh() {
  Mesh ball;
  MeshKit::Add(ball, Primitives::Sphere(kRadius, 10, 7), kBall, glm::vec3(0.0f));
  // Mirror tiles scattered over the front half.
  for (int i = 0; i < 18; ++i) {
    // Six columns and three rows: i % 6 gives yaws of -70, -42, -14, 14, 42 and 70 degrees, and
    // the whole-number division i / 6 gives pitches of -45, -15 and 15. Tile 8 is in column 2 of
    // row 1, at yaw -14 and pitch -15.
    const float yaw = glm::radians(-70.0f + 140.0f * float(i % 6) / 5.0f);
    const float pitch = glm::radians(-45.0f + 30.0f * float(i / 6));
    // The unit direction from the ball's centre to the tile. With both angles zero it is (0, 0,
    // -1), straight at the camera, hence the minus sign on z.
    const glm::vec3 n{std::sin(yaw) * std::cos(pitch), std::sin(pitch), -std::cos(yaw) * std::cos(pitch)};
    MeshKit::Add(ball, Primitives::Box({0.09f, 0.09f, 0.02f}), kTile[i % 4], n * (kRadius + 0.005f),
                 {glm::degrees(-pitch), glm::degrees(-yaw), 0.0f});
  }
  MeshKit::Add(ball, Primitives::Torus(kRadius * 1.01f, 0.025f, 20, 5), kBallDark, {0.0f, -0.12f, 0.0f});
  // The eye mesh already has its colours, so it is added with plain white to leave them as they
  // are.
  MeshKit::Add(ball, BossKit::Eye(0.11f, HexColor(0xffffff), HexColor(0x1b0b33)), glm::vec4(1.0f),
               {-0.17f, 0.1f, -0.42f});
  MeshKit::Add(ball, BossKit::Eye(0.11f, HexColor(0xffffff), HexColor(0x1b0b33)), glm::vec4(1.0f),
               {0.17f, 0.1f, -0.42f});
  MeshKit::Add(
      ball,
      Primitives::Extrude({{-0.16f, 0.0f}, {0.16f, 0.0f}, {0.1f, -0.08f}, {0.0f, -0.11f}, {-0.1f, -0.08f}}, 0.04f),
      kMouth, {0.0f, -0.1f, -0.47f});
  // Arms with white gloves.
  MeshKit::Add(ball, Primitives::Cylinder(0.05f, 0.35f, 6), kBallDark, {-0.6f, -0.05f, 0.0f}, {0.0f, 0.0f, 60.0f});
  MeshKit::Add(ball, Primitives::Sphere(0.1f, 8, 5), kGlove, {-0.76f, 0.05f, -0.05f});
  MeshKit::Add(ball, Primitives::Cylinder(0.05f, 0.35f, 6), kBallDark, {0.6f, -0.05f, 0.0f}, {0.0f, 0.0f, -60.0f});
  MeshKit::Add(ball, Primitives::Sphere(0.1f, 8, 5), kGlove, {0.76f, 0.05f, -0.05f});
  return ball;
}

// The hat grows upwards from about y = 0, so its object can be placed right at the top of the
// ball. The stripes get narrower with the cone.
Mesh HatMesh() {
  Mesh hat;
  MeshKit::Add(hat, Primitives::Cone(0.2f, 0.45f, 10), kHat, {0.0f, 0.22f, 0.0f});
  MeshKit::Add(hat, Primitives::Torus(0.15f, 0.025f, 12, 4), kStripe, {0.0f, 0.12f, 0.0f});
  MeshKit::Add(hat, Primitives::Torus(0.09f, 0.02f, 12, 4), kStripe, {0.0f, 0.28f, 0.0f});
  MeshKit::Add(hat, Primitives::Sphere(0.07f, 8, 5), kStripe, {0.0f, 0.46f, 0.0f});
  return hat;
}

Mesh HaloMesh() {
  Mesh halo;
  MeshKit::Add(halo, Primitives::Torus(0.72f, 0.03f, 24, 4), kStripe, glm::vec3(0.0f));
  // Six studs, 60 degrees apart. They make the turning visible, since a plain ring would look
  // nearly the same at any angle. Studs 4 and 5 repeat the first two colours.
  for (int i = 0; i < 6; ++i) {
    const float a = float(i) * float(M_PI) / 3.0f;
    MeshKit::Add(halo, Primitives::Sphere(0.05f, 6, 4), kTile[i % 4], {0.72f * std::cos(a), 0.0f, 0.72f * std::sin(a)});
  }
  return halo;
}

// The afterimage: the ball (child 0) and the hat (child 1), see-through; it is turned half round when
// placed, so it is built facing away.
GameObject* BuildGhost(GameObject* parent) {
  GameObject* ghost = GameObject::Create("BossGhost", parent);
  ghost->SetActive(false);
  // One material for ball and hat, so both keep the same tint and see-through look. It is separate
  // from the boss's own materials, which stay opaque.
  auto look = std::make_shared<engine::Material>(engine::Material::Transparent(HexColor(0xd9c8ff, 0.35f)));
  look->emission = {0.25f, 0.15f, 0.4f, 0.0f};
  GameObject* ball = BossKit::Node("Ball", ghost);
  // Only the ball is turned, because it has a face; the hat is round and looks much the same from
  // behind.
  ball->transform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
  ball->AddComponent<engine::MeshRenderer>(MeshKit::Share(BallMesh()), look);
  GameObject* hat = BossKit::Node("Hat", ghost, {0.0f, kRadius, 0.0f});
  hat->AddComponent<engine::MeshRenderer>(MeshKit::Share(HatMesh()), look);
  ghost->AddComponent<BossGhost>();
  return ghost;
}

void BuildBody(Disco* disco, GameObject* root) {
  GameObject* body = BossKit::Node("bossBody", root);
  GameObject* shell = BossKit::Glow("Shell", body, BallMesh(), {0.12f, 0.08f, 0.2f, 0.0f});
  disco->taoguai = shell;
  GameObject* halo = BossKit::Glow("Halo", body, HaloMesh(), {0.3f, 0.25f, 0.05f, 0.0f});
  halo->transform()->SetLocalEulerAngles({0.0f, 0.0f, 20.0f});
  halo->AddComponent<BossRotate>();
  // The hat hangs on its own pivot above the ball and not on the shell, so BossHead can move it
  // independently.
  GameObject* pivot = BossKit::Node("HeadPivot", body, {0.0f, kHeadPivotY, 0.0f});
  GameObject* head = BossKit::Draw("bossHead", pivot, HatMesh(), {0.0f, kHeadRestY, 0.0f});
  head->AddComponent<BossHead>();
  disco->bossHead = head->transform();
  auto* anim = body->AddComponent<engine::Animator>();
  // A short squash, wider and flatter, that is back to normal after 0.16 seconds. It scales only
  // "Shell", so the hat, the halo and the health bar keep their shape.
  anim->AddState("Hit").Scale("Shell",
                              {{0.0f, glm::vec3(1.0f)}, {0.06f, {1.2f, 0.8f, 1.2f}}, {0.16f, glm::vec3(1.0f)}});
  disco->bossAnim = anim;
  // The body is hidden on its own, because BuildDisco activates the root at the end; the boss
  // stays unseen until bossBody is switched on.
  body->SetActive(false);
  disco->bossBody = body;
}

GameObject* BuildDisco(GameObject* holder) {
  // The hit sphere is a tenth larger than the ball: 0.55 in boss units, or 0.66 after the scale of
  // 1.2.
  auto* disco = BossKit::Root<Disco>(holder, kRadius * 1.1f, kScale, kStart);
  disco->id = 1;
  GameObject* root = disco->gameObject();
  BuildBody(disco, root);
  // Needs bossBody, so BuildBody has to run first.
  disco->hpBar = BossKit::HealthBar(disco, disco->bossBody.get(), 0.95f);  // hidden with the body
  // Hung on the root and not on the body, so the shards can be shown while the body is hidden.
  disco->posui = BossKit::Shards("posui", root, kBall, kRadius);
  disco->effect = BossKit::Dust("effect", root, HexColor(0xe8dcff))->GetComponent<engine::ParticleSystem>();
  disco->bossGhost = engine::Prefab::Instantiate(BuildGhost, root);
  BossKit::Burst(disco, root, kBall, kBallDark);
  BossKit::Box(disco, holder);
  BossKit::CoinLevel(disco, holder);
  // Root left the object inactive. It is switched on only now, when the fields set above are
  // filled in.
  root->SetActive(true);
  return root;
}

// These objects register the builder under its path while the program's static data is set up,
// before main's work begins. Both paths give the same boss, with id 1.
engine::TemplateRegistration boss1("Prefabs/Bosses/Boss1", BuildDisco);
engine::TemplateRegistration boss6("Prefabs/Bosses/Boss6", BuildDisco);

}  // namespace
