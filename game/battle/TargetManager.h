#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/SceneLookup.h"

class BatchItem;
class Knife;
class KnifeManager;

// The level of one arena: its ring of stages, the batch now played, the knife stands and the holders of
// what a stage leaves behind. Each arena template carries one; the arena shown is the current one and is
// reached through Instance(). The containers all belong to the arena template: this class never creates
// or destroys them.
class TargetManager : public engine::Component, public SceneLookup<TargetManager> {
 public:
  // Instance(): the current arena's manager, or null when no arena is shown.
  // Makes this arena the current one (done at Awake: the newest arena is the current one).
  void MakeCurrent();

  // Template values.
  int id = 5;
  engine::Ref<engine::GameObject> weather;
  std::vector<engine::Ref<BatchItem>> batchItems;
  engine::Ref<engine::GameObject> boss;
  std::vector<engine::Ref<KnifeManager>> stages;
  std::vector<engine::Ref<engine::GameObject>> flags;
  std::vector<engine::Ref<engine::ParticleSystem>> particles;
  std::vector<glm::vec3> vector3s;
  engine::Ref<engine::GameObject> targetPoint;
  std::vector<engine::Ref<engine::GameObject>> targetKills;
  std::vector<engine::Ref<engine::GameObject>> knifeStages;

  // Stage node positions of the one-sided layouts, by batch index 0..4.
  static const std::vector<glm::vec3> rightV;
  static const std::vector<glm::vec3> leftV;

  int curBatch = -1;
  int sumBatch = 0;
  int ranBatch = 0;
  // The level the last build was made for.
  int level = 0;

  void Awake() override;
  void OnDestroy() override;

  // Prepares the level for AppData.curLevel (the tutorial level's targets stand in the template).
  void Init();
  // Batch count, stage positions, boss placement and the placement routines of every batch.
  void LoadLevelInfo(int level);
  // Targets still standing in the current batch; also kept in DynamicData.targetCount.
  int GetBatchCount();
  // The current batch is cleared: flag, effect and sound, then the turn to the next stage.
  void NextBatch();
  void HideFlag();
  // Enables the current stand (a fresh knife when one is due); disables the others.
  void ShowKnife();
  // Enables the current stand and replaces its knife; disables the others.
  void ChangeKnife();
  // The knife on the first enabled stand, or null.
  Knife* GetKnife() const;
  KnifeManager* GetKnifeManager() const;
  BatchItem* GetBatchItem() const;
  void ShowKnifeStage();
  void ClearKnife();
  // Destroys the level-wide leftovers and every stage's leftovers.
  void ClearTarget();
  void HideWeatherEffect();
  // The box of the first collider of each standing target of the current batch.
  std::vector<engine::Bounds> GetBounds() const;

  // The leftovers holder of the current stage (null outside 0..5 or when the template has none).
  engine::GameObject* CurrentKills() const;
  // True while any placement routine of this level still runs.
  bool IsPlacing() const;

 private:
  static constexpr int kMaxBatchIndex = 5;
  static constexpr float kFlagSeconds = 2.0f;

  void PlaceBatch(int index);
  engine::Routine IHideFlag();
  void EnableOnly(int index);

  engine::RoutineHandle hideFlag_;
};
