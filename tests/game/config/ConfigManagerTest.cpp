/*
 * Runs ConfigManager against the real content sheets and against a folder that has none. The
 * fixture points the content path at the source tree before a test adds the component, because
 * adding it already loads the tables. Tests then look at the tables as members and through lookup
 * by type.
 */
#include "game/config/ConfigManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

class ConfigManagerTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The content path is global, so the old one is kept and put back for later tests.
    contentPath_ = engine::Application::contentPath();
    engine::Application::SetContentPath(KW_SOURCE_DIR "/content");
  }
  void TearDown() override {
    engine::Application::SetContentPath(contentPath_);
    EngineFixture::TearDown();
  }
  ConfigManager* Create() { return engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>(); }

 private:
  std::string contentPath_;
};

TEST_F(ConfigManagerTest, LoadsTheContentSheetsAtCreation) {
  ConfigManager* manager = Create();
  EXPECT_EQ(ConfigManager::Instance(), manager);
  EXPECT_TRUE(logged.empty());
  EXPECT_EQ(manager->knifeConfig.infos.size(), 30u);
  EXPECT_FALSE(manager->levelConfig.infos.empty());
  EXPECT_FALSE(manager->batchConfig.infos.empty());
  EXPECT_EQ(manager->GetConfig<LanguageConfig>(), &manager->languageConfig);
  EXPECT_EQ(manager->GetConfig<KnifeConfig>(), &manager->knifeConfig);
}

TEST_F(ConfigManagerTest, FindsTablesByExactType) {
  ConfigManager* manager = Create();
  EXPECT_TRUE(manager->Contains(typeid(BatchConfig)));
  EXPECT_TRUE(manager->Contains(typeid(LanguageConfig)));
  EXPECT_FALSE(manager->Contains(typeid(BaseConfig)));
  EXPECT_EQ(manager->GetConfig<BaseConfig>(), nullptr);
}

TEST_F(ConfigManagerTest, FolderWithoutSheetsLeavesEveryTableEmpty) {
  ConfigManager* manager = Create();
  // Lines logged at creation are dropped, so the 4 below come from LoadAll alone.
  logged.clear();
  EXPECT_FALSE(manager->LoadAll("/nonexistent/sheets"));
  EXPECT_EQ(logged.size(), 4u);
  // The rows loaded at creation are gone too: a failed load empties the tables.
  EXPECT_TRUE(manager->knifeConfig.infos.empty());
  EXPECT_TRUE(manager->languageConfig.keyDic.empty());
  EXPECT_EQ(manager->knifeConfig.GetTankInfo(1), nullptr);
}

}  // namespace
