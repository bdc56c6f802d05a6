#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Target;
class UnitPool;

// One batch: the container whose children are the batch's standing targets, and the placement routines
// that fill it with targets from the target pool at random places on an arc, one slot at a time.
class BatchItem : public engine::Component {
 public:
  // Template values.
  int id = 0;  // 1: an easy batch (fewer targets)
  std::vector<engine::Ref<engine::GameObject>> targets;
  float disX = 1.0f;
  float disOffsetX = 0.2f;
  float disY = 1.0f;
  float disOffsetY = 0.2f;
  float rotate = 90.0f;
  float rotateOffset = 90.0f;

  int tempId = 0;
  std::vector<engine::Ref<engine::GameObject>> curBacthTargets;
  engine::RoutineHandle createCor;

  // Two-sided placement (nothing before the first battle of the tutorial is over).
  void Init();
  // One-sided placement: dir 1 right, 0 left.
  void Init(int dir);
  void ClearTarget();
  // The first Target below the container's first child, or null when the container is empty.
  Target* GetTarget() const;

  // True while the placement routine runs.
  bool placing() const { return placing_; }
  // The count drawn for the running or last placement.
  int targetCount() const { return count_; }

 private:
  void Restart(engine::Routine routine);
  void LearnKind();
  void SetUp(bool oneSided, int dir);
  UnitPool* TakeUnit();
  void PlaceUnit(engine::GameObject* unit);
  void FaceOrigin(engine::GameObject* unit) const;
  bool Overlaps(engine::GameObject* unit) const;
  void Accept(engine::GameObject* unit, float scale);
  bool PlaceFairly(engine::GameObject* unit);
  engine::Routine RandomTarget();
  engine::Routine RandomTarget(int dir);
  engine::Routine Placement(bool oneSided, int dir);

  bool placing_ = false;
  int count_ = 0;
};
