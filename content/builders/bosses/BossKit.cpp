/*
 * Supplies the parts that bosses are assembled from: hit volumes, hearts and eyes, a health bar, a
 * prize box, a burst and the coin level with its pigs. The small helpers make a node, draw a mesh
 * on it or give it a glow, and the larger ones combine these under a parent the caller passes in.
 * The larger parts are reported back by storing pointers in the given BaseBoss, which must
 * therefore exist first. The box, the burst and the coin level are left hidden until something
 * shows them.
 */
#include "content/builders/bosses/BossKit.h"

#include <cmath>

#include "content/builders/battle/BattleEffects.h"
#include "content/builders/battle/MeshKit.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/UiStyle.h"
#include "game/battle/CoinCreat.h"
#include "game/battle/CoinEffectDes.h"
#include "game/battle/CoinLevel.h"
#include "game/battle/CoinMove.h"
#include "game/bosses/BaseBoss.h"
#include "game/bosses/BoomBoss.h"
#include "game/bosses/BossHp.h"

namespace {

using engine::GameObject;
using engine::HexColor;
using engine::Mesh;
using engine::Primitives;

constexpr glm::vec4 kHeartRed = HexColor(0xff3b4e);
constexpr glm::vec4 kHeartRim = HexColor(0x8c1026);
constexpr glm::vec4 kBarFrame = HexColor(0x2b1a0b);
constexpr glm::vec4 kBarFill = HexColor(0xff4040);
constexpr glm::vec4 kSkull = HexColor(0xf2ead8);
constexpr glm::vec4 kWood = HexColor(0x9a5a2a);
constexpr glm::vec4 kWoodDark = HexColor(0x6b3a18);
constexpr glm::vec4 kGold = HexColor(0xffd23f);
constexpr glm::vec4 kGoldRim = HexColor(0xc98a12);
constexpr glm::vec4 kPigPink = HexColor(0xff9fc0);
constexpr glm::vec4 kPigDark = HexColor(0xe0608e);
constexpr float kBarWidth = 0.24f;  // three steps of BossHp::kStep
constexpr float kBarScale = 2.0f;
constexpr float kHeartSize = 0.2f;
// Three hearts stand at -0.27, 0 and 0.27. With its rim a heart is 0.2 * 1.15 = 0.23 wide, which
// leaves a gap of 0.04.
constexpr float kHeartGap = 0.27f;
constexpr glm::vec3 kLeftSpawner{-3.2f, 1.8f, 0.0f};  // in the plane the knives fly in
constexpr glm::vec3 kRightSpawner{3.2f, 1.8f, 0.0f};
constexpr float kPigRadius = 0.32f;
// The index of "Open" among the box's children, fixed by the order in which Box creates them.
constexpr int kBoxOpenChild = 1;
constexpr glm::vec3 kBoxAt{0.0f, -0.1f, -0.7f};  // hovering in front of the stand, where the camera turns to
constexpr float kBoxScale = 0.7f;

}  // namespace

std::shared_ptr<engine::Material> BossKit::Painted() {
  // One material shared by the pieces that Draw makes and by the pigs, so changing it through the
  // returned pointer recolours all of them. It is white so that the colours painted into the
  // meshes decide the look.
  static auto look = std::make_shared<engine::Material>(engine::Material::Lit(glm::vec4(1.0f)));
  return look;
}

GameObject* BossKit::Node(const std::string& name, GameObject* parent, const glm::vec3& at) {
  GameObject* node = GameObject::Create(name, parent);
  node->transform()->localPosition = at;
  return node;
}

GameObject* BossKit::Draw(const std::string& name, GameObject* parent, Mesh mesh, const glm::vec3& at) {
  GameObject* object = Node(name, parent, at);
  object->AddComponent<engine::MeshRenderer>(MeshKit::Share(std::move(mesh)), Painted());
  return object;
}

