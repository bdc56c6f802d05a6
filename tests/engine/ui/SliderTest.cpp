/*
 * Checks the path from a set or dragged value through clamping to the fill graphic and the change
 * listeners. SetUp builds a 400 px bar whose fill area covers it fully, so a fraction of the range
 * maps straight to pixels: 0.25 gives a fill 100 wide. The listener stores each reported value, so
 * a test can compare the sequence of notifications.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include "UiFixture.h"

using namespace engine;

namespace {

class SliderTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Canvas* canvas = MakeCanvas();
    GameObject* bar = MakeImage("loadSlider", canvas->gameObject(), {400, 40})->gameObject();
    slider = bar->AddComponent<Slider>();
    RectTransform* area = MakeRect("Fill Area", bar, {0, 0});
    area->Stretch();
    fill = MakeImage("Fill", area->gameObject(), {0, 0})->rectTransform();
    slider->SetFillRect(fill);
    slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
  }
  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  std::vector<float> changes;
};

TEST_F(SliderTest, ValueIsShownClampedIntoTheRange) {
  struct Case {
    float min, max, set, value, normalized;
  };
  // The cases share one slider, so before the fourth one the minimum becomes 10 while the maximum
  // is still 1. In the last the range is empty, and the normalized value is 0 instead of a
  // division by zero.
  const Case cases[] = {
      {0, 1, 0.47f, 0.47f, 0.47f}, {0, 1, 1.5f, 1, 1}, {0, 1, -2, 0, 0}, {10, 20, 15, 15, 0.5f}, {5, 5, 7, 5, 0},
  };
  for (const Case& c : cases) {
    slider->SetMinValue(c.min);
    slider->SetMaxValue(c.max);
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.value) << c.min << ".." << c.max << " set " << c.set;
    EXPECT_FLOAT_EQ(slider->normalizedValue(), c.normalized);
  }
}

TEST_F(SliderTest, ValueSetBeforeANewMaximumShowsTheSameAsAfter) {
  slider->SetMaxValue(6);
  // The slider remembers the 10 it was given and only shows 6, so raising the maximum brings the
  // 10 back and reports it.
  slider->SetValue(10);  // experience past the old level's need
  EXPECT_FLOAT_EQ(slider->value(), 6);
  slider->SetMaxValue(13.2f);
  EXPECT_FLOAT_EQ(slider->value(), 10);
  EXPECT_EQ(changes, (std::vector<float>{6, 10}));
}

TEST_F(SliderTest, FillFollowsTheValue) {
  slider->SetValue(0.25f);
  EXPECT_FLOAT_EQ(fill->rect().size.x, 100);
  auto* image = fill->GetComponent<Image>();
  image->type = Image::Type::Filled;
  slider->SetValue(0.75f);
  EXPECT_FLOAT_EQ(image->fillAmount, 0.75f) << "a filled image shows the value by its fill";
  // The rectangle now covers the full area, or the value would be applied twice.
  EXPECT_FLOAT_EQ(fill->rect().size.x, 400);
}

TEST_F(SliderTest, PlayerDragsItOnlyWhileInteractable) {
  // The bar spans -200 to 200: (-100 + 200) / 400 = 0.25.
  Down({-100, 0});
  EXPECT_FLOAT_EQ(slider->value(), 0.25f) << "the press puts the value under the finger";
  Move({100, 0});
  Up({100, 0});
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  slider->interactable = false;
  Down({200, 0});
  Up({200, 0});
  EXPECT_FLOAT_EQ(slider->value(), 0.75f) << "a progress bar does not move under the finger";
}

}  // namespace
