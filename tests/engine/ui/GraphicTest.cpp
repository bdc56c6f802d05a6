/*
 * Runs a colour tween on a Text and an alpha animation on an Image side by side and checks that
 * both reach their end values.
 */
#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class GraphicTest : public UiFixture {};

TEST_F(GraphicTest, TweensAndAnimationsFadeImagesAndTexts) {
  GameObject* root = MakeCanvas()->gameObject();
  Text* label = MakeRect("hide", root, {200, 60})->gameObject()->AddComponent<Text>();
  label->color = glm::vec4(0.5f, 0.5f, 0.5f, 1.0f);
  Image* image = MakeImage("tankImg", root, {100, 100});
  auto* animator = image->gameObject()->AddComponent<Animator>();
  animator->AddState("Shock").Alpha("", {{0.0f, 1.0f}, {0.1f, 0.25f}});

  Tween::Color(label, glm::vec4(1.0f), 0.5f);
  animator->Play("Shock");
  // The frames must outlast the longer of the two, the 0.5 s tween; the last alpha key sits at 0.1
  // s.
  Frames(60);

  EXPECT_EQ(label->color, glm::vec4(1.0f));
  EXPECT_FLOAT_EQ(image->color.a, 0.25f);
}

}  // namespace
