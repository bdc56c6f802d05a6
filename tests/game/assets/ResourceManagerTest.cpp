/*
 * Checks how bundles are opened and searched, how loading progress is reported and how pictures
 * are fetched from the web. Apart from one test on the built content, the bundle tests lay out a
 * small content folder, create a manager and run frames until loadPercent reaches 1.
 * LoadSpriteTest adds a local web server and follows LoadSprite through its callback. The content
 * path belongs to the whole application, so the fixture saves it and puts it back.
 */
#include "game/assets/ResourceManager.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/assets/TextAsset.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"
#include "support/LocalServer.h"

namespace fs = std::filesystem;
using engine::TextAsset;

namespace {

// Makes the parent folders first, because a file stream does not create them. The unnamed stream
// closes at the end of its statement, so the contents are written before a manager looks for them.
void Write(const fs::path& path, const std::string& contents) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << contents;
}

// Bundles as plain folders (the archive reader opens them like zip files) in a content folder of their own.
class ResourceManagerTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    savedContent_ = engine::Application::contentPath();
    // The process id keeps test processes that run side by side out of each other's folder. Tests
    // in one process share the name, so the folder is emptied before use.
    root_ = fs::temp_directory_path() / ("kw_resources_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(streaming());
    engine::Application::SetContentPath(root_.string());
  }
  void TearDown() override {
    // The base fixture winds down before the content path changes and the folder is deleted.
    EngineFixture::TearDown();
    engine::Application::SetContentPath(savedContent_);
    fs::remove_all(root_);
  }
  fs::path streaming() const { return root_ / ResourceManager::kStreamingAssets; }
  // The manifest is itself a bundle, named Android, whose AssetBundleManifest holds one bundle
  // name per line: {"a", "b"} gives "a\nb\n". The order counts, as a later bundle wins over an
  // earlier one.
  void WriteManifest(const std::vector<std::string>& bundles) {
    std::string list;
    for (const auto& b : bundles) list += b + "\n";
    Write(streaming() / "Android" / "AssetBundleManifest", list);
  }
  // Bundles named in syncLoad are opened up front and the rest follow in the background; with an
  // empty list, all bundles of the manifest are opened up front. The list has to be set before the
  // first frame, when the manager starts.
  ResourceManager* MakeManager(std::vector<std::string> syncLoad = {}) {
    auto* manager = engine::GameObject::Create("ResourceManager")->AddComponent<ResourceManager>();
    manager->syncLoadAssets = std::move(syncLoad);
    return manager;
  }
  // Frames until loading reached 1 (or a limit), with loadPercent after each.
  std::vector<float> PercentsUntilLoaded(ResourceManager* manager) {
    std::vector<float> seen;
    // The empty check keeps back() from being called before the first value is in. The limit of 20
    // frames ends the loop when loading does not finish, and as one frame has run by then, callers
    // may use back() on the result.
    for (int i = 0; i < 20 && (seen.empty() || seen.back() < 1.0f); ++i) {
      Frames(1);
      seen.push_back(manager->loadPercent);
    }
    return seen;
  }

 private:
  fs::path root_;
  std::string savedContent_;
};

TEST_F(ResourceManagerTest, ProgressRisesOneBundleAFrameEvenWhenAllOpenTogether) {
  WriteManifest({"a", "b", "c", "d"});
  for (const char* b : {"a", "b", "c", "d"}) Write(streaming() / b / "x.txt", b);
  ResourceManager* manager = MakeManager();

  // Each of the four bundles adds a quarter. Quarters are exact as floats, so the whole list can
  // be compared for equality.
  std::vector<float> seen = PercentsUntilLoaded(manager);

  // Two frames pass before the bundles are asked to open (start, then the wait of one frame).
  EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
  EXPECT_EQ(manager->loadCount, 4.0f);
}