GameObject* BossKit::Glow(const std::string& name, GameObject* parent, Mesh mesh, const glm::vec4& emission,
                          const glm::vec3& at) {
  GameObject* object = Node(name, parent, at);
  // A material of its own for each object, because the emission differs and must not spill over to
  // pieces using the shared one.
  engine::Material look = engine::Material::Lit(glm::vec4(1.0f));
  look.emission = emission;
  object->AddComponent<engine::MeshRenderer>(MeshKit::Share(std::move(mesh)), look);
  return object;
}

void BossKit::Base(BaseBoss* boss, GameObject* root, float radius) {
  boss->knifePoint = Node("knifePoint", root)->transform();
  // A radius of zero or less adds no collider and leaves bossCollider untouched, for a boss whose
  // hit volume is set up elsewhere.
  if (radius > 0.0f) boss->bossCollider = HitVolume(root, radius);
}

engine::SphereCollider* BossKit::HitVolume(GameObject* object, float radius) {
  object->layer = kAimLayer;
  auto* sphere = object->AddComponent<engine::SphereCollider>();
  sphere->radius = radius;
  // A trigger on a kinematic body without gravity: it can be hit, but is neither pushed nor pulled
  // down, so whatever moves the boss keeps control of it.
  sphere->isTrigger = true;
  auto* body = object->AddComponent<engine::Rigidbody>();
  body->isKinematic = true;
  body->useGravity = false;
  return sphere;
}

Mesh BossKit::Heart(float size) {
  std::vector<glm::vec2> outline;
  constexpr int kPoints = 24;
  for (int i = 0; i < kPoints; ++i) {
    // Walks once round a heart curve in 24 steps without repeating the first point. The curve
    // spans -16 to 16 in x, so dividing by 32 makes the heart exactly size wide; its tip, at y =
    // -17, lands about 0.53 of size below the origin.
    const float t = 2.0f * float(M_PI) * float(i) / float(kPoints);
    // The exponent must be a whole number: the sine is negative for half of the outline, and pow
    // gives NaN for a negative base with a fractional exponent.
    const float x = 16.0f * std::pow(std::sin(t), 3.0f);
    const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
    outline.push_back(glm::vec2(x, y) * (size / 32.0f));
  }
  Mesh heart;
  MeshKit::Add(heart, Primitives::Extrude(outline, size * 0.3f, size * 0.1f), kHeartRed, glm::vec3(0.0f));
  // The same outline, 15% larger and set back from the camera, so it shows as a dark border round
  // the red heart.
  MeshKit::Add(heart, Primitives::Extrude(outline, size * 0.2f), kHeartRim, {0.0f, 0.0f, size * 0.08f}, glm::vec3(0.0f),
               glm::vec3(1.15f));
  return heart;
}

Mesh BossKit::Eye(float size, const glm::vec4& white, const glm::vec4& pupil) {
  Mesh eye;
  MeshKit::Add(eye, Primitives::Sphere(size, 10, 6), white, glm::vec3(0.0f));
  // The pupil's centre lies at 0.7 of the eye's radius and its own radius is 0.5, so it stands out
  // by 0.2 of the radius instead of being buried in the white.
  MeshKit::Add(eye, Primitives::Sphere(size * 0.5f, 8, 5), pupil, {0.0f, 0.0f, kFront * size * 0.7f});
  return eye;
}

