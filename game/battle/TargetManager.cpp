#include "game/battle/TargetManager.h"

#include "game/battle/BatchItem.h"
#include "game/battle/Knife.h"
#include "game/battle/KnifeManager.h"

namespace {
engine::Ref<TargetManager> current;
}  // namespace

const std::vector<glm::vec3> TargetManager::rightV = {{-0.8f, -0.64f, -9.74f}, {8.04f, -0.64f, -5.56f},
                                                      {8.84f, -0.64f, 4.18f},  {0.8f, -0.64f, 9.74f},
                                                      {-8.04f, -0.64f, 5.56f}};
const std::vector<glm::vec3> TargetManager::leftV = {{0.8f, -0.64f, -9.74f}, {8.84f, -0.64f, -4.18f},
                                                     {8.04f, -0.64f, 5.56f}, {-0.8f, -0.64f, 9.74f},
                                                     {-8.84f, -0.64f, 4.18f}};

TargetManager* TargetManager::Instance() { return current.get(); }
void TargetManager::MakeCurrent() { current = this; }
void TargetManager::Awake() { MakeCurrent(); }
void TargetManager::OnDestroy() {}
void TargetManager::Init() {}
void TargetManager::LoadLevelInfo(int) {}
int TargetManager::GetBatchCount() { return 0; }
void TargetManager::NextBatch() {}
void TargetManager::HideFlag() {}
void TargetManager::ShowKnife() {}
void TargetManager::ChangeKnife() {}
Knife* TargetManager::GetKnife() const { return nullptr; }
KnifeManager* TargetManager::GetKnifeManager() const { return nullptr; }
BatchItem* TargetManager::GetBatchItem() const { return nullptr; }
void TargetManager::ShowKnifeStage() {}
void TargetManager::ClearKnife() {}
void TargetManager::ClearTarget() {}
void TargetManager::HideWeatherEffect() {}
std::vector<engine::Bounds> TargetManager::GetBounds() const { return {}; }
engine::GameObject* TargetManager::CurrentKills() const { return nullptr; }
bool TargetManager::IsPlacing() const { return false; }
