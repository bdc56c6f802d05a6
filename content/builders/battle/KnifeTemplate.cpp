/*
 * Builds the thrown knife of each level from a mesh, colliders, bodies and effects, and registers
 * one builder per level under its resource path. The builder assembles an inactive root, hangs the
 * visual and its blade below it, adds a skill knife and the effects, hands the pieces to the
 * components that drive them, and switches the root on last. Two measures are in use: pieces below
 * the visual are sized in its doubled space, pieces straight under the root in world units. Knives
 * of one level share a cached mesh.
 */
#include "content/builders/battle/KnifeTemplate.h"

#include <array>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "content/builders/art/KnifeDesign.h"
#include "content/builders/battle/BattleEffects.h"
#include "content/builders/workshop/KnifeModel.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/battle/Knife.h"
#include "game/battle/KnifeObj.h"
#include "game/battle/KnifeShock.h"
#include "game/battle/KnifeSkillMove.h"
#include "game/scenery/DestroyParticle.h"

namespace {

using engine::GameObject;

// The length before the visual's scale is applied: 1.0 / 2.0 = 0.5. Anything placed below the
// visual uses this, anything straight under the root uses kLength.
constexpr float kLocalLength = KnifeTemplate::kLength / KnifeTemplate::kVisualScale;
constexpr float kBladeShare = 0.62f;  // of the knife from the point: what the blade's collider covers
constexpr glm::vec3 kHandleBox{0.12f, 0.24f, 0.08f};
constexpr float kBladeWidth = 0.06f;
constexpr float kSkillSpeed = 6.0f;
constexpr glm::vec4 kShade{0.85f, 0.85f, 0.85f, 1.0f};
// The aiming line, from the point to what it meets (KnifeShock stretches it): a bright core on a dark edge
// inside a soft warm glow, so it reads on pale skies and dark grounds alike. Widths in world units.
struct AimStroke {
  const char* name;
  float width;
  glm::vec4 colour;
  float ahead;  // towards the camera, so the strokes draw in this order
};
constexpr AimStroke kAimStrokes[] = {{"Glow", 0.26f, {1.0f, 0.85f, 0.3f, 0.28f}, 0.0f},
                                     {"Edge", 0.1f, {0.17f, 0.1f, 0.04f, 0.7f}, 0.004f},
                                     {"Core", 0.05f, {1.0f, 0.97f, 0.55f, 1.0f}, 0.008f}};
constexpr glm::vec4 kSkillGlow{0.25f, 0.55f, 0.9f, 0.0f};
constexpr glm::vec4 kTrailColour{1.0f, 0.95f, 0.75f, 0.8f};
constexpr glm::vec4 kStreakColour{0.75f, 0.9f, 1.0f, 0.7f};

engine::Material KnifeLook() { return engine::Material::Lit(kShade); }

// One stroke of the line: a strip one unit long from the origin towards -y, so the line's scale is its length.
std::shared_ptr<engine::Mesh> StrokeMesh(float width, float ahead) {
  engine::Mesh m;
  m.Append(engine::Primitives::Box({width, 1.0f, 0.002f}), glm::translate(glm::mat4(1.0f), {0.0f, -0.5f, -ahead}));
  return std::make_shared<engine::Mesh>(std::move(m));
}

GameObject* AimLine(GameObject* blade) {
  GameObject* line = GameObject::Create("Line", blade);
  line->transform()->localPosition = {0.0f, -kLocalLength, 0.0f};
  for (const AimStroke& stroke : kAimStrokes) {
    // Keyed by the stroke's address, which stays valid because kAimStrokes lives as long as the
    // program. Each stroke's mesh is built once and shared by all knives. Sizes are divided by the
    // visual's scale, so the 0.26 glow is built 0.13 wide and shows at 0.26.
    static std::map<const AimStroke*, std::shared_ptr<engine::Mesh>> meshes;
    auto& mesh = meshes[&stroke];
    if (!mesh)
      mesh = StrokeMesh(stroke.width / KnifeTemplate::kVisualScale, stroke.ahead / KnifeTemplate::kVisualScale);
    GameObject::Create(stroke.name, line)
        ->AddComponent<engine::MeshRenderer>(mesh, engine::Material::Transparent(stroke.colour));
  }
  return line;
}

GameObject* Point(const std::string& name, GameObject* parent, const glm::vec3& at) {
  GameObject* point = GameObject::Create(name, parent);
  point->transform()->localPosition = at;
  return point;
}

engine::BoxCollider* BladeBox(GameObject* object, bool trigger) {
  auto* box = object->AddComponent<engine::BoxCollider>();
  // Centres the box on the share of the knife nearest the point: 0.62 of 0.5 is 0.31 long, centred
  // at -0.345, so it runs from -0.19 down to the point at -0.5.
  box->center = {0.0f, -kLocalLength * (1.0f - kBladeShare * 0.5f), 0.0f};
  box->size = {kBladeWidth, kLocalLength * kBladeShare, 0.03f};
  box->isTrigger = trigger;
  return box;
}

// One knife of the skill fan: the same knife, glowing, flying towards its point.
GameObject* BuildSkillKnife(int level, GameObject* parent) {
  GameObject* skill = GameObject::Create("KnifeSkill", parent);
  skill->SetActive(false);
  skill->tag = "Skill";
  engine::Material glow = KnifeLook();
  // KnifeLook returns a fresh material, so the glow stays on the skill knife and does not reach
  // the blade.
  glow.emission = kSkillGlow;
  skill->AddComponent<engine::MeshRenderer>(KnifeTemplate::HangingMesh(level), glow);
  BladeBox(skill, true);
  auto* rigid = skill->AddComponent<engine::Rigidbody>();
  rigid->useGravity = false;
  skill->AddComponent<KnifeSkillMove>()->speed = kSkillSpeed;
  skill->SetActive(true);
  return skill;
}

GameObject* Effect(engine::ParticleSystem* effect, bool shown) {
  effect->gameObject()->SetActive(shown);
  return effect->gameObject();
}

GameObject* BuildKnife(int level, GameObject* parent) {
  // The zero is a fixed part of the name, not padding: level 12 gives "Knife012", matching the
  // ending that Path builds.
  GameObject* root = GameObject::Create("Knife0" + std::to_string(level), parent);
  root->SetActive(false);
  auto* rigid = root->AddComponent<engine::Rigidbody>();
  rigid->useGravity = false;
  auto* handle = root->AddComponent<engine::BoxCollider>();
  // In world units, as the root is not scaled: the box runs from the pivot down to -0.24. The
  // blade's box starts at about -0.38 once doubled, so the two do not overlap.
  handle->center = {0.0f, -kHandleBox.y * 0.5f, 0.0f};
  handle->size = kHandleBox;
  handle->isTrigger = true;
  auto* knife = root->AddComponent<Knife>();

  GameObject* visual = GameObject::Create("KnifeObj", root);
  visual->transform()->localScale = glm::vec3(KnifeTemplate::kVisualScale);
  auto* knifeObj = visual->AddComponent<KnifeObj>();

  GameObject* blade = GameObject::Create("knife", visual);
  blade->tag = "Player";  // a thrown coin knife breaks the coin pigs it passes through
  blade->AddComponent<engine::MeshRenderer>(KnifeTemplate::HangingMesh(level), KnifeLook());
  BladeBox(blade, true);
  auto* bladeBody = blade->AddComponent<engine::Rigidbody>();
  // The blade has a body of its own but is moved through its parents; the root's body is the one
  // handed to Knife.
  bladeBody->isKinematic = true;
  bladeBody->useGravity = false;
  auto* shock = blade->AddComponent<KnifeShock>();
  shock->lineObj = AimLine(blade);
  shock->knifeObj = visual;

  GameObject* top = Point("topKnife", visual, {0.0f, -kLocalLength, 0.0f});
  GameObject* bottom = Point("bottomKnife", visual, {0.0f, 0.0f, 0.0f});
  GameObject* skillPoint = Point("skillPoint", visual, {0.0f, -kLocalLength * 0.5f, 0.0f});
  // Parented to the visual, so the skill knife takes on the same doubling and ends up as long as
  // the thrown one. BuildSkillKnife returns it active, hence the explicit hiding that follows.
  GameObject* skill = engine::Prefab::Instantiate([level](GameObject* p) { return BuildSkillKnife(level, p); }, visual);
  skill->SetActive(false);
  knifeObj->knifeSkill = skill;
  knifeObj->skillPoint = skillPoint->transform();

  // Sits under the root and not under the visual, so its offset is the full kLength; it marks the
  // same spot as topKnife once the visual has its scale of 2.
  GameObject* tipGlow = Point("Tip", root, {0.0f, -KnifeTemplate::kLength, 0.0f});
  knife->topTrail = Effect(BattleEffects::Trail("topTrail", tipGlow, kTrailColour), true);
  knife->bottomTrail = Effect(BattleEffects::Trail("bottomTrail", root, kStreakColour), false);
  engine::ParticleSystem* gas = BattleEffects::Puff("gas", root);
  gas->gameObject()->AddComponent<DestroyParticle>();
  knife->gas = Effect(gas, false);
  knife->chopping = Effect(BattleEffects::Sparks("chopping", tipGlow, {1.0f, 0.85f, 0.4f, 1.0f}), false);
  GameObject* flames = Point("Flames", root, {0.0f, -KnifeTemplate::kLength * 0.55f, 0.0f});
  knife->fire = Effect(BattleEffects::Flames("fire", flames), false);

  knife->knifeObj = knifeObj;
  knife->knife = blade;
  knife->topKnife = top->transform();
  knife->bottomKnife = bottom->transform();
  knife->rigid = rigid;
  knife->knifeShock = shock;
  // Comes after the wiring above, so the knife is not switched on while its pointers are still
  // unset.
  root->SetActive(true);
  return root;
}

const bool registered = [] {
  // Initialising the constant runs this loop for its side effect. The level is captured by value,
  // so each stored builder keeps its own number after the loop has moved on.
  for (int level = 1; level <= KnifeTemplate::kLevels; ++level)
    engine::Resources::Register(KnifeTemplate::Path(level),
                                [level](GameObject* parent) { return BuildKnife(level, parent); });
  return true;
}();

}  // namespace

