/*
 * Checks where LayoutGroup puts its children, as a column and as a grid. The 400 by 600 list is
 * centred on its own origin, so its top edge is at y = 300 and its left edge at x = -200. Children
 * and settings are changed first; Canvas::UpdateCanvases then has to run before a position is
 * read, since the layout is applied there.
 */
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include "UiFixture.h"

using namespace engine;

namespace {

class LayoutGroupTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    list = MakeRect("Content", MakeCanvas()->gameObject(), {400, 600});
    group = list->gameObject()->AddComponent<LayoutGroup>();
    // Horizontal padding comes first, then vertical: 10 at the sides, 20 at top and bottom.
    group->padding = {10, 10, 20, 20};
    group->spacing = {5, 5};
  }
  // Top-left corner of a child in the list's space.
  glm::vec2 TopLeft(int i) const {
    auto* rt = static_cast<RectTransform*>(list->GetChild(i));
    Rect r = rt->rect();
    return glm::vec2(rt->localPosition) + glm::vec2(r.min.x, r.max().y);
  }
  RectTransform* list = nullptr;
  LayoutGroup* group = nullptr;
};

TEST_F(LayoutGroupTest, ColumnStacksChildrenFromTheTop) {
  for (int i = 0; i < 3; ++i) MakeRect("Item" + std::to_string(i), list->gameObject(), {100, 50 + 10.0f * float(i)});
  MakeRect("Hidden", list->gameObject(), {100, 50})->gameObject()->SetActive(false);
  group->childAlignment = TextAnchor::UpperCenter;
  Canvas::UpdateCanvases();
  // Centred across the list, a child 100 wide starts at -50.
  EXPECT_EQ(TopLeft(0), glm::vec2(-50, 300 - 20));
  EXPECT_EQ(TopLeft(1), glm::vec2(-50, 300 - 20 - 50 - 5));
  EXPECT_EQ(TopLeft(2), glm::vec2(-50, 300 - 20 - 50 - 5 - 60 - 5));

  group->fitToContent = true;
  Canvas::UpdateCanvases();
  EXPECT_FLOAT_EQ(list->rect().size.y, 20 + 50 + 5 + 60 + 5 + 70 + 20) << "the hidden child takes no room";
}

TEST_F(LayoutGroupTest, GridFillsRowsOfCells) {
  group->kind = LayoutGroup::Kind::Grid;
  group->cellSize = {120, 100};
  for (int i = 0; i < 7; ++i) MakeRect("Knife" + std::to_string(i), list->gameObject(), {10, 10});
  Canvas::UpdateCanvases();
  // (400 - 20 + 5) / 125 = 3 columns.
  EXPECT_EQ(TopLeft(0), glm::vec2(-190, 280));
  // Two steps of cell plus spacing: 2 * (120 + 5) = 250.
  EXPECT_EQ(TopLeft(2), glm::vec2(-190 + 250, 280));
  EXPECT_EQ(TopLeft(3), glm::vec2(-190, 280 - 105));
  EXPECT_EQ(TopLeft(6), glm::vec2(-190, 280 - 210));
  EXPECT_EQ(static_cast<RectTransform*>(list->GetChild(6))->rect().size, glm::vec2(120, 100));
}

}  // namespace
