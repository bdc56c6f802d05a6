/*
 * Puts one button in the middle of a canvas and plays pointer input on it through the fixture. A
 * listener collects the name of the clicked object, while the tests also read the button's pressed
 * state and tint. The last test adds a toggle, which reacts to the same kind of click.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

class ButtonTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Canvas* canvas = MakeCanvas();
    Image* image = MakeImage("PlaneBtn", canvas->gameObject(), {300, 120});
    button = image->gameObject()->AddComponent<Button>();
    button->onClick.AddListener([this](Button* b) { clicked.push_back(b->gameObject()->name); });
  }
  void Tap() {
    Down({0, 0});
    Up({0, 0});
  }
  Button* button = nullptr;
  std::vector<std::string> clicked;
};

TEST_F(ButtonTest, ClickReportsTheButtonsObject) {
  Tap();
  EXPECT_EQ(clicked, (std::vector<std::string>{"PlaneBtn"}));
}

TEST_F(ButtonTest, SwitchedOffButtonsDoNotClick) {
  button->interactable = false;
  Tap();
  button->interactable = true;
  auto* group = button->gameObject()->AddComponent<CanvasGroup>();
  // The button itself is switched on again here, so it is the group alone that now blocks the
  // click and gives the disabled tint.
  group->interactable = false;
  Tap();
  EXPECT_TRUE(clicked.empty());
  EXPECT_EQ(button->stateTint(), button->disabledColor);
  group->interactable = true;
  Tap();
  EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(ButtonTest, ShowsPressedOnlyWhileHeldOverIt) {
  Down({0, 0});
  EXPECT_TRUE(button->isPressed());
  EXPECT_FLOAT_EQ(button->currentSink(), Button::kSink);
  EXPECT_EQ(button->stateTint(), button->pressedColor);
  // The button is 300 wide and reaches 150 to each side, so 400 is well off it. The press itself
  // goes on, which is why coming back shows it pressed again.
  Move({400, 0});
  EXPECT_FALSE(button->isPressed()) << "the finger slid off";
  Move({0, 0});
  EXPECT_TRUE(button->isPressed());
  Up({0, 0});
  EXPECT_FALSE(button->isPressed());
  EXPECT_EQ(button->stateTint(), glm::vec4(1.0f));
}

TEST_F(ButtonTest, ToggleFlipsOnClickAndShowsItsMark) {
  GameObject* row = MakeImage("MusicToggle", button->gameObject()->parent(), {200, 100}, {0, 400})->gameObject();
  auto* toggle = row->AddComponent<Toggle>();
  Image* mark = MakeImage("Check", row, {50, 50});
  toggle->SetGraphic(mark);
  std::vector<bool> values;
  toggle->onValueChanged.AddListener([&](bool on) { values.push_back(on); });
  // The row covers y from 350 to 450, clear of the button. The toggle starts switched on, so the
  // first click reports false.
  Down({0, 400});
  Up({0, 400});
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(mark->enabled());
  // Setting the value from code tells the listeners too, hence the second entry, true.
  toggle->SetIsOn(true);
  EXPECT_TRUE(mark->enabled());
  EXPECT_EQ(values, (std::vector<bool>{false, true}));
}

}  // namespace