GameObject* BossKit::HealthBar(BaseBoss* boss, GameObject* parent, float y) {
  GameObject* group = Node("hpBar", parent, {0.0f, y, kFront * 0.45f});
  for (int i = 0; i < 3; ++i) {
    GameObject* heart = Glow("Heart" + std::to_string(i), group, Heart(kHeartSize), {0.35f, 0.02f, 0.05f, 0.0f},
                             {(float(i) - 1.0f) * kHeartGap, 0.24f, 0.0f});
    // Hearts are appended from left to right, and their order in the list is their order on
    // screen. A second call for the same boss would add three more.
    boss->hearts.emplace_back(heart);
  }
  GameObject* bar = Node("Bar", group, {-0.09f, 0.0f, 0.0f});
  // The bar's parts are measured before this doubling: the 0.24 fill comes out 0.48 wide beside
  // hearts that are not scaled.
  bar->transform()->localScale = glm::vec3(kBarScale);
  Mesh frame;
  MeshKit::Add(frame, Primitives::Box({kBarWidth + 0.03f, 0.07f, 0.02f}), kBarFrame, glm::vec3(0.0f));
  Draw("Frame", bar, std::move(frame));
  Mesh fill;
  MeshKit::Add(fill, Primitives::Box({kBarWidth, 0.045f, 0.02f}), kBarFill, glm::vec3(0.0f));
  // The small step forward puts the fill's front at -0.02, ahead of the frame's at -0.01; level
  // with it, the two faces would fight for the same depth.
  GameObject* fillObject = Glow("bossHp", bar, std::move(fill), {0.3f, 0.02f, 0.02f, 0.0f}, {0.0f, 0.0f, -0.01f});
  boss->bossHp = fillObject->AddComponent<BossHp>();
  // The skull at the bar's right end covers the part of the fill that has slid past the end.
  Mesh skull;
  // The dark cover starts at its node's origin and runs 0.2 to the right. With the node at the
  // bar's right end it spans 0.12 to 0.32, so a fill that has slid 0.08 or 0.16 ends at 0.20 or
  // 0.28, still behind it. It is also taller than the fill, 0.09 against 0.045.
  MeshKit::Add(skull, Primitives::Box({0.2f, 0.09f, 0.03f}), kBarFrame, {0.1f, 0.0f, 0.0f});
  MeshKit::Add(skull, Primitives::Sphere(0.045f, 8, 5), kSkull, {0.1f, 0.005f, -0.02f});
  MeshKit::Add(skull, Primitives::Sphere(0.012f, 6, 4), kBarFrame, {0.085f, 0.01f, -0.06f});
  MeshKit::Add(skull, Primitives::Sphere(0.012f, 6, 4), kBarFrame, {0.115f, 0.01f, -0.06f});
  Draw("Skull", bar, std::move(skull), {kBarWidth * 0.5f, 0.0f, -0.03f});
  return group;
}

// The box is turned to face the camera with its +z, so its front is built at +z.
void BossKit::Box(BaseBoss* boss, GameObject* holder) {
  GameObject* box = Node("box", holder, kBoxAt);
  box->transform()->localScale = glm::vec3(kBoxScale);
  Mesh chest;
  MeshKit::Add(chest, Primitives::Box({1.0f, 0.55f, 0.65f}), kWood, {0.0f, 0.275f, 0.0f});
  MeshKit::Add(chest, Primitives::Box({1.04f, 0.08f, 0.69f}), kGoldRim, {0.0f, 0.08f, 0.0f});
  MeshKit::Add(chest, Primitives::Box({1.04f, 0.08f, 0.69f}), kGoldRim, {0.0f, 0.5f, 0.0f});
  MeshKit::Add(chest, Primitives::Box({0.16f, 0.2f, 0.06f}), kGold, {0.0f, 0.45f, 0.34f});
  MeshKit::Add(chest, Primitives::Box({0.9f, 0.05f, 0.55f}), kGold, {0.0f, 0.53f, 0.0f});
  Draw("Chest", box, std::move(chest));

  // Holds what belongs to the opened box (rays, coins, lid and gold), so that one switch reveals
  // it all. It has to be created straight after the chest to keep its child index.
  GameObject* open = Node("Open", box);
  GameObject* shine = Node("Shine", open, {0.0f, 0.6f, 0.0f});
  Mesh rays;
  // Each bar passes through the centre and so gives two rays: eight bars turned in steps of 22.5
  // degrees cover 180 degrees and look like sixteen even rays.
  for (int i = 0; i < 8; ++i)
    MeshKit::Add(rays, Primitives::Box({0.06f, 1.3f, 0.02f}), HexColor(0xfff1a0, 0.6f), {0.0f, 0.0f, 0.0f},
                 {0.0f, 0.0f, float(i) * 22.5f});
  auto rayLook = engine::Material::Transparent(glm::vec4(1.0f));
  rayLook.emission = {0.6f, 0.5f, 0.2f, 0.0f};
  GameObject* rayObject = Node("Rays", shine);
  rayObject->AddComponent<engine::MeshRenderer>(MeshKit::Share(std::move(rays)), rayLook);
  BattleEffects::Sparks("Coins", shine, kGold);
  Mesh lid;
  // The lid's mesh is shifted by half its depth, so its origin is on the rear edge, and the node
  // is set back by the same 0.345. That edge is the hinge; with a centred mesh the lid would spin
  // about its middle.
  MeshKit::Add(lid, Primitives::Box({1.04f, 0.1f, 0.69f}), kWoodDark, {0.0f, 0.05f, 0.345f});
  MeshKit::Add(lid, Primitives::Box({1.06f, 0.04f, 0.12f}), kGoldRim, {0.0f, 0.1f, 0.6f});
  GameObject* lidObject = Draw("Lid", open, std::move(lid), {0.0f, 0.56f, -0.345f});
  Mesh pile;
  // Seven coins in a row from x = -0.3 to 0.3; the remainders vary their height and depth in small
  // steps so that the pile looks uneven.
  for (int i = 0; i < 7; ++i)
    MeshKit::Add(pile, Primitives::Cylinder(0.09f, 0.03f, 10), kGold,
                 {-0.3f + 0.1f * float(i), 0.58f + 0.03f * float(i % 3), 0.05f * float(i % 2)}, {70.0f, 0.0f, 0.0f});
  Draw("Gold", open, std::move(pile));
  // The lid swings open as the box opens.
  auto* lidAnim = open->AddComponent<engine::Animator>();
  // The track finds the lid by its object name, so the two must be renamed together. Turning by
  // -110 degrees about x lifts the front edge up and slightly past upright, and the easing
  // overshoots before it settles.
  lidAnim->AddState("Open").Rotation("Lid", {{0.0f, glm::vec3(0.0f)}, {0.3f, glm::vec3(-110.0f, 0.0f, 0.0f)}},
                                     engine::Ease::OutBack);
  lidAnim->SetDefaultState("Open");
  (void)lidObject;
  // Child 0 is the chest and child 1 is "Open". Adding a child ahead of it would hide the wrong
  // piece. With this done, showing the box presents it closed.
  box->GetChild(kBoxOpenChild)->SetActive(false);
  box->SetActive(false);
  boss->box = box;
}

