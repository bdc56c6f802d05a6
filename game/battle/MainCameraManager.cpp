#include "game/battle/MainCameraManager.h"

void MainCameraManager::Awake() { MonoSingleton::Awake(); }
void MainCameraManager::Start() {}
void MainCameraManager::ReSetPos() {}
void MainCameraManager::MoveCamera(int) {}
void MainCameraManager::RotaAround(int) {}
void MainCameraManager::ShockCamera(int) {}
void MainCameraManager::HideScenery() {}
void MainCameraManager::SendStartPlay() {}
glm::vec3 MainCameraManager::RigPosition(int levelIndex) {
  return {kArenaSpacing * float(levelIndex), kRigHeight, kRigDepth};
}
