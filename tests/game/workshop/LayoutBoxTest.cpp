/*
 * Tests how open slots are arranged in centred rows and how the slot for a new knife is chosen.
 * The slots are built by hand without the workshop screen. A slot counts as filled when its
 * airPort holder has a child, so the tests put a bare object there in place of a knife.
 * RefreshLayout has to run after slots are added or closed, since it works out columns, rows and
 * positions.
 */
#include "game/workshop/LayoutBox.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/core/AppData.h"
#include "support/RecordFixture.h"

namespace {

using engine::GameObject;

class LayoutBoxTest : public RecordFixture {
 protected:
  // n open slots with empty holders, in grid order.
  LayoutBox* Grid(int n) {
    GameObject* object = GameObject::Create("Slots");
    auto* layout = object->AddComponent<LayoutBox>();
    for (int i = 0; i < n; ++i) {
      GameObject* slot = GameObject::Create("Box" + std::to_string(i), object);
      auto* box = slot->AddComponent<Box>();
      box->airPort = GameObject::Create("airPort", slot);
      layout->boxes.emplace_back(box);
    }
    layout->RefreshLayout();
    return layout;
  }
  static std::vector<glm::vec2> Places(const LayoutBox& layout) {
    std::vector<glm::vec2> places;
    for (Box* box : layout.OpenBoxes()) places.emplace_back(box->transform()->localPosition);
    return places;
  }
};

TEST_F(LayoutBoxTest, RowsAreCentredAndGoDownFromTheOrigin) {
  struct Case {
    int slots, cols, rows;
    std::vector<glm::vec2> places;
  };
  // Slots stand 170 apart and each row is centred by itself. Two columns therefore lie at -85 and
  // 85, and a fifth slot, alone in the third row, lies at 0 and -340.
  const std::vector<Case> cases = {
      {0, 0, 0, {}},
      {4, 2, 2, {{-85, 0}, {85, 0}, {-85, -170}, {85, -170}}},
      {5, 2, 3, {{-85, 0}, {85, 0}, {-85, -170}, {85, -170}, {0, -340}}},
      {12,
       4,
       3,
       {{-255, 0},
        {-85, 0},
        {85, 0},
        {255, 0},
        {-255, -170},
        {-85, -170},
        {85, -170},
        {255, -170},
        {-255, -340},
        {-85, -340},
        {85, -340},
        {255, -340}}},
  };
  for (const Case& c : cases) {
    LayoutBox* layout = Grid(c.slots);
    EXPECT_EQ(layout->maxCol, c.cols) << c.slots << " slots";
    EXPECT_EQ(layout->maxRow, c.rows) << c.slots << " slots";
    EXPECT_EQ(Places(*layout), c.places) << c.slots << " slots";
  }
}

TEST_F(LayoutBoxTest, ClosedSlotsTakeNoPlace) {
  LayoutBox* layout = Grid(6);
  // Closing one of six slots leaves the layout of five, with slot 4 alone in the middle of the
  // last row.
  layout->boxes[5]->gameObject()->SetActive(false);
  layout->RefreshLayout();
  EXPECT_EQ(layout->maxCol, 2);
  EXPECT_EQ(layout->boxes[4]->transform()->localPosition, glm::vec3(0, -340, 0));
}

TEST_F(LayoutBoxTest, NewKnivesFillFromTheFirstSlotUntilTheMergeTutorialIsDone) {
  LayoutBox* layout = Grid(3);
  GameObject::Create("Knife", layout->boxes[1]->airPort.get());
  // Until the tutorial is done the choice is fixed: slot 0 comes back although slot 2 is empty
  // too.
  EXPECT_EQ(layout->GetEmptyBox(), layout->boxes[0].get());
  EXPECT_EQ(layout->GetNotEmptyBox(), std::vector<Box*>{layout->boxes[1].get()});

  AppData::Instance().completeGuids.push_back(GuideId::Synthesis);
  std::vector<int> chosen(3, 0);
  // Afterwards the slot is drawn at random. Forty seeds give both empty slots ample chance to turn
  // up, and fixed seeds keep the result the same from run to run.
  for (uint32_t seed = 0; seed < 40; ++seed) {
    engine::Random::Seed(seed);
    Box* box = layout->GetEmptyBox();
    for (int i = 0; i < 3; ++i) chosen[i] += box == layout->boxes[i].get();
  }
  EXPECT_GT(chosen[0], 0);
  EXPECT_EQ(chosen[1], 0) << "a filled slot is never chosen";
  EXPECT_GT(chosen[2], 0);
}

TEST_F(LayoutBoxTest, AFullGridHasNoEmptySlot) {
  LayoutBox* layout = Grid(2);
  for (const auto& box : layout->boxes) GameObject::Create("Knife", box->airPort.get());
  // A full grid answers with null, which a caller has to check before placing a knife.
  EXPECT_EQ(layout->GetEmptyBox(), nullptr);
  EXPECT_EQ(layout->GetNotEmptyBox().size(), 2u);
}

}  // namespace