void BossKit::Burst(BaseBoss* boss, GameObject* root, const glm::vec4& light, const glm::vec4& dark) {
  GameObject* burst = Node("boomBoss", root);
  BattleEffects::Chips("Chips", burst, light, dark);
  BattleEffects::Sparks("Sparks", burst, HexColor(0xfff1a0));
  for (int i = 0; i < 6; ++i) {
    Mesh chunk;
    // Sides cycle through 0.12, 0.15 and 0.18, while the colours alternate, so the six chunks come
    // out as six different pairings.
    const float s = 0.12f + 0.03f * float(i % 3);
    MeshKit::Add(chunk, Primitives::Box(glm::vec3(s)), i % 2 ? light : dark, glm::vec3(0.0f),
                 {float(i) * 30.0f, float(i) * 47.0f, 0.0f});
    // 1.047 radians is about 60 degrees, which spaces the six pieces evenly round a slightly
    // flattened ring.
    const float a = float(i) * 1.047f;
    GameObject* piece =
        Draw("Piece" + std::to_string(i), burst, std::move(chunk), {0.25f * std::cos(a), 0.2f * std::sin(a), 0.0f});
    piece->tag = "Boom";
    // The chunk's turn is baked into its mesh, so the object itself is unturned and the collider
    // stays square to it, with the same side s.
    piece->AddComponent<engine::BoxCollider>()->size = glm::vec3(s);
    piece->AddComponent<engine::Rigidbody>()->mass = 0.2f;
  }
  burst->SetActive(false);
  boss->boomBoss = burst->AddComponent<BoomBoss>();
}

