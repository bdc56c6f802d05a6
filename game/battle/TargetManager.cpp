/*
 * Runs one arena's ring of stages: it lays out the batches, keeps the played one in curBatch, and
 * looks up the stand, flag, effect and leftovers holder under that same index. Until Init sets
 * curBatch to 0 it is -1, and the index lookups yield null. LoadLevelInfo places batches 0 to
 * sumBatch - 1, the last holding the boss; NextBatch then steps curBatch and turns the camera rig,
 * and ShowKnife or ChangeKnife enables the stand of the new index. DynamicData receives the number
 * of target batches and the count of standing targets.
 */
#include "game/battle/TargetManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/assets/SoundManager.h"
#include "game/battle/BatchItem.h"
#include "game/battle/BattleView.h"
#include "game/battle/Knife.h"
#include "game/battle/KnifeManager.h"
#include "game/battle/LevelShape.h"
#include "game/battle/MainCameraManager.h"
#include "game/core/AppData.h"
#include "game/core/DynamicData.h"
#include "game/tutorial/TutorialMode.h"

namespace {

// The tutorial level: four stages, three of them with targets placed in the template.
constexpr int kTutorialBatches = 4;
constexpr int kTutorialTargetBatches = 3;

// A negative or too large index gives null, so curBatch may be -1 or past the end and callers need
// only test the pointer.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
  if (index < 0 || index >= int(list.size())) return nullptr;
  return list[size_t(index)].get();
}

void DestroyChildren(engine::GameObject* holder) {
  if (!holder) return;
  for (const auto& child : holder->children()) engine::GameObject::Destroy(child.get());
}

}  // namespace

// Each place lies about 9.8 from the origin in the xz plane; for index 1, sqrt(8.04² + 5.56²) =
// 9.78.
const std::vector<glm::vec3> TargetManager::rightV = {{-0.8f, -0.64f, -9.74f},
                                                      {8.04f, -0.64f, -5.56f},
                                                      {8.84f, -0.64f, 4.18f},
                                                      {0.8f, -0.64f, 9.74f},
                                                      {-8.04f, -0.64f, 5.56f}};
const std::vector<glm::vec3> TargetManager::leftV = {{0.8f, -0.64f, -9.74f},
                                                     {8.84f, -0.64f, -4.18f},
                                                     {8.04f, -0.64f, 5.56f},
                                                     {-0.8f, -0.64f, 9.74f},
                                                     {-8.84f, -0.64f, 4.18f}};

void TargetManager::MakeCurrent() { Become(this, this); }

void TargetManager::Awake() { MakeCurrent(); }

void TargetManager::OnDestroy() { Leave(this); }

void TargetManager::Init() {
  DynamicData& run = DynamicData::Instance();
  if (!TutorialMode::BattleOn()) {
    LoadLevelInfo(1);
  } else {
    sumBatch = kTutorialBatches;
    // One less than sumBatch, as in a normal level, so it is also the boss stage's index: batches
    // 0 to 2 hold targets and 3 is the boss.
    run.sumBatch = kTutorialTargetBatches;
    curBatch = 0;
  }
  transform()->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  // This empties only the leftovers holders, so the batches placed above are not touched.
  ClearTarget();
  ranBatch = LevelShape::RanBatch(run.sumBatch);
}

void TargetManager::LoadLevelInfo(int levelNumber) {
  level = levelNumber;
  int curLevel = AppData::Instance().curLevel;
  sumBatch = LevelShape::SumBatch(curLevel);
  DynamicData::Instance().sumBatch = sumBatch - 1;
  curBatch = 0;
  for (int i = 0; i < sumBatch; ++i) PlaceBatch(i);
}

