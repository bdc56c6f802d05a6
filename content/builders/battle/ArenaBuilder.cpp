/*
 * Builds the battle arenas and registers them as prefabs, so the rest of the game gets them by
 * path. Registration runs during static initialisation; an arena itself is assembled when its path
 * is instantiated. Build creates an inactive root with a TargetManager, and the helpers then hang
 * the ground, stages, boss and scenery under it and record the pieces in the manager. The manager
 * therefore has to exist before AddStage and AddBoss run. Stand, flag and placeholder boss meshes
 * are kept in static storage and shared by later builds.
 */
#include "content/builders/battle/ArenaBuilder.h"

#include <iterator>
#include <map>
#include <memory>

#include "content/builders/battle/ArenaLayout.h"
#include "content/builders/battle/ArenaScenery.h"
#include "content/builders/battle/ArenaTheme.h"
#include "content/builders/battle/BattleEffects.h"
#include "content/builders/battle/GuideArena.h"
#include "content/builders/battle/MeshKit.h"
#include "content/builders/battle/TargetTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/battle/ArenaThemes.h"
#include "game/battle/BatchItem.h"
#include "game/battle/KnifeManager.h"
#include "game/battle/MainCameraManager.h"
#include "game/battle/TargetManager.h"

namespace {

using engine::GameObject;
using engine::Mesh;
using engine::Primitives;

constexpr glm::vec3 kStandEuler{0.0f, 0.0f, 90.0f};  // a knife at 90 degrees on the stand points up
constexpr glm::vec3 kFlagAt{-1.3f, 0.0f, ArenaLayout::kPivot.z + 0.35f};
constexpr glm::vec3 kEffectAt{0.0f, 1.2f, ArenaLayout::kPivot.z + 0.2f};
// The centre is half the height of the box, so the trigger reaches from 0 to 0.3 above the stage
// node's origin.
constexpr glm::vec3 kFloorCentre{0.0f, 0.15f, ArenaLayout::kPivot.z};
constexpr glm::vec3 kFloorSize{6.0f, 0.3f, 2.5f};
constexpr float kGroundDepth = 0.5f;
constexpr int kEasyBatch = 1;

// One white material serves the stands, flags and placeholder bosses, while their colours are
// given part by part to MeshKit::Add. Changing the material for one object would change it for the
// others that share it.
std::shared_ptr<engine::Material> Painted() {
  static auto look = std::make_shared<engine::Material>(engine::Material::Lit(glm::vec4(1.0f)));
  return look;
}

GameObject* Draw(const std::string& name, GameObject* parent, std::shared_ptr<Mesh> mesh) {
  GameObject* object = GameObject::Create(name, parent);
  object->AddComponent<engine::MeshRenderer>(std::move(mesh), Painted());
  return object;
}

// The stand: a stout post on a round foot, its top a little under the pivot so a knife can swing low.
std::shared_ptr<Mesh> StandMesh(const ArenaTheme& theme) {
  // Cached by theme id, so the six stages of an arena, and later arenas of the same theme, share
  // one mesh. The reference stays valid because std::map does not move its elements, and assigning
  // through it at the end fills the cache. A changed theme colour under the same id would not show
  // after the first build.
  static std::map<int, std::shared_ptr<Mesh>> meshes;
  auto& mesh = meshes[theme.id];
  if (mesh) return mesh;
  Mesh m;
  // With the pivot at 0.5 the post ends at 0.34, and its centre at half that height puts its foot
  // at 0.
  const float top = ArenaLayout::kPivot.y - 0.16f;
  MeshKit::Add(m, Primitives::Cylinder(0.3f, 0.12f, 10), theme.stand * 0.8f, {0.0f, 0.06f, 0.0f});
  MeshKit::Add(m, Primitives::Cylinder(0.13f, top, 8), theme.stand, {0.0f, top * 0.5f, 0.0f});
  MeshKit::Add(m, Primitives::Cylinder(0.17f, 0.07f, 8), theme.standTop, {0.0f, top, 0.0f});
  MeshKit::Add(m, Primitives::Sphere(0.06f, 8, 4), theme.standTop, {0.0f, ArenaLayout::kPivot.y, 0.06f});
  return mesh = MeshKit::Share(std::move(m));
}

std::shared_ptr<Mesh> FlagMesh(const ArenaTheme& theme) {
  static std::map<int, std::shared_ptr<Mesh>> meshes;
  auto& mesh = meshes[theme.id];
  if (mesh) return mesh;
  Mesh m;
  MeshKit::Add(m, Primitives::Cylinder(0.035f, 1.6f, 6), {0.95f, 0.95f, 0.95f, 1.0f}, {0.0f, 0.8f, 0.0f});
  MeshKit::Add(m, Primitives::Sphere(0.07f, 6, 4), theme.standTop, {0.0f, 1.63f, 0.0f});
  // The pennant hangs from 1.58 down to 1.14 on a pole 1.6 high and starts 0.03 out from the axis,
  // so it meets the pole's surface without a gap.
  MeshKit::Add(m, Primitives::Extrude({{0.0f, 0.0f}, {0.6f, -0.22f}, {0.0f, -0.44f}}, 0.03f), theme.flag,
               {0.03f, 1.58f, 0.0f});
  MeshKit::Add(m, Primitives::Cylinder(0.16f, 0.08f, 8), theme.stand, {0.0f, 0.04f, 0.0f});
  return mesh = MeshKit::Share(std::move(m));
}

GameObject* Floor(const std::string& name, GameObject* parent) {
  GameObject* floor = GameObject::Create(name, parent);
  floor->tag = "Floor";
  auto* box = floor->AddComponent<engine::BoxCollider>();
  box->center = kFloorCentre;
  box->size = kFloorSize;
  box->isTrigger = true;
  return floor;
}

// Stands in the boss holder until the real boss of the theme is registered under the same path.
GameObject* PlaceholderBoss(GameObject* parent) {
  // The lambda runs on the first call only, and every later placeholder reuses its mesh. The two
  // white spheres lie towards -z, which makes that side the face.
  static auto mesh = MeshKit::Share([] {
    Mesh m;
    MeshKit::Add(m, Primitives::Sphere(0.8f, 10, 6), {0.62f, 0.4f, 0.8f, 1.0f}, {0.0f, 1.8f, 0.0f});
    MeshKit::Add(m, Primitives::Sphere(0.16f, 6, 4), {1.0f, 1.0f, 1.0f, 1.0f}, {-0.28f, 2.0f, -0.68f});
    MeshKit::Add(m, Primitives::Sphere(0.16f, 6, 4), {1.0f, 1.0f, 1.0f, 1.0f}, {0.28f, 2.0f, -0.68f});
    return m;
  }());
  GameObject* boss = Draw("Boss", parent, mesh);
  return boss;
}

// The initialiser is called for its side effects; the bool only gives it something to initialise.
// Bosses are registered for themes 1 to 6 but numbered planes only for the level themes, since the
// tutorial arena has a path of its own. Each lambda copies theme, because the loop variable is
// gone by the time an arena is built.
const bool registered = [] {
  for (int theme = 1; theme <= ArenaBuilder::kGuideTheme; ++theme)
    engine::Resources::Register(ArenaBuilder::BossPath(theme), PlaceholderBoss, true);
  for (int theme = 1; theme <= ArenaThemes::kLevelThemes; ++theme)
    engine::Resources::Register(ArenaBuilder::Path(theme),
                                [theme](GameObject* parent) { return ArenaBuilder::Build(theme, parent); });
  engine::Resources::Register(ArenaBuilder::GuidePath(), [](GameObject* parent) {
    return ArenaBuilder::Build(ArenaBuilder::kGuideTheme, parent);
  });
  return true;
}();

// The boss holder's scale by theme (1 disco, 2 lava, 3 frog, 4 snow dome, 5 witch; 6 the tutorial's disco).
// The holder stands at the knife's pivot, so this shrinks the boss and all its moves about the pivot: the
// aim's angles stay, and the teleports, leaps and glides keep inside the view, under the knife marks.
float BossFrame(int theme) {
  constexpr float kFrames[] = {0.64f, 1.0f, 0.7f, 1.0f, 0.55f, 0.64f};
  // Theme ids start at 1 and the array at 0, so theme 3 reads entry 2 and gets 0.7. An id outside
  // the table leaves the boss at full size.
  return theme >= 1 && theme <= int(std::size(kFrames)) ? kFrames[theme - 1] : 1.0f;
}

}  // namespace

