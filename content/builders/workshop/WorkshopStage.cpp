#include "content/builders/workshop/WorkshopStage.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/builders/art/KnifeDesign.h"
#include "content/builders/workshop/KnifeModel.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiStyle.h"
#include "game/workshop/AirPortRotate.h"
#include "game/workshop/AirportMainView.h"

namespace {

using engine::GameObject;

constexpr glm::vec3 kStagePlace{0.0f, -2000.0f, 0.0f};  // out of sight of every arena
constexpr float kCameraDepth = 10.0f;                   // over the battle camera's picture
constexpr float kFieldOfView = 60.0f;
constexpr float kKnifeDistance = 6.0f;
constexpr float kKnifeScreenHeight = 0.57f;  // the display's centre, of the half view height above the middle
constexpr float kKnifeLength = 1.45f;        // every level shows this long, as the icons do
constexpr float kKnifeThickness = 1.25f;     // the display knife is a little chunkier than the battle's
constexpr float kKnifeTilt = 18.0f;
// The display rocks from one side to the other instead of spinning round, so it always shows a face of
// the knife and never just its edge.
constexpr float kSwingDegrees = 40.0f;
constexpr float kSwingSeconds = 2.6f;
constexpr float kBackdropMargin = 1.1f;                   // the gradient's ends lie this far beyond the view's edges
constexpr glm::vec4 kKnifeShade{0.8f, 0.8f, 0.8f, 1.0f};  // under the two lights the knife keeps its colours

float HalfViewHeight(float distance) { return distance * std::tan(glm::radians(kFieldOfView * 0.5f)); }

// The workshop's gradient from the top of the view to its bottom, painted behind the knife in one pass
// over the pixels the knife leaves.
std::shared_ptr<engine::SkyMaterial> Backdrop() {
  auto sky = std::make_shared<engine::SkyMaterial>();
  const glm::vec4 top = engine::UiStyle::kBackgroundTop, bottom = engine::UiStyle::kBackgroundBottom;
  sky->middleColor = (top + bottom) * 0.5f;
  sky->topColor = sky->middleColor + (top - sky->middleColor) / kBackdropMargin;
  sky->bottomColor = sky->middleColor + (bottom - sky->middleColor) / kBackdropMargin;
  sky->fixedToView = true;
  return sky;
}

void AddCamera(GameObject* stage) {
  auto* camera = GameObject::Create("AirportCamera", stage)->AddComponent<engine::Camera>();
  camera->fieldOfView = kFieldOfView;
  camera->depth = kCameraDepth;
  camera->clearFlags = engine::Camera::ClearFlags::Skybox;
  camera->skybox = Backdrop();
  GameObject* light = GameObject::Create("KeyLight", stage);
  light->transform()->SetLocalEulerAngles({25.0f, 35.0f, 0.0f});
  light->AddComponent<engine::Light>()->intensity = 0.35f;
}

// Each knife is sized to the display and centred on the turning axis.
std::vector<engine::Ref<GameObject>> AddKnives(GameObject* turner) {
  std::vector<engine::Ref<GameObject>> knives;
  for (int level = 1; level <= art::KnifeDesign::kLevels; ++level) {
    const art::KnifeDesign design = art::KnifeDesign::ForLevel(level);
    const float scale = kKnifeLength / design.Length();
    GameObject* knife = GameObject::Create("Knife" + std::to_string(level), turner);
    engine::Transform* t = knife->transform();
    t->SetLocalEulerAngles({0.0f, 0.0f, kKnifeTilt});
    t->localScale = {scale, scale, scale * kKnifeThickness};
    t->localPosition = t->localRotation * glm::vec3(0.0f, -(design.tip + design.butt) * 0.5f * scale, 0.0f);
    engine::Material shiny = engine::Material::Lit(kKnifeShade);
    shiny.fog = false;
    knife->AddComponent<engine::MeshRenderer>(nullptr, shiny)->buildMesh = [level] { return KnifeModel::Of(level); };
    knife->SetActive(false);
    knives.emplace_back(knife);
  }
  return knives;
}

}  // namespace

GameObject* WorkshopStage::Build() {
  GameObject* root = GameObject::Create("AirportMainView");
  root->SetActive(false);
  root->transform()->localPosition = kStagePlace;
  auto* view = root->AddComponent<AirportMainView>();
  GameObject* stage = GameObject::Create("Stage", root);
  view->stage = stage;
  AddCamera(stage);

  GameObject* turner = GameObject::Create("AirPortRotate", stage);
  turner->transform()->localPosition = {0.0f, HalfViewHeight(kKnifeDistance) * kKnifeScreenHeight, kKnifeDistance};
  turner->transform()->SetLocalEulerAngles({0.0f, -kSwingDegrees, 0.0f});
  engine::Tween::LocalRotate(turner->transform(), {0.0f, kSwingDegrees, 0.0f}, kSwingSeconds)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetUpdate(true);
  auto* rotate = turner->AddComponent<AirPortRotate>();
  rotate->planes = AddKnives(turner);
  view->airPortRotate = rotate;
  root->SetActive(true);
  return root;
}