TEST_F(ResourceManagerTest, LaterBundleWinsAndLookupIsByExactType) {
  WriteManifest({"first", "second"});
  Write(streaming() / "first" / "same.txt", "first");
  // The folder and the extension differ from the first bundle's file, yet both are found as
  // "same": neither is part of the name looked up.
  Write(streaming() / "second" / "sub" / "same.csv", "second");
  ResourceManager* manager = MakeManager({"first", "second"});

  PercentsUntilLoaded(manager);

  ASSERT_NE(manager->GetResource<TextAsset>("same"), nullptr);
  EXPECT_EQ(manager->GetResource<TextAsset>("same")->text, "second");
  // Asking for the general Asset finds nothing although a TextAsset of that name is loaded.
  EXPECT_EQ(manager->GetResource<engine::Asset>("same"), nullptr);
  EXPECT_EQ(manager->GetResource<TextAsset>("other"), nullptr);
}

TEST_F(ResourceManagerTest, BackgroundBundlesLoadOnlyAfterAllOpenedAndTheDelay) {
  WriteManifest({"now", "later"});
  Write(streaming() / "now" / "early.txt", "1");
  Write(streaming() / "later" / "late.txt", "2");
  ResourceManager* manager = MakeManager({"now"});

  // Progress counts "now" alone, so it reaches 1 while "later" is still closed.
  PercentsUntilLoaded(manager);
  EXPECT_NE(manager->GetResource<TextAsset>("early"), nullptr);
  EXPECT_EQ(manager->GetResource<TextAsset>("late"), nullptr);

  Frames(50);  // under the one-second delay at 60 frames a second
  EXPECT_EQ(manager->GetResource<TextAsset>("late"), nullptr);
  // 70 frames in all are about 1.17 seconds, which is past the delay and leaves a few frames for
  // opening the bundle.
  Frames(20);
  EXPECT_NE(manager->GetResource<TextAsset>("late"), nullptr);
}

// A way to spoil the streaming folder and a piece of the log line it must cause. The lambdas
// capture nothing, so they fit a plain function pointer and get the folder as an argument.
struct BrokenCase {
  const char* name;
  void (*prepare)(const fs::path& streaming);
  const char* logged;
};

const BrokenCase kBrokenCases[] = {
    {"no manifest", [](const fs::path&) {}, "no bundle manifest"},
    {"manifest not an archive", [](const fs::path& s) { Write(s / "Android", "garbage"); }, "not a readable bundle"},
    {"manifest without list", [](const fs::path& s) { Write(s / "Android" / "other.txt", "x"); },
     "holds no bundle list"},
    {"empty list", [](const fs::path& s) { Write(s / "Android" / "AssetBundleManifest", "\n"); }, "lists no bundles"},
    {"listed bundle missing", [](const fs::path& s) { Write(s / "Android" / "AssetBundleManifest", "gone\n"); },
     "no bundle at"},
    {"bundle not an archive",
     [](const fs::path& s) {
       Write(s / "Android" / "AssetBundleManifest", "bad\n");
       // The bundle exists but is neither a folder nor an archive, so it fails on opening and not
       // on being looked for.
       Write(s / "bad", "not a zip");
     },
     "not a readable bundle"},
    {"name leaving the folder", [](const fs::path& s) { Write(s / "Android" / "AssetBundleManifest", "../secret\n"); },
     "not a plain file name"},
};

TEST_F(ResourceManagerTest, BrokenBundlesAreLoggedAndLoadingStillCompletes) {
  for (const BrokenCase& c : kBrokenCases) {
    SCOPED_TRACE(c.name);
    // All cases share one fixture, so world, folder and log are cleared between them. Two cases
    // expect "not a readable bundle", and a line left by the first would satisfy the second.
    engine::Engine::Reset();
    fs::remove_all(streaming());
    fs::create_directories(streaming());
    logged.clear();
    c.prepare(streaming());
    ResourceManager* manager = MakeManager();

    std::vector<float> seen = PercentsUntilLoaded(manager);

    // Progress has to reach 1 even when nothing could be opened, or code waiting for it would wait
    // for ever.
    EXPECT_EQ(seen.back(), 1.0f);
    EXPECT_TRUE(LoggedContaining(c.logged));
  }
}

