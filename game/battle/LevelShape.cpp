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
  return std::min(drawn, TargetCountCap(easy));
}

float LevelShape::Scale(int curLevel) { return std::clamp(-0.1f * float(curLevel / 10) + 1.2f, 0.7f, 1.2f); }

int LevelShape::TiltLimit(int curLevel) {
  if (curLevel < 4) return 0;
  return std::min(curLevel - 3, 10 * curLevel - 30);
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
  arc.rotate = dir == 1 ? 55.0f : 125.0f;
  return arc;
}

glm::vec3 LevelShape::ArcPoint(const Arc& arc, float u1, float u2, float u3) {
  float theta = glm::radians(arc.rotate + (2.0f * u3 - 1.0f) * arc.rotateOffset);
  float x = (arc.disX + (2.0f * u1 - 1.0f) * arc.disOffsetX) * std::cos(theta);
  float y = (arc.disY + (2.0f * u2 - 1.0f) * arc.disOffsetY) * std::sin(theta);
  return {x, y, 0.0f};
}

float LevelShape::FacingAngle(const glm::vec3& local) {
  glm::vec2 v(-local.x, -local.y);
  float length = glm::length(v);
  if (length <= 0.0f) return 0.0f;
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
  if (r >= kRightFrom) return Layout::Right;
  if (r >= kLeftFrom) return Layout::Left;
  return Layout::Both;
}

int LevelShape::RanBatch(int targetBatches) {
  if (targetBatches - 1 <= 1) return 1;
  return engine::Random::Range(1, targetBatches - 1);
}
