/*
 * Opens a dialog with game time stopped and follows its panel's scale from 0.8, past full size to
 * about 1.05, and back to exactly 1.
 */
#include "game/ui/BaseDlg.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

class BaseDlgTest : public EngineFixture {};

TEST_F(BaseDlgTest, PanelPopsInOverAQuarterSecondEvenWithTheGameStopped) {
  engine::GameObject* object = engine::GameObject::Create("TipDlg");
  auto* dlg = object->AddComponent<BaseDlg>();
  dlg->popPanel = engine::GameObject::Create("Panel", object)->transform();
  object->SetActive(false);
  engine::Time::timeScale = 0.0f;

  dlg->OnShow(std::string("tip"));
  EXPECT_TRUE(object->activeSelf());
  EXPECT_FLOAT_EQ(dlg->popPanel->localScale.x, 0.8f);
  Frames(9);  // 0.15 s
  EXPECT_NEAR(dlg->popPanel->localScale.x, 1.05f, 0.01f);
  // Sixteen frames of 1/60 s make about 0.27 s, just past the quarter second, so the scale must
  // have settled exactly.
  Frames(7);
  EXPECT_FLOAT_EQ(dlg->popPanel->localScale.x, 1.0f);
}

}  // namespace
