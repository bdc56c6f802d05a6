// The slot template's income label: all the way up it stays inside its own tile and clear of the level
// badge, so it never covers the badge, the slots around or the knife display above the grid.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiStyle.h"
#include "game/workshop/Box.h"
#include "support/EngineFixture.h"

namespace {

struct Area {
  glm::vec2 low, high;
  bool Inside(const Area& outer) const {
    return low.x >= outer.low.x && low.y >= outer.low.y && high.x <= outer.high.x && high.y <= outer.high.y;
  }
  bool Meets(const Area& other) const {
    return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
  }
};

Area AreaOf(engine::Transform* transform) {
  auto* rect = static_cast<engine::RectTransform*>(transform);
  const glm::vec2 half = rect->sizeDelta() * 0.5f;
  return {rect->anchoredPosition() - half, rect->anchoredPosition() + half};
}

class BoxBuilderTest : public EngineFixture {};

TEST_F(BoxBuilderTest, TheRisingIncomeStaysInItsTileAndClearOfTheBadge) {
  engine::GameObject* slot = engine::Resources::Instantiate("UIPrefabs/Box");
  ASSERT_NE(slot, nullptr);
  Box* box = slot->GetComponent<Box>();
  const float half = engine::UiStyle::kGridTile * 0.5f;
  const Area tile{{-half, -half}, {half, half}};
  const Area badge = AreaOf(box->maskImg->transform());
  box->planeCoin->gameObject()->SetActive(true);
  box->planeCoin->GetComponent<engine::Animator>()->Play("PlaneCoin");
  float lowest = half, highest = -half;
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    const Area label = AreaOf(box->planeCoin->transform());
    EXPECT_TRUE(label.Inside(tile)) << "frame " << frame;
    EXPECT_FALSE(label.Meets(badge)) << "frame " << frame;
    lowest = std::min(lowest, label.low.y);
    highest = std::max(highest, label.low.y);
  }
  EXPECT_GT(highest - lowest, 40.0f) << "it rises";
}

}  // namespace
