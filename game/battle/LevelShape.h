#pragma once
#include <optional>

#include <glm/glm.hpp>

// The shape of a battle level by the player's level number: how many batches, how many targets a batch
// draws, their scale and tilt, the placement arcs, where the boss stage moves to on the themes that move it,
// and which batches are laid out on one side.
class LevelShape {
 public:
  static constexpr int kMinBatches = 3;
  static constexpr int kMaxBatches = 6;

  // The arc a placement draws its positions on.
  struct Arc {
    float disX = 1.0f;
    float disOffsetX = 0.2f;
    float disY = 1.0f;
    float disOffsetY = 0.2f;
    float rotate = 90.0f;
    float rotateOffset = 90.0f;
  };
  enum class Layout { Both, Right, Left };
  // A place of the early levels' fair layout: the position (the knife's pivot is the origin) and the
  // radius the target must have there to fill its share of the swing.
  struct FairPlace {
    glm::vec3 position{0.0f};
    float radius = 0.0f;
  };
  // Up to this level a new player learns to aim: every target of a two-sided batch gets its own slice of
  // the swing, wide enough to be met for about ten frames a pass, and none stands behind another.
  static constexpr int kFairLevels = 5;

  // Batches of the level, the boss batch included: 3 for levels 1-4 up to 6 from level 15.
  static int SumBatch(int curLevel);
  // The integer range [min, max) a batch's target count is drawn from, before the cap.
  static int TargetCountMin(int curLevel, bool easy);
  static int TargetCountMax(int curLevel, bool easy);
  static int TargetCountCap(bool easy);
  // A drawn count, capped.
  static int TargetCount(int curLevel, bool easy);
  // Uniform scale of the targets.
  static float Scale(int curLevel);
  // The exclusive upper end of the starting tilt in whole degrees (0: no tilt).
  static int TiltLimit(int curLevel);
  static float Tilt(int curLevel);
  static Arc TwoSided(int curLevel, float rotate);
  static Arc OneSided(int curLevel, int dir);
  // A position on the arc from three draws u1, u2, u3 in [0, 1].
  static glm::vec3 ArcPoint(const Arc& arc, float u1, float u2, float u3);
  // Whether a two-sided batch of that level is laid out fairly.
  static bool IsFair(int curLevel) { return curLevel <= kFairLevels; }
  // Target `slot` of `count` in the fair layout, from the same three draws (u1 is not used).
  static FairPlace FairPoint(int count, int slot, float u2, float u3);
  // The turn about z (degrees) that points a unit's +x at the origin from its local position.
  static float FacingAngle(const glm::vec3& local);
  // Where the boss stage node moves on the themes whose boss stage moves (ArenaThemes); nothing elsewhere.
  static std::optional<glm::vec3> BossStage(int sumBatch, int themeId);
  // The layout of a target batch from a draw r in [0, 100); only above level 10 one-sided layouts occur.
  static Layout LayoutOf(int curLevel, int r);
  // The batch at which the swamp plays its effects: uniform in [1, targetBatches - 1), else 1.
  static int RanBatch(int targetBatches);
};
