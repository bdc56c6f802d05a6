/*
 * Checks how anchors, pivot, size delta and anchored position turn into a local position and a
 * rectangle, and back again. The tests hang rectangles under a 400 by 200 panel or straight under
 * the canvas, change them and read the result at once, with no frame or canvas update between. So
 * the setters have to carry a change down to children and grandchildren themselves. Later tests
 * follow the rectangles out to world and screen space.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "UiFixture.h"

using namespace engine;

namespace {

class RectTransformTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    canvas = MakeCanvas();
    parent = MakeRect("Panel", canvas->gameObject(), {400.0f, 200.0f});
  }
  Canvas* canvas = nullptr;
  RectTransform* parent = nullptr;
};

void ExpectVec(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangle) {
  // In the top-left case the anchor (0, 1) is the parent's point (-200, 100). Adding the anchored
  // (5, -5) puts the pivot at (-195, 95), and since the pivot is the rectangle's own top-left
  // corner, its min is (0, -40). Where the anchors differ, the size is their span plus sizeDelta:
  // 400 - 20 = 380 in the stretched case.
  struct Case {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    glm::vec2 localPosition, rectMin, rectSize;
  };
  // The parent spans (-200, -100) to (200, 100).
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {10, 20}, {-50, -25}, {100, 50}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {0, 0}, {-190, -90}, {380, 180}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {60, 40}, {5, -5}, {-195, 95}, {0, -40}, {60, 40}},
      {"bar along the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {-40, 30}, {0, 10}, {0, -90}, {-180, 0}, {360, 30}},
      {"right edge, pivot right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {80, 80}, {-10, 0}, {190, 0}, {-80, -40}, {80, 80}},
  };
  for (const Case& c : cases) {
    RectTransform* rt = MakeRect(c.name, parent->gameObject(), {0, 0});
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchored);
    ExpectVec(glm::vec2(rt->localPosition), c.localPosition, std::string(c.name) + " position");
    ExpectVec(rt->rect().min, c.rectMin, std::string(c.name) + " rect min");
    ExpectVec(rt->rect().size, c.rectSize, std::string(c.name) + " rect size");
    ExpectVec(rt->anchoredPosition(), c.anchored, std::string(c.name) + " anchored position");
  }
}

TEST_F(RectTransformTest, ChildrenFollowTheirAnchorsWhenTheParentChanges) {
  RectTransform* corner = MakeRect("Close", parent->gameObject(), {50, 50});
  corner->SetAnchors({1, 1}, {1, 1});
  corner->SetAnchoredPosition({-30, -30});
  RectTransform* fill = MakeRect("Body", parent->gameObject(), {0, 0});
  fill->Stretch();
  RectTransform* inner = MakeRect("Mark", fill->gameObject(), {10, 10});
  inner->SetAnchors({0, 0}, {0, 0});
  inner->SetAnchoredPosition({5, 5});

  parent->SetSizeDelta({600, 300});

  ExpectVec(glm::vec2(corner->localPosition), {270, 120}, "corner stays 30 px in from the top right");
  ExpectVec(corner->anchoredPosition(), {-30, -30}, "corner keeps its anchored position");
  ExpectVec(fill->rect().size, {600, 300}, "stretched child covers the parent");
  // The stretched child's lower left corner is now (-300, -150), and the mark sits 5 px in from
  // it.
  ExpectVec(glm::vec2(inner->localPosition), {-295, -145}, "grandchild follows the stretched child's corner");
}

TEST_F(RectTransformTest, WorldPositionAndAnchoredPositionAgree) {
  RectTransform* coin = MakeRect("Coin", canvas->gameObject(), {50, 50});
  coin->SetAnchoredPosition({100, -200});
  glm::vec3 world = coin->position();
  EXPECT_NEAR(world.x, 1.0f, 1e-5f) << "100 reference pixels make one world unit";
  EXPECT_NEAR(world.y, -2.0f, 1e-5f);

  coin->SetPosition({-3.0f, 0.5f, 0.0f});
  ExpectVec(coin->anchoredPosition(), {-300, 50}, "a world move reads back as an anchored position");
  Rect onScreen = coin->screenRect();
  // The canvas centre lies at (540, 960) on the screen, and y grows upwards.
  ExpectVec(onScreen.center(), {540 - 300, 960 + 50}, "screen rect centre");
  ExpectVec(onScreen.size, {50, 50}, "screen rect size");
}

TEST_F(RectTransformTest, EdgeInsetsAndSizesWithStretchedAnchors) {
  RectTransform* bar = MakeRect("Bar", parent->gameObject(), {0, 0});
  // Each call settles one axis: the size, and the distance of the near side from that edge.
  bar->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 40);
  bar->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 20, 100);
  ExpectVec(glm::vec2(bar->localPosition), {-200 + 20 + 50, 100 - 10 - 20}, "inset from the top-left");

  RectTransform* stretched = MakeRect("Wide", parent->gameObject(), {0, 0});
  stretched->SetAnchors({0, 0}, {1, 1});
  stretched->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150);
  EXPECT_FLOAT_EQ(stretched->rect().size.x, 150);
  // The anchors span the parent's 400, so a width of 150 needs 150 - 400 = -250.
  EXPECT_FLOAT_EQ(stretched->sizeDelta().x, -250);
}

TEST_F(RectTransformTest, ReparentingKeepsSizeAndScreenPlace) {
  RectTransform* slot = MakeRect("Slot", parent->gameObject(), {150, 150}, {-100, 0});
  RectTransform* knife = MakeRect("Knife", slot->gameObject(), {0, 0});
  knife->Stretch();
  Rect before = knife->screenRect();

  // With stretched anchors, a size delta left at 0 would give the knife the canvas's size, so
  // reparenting has to work out new values.
  knife->SetParent(canvas->transform());

  Rect after = knife->screenRect();
  ExpectVec(after.min, before.min, "screen place kept");
  ExpectVec(after.size, before.size, "a stretched icon keeps its size under a bigger parent");
}

TEST_F(RectTransformTest, ScreenPointsMapThroughRotationAndScale) {
  parent->localScale = glm::vec3(2.0f);
  parent->SetLocalEulerAngles({0, 0, 90});
  RectTransform* child = MakeRect("Child", parent->gameObject(), {20, 20}, {30, 0});
  glm::vec2 local;
  // The child's centre is 30 * 2 = 60 px above the panel's centre after the quarter turn.
  ASSERT_TRUE(child->ScreenPointToLocal(Screen({0, 60}), local));
  ExpectVec(local, {0, 0}, "child centre");
  // Relative to the child's centre the point is (-20, 0). Undoing the quarter turn gives (0, 20),
  // and halving for the scale gives (0, 10).
  ASSERT_TRUE(child->ScreenPointToLocal(Screen({-20, 60}), local));
  ExpectVec(local, {0, 10}, "20 px left on screen is 10 px up in the turned, doubled child");

  // The turn about y puts the panel's plane along the view direction, so no single point can be
  // found.
  parent->SetLocalEulerAngles({0, 90, 0});
  EXPECT_FALSE(child->ScreenPointToLocal(Screen({0, 0}), local))
      << "a rectangle seen edge-on has no point under the pointer";
}

}  // namespace