TEST_F(ResourceManagerTest, LoadsTheBuiltContentBundles) {
  engine::Application::SetContentPath(std::string(KW_BINARY_DIR) + "/content");
  ResourceManager* manager = MakeManager({"config"});

  std::vector<float> seen = PercentsUntilLoaded(manager);

  EXPECT_EQ(seen.back(), 1.0f);
  ASSERT_NE(manager->GetResource<TextAsset>("knife"), nullptr);
  EXPECT_FALSE(manager->GetResource<TextAsset>("knife")->text.empty());
}

// Pictures from the web, served by a local server.
class LoadSpriteTest : public ResourceManagerTest {
 protected:
  void SetUp() override {
    ResourceManagerTest::SetUp();
    std::ifstream png(std::string(KW_BINARY_DIR) + "/content/sprites/UI/Coin.png", std::ios::binary);
    coinPng.assign(std::istreambuf_iterator<char>(png), {});
    web.server.Get("/coin.png", [this](const httplib::Request&, httplib::Response& answer) {
      ++served;
      answer.set_content(coinPng, "image/png");
    });
    web.server.Get("/huge.png", [](const httplib::Request&, httplib::Response& answer) {
      // The explicit length is needed because the header contains zero bytes; without it the
      // string would end at the first one.
      std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\x01\x86\xa0\0\x01\x86\xa0", 24);
      answer.set_content(header + std::string(64, '\0'), "image/png");
    });
    web.Start();
    manager = MakeManager();
    // Lets the manager start before the tests call LoadSprite.
    Frames(1);
  }
  // The sprite handed over, once the callback has run.
  std::optional<std::shared_ptr<engine::Sprite>> Load(const std::string& path) {
    // Two levels of emptiness: no value means that the callback has not run, while a value holding
    // a null pointer means that it ran and the download failed.
    std::optional<std::shared_ptr<engine::Sprite>> handed;
    manager->LoadSprite(web.address() + path, [&](std::shared_ptr<engine::Sprite> sprite) { handed = sprite; });
    FramesUntil([&] { return handed.has_value(); });
    return handed;
  }

  LocalServer web;
  std::string coinPng;
  std::atomic<int> served = 0;  // counted on the server's thread
  ResourceManager* manager = nullptr;
};

TEST_F(LoadSpriteTest, DownloadIsCachedAndTheCacheAnswersAtOnce) {
  auto first = Load("/coin.png");
  ASSERT_TRUE(first && *first);
  EXPECT_EQ((*first)->nativeSize(), glm::vec2(128.0f, 128.0f));
  EXPECT_EQ(manager->GetResource<engine::Sprite>(web.address() + "/coin.png"), first->get());

  bool called = false;
  manager->LoadSprite(web.address() + "/coin.png",
                      [&](std::shared_ptr<engine::Sprite> sprite) { called = sprite == *first; });
  // No frame has run since the call, so the callback must have been called inside LoadSprite, with
  // the very sprite of the first download.
  EXPECT_TRUE(called);
  manager->LoadSprite(web.address() + "/coin.png");  // cached and nobody to hand it to: nothing happens
  Frames(5);
  // Three LoadSprite calls for this picture made one request.
  EXPECT_EQ(served, 1);
}

TEST_F(LoadSpriteTest, FailedDownloadsHandNullAndCacheNothing) {
  // The first path has no handler and gets a 404; the second arrives but is refused as a picture.
  for (const char* path : {"/missing.png", "/huge.png"}) {
    SCOPED_TRACE(path);
    auto handed = Load(path);
    ASSERT_TRUE(handed.has_value());
    EXPECT_EQ(*handed, nullptr);
    EXPECT_EQ(manager->GetResource<engine::Sprite>(web.address() + path), nullptr);
  }
  EXPECT_TRUE(LoggedContaining("answer 404"));
  EXPECT_TRUE(LoggedContaining("is no PNG of at most 4096"));
}

}  // namespace
