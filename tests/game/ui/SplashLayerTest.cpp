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

TEST_F(SplashLayerTest, WithTheLoaderDoneItStillWaitsASecondAfterTheLogo) {
  loader->loadPercent = 1.0f;
  SplashLayer* splash = Show();
  ASSERT_NE(splash, nullptr);

  Frames(62);
  EXPECT_EQ(splash->loadSliderText->text, "100%");
  Frames(55);
  EXPECT_FALSE(OnMainLayer());
  Frames(10);
  EXPECT_TRUE(OnMainLayer());
}

}  // namespace
