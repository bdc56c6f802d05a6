// The game scene: the battle's camera rig with its shakes, the arena light, the arena maker, and the
// workshop's knife display, under the interface that came along from the loading scene.
#include "content/builders/battle/BattleWorld.h"
#include "content/builders/workshop/WorkshopStage.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/battle/MainCameraManager.h"
#include "game/scenery/PlaneManager.h"
#include "game/ui/SplashLayer.h"

namespace {

using engine::GameObject;

constexpr glm::vec3 kSunTurn{50.0f, -30.0f, 0.0f};
constexpr glm::vec4 kSunColour{1.0f, 0.97f, 0.92f, 1.0f};
constexpr float kSunIntensity = 0.75f;

// A shake: a few quick offsets of the camera that settle back, stronger for bigger blows.
void AddShake(engine::Animator* anim, int value, float seconds, float amplitude) {
  // Offsets scale with the amplitude and key times with the length. For value 4 (0.6 seconds, 0.2)
  // the camera is at (0.2, -0.12) after 0.09 seconds, at (-0.16, 0.1) after 0.21, and back at zero
  // at 0.6. The zero at both ends matters: without it the camera would jump at the start or stay
  // displaced.
  const float a = amplitude, t = seconds;
  anim->AddState("Camera" + std::to_string(value))
      .Position("", {{0.0f, {0.0f, 0.0f, 0.0f}},
                     {t * 0.15f, {a, -a * 0.6f, 0.0f}},
                     {t * 0.35f, {-a * 0.8f, a * 0.5f, 0.0f}},
                     {t * 0.6f, {a * 0.45f, a * 0.3f, 0.0f}},
                     {t * 0.8f, {-a * 0.2f, -a * 0.15f, 0.0f}},
                     {t, {0.0f, 0.0f, 0.0f}}});
}

engine::Light* AddLight() {
  GameObject* sun = GameObject::Create("mainLight");
  sun->transform()->SetLocalEulerAngles(kSunTurn);
  auto* light = sun->AddComponent<engine::Light>();
  light->color = kSunColour;
  light->intensity = kSunIntensity;
  return light;
}

// The camera a little behind the rig's point, so a stage with the early levels' wide targets (each fills
// its slice of the swing) or a boss at its widest fits the portrait view between the interface's bars.
constexpr glm::vec3 kCameraInRig{0.0f, 0.0f, -2.4f};

void AddCameraRig(engine::Light* light) {
  GameObject* rig = GameObject::Create("MainCameraManager");
  rig->SetActive(false);
  rig->transform()->localPosition = MainCameraManager::RigPosition(0);
  rig->transform()->SetLocalEulerAngles({MainCameraManager::kRigTilt, 0.0f, 0.0f});
  auto* director = rig->AddComponent<MainCameraManager>();
  director->_isDestory = true;
  director->mainLight = light;

  GameObject* shake = GameObject::Create("Shake", rig);
  auto* anim = shake->AddComponent<engine::Animator>();
  AddShake(anim, 1, 0.15f, 0.04f);
  AddShake(anim, 2, 0.22f, 0.07f);
  AddShake(anim, 3, 0.3f, 0.12f);
  AddShake(anim, 4, 0.6f, 0.2f);

  GameObject* camera = GameObject::Create("Main Camera", shake);
  camera->tag = "MainCamera";
  camera->transform()->localPosition = kCameraInRig;
  auto* view = camera->AddComponent<engine::Camera>();
  view->fieldOfView = MainCameraManager::kFieldOfView;
  view->clearFlags = engine::Camera::ClearFlags::Skybox;
  rig->SetActive(true);
}

void BuildGameScene() {
  // The light is made first because the camera manager keeps a pointer to it.
  AddCameraRig(AddLight());
  BattleWorld::AddPlaneManager();
  WorkshopStage::Build();
}

engine::SceneRegistration gameScene(SplashLayer::kGameScene, BuildGameScene);

}  // namespace
