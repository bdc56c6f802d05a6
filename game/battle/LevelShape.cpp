#include "game/battle/LevelShape.h"
#include "game/battle/ArenaThemes.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Random.h"

namespace {

constexpr float kStageHeight = -0.64f;
constexpr int kFirstBossPathBatches = 3;  // the boss path's first place is for a level of 3 batches
constexpr int kOneSidedAbove = 10;
constexpr int kRightFrom = 86;
constexpr int kLeftFrom = 61;

}  // namespace

int LevelShape::SumBatch(int curLevel) { return std::clamp(curLevel / 5 + 3, kMinBatches, kMaxBatches); }

int LevelShape::TargetCountMin(int curLevel, bool easy) { return easy ? 2 : curLevel / 20 + 3; }

int LevelShape::TargetCountMax(int curLevel, bool easy) { return easy ? curLevel / 5 + 3 : curLevel / 5 + 4; }

int LevelShape::TargetCountCap(bool easy) { return easy ? 5 : 7; }

int LevelShape::TargetCount(int curLevel, bool easy) {
  int drawn = engine::Random::Range(TargetCountMin(curLevel, easy), TargetCountMax(curLevel, easy));
  // The cap piles up the high draws: at level 40, not easy, the draw is 5 to 11 and 7 to 11 all
  // become 7.
  return std::min(drawn, TargetCountCap(easy));
}

// Integer division makes this a step every ten levels: 1.2 below level 10, 1.1 from 10, down to
// 0.7 from 50.
float LevelShape::Scale(int curLevel) { return std::clamp(-0.1f * float(curLevel / 10) + 1.2f, 0.7f, 1.2f); }

int LevelShape::TiltLimit(int curLevel) {
  // The smaller of curLevel - 3 and 10 * curLevel - 30, which from level 4 on is always the first; the second
  // would overflow near the largest level the record holds.
  if (curLevel < 4) return 0;
  return curLevel - 3;
}

float LevelShape::Tilt(int curLevel) {
  int limit = TiltLimit(curLevel);
  return limit > 0 ? float(engine::Random::Range(0, limit)) : 0.0f;
}

LevelShape::Arc LevelShape::TwoSided(int curLevel, float rotate) {
  Arc arc;
  arc.disOffsetX = 0.5f;
  arc.disOffsetY = std::clamp(0.1f * float(curLevel) + 0.2f, 0.3f, 0.7f);
  arc.disX = 1.0f;
  arc.disY = std::clamp(0.1f * float(curLevel) + 1.7f, 1.8f, 2.8f);
  arc.rotateOffset = 70.0f;
  arc.rotate = rotate;
  return arc;
}

LevelShape::Arc LevelShape::OneSided(int curLevel, int dir) {
  Arc arc;
  arc.disOffsetY = std::clamp(0.1f * float(curLevel) + 0.2f, 0.3f, 0.8f);
  arc.disY = std::clamp(0.1f * float(curLevel) + 0.8f, 0.9f, 2.2f);
  arc.disX = 1.3f;
  arc.disOffsetX = 0.8f;
  arc.rotateOffset = 35.0f;
  // With the offset of 35 this spans 20 to 90 degrees, x to the right, or 90 to 160, x to the
  // left.
  arc.rotate = dir == 1 ? 55.0f : 125.0f;
  return arc;
}

glm::vec3 LevelShape::ArcPoint(const Arc& arc, float u1, float u2, float u3) {
  // 2u - 1 maps a draw from [0, 1] to [-1, 1], so 0.5 gives the middle of the arc.
  float theta = glm::radians(arc.rotate + (2.0f * u3 - 1.0f) * arc.rotateOffset);
  float x = (arc.disX + (2.0f * u1 - 1.0f) * arc.disOffsetX) * std::cos(theta);
  float y = (arc.disY + (2.0f * u2 - 1.0f) * arc.disOffsetY) * std::sin(theta);
  return {x, y, 0.0f};
}

// The slices share the angles from kFairFrom to kFairTo (nearly the whole swing); each target
// fills its slice but a small gap, no more than kFairHalfMax either side, so a sparse batch is not a wall.
LevelShape::FairPlace LevelShape::FairPoint(int count, int slot, float u2, float u3) {
  constexpr float kFairFrom = 5.0f, kFairTo = 175.0f;
  constexpr float kFairGap = 2.0f;       // degrees between slices: more than the idle bob turns a target by
  constexpr float kFairHalfMax = 26.0f;  // degrees either side of a target's centre
  constexpr float kFairDistance = 1.85f, kFairDepthSpread = 0.1f;
  const float slice = (kFairTo - kFairFrom) / float(std::max(count, 1));
  const float half = std::min(slice * 0.5f - kFairGap, kFairHalfMax);
  const float centre = kFairFrom + slice * (float(std::clamp(slot, 0, count - 1)) + 0.5f);
  const float angle = glm::radians(centre + (2.0f * u3 - 1.0f) * (slice * 0.5f - kFairGap - half));
  const float distance = kFairDistance + (2.0f * u2 - 1.0f) * kFairDepthSpread;
  return {{distance * std::cos(angle), distance * std::sin(angle), 0.0f}, distance * std::sin(glm::radians(half))};
}

float LevelShape::FacingAngle(const glm::vec3& local) {
  glm::vec2 v(-local.x, -local.y);
  float length = glm::length(v);
  if (length <= 0.0f) return 0.0f;
  // The clamp keeps rounding from pushing the cosine past 1, where acos gives NaN. acos loses the
  // sign, which v.y restores: local (0, 1) gives -90.
  float angle = glm::degrees(std::acos(std::clamp(v.x / length, -1.0f, 1.0f)));
  return v.y < 0.0f ? -angle : angle;
}

std::optional<glm::vec3> LevelShape::BossStage(int sumBatch, int themeId) {
  const ArenaThemeRow* theme = ArenaThemes::Of(themeId);
  const int place = sumBatch - kFirstBossPathBatches;
  if (!theme || !theme->bossStageMoves || place < 0 || place >= int(theme->bossPath.size())) return std::nullopt;
  const glm::vec2 xz = theme->bossPath[size_t(place)];
  return glm::vec3(xz.x, kStageHeight, xz.y);
}

LevelShape::Layout LevelShape::LayoutOf(int curLevel, int r) {
  if (curLevel <= kOneSidedAbove) return Layout::Both;
  // The higher threshold must be tested first: 86 to 99 is Right, 61 to 85 Left, the rest Both.
  if (r >= kRightFrom) return Layout::Right;
  if (r >= kLeftFrom) return Layout::Left;
  return Layout::Both;
}

int LevelShape::RanBatch(int targetBatches) {
  // Two batches or fewer would leave the range [1, targetBatches - 1) empty.
  if (targetBatches - 1 <= 1) return 1;
  return engine::Random::Range(1, targetBatches - 1);
}
