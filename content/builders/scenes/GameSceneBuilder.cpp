// The game scene: the world's camera and sun, and the workshop's knife display, under the interface that
// came along from the loading scene. The arenas, knives and targets are added by the battle's builders.
#include "content/builders/workshop/WorkshopStage.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/UiStyle.h"
#include "game/ui/SplashLayer.h"

namespace {

using engine::GameObject;

void BuildGameScene() {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->transform()->localPosition = {0.0f, 3.0f, -10.0f};
  camera->transform()->SetLocalEulerAngles({12.0f, 0.0f, 0.0f});
  auto* view = camera->AddComponent<engine::Camera>();
  view->clearFlags = engine::Camera::ClearFlags::SolidColor;
  view->backgroundColor = engine::UiStyle::kBackgroundBottom;

  GameObject* sun = GameObject::Create("Directional Light");
  sun->transform()->SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
  sun->AddComponent<engine::Light>();

  WorkshopStage::Build();
}

engine::SceneRegistration gameScene(SplashLayer::kGameScene, BuildGameScene);

}  // namespace
