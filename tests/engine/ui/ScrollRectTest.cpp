/*
 * Drives a ScrollRect with pointer input and checks that its content follows drags, flicks and the
 * wheel but stays within its ends. A 400 px high view shows 1000 px of content, so the anchored y
 * runs from 0 at the top to 1000 - 400 = 600 at the bottom. A button in the content counts clicks,
 * which tells a drag from a tap.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"

using namespace engine;

namespace {

class ScrollRectTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Image* view = MakeImage("Scroll", MakeCanvas()->gameObject(), {400, 400});
    view->gameObject()->AddComponent<RectMask2D>();
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    content = MakeRect("Content", view->gameObject(), {400, 1000});
    // Anchors and pivot on the view's top edge make the anchored y equal to the distance scrolled.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1.0f});
    content->SetSizeDelta({0, 1000});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    RectTransform* first = MakeRect("Item0", content->gameObject(), {400, 100});
    first->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    // The item covers y 100 to 200 of the unscrolled view, so presses at (0, 150) land on it.
    first->SetAnchoredPosition({0, -50});
    first->gameObject()->AddComponent<Image>();
    item = first->gameObject()->AddComponent<Button>();
    item->onClick.AddListener([this](Button*) { ++clicks; });
  }
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  Button* item = nullptr;
  int clicks = 0;
};

TEST_F(ScrollRectTest, DragScrollsTheContentWithinItsEnds) {
  Down({0, 150});
  Move({0, 200});
  Move({0, 450});
  // The whole way from the press counts, including the first move: 450 - 150 = 300.
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 300);
  Move({0, 1500});
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600) << "stops with the content's bottom at the view's bottom";
  Move({0, -900});
  Up({0, -900});
  EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f) << "and with its top at the view's top";
  EXPECT_EQ(clicks, 0) << "a drag that started on a button scrolls instead of clicking";
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1.0f);
  // The content is back at its top, so the button is under this point again.
  Down({0, 150});
  Up({0, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, FlickGlidesOnAndSlowsDown) {
  Down({0, 0});
  for (int i = 1; i <= 5; ++i) Move({0, 20.0f * float(i)});
  Up({0, 100});
  float released = content->anchoredPosition().y;
  EXPECT_GT(scroll->velocity().y, 0);
  Frames(30);
  EXPECT_GT(content->anchoredPosition().y, released) << "keeps moving after the finger lifts";
  Frames(600);
  // The speed has to end at zero, not just fade towards it.
  EXPECT_FLOAT_EQ(scroll->velocity().y, 0);
  EXPECT_LE(content->anchoredPosition().y, 600);
}

}  // namespace

namespace {

TEST_F(ScrollRectTest, TheWheelScrollsTheListUnderThePointerWithinItsEnds) {
  auto wheel = [&](glm::vec2 at, float dy) {
    // The queued event is handled by the frame that follows.
    engine::Input::QueuePointer({engine::PointerEvent::Type::Scroll, Screen(at), {0.0f, dy}});
    Frames(1);
  };
  wheel({0, 150}, 250);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 250) << "over a button of the list too";
  wheel({0, 0}, 1000);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600);
  wheel({0, 0}, -2000);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
  wheel({1000, 1000}, 250);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f) << "not beside the list";
  EXPECT_EQ(clicks, 0);
}

}  // namespace
