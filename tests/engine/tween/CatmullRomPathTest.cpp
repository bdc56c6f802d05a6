/*
 * Samples a path by progress from 0 to 1 and checks it against its control points: exact at both
 * ends, close to each point on the way, evenly paced, and defined for input that has no length.
 */
#include "engine/tween/CatmullRomPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using engine::CatmullRomPath;

namespace {

const std::vector<glm::vec3> kPoints = {{0, 0, 0}, {2, 3, 0}, {5, 1, 1}, {6, 4, -2}};

TEST(CatmullRomPathTest, StartsAtTheFirstPointAndEndsAtTheLast) {
  CatmullRomPath path(kPoints, 10);
  EXPECT_EQ(path.Evaluate(0.0f), kPoints.front());
  EXPECT_EQ(path.Evaluate(1.0f), kPoints.back());
  EXPECT_EQ(path.Evaluate(-1.0f), kPoints.front()) << "progress is clamped";
  EXPECT_EQ(path.Evaluate(2.0f), kPoints.back());
}

TEST(CatmullRomPathTest, PassesThroughEveryControlPoint) {
  CatmullRomPath path(kPoints, 10);
  for (const glm::vec3& point : kPoints) {
    float nearest = 1e9f;
    // The straight lines between the points add up to about 11.7, so 4000 steps put samples
    // roughly 0.003 apart, well inside the 0.01 allowed.
    for (int i = 0; i <= 4000; ++i) nearest = std::min(nearest, glm::length(path.Evaluate(i / 4000.0f) - point));
    EXPECT_LT(nearest, 0.01f) << point.x << "," << point.y << "," << point.z;
  }
}

TEST(CatmullRomPathTest, WalksAtAnEvenSpeed) {
  CatmullRomPath path(kPoints, 20);
  constexpr int kSteps = 50;
  float expected = path.length() / kSteps;
  for (int i = 0; i < kSteps; ++i) {
    // Measures the chord between two samples, which cuts the corner on a bend, hence the slack of
    // a tenth.
    float step = glm::length(path.Evaluate((i + 1) / float(kSteps)) - path.Evaluate(i / float(kSteps)));
    EXPECT_NEAR(step, expected, expected * 0.1f) << i;
  }
}

TEST(CatmullRomPathTest, RepeatedPointsAndSinglePointsAreHarmless) {
  CatmullRomPath still({{1, 2, 3}, {1, 2, 3}}, 10);
  EXPECT_EQ(still.Evaluate(0.5f), glm::vec3(1, 2, 3));
  CatmullRomPath single({{4, 5, 6}}, 10);
  EXPECT_EQ(single.Evaluate(0.5f), glm::vec3(4, 5, 6));
}

}  // namespace