std::string KnifeTemplate::Path(int level) { return "KnifePrefabs/Knife0" + std::to_string(level); }

std::shared_ptr<engine::Mesh> KnifeTemplate::HangingMesh(int level) {
  // Indexed by level directly, which leaves slot 0 unused. Callers share the stored mesh, so
  // changing it would change the other knives of that level.
  static std::array<std::shared_ptr<engine::Mesh>, kLevels + 1> meshes;
  // A level outside 1 to 30 gets the mesh of level 1, which keeps the index inside the array.
  const int index = level >= 1 && level <= kLevels ? level : 1;
  if (!meshes[index]) {
    const art::KnifeDesign design = art::KnifeDesign::ForLevel(index);
    const float scale = kLocalLength / design.Length();
    // The steps apply to a vertex in reverse order: move the butt to the origin, scale, then turn
    // upside down. For a design 4 long with its butt at -1, the point goes from 3 to 4, then to
    // 0.5, then to -0.5.
    glm::mat4 hang = glm::rotate(glm::mat4(1.0f), glm::radians(180.0f), glm::vec3(0.0f, 0.0f, 1.0f));
    hang = glm::scale(hang, glm::vec3(scale));
    hang = glm::translate(hang, glm::vec3(0.0f, -design.butt, 0.0f));
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->Append(*KnifeModel::Of(index), hang);
    meshes[index] = mesh;
  }
  return meshes[index];
}
