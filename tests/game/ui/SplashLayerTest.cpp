#include "game/ui/SplashLayer.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/assets/ResourceManager.h"
#include "game/ui/UIMgr.h"
#include "support/EngineFixture.h"
#include "support/ScreenTemplates.h"

using engine::GameObject;

namespace {

// The real loading screen over a loader whose progress the test sets (the loader itself does not run).
class SplashLayerTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    loader = GameObject::Create("ResourceManager")->AddComponent<ResourceManager>();
    loader->SetEnabled(false);
    GameObject* root = GameObject::Create("UIRoot");
    root->SetActive(false);
    ui = root->AddComponent<UIMgr>();
    ui->_layerRoot = GameObject::Create("LayerRoot", root);
    ui->_layerDic[LayerMain] = ScreenTemplates::Layer(LayerMain);
    ui->_layerDic[LayerSplash] = engine::Resources::Load("Prefabs/UIs/Layers/SplashLayer");
    root->SetActive(true);
  }
  // The manager shows the loading screen itself, in the fifth frame of its start.
  SplashLayer* Show() {
    Frames(5);
    return ui->_showLayer.get() == ui->GetLayer<BaseLayer>(LayerSplash) ? ui->GetLayer<SplashLayer>(LayerSplash)
                                                                        : nullptr;
  }
  bool OnMainLayer() const {
    return engine::SceneManager::activeSceneName() == SplashLayer::kGameScene &&
           ui->_showLayer.get() == ui->GetLayer<BaseLayer>(LayerMain);
  }

  ResourceManager* loader = nullptr;
  UIMgr* ui = nullptr;
};

TEST_F(SplashLayerTest, ShowsTheProgressAndWaitsForTheLoader) {
  loader->loadPercent = 0.4666f;
  SplashLayer* splash = Show();
  ASSERT_NE(splash, nullptr);
  EXPECT_FALSE(splash->logo->activeSelf());

  Frames(61);
  EXPECT_TRUE(splash->logo->activeSelf());
  Frames(1);
  EXPECT_EQ(splash->loadSliderText->text, "47%");
  EXPECT_FLOAT_EQ(splash->loadSlider->value(), 0.4666f);

  Frames(300);
  EXPECT_FALSE(OnMainLayer()) << "the loader is not done";
  loader->loadPercent = 1.0f;
  Frames(3);
  EXPECT_TRUE(OnMainLayer());
  EXPECT_FALSE(splash->gameObject()->activeSelf());
  EXPECT_EQ(splash->loadSliderText->text, "100%");
}

// While the bar fills the main screen is built, unseen, so the workshop's first frame only shows it.
TEST_F(SplashLayerTest, BuildsTheMainScreenAheadAndShowsThatOne) {
  loader->loadPercent = 1.0f;
  ASSERT_NE(Show(), nullptr);
  Frames(5);
  ASSERT_EQ(ui->_prepared.count(LayerMain), 1u);
  BaseLayer* prepared = ui->_prepared[LayerMain].get();
  EXPECT_FALSE(prepared->gameObject()->activeInHierarchy());

  Frames(150);
  ASSERT_TRUE(OnMainLayer());
  EXPECT_EQ(ui->_showLayer.get(), prepared);
}

// The bar fills over the two seconds the screen stays, a percent or two a frame, never a jump; with the
// loader done the screen still waits a second after the logo.
TEST_F(SplashLayerTest, WithTheLoaderDoneTheBarFillsOverTwoSecondsAndTheScreenStillWaits) {
  loader->loadPercent = 1.0f;
  SplashLayer* splash = Show();
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(splash->loadSliderText->text, "0%");
  float last = 0.0f;
  int frame = 0;
  for (; frame < 130 && !OnMainLayer(); ++frame) {
    Frames(1);
    const float value = splash->loadSlider->value();
    EXPECT_GE(value, last) << frame;
    EXPECT_LE(value - last, 0.02f) << "frame " << frame << " jumps";
    last = value;
    if (frame == 61) {
      EXPECT_TRUE(splash->logo->activeSelf());
      EXPECT_EQ(splash->loadSliderText->text, "52%");
    }
  }
  EXPECT_EQ(splash->loadSliderText->text, "100%");
  EXPECT_FLOAT_EQ(last, 1.0f);
  EXPECT_TRUE(OnMainLayer());
  EXPECT_GE(frame, 120) << "two seconds on screen at least";
}

}  // namespace
