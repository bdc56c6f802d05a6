#pragma once
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/core/Routine.h"
#include "game/core/MonoSingleton.h"

// Opens the game's asset bundles at start-up and caches every asset in them by exact type and name. The
// loading layer shows loadPercent and waits for it to reach 1; it rises by one bundle a frame at most.
// Without a readable manifest, or with an empty one, there is nothing to wait for: loadPercent goes to 1
// at once (with a log line) so the game still starts.
class ResourceManager : public MonoSingleton<ResourceManager> {
 public:
  using AssetMap = std::map<std::string, std::shared_ptr<engine::Asset>>;

  std::map<std::type_index, AssetMap> resourceDic;
  float loadPercent = 0.0f;
  float loadingCount = 0.0f;
  float loadCount = 0.0f;
  // Bundles whose assets are cached as soon as they open; the others wait until every bundle is open.
  std::vector<std::string> syncLoadAssets;
  float delayLoadTime = 1.0f;
  std::vector<std::shared_ptr<engine::AssetBundle::CreateRequest>> assetBundleCreateRequests;
  std::string platformName = "Android";

  static constexpr const char* kStreamingAssets = "StreamingAssets";

  // The cached asset of exactly type T and that name, or null.
  template <class T>
  T* GetResource(const std::string& name) const;

  void Start() override;
  void Update() override;

 private:
  engine::Routine LoadResource();
  std::shared_ptr<engine::AssetBundleManifest> OpenManifest();
  void TakeOpenedBundle(const engine::AssetBundle::CreateRequest& request);
  engine::Routine LoadAssetsAsync(std::shared_ptr<engine::AssetBundle> bundle);
  engine::Routine UnloadAssetBundle(std::shared_ptr<engine::AssetBundle> bundle);
  void ParseObj(const std::shared_ptr<engine::Asset>& asset);
  std::string StreamingAssetsPath(const std::string& name) const;
  bool IsSyncLoad(const std::string& bundleName) const;

  std::shared_ptr<engine::AssetBundle> manifestBundle_;
};

template <class T>
T* ResourceManager::GetResource(const std::string& name) const {
  auto type = resourceDic.find(std::type_index(typeid(T)));
  if (type == resourceDic.end()) return nullptr;
  auto asset = type->second.find(name);
  return asset == type->second.end() ? nullptr : static_cast<T*>(asset->second.get());
}