GameObject* BossKit::Shards(const std::string& name, GameObject* parent, const glm::vec4& colour, float size) {
  Mesh shards;
  for (int i = 0; i < 7; ++i) {
    // Seven steps of 0.9 radians come to 6.3, about one full circle, so the cones ring the
    // parent's lower part. They are merged into one mesh and therefore show, hide and move as one
    // object.
    const float a = float(i) * 0.9f;
    MeshKit::Add(shards, Primitives::Cone(size * 0.35f, size * 0.5f, 4), i % 2 ? colour : colour * 0.8f,
                 {size * 0.8f * std::cos(a), -size * 0.9f + 0.05f * float(i % 3), size * 0.5f * std::sin(a)},
                 {float(i) * 50.0f, float(i) * 30.0f, 90.0f + float(i) * 20.0f});
  }
  GameObject* object = Draw(name, parent, std::move(shards));
  object->SetActive(false);
  return object;
}

GameObject* BossKit::Dust(const std::string& name, GameObject* parent, const glm::vec4& colour) {
  engine::ParticleSystem* puff = BattleEffects::Puff(name, parent);
  // Equal lower and upper colours leave the particles nothing to vary between, so the preset's own
  // colour range is replaced by this single one.
  puff->startColorMin = colour;
  puff->startColorMax = colour;
  // The puff does not start by itself; whoever holds the returned object has to play it.
  puff->playOnAwake = false;
  return puff->gameObject();
}