std::string ArenaBuilder::Path(int theme) { return "Prefabs/Planes/Plane" + std::to_string(theme); }

std::string ArenaBuilder::GuidePath() { return "Prefabs/Planes/PlaneGuide"; }

std::string ArenaBuilder::BossPath(int theme) { return "Prefabs/Bosses/Boss" + std::to_string(theme); }

GameObject* ArenaBuilder::Build(int themeId, GameObject* parent) {
  const ArenaTheme theme = ArenaTheme::Of(themeId);
  GameObject* root = GameObject::Create("Plane", parent);
  // The root stays inactive until the last line but one, so nothing under it is active while the
  // manager's lists are only partly filled. Components that need the complete manager belong
  // before the SetActive(true) call.
  root->SetActive(false);
  auto* manager = root->AddComponent<TargetManager>();
  manager->id = themeId;
  AddGround(root);
  for (int i = 0; i < ArenaLayout::kStages; ++i) AddStage(i, theme, root);
  manager->targetPoint = GameObject::Create("targetPoint", root);
  AddBoss(themeId, root);
  ArenaScenery::Parts scenery = ArenaScenery::Add(theme, root);
  manager->weather = scenery.weather;
  // An arena can be built without a camera rig, and its bubble effects then go unlisted. With one,
  // references that have gone empty, such as those to effects of a destroyed arena, are dropped
  // first so the list does not grow with each arena.
  if (MainCameraManager* rig = MainCameraManager::Instance()) {
    std::erase_if(rig->lavy, [](const engine::Ref<GameObject>& effect) { return !effect; });
    for (GameObject* effect : scenery.lavy) rig->lavy.emplace_back(effect);
  }
  // This comes after the stages are built, because PlaceTargets is given the manager with its
  // stage lists already filled.
  if (themeId == kGuideTheme) GuideArena::PlaceTargets(*manager);
  root->SetActive(true);
  return root;
}

