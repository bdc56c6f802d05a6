#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"
#include "game/core/MonoSingleton.h"

// Opens the game's asset bundles at start-up and caches every asset in them by exact type and name, and
// reads the content's pictures ahead of use, a few a frame, so no screen stalls on a picture later. The
// loading layer shows loadPercent and waits for it to reach 1; it counts both, by one bundle a frame at most.
// Without a readable manifest, or with an empty one, there is nothing to wait for: loadPercent goes to 1
// at once (with a log line) so the game still starts. It also keeps pictures downloaded from the web.
class ResourceManager : public MonoSingleton<ResourceManager> {
 public:
  using AssetMap = std::map<std::string, std::shared_ptr<void>>;
  using SpriteCallback = std::function<void(std::shared_ptr<engine::Sprite>)>;
  // Larger downloaded pictures are refused before they are decoded.
  static constexpr int kMaxDownloadSide = 4096;

  std::map<std::type_index, AssetMap> resourceDic;
  float loadPercent = 0.0f;
  float loadingCount = 0.0f;
  float loadCount = 0.0f;
  // Bundles whose assets are cached as soon as they open; the others wait until every bundle is open.
  std::vector<std::string> syncLoadAssets;
  float delayLoadTime = 1.0f;
  std::vector<std::shared_ptr<engine::AssetBundle::CreateRequest>> assetBundleCreateRequests;
  std::string platformName = "Android";
  static constexpr int kSpritesPerFrame = 8;

  static constexpr const char* kStreamingAssets = "StreamingAssets";

  // The cached asset of exactly type T and that name, or null.
  template <class T>
  T* GetResource(const std::string& name) const;
  // Hands callback the PNG picture at url as a sprite: the one cached under url, else a download, which
  // is cached when a callback takes it. A failed download hands it null and caches nothing.
  void LoadSprite(const std::string& url, SpriteCallback callback = nullptr);

  void Start() override;
  void Update() override;

 private:
  engine::Routine LoadResource();
  std::shared_ptr<engine::AssetBundleManifest> OpenManifest();
  void TakeOpenedBundle(const engine::AssetBundle::CreateRequest& request);
  engine::Routine LoadAssetsAsync(std::shared_ptr<engine::AssetBundle> bundle);
  engine::Routine UnloadAssetBundle(std::shared_ptr<engine::AssetBundle> bundle);
  void ParseObj(const std::shared_ptr<engine::Asset>& asset);
  engine::Routine DownloaderImage(std::string url, SpriteCallback callback);
  std::string StreamingAssetsPath(const std::string& name) const;
  bool IsSyncLoad(const std::string& bundleName) const;
  void ReadSprites();
  void ShowProgress();

  std::shared_ptr<engine::AssetBundle> manifestBundle_;
  std::vector<std::string> spritesToRead_;
  size_t spritesRead_ = 0;
};

template <class T>
T* ResourceManager::GetResource(const std::string& name) const {
  auto type = resourceDic.find(std::type_index(typeid(T)));
  if (type == resourceDic.end()) return nullptr;
  auto found = type->second.find(name);
  return found == type->second.end() ? nullptr : static_cast<T*>(found->second.get());
}
