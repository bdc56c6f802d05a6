#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/core/MonoSingleton.h"

// The battle's camera rig at the centre of the current arena: placed at a level's start, flown to the next
// arena after a win, turned 60 degrees from stage to stage (only then may the player throw again), shaken
// on hits. It also shows the swamp's effects and marks each stage's start in the analytics.
class MainCameraManager : public MonoSingleton<MainCameraManager> {
 public:
  static constexpr float kRigHeight = 1.26f;
  static constexpr float kRigDepth = -7.0f;
  static constexpr float kRigTilt = 5.0f;
  static constexpr float kFieldOfView = 60.0f;

  engine::RoutineHandle rota;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::Animator> anim;
  bool isRotaing = false;
  engine::Ref<engine::Light> mainLight;
  std::vector<engine::Ref<engine::GameObject>> lavy;

  void Awake() override;
  void Start() override;

  // Places the rig for AppData.curLevel and brings the field of view back to 60.
  void ReSetPos();
  // The flight to the arena of level index `level`.
  void MoveCamera(int level);
  // The turn to the next stage.
  void RotaAround(int curBatch);
  // Plays the shake "Camera{value}".
  void ShockCamera(int value);
  void HideScenery();

  // The start-of-stage analytics event.
  static void SendStartPlay();
  // The rig's place in the arena of level index L.
  static glm::vec3 RigPosition(int levelIndex);

 private:
  static constexpr float kTurnDelay = 1.5f;
  static constexpr int kTurnSteps = 60;
  static constexpr float kSwampSeconds = 3.0f;

  void FindParts();
  void TweenFieldOfView(float to, float duration, float delay = 0.0f);
  void PrepareTurn();
  void Arrive();
  engine::Routine IRota();
  engine::Routine IHideScenery();
  engine::RoutineHandle hideScenery_;
};