void ArenaBuilder::AddGround(GameObject* root) {
  GameObject* ground = GameObject::Create("Ground", root);
  ground->tag = "Plane";
  auto* box = ground->AddComponent<engine::BoxCollider>();
  const float across = ArenaLayout::kGroundRadius * 2.0f;
  // Half the depth is subtracted so that the top face, not the middle, lies at stage height: the
  // centre is at -0.89 and the top at -0.64.
  box->center = {0.0f, ArenaLayout::kStageHeight - kGroundDepth * 0.5f, 0.0f};
  box->size = {across, kGroundDepth, across};
}

// Must be called with index 0, 1, 2 and so on, because the pieces are appended to the manager's
// lists and their position there is the stage number.
void ArenaBuilder::AddStage(int index, const ArenaTheme& theme, GameObject* root) {
  auto* manager = root->GetComponent<TargetManager>();
  const std::string n = std::to_string(index);
  GameObject* node = GameObject::Create("Stage" + n, root);
  node->transform()->localPosition = ArenaLayout::StagePosition(index);
  node->transform()->SetLocalEulerAngles(ArenaLayout::StageEuler(index));

  GameObject* container = GameObject::Create("Batch" + n, node);
  container->transform()->localPosition = ArenaLayout::kPivot;
  auto* batch = container->AddComponent<BatchItem>();
  // The first stage gets batch id 1 and the other five get 0.
  batch->id = index == 0 ? kEasyBatch : 0;
  batch->targets = {TargetTemplate::Pooled(theme.targetKind)};

  GameObject* standNode = GameObject::Create("KnifeStand" + n, node);
  standNode->transform()->localPosition = ArenaLayout::kPivot;
  standNode->transform()->SetLocalEulerAngles(kStandEuler);
  auto* stand = standNode->AddComponent<KnifeManager>();
  // Each of the six knife managers is left disabled here, so a stand has to be enabled before it
  // takes part in play.
  stand->SetEnabled(false);

  GameObject* visibleStand = Draw("KnifeStage" + n, node, StandMesh(theme));
  // Only the pivot's depth is used. The mesh is modelled from the ground up and already reaches
  // pivot height, so adding the pivot's y would lift it off the ground.
  visibleStand->transform()->localPosition = {0.0f, 0.0f, ArenaLayout::kPivot.z};
  GameObject* flag = Draw("Flag" + n, node, FlagMesh(theme));
  flag->transform()->localPosition = kFlagAt;
  flag->SetActive(false);
  engine::ParticleSystem* effect = BattleEffects::Confetti("Effect" + n, node);
  effect->transform()->localPosition = kEffectAt;
  Floor("Floor" + n, node);
  GameObject* kills = GameObject::Create("Kills" + n, node);

  // These seven lists run in parallel: entry i of each belongs to stage i. A new early return
  // above, or an append left out for one stage, would shift the later entries against each other.
  manager->batchItems.emplace_back(batch);
  manager->stages.emplace_back(stand);
  manager->knifeStages.emplace_back(visibleStand);
  manager->flags.emplace_back(flag);
  manager->particles.emplace_back(effect);
  manager->vector3s.push_back(ArenaLayout::kPivot);
  manager->targetKills.emplace_back(kills);
}

void ArenaBuilder::AddBoss(int theme, GameObject* root) {
  GameObject* holder = GameObject::Create("boss", root);
  // The scale goes on the holder, so the instantiated boss can keep or animate a scale of its own.
  // The path is resolved at build time, which lets a boss registered after start-up replace the
  // placeholder.
  holder->transform()->localScale = glm::vec3(BossFrame(theme));
  engine::Resources::Instantiate(BossPath(theme), holder);
  root->GetComponent<TargetManager>()->boss = holder;
}
