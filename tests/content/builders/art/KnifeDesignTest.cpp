/*
 * Tests the knife shapes as data, without drawing them. A small geometry checker at the top names
 * the first fault of an outline, or returns an empty string, and the first test runs it over the
 * parts of every level. The others compare levels with each other: sizes and ornament must grow,
 * colour tiers must change at the right levels, and levels out of range must be clamped with a log
 * entry.
 */
#include "content/builders/art/KnifeDesign.h"

#include <gtest/gtest.h>

#include <string>

#include "support/EngineFixture.h"

namespace {

using art::KnifeDesign;
using art::KnifePart;
using art::KnifeTier;
using art::Outline;

// Positive when b lies counter-clockwise of a, negative when clockwise, zero when they are
// parallel.
float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Two segments cross when the ends of each lie on opposite sides of the other's line. A zero means
// an end lies exactly on that line, so segments that merely touch or overlap along one line do not
// count as crossing.
bool SegmentsCross(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
  const float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
  const float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

// The 3D knife extrudes these outlines, so each must be a proper simple polygon.
std::string OutlineFault(const Outline& o) {
  // Has to come first: front() and back() need a point to read.
  if (o.size() < 3) return "fewer than three points";
  if (o.front() == o.back()) return "the first point is repeated at the end";
  if (art::SignedArea2(o) <= 0.0f) return "not counter-clockwise";
  for (size_t i = 0; i < o.size(); ++i) {
    // Starting at i + 2 skips the next edge, which shares a point with edge i. For four points
    // this leaves the pairs 0-2 and 1-3, with 0-3 skipped below. Since j stays below the size, i +
    // 1 needs no wrap-around.
    for (size_t j = i + 2; j < o.size(); ++j) {
      if (i == 0 && j == o.size() - 1) continue;  // neighbours across the closing edge
      if (SegmentsCross(o[i], o[i + 1], o[j], o[(j + 1) % o.size()]))
        return "edges " + std::to_string(i) + " and " + std::to_string(j) + " cross";
    }
  }
  return "";
}

TEST(KnifeDesignTest, EveryPieceOfEveryLevelIsAClosedSimpleOutline) {
  for (int level = 1; level <= KnifeDesign::kLevels; ++level) {
    const KnifeDesign design = KnifeDesign::ForLevel(level);
    ASSERT_FALSE(design.parts.empty());
    for (size_t i = 0; i < design.parts.size(); ++i) {
      const KnifePart& part = design.parts[i];
      // Comparing with the empty string makes a failure print the fault itself.
      EXPECT_EQ(OutlineFault(part.outline), "") << "level " << level << ", part " << i;
      EXPECT_GT(part.depth, 0.0f);
    }
  }
}

// Blade length and total length must rise at each level, while blade width and glow may stay
// level.
TEST(KnifeDesignTest, KnivesGrowWithTheLevelAndGainOrnamentWithTheTier) {
  KnifeDesign previous = KnifeDesign::ForLevel(1);
  for (int level = 2; level <= KnifeDesign::kLevels; ++level) {
    const KnifeDesign design = KnifeDesign::ForLevel(level);
    EXPECT_GT(design.bladeLength, previous.bladeLength) << level;
    EXPECT_GE(design.bladeWidth, previous.bladeWidth) << level;
    EXPECT_GT(design.Length(), previous.Length()) << level;
    EXPECT_GE(design.glowStrength, previous.glowStrength) << level;
    previous = design;
  }
  // Within a tier the guard and pommel change shape from level to level; each tier adds pieces to them.
  auto piecesOfTier = [](int first) {
    size_t pieces = 0;
    for (int level = first; level < first + 5; ++level) pieces += KnifeDesign::ForLevel(level).parts.size();
    return pieces;
  };
  // Compares each block of five levels with the one before: 6-10 against 1-5 first, 26-30 against
  // 21-25 last. Level 30 therefore counts towards the last block, although its tier is its own.
  for (int first = 6; first <= 26; first += 5) EXPECT_GT(piecesOfTier(first), piecesOfTier(first - 5)) << first;
  EXPECT_GT(KnifeDesign::ForLevel(29).guardWidth, KnifeDesign::ForLevel(1).guardWidth * 2.0f);
}

// The cases sit mostly on tier edges, such as 5 and 6 or 29 and 30, where an off-by-one would
// show.
TEST(KnifeDesignTest, ColourTiersFollowTheLevels) {
  const std::pair<int, KnifeTier> cases[] = {
      {1, KnifeTier::Steel}, {5, KnifeTier::Steel},     {6, KnifeTier::Bronze},        {10, KnifeTier::Bronze},
      {11, KnifeTier::Jade}, {16, KnifeTier::Sapphire}, {21, KnifeTier::Amethyst},     {25, KnifeTier::Amethyst},
      {26, KnifeTier::Gold}, {29, KnifeTier::Gold},     {30, KnifeTier::Tyrannosaurus}};
  for (const auto& [level, tier] : cases) EXPECT_EQ(KnifeDesign::ForLevel(level).tier, tier) << level;
}

TEST(KnifeDesignTest, OnlyTheTyrannosaurusHasTeeth) {
  auto teeth = [](int level) {
    int count = 0;
    for (const KnifePart& part : KnifeDesign::ForLevel(level).parts) count += part.role == art::KnifePartRole::Tooth;
    return count;
  };
  EXPECT_EQ(teeth(29), 0);
  EXPECT_GE(teeth(30), 6);
}

class KnifeDesignRangeTest : public EngineFixture {};

// The two calls must leave exactly two log entries, one for each clamped level.
TEST_F(KnifeDesignRangeTest, LevelsOutsideTheRangeShowTheNearestKnifeAndSaySo) {
  EXPECT_EQ(KnifeDesign::ForLevel(0).level, 1);
  EXPECT_EQ(KnifeDesign::ForLevel(31).level, 30);
  EXPECT_EQ(logged.size(), 2u);
  EXPECT_TRUE(LoggedContaining("no knife of level 31"));
}

}  // namespace