// One stage of the level: its container shown at its place, then the boss or the batch's targets.
void TargetManager::PlaceBatch(int index) {
  BatchItem* batch = At(batchItems, index);
  if (!batch) {
    engine::Log::Error("TargetManager: the arena has no batch " + std::to_string(index));
    return;
  }
  engine::GameObject* container = batch->gameObject();
  container->SetActive(true);
  if (index < int(vector3s.size())) container->transform()->localPosition = vector3s[size_t(index)];
  engine::Transform* stageNode = container->transform()->parent();
  // The last batch takes the boss instead of targets and returns before a layout is chosen, so its
  // BatchItem is not initialised here.
  if (index == sumBatch - 1) {
    if (boss) {
      boss->SetParent(container, false);
      boss->transform()->localPosition = glm::vec3(0.0f);
      boss->transform()->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    // An empty result leaves the stage node where it stands.
    if (auto moved = LevelShape::BossStage(sumBatch, id); moved && stageNode) stageNode->localPosition = *moved;
    return;
  }
  int curLevel = AppData::Instance().curLevel;
  // Up to level 10 nothing is drawn and r is 0; from level 11 on each target batch draws its own
  // r.
  int r = curLevel > 10 ? engine::Random::Range(0, 100) : 0;
  switch (LevelShape::LayoutOf(curLevel, r)) {
    case LevelShape::Layout::Right:
      if (stageNode && index < int(rightV.size())) stageNode->localPosition = rightV[size_t(index)];
      batch->Init(1);
      break;
    case LevelShape::Layout::Left:
      if (stageNode && index < int(leftV.size())) stageNode->localPosition = leftV[size_t(index)];
      batch->Init(0);
      break;
    case LevelShape::Layout::Both: batch->Init(); break;
  }
}

// Not a pure getter: it writes a curBatch of 6 back to 5 and stores the count. A curBatch of -1
// counts as no targets.
int TargetManager::GetBatchCount() {
  if (curBatch > kMaxBatchIndex) curBatch = kMaxBatchIndex;
  int count = 0;
  if (curBatch != -1)
    if (BatchItem* batch = At(batchItems, curBatch)) count = batch->gameObject()->childCount();
  DynamicData::Instance().targetCount = count;
  return count;
}

void TargetManager::NextBatch() {
  if (engine::GameObject* flag = At(flags, curBatch)) flag->SetActive(true);
  StopCoroutine(hideFlag_);
  hideFlag_ = StartCoroutine(IHideFlag());
  if (engine::ParticleSystem* effect = At(particles, curBatch)) {
    effect->gameObject()->SetActive(true);
    effect->Play();
  }
  SoundManager::PlaySound(Flag);
  // The flag and effect above belong to the cleared batch, so the step comes after them. Clearing
  // batch 2 shows flag 2 and makes curBatch 3; HideFlag later hides 3 - 1 = 2.
  curBatch += 1;
  // Past the last stage the rig is not turned, and curBatch stays at 6 until GetBatchCount clamps
  // it.
  if (curBatch > kMaxBatchIndex) {
    engine::Log::Error("关卡越界");
    return;
  }
  if (TutorialMode::BattleOn() && curBatch == 1)
    if (BattleView* view = BattleView::Instance()) view->ShowGuideTip();
  if (MainCameraManager* rig = MainCameraManager::Instance()) rig->RotaAround(curBatch);
}

engine::Routine TargetManager::IHideFlag() {
  co_await engine::WaitForSeconds{kFlagSeconds};
  HideFlag();
}

void TargetManager::HideFlag() {
  if (engine::GameObject* flag = At(flags, curBatch - 1)) flag->SetActive(false);
}

// An index outside the list disables every stand, after which GetKnife finds none.
void TargetManager::EnableOnly(int index) {
  for (int i = 0; i < int(stages.size()); ++i)
    if (KnifeManager* stand = stages[size_t(i)].get()) stand->SetEnabled(i == index);
}

void TargetManager::ShowKnife() {
  EnableOnly(curBatch);
  if (KnifeManager* stand = GetKnifeManager()) stand->Init();
}

void TargetManager::ChangeKnife() {
  EnableOnly(curBatch);
  if (KnifeManager* stand = GetKnifeManager()) stand->ChangeKnife();
}

// Goes by the enabled stand, not by curBatch: after NextBatch it still searches the old stand
// until ShowKnife or ChangeKnife switches them.
Knife* TargetManager::GetKnife() const {
  for (const auto& stand : stages)
    if (stand && stand->isActiveAndEnabled()) return stand->gameObject()->GetComponentInChildren<Knife>();
  return nullptr;
}

KnifeManager* TargetManager::GetKnifeManager() const { return At(stages, curBatch); }

BatchItem* TargetManager::GetBatchItem() const { return At(batchItems, curBatch); }

void TargetManager::ShowKnifeStage() {
  if (engine::GameObject* stage = At(knifeStages, curBatch)) stage->SetActive(true);
}

void TargetManager::ClearKnife() {
  if (KnifeManager* stand = GetKnifeManager()) stand->ClearKnife();
}

void TargetManager::ClearTarget() {
  DestroyChildren(targetPoint.get());
  for (const auto& kills : targetKills) DestroyChildren(kills.get());
}

void TargetManager::HideWeatherEffect() {
  if (weather) weather->SetActive(false);
}

// Targets without a collider are skipped, so the list can be shorter than GetBatchCount.
std::vector<engine::Bounds> TargetManager::GetBounds() const {
  std::vector<engine::Bounds> out;
  BatchItem* batch = GetBatchItem();
  if (!batch) return out;
  for (const auto& child : batch->gameObject()->children())
    if (auto* collider = child->GetComponentInChildren<engine::Collider>()) out.push_back(collider->bounds());
  return out;
}

engine::GameObject* TargetManager::CurrentKills() const {
  // Clamps a local copy only; -1 passes through and gives null.
  int index = std::min(curBatch, kMaxBatchIndex);
  return At(targetKills, index);
}

bool TargetManager::IsPlacing() const {
  for (const auto& batch : batchItems)
    if (batch && batch->placing()) return true;
  return false;
}