namespace {

// A pig is some 80 pixels across on screen: its body takes 8 by 6 facets, its eyes and nostrils a few.
Mesh BuildPigMesh() {
  Mesh pig;
  MeshKit::Add(pig, Primitives::Sphere(0.3f, 8, 6), kPigPink, glm::vec3(0.0f), glm::vec3(0.0f), {1.15f, 1.0f, 0.95f});
  // The snout sits on the +x side, which makes +x the pig's forward direction. The spawners' yaw
  // relies on this.
  MeshKit::Add(pig, Primitives::Cylinder(0.12f, 0.1f, 10), kPigDark, {0.36f, -0.02f, 0.0f}, {0.0f, 0.0f, 90.0f});
  MeshKit::Add(pig, Primitives::Sphere(0.025f, 4, 3), HexColor(0x6b1d3a), {0.42f, 0.01f, -0.04f});
  MeshKit::Add(pig, Primitives::Sphere(0.025f, 4, 3), HexColor(0x6b1d3a), {0.42f, 0.01f, 0.04f});
  MeshKit::Add(pig, Primitives::Sphere(0.04f, 5, 4), HexColor(0x2b1a0b), {0.25f, 0.12f, -0.2f});
  MeshKit::Add(pig, Primitives::Sphere(0.04f, 5, 4), HexColor(0x2b1a0b), {0.25f, 0.12f, 0.2f});
  MeshKit::Add(pig, Primitives::Cone(0.08f, 0.14f, 4), kPigDark, {0.15f, 0.3f, -0.13f}, {-20.0f, 0.0f, -20.0f});
  MeshKit::Add(pig, Primitives::Cone(0.08f, 0.14f, 4), kPigDark, {0.15f, 0.3f, 0.13f}, {20.0f, 0.0f, -20.0f});
  // The first two legs are the front pair at x = 0.15, the others the rear pair; odd numbers stand
  // on the +z side.
  for (int i = 0; i < 4; ++i)
    MeshKit::Add(pig, Primitives::Cylinder(0.05f, 0.14f, 6), kPigDark,
                 {i < 2 ? 0.15f : -0.15f, -0.3f, i % 2 ? 0.13f : -0.13f});
  // The coin in its slot and the little wings of a flying piggy bank.
  MeshKit::Add(pig, Primitives::Cylinder(0.14f, 0.03f, 12), kGold, {0.0f, 0.36f, 0.0f}, {90.0f, 0.0f, 0.0f});
  MeshKit::Add(pig, Primitives::Extrude({{0.0f, 0.0f}, {-0.22f, 0.16f}, {-0.3f, 0.02f}}, 0.02f), HexColor(0xffffff),
               {-0.05f, 0.15f, -0.3f});
  MeshKit::Add(pig, Primitives::Extrude({{0.0f, 0.0f}, {-0.22f, 0.16f}, {-0.3f, 0.02f}}, 0.02f), HexColor(0xffffff),
               {-0.05f, 0.15f, 0.3f});
  return pig;
}

// Every pig draws the one mesh: the pools copy a pig by building it again.
std::shared_ptr<Mesh> PigMesh() {
  static const std::shared_ptr<Mesh> mesh = MeshKit::Share(BuildPigMesh());
  return mesh;
}

// A pig: its body (coinObj), the coin burst shown when it breaks, its panic in the last seconds.
GameObject* BuildPig(GameObject* parent) {
  GameObject* pig = GameObject::Create("Pig", parent);
  // Wired up while inactive and also returned inactive, since it serves as the template that its
  // spawner copies.
  pig->SetActive(false);
  pig->layer = BossKit::kAimLayer;
  auto* move = pig->AddComponent<CoinMove>();
  auto* sphere = pig->AddComponent<engine::SphereCollider>();
  sphere->radius = kPigRadius;
  sphere->isTrigger = true;
  auto* body = pig->AddComponent<engine::Rigidbody>();
  body->isKinematic = true;
  body->useGravity = false;
  GameObject* coinBody = BossKit::Node("coinObj", pig);
  coinBody->AddComponent<engine::MeshRenderer>(PigMesh(), BossKit::Painted());
  // A sibling of the pig's body, so the coins can burst while the body is hidden.
  GameObject* boom = BossKit::Node("boom", pig);
  BattleEffects::Chips("Coins", boom, kGold, kGoldRim);
  BattleEffects::Sparks("Shine", boom, HexColor(0xfff1a0));
  boom->AddComponent<CoinEffectDes>();
  boom->SetActive(false);
  auto* anim = pig->AddComponent<engine::Animator>();
  // The first and last keys are equal, so the 0.24 second cycle repeats without a jump. It turns
  // and scales the body alone, which leaves the pig's own position and its collider's size
  // unaffected.
  anim->AddState(CoinMove::kPanicState, true)
      .Rotation("coinObj", {{0.0f, {0.0f, 0.0f, -12.0f}}, {0.12f, {0.0f, 0.0f, 12.0f}}, {0.24f, {0.0f, 0.0f, -12.0f}}})
      .Scale("coinObj", {{0.0f, glm::vec3(1.0f)}, {0.12f, glm::vec3(1.12f)}, {0.24f, glm::vec3(1.0f)}});
  move->coinObj = coinBody;
  move->boom = boom;
  move->pigCollider = sphere;
  move->anim = anim;
  return pig;
}

CoinCreat* Spawner(const std::string& name, GameObject* parent, const glm::vec3& at, float yaw) {
  GameObject* side = BossKit::Node(name, parent, at);
  // A yaw of 0 keeps the pigs facing +x and 180 turns them to -x, so from either side they face
  // the middle.
  side->transform()->SetLocalEulerAngles({0.0f, yaw, 0.0f});
  auto* spawner = side->AddComponent<CoinCreat>();
  spawner->coinObj = engine::Prefab::Instantiate(BuildPig, side);
  return spawner;
}

}  // namespace

void BossKit::CoinLevel(BaseBoss* boss, GameObject* holder) {
  GameObject* level = Node("coinLevel", holder);
  level->SetActive(false);
  // The leading colons are needed: inside this method the plain name means BossKit's own CoinLevel
  // function, not the component.
  auto* coinLevel = level->AddComponent<::CoinLevel>();
  coinLevel->left = Spawner("CoinLeft", level, kLeftSpawner, 0.0f);
  coinLevel->right = Spawner("CoinRight", level, kRightSpawner, 180.0f);
  GameObject* touch = Node("CoinTouchPlane", level, {0.0f, 1.5f, 0.0f});
  touch->layer = kTouchLayer;
  auto* plane = touch->AddComponent<engine::BoxCollider>();
  // Centred at height 1.5, the plane reaches from -4.5 to 4.5 across and from -2 to 5 up. Both
  // spawners, at 3.2 to either side and 1.8 up, lie within it with room for a pig's radius of
  // 0.32. Moving them outwards means widening it.
  plane->size = {9.0f, 7.0f, 0.02f};
  plane->isTrigger = true;
  boss->coinLevel = level;
}
