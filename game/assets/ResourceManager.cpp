#include "game/assets/ResourceManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

using engine::AssetBundle;
using engine::AssetBundleManifest;

namespace {
constexpr float kBundleCloseDelay = 1.0f;
}

void ResourceManager::Start() { StartCoroutine(LoadResource()); }

engine::Routine ResourceManager::LoadResource() {
  platformName = "Android";
  co_await engine::NextFrame{};
  std::vector<std::string> names;
  if (auto manifest = OpenManifest()) names = manifest->GetAllAssetBundles();
  loadPercent = 0.0f;
  loadCount = static_cast<float>(names.size());
  if (names.empty()) {
    // Nothing to wait for: the loading screen goes on at once.
    loadPercent = 1.0f;
    co_return;
  }
  for (const std::string& name : names)
    assetBundleCreateRequests.push_back(AssetBundle::LoadFromFileAsync(StreamingAssetsPath(name)));
}

std::shared_ptr<AssetBundleManifest> ResourceManager::OpenManifest() {
  std::string path = StreamingAssetsPath(platformName);
  manifestBundle_ = AssetBundle::LoadFromFile(path);
  if (!manifestBundle_) {
    engine::Log::Error("ResourceManager: no bundle manifest at " + path + "; the game goes on without bundles");
    return nullptr;
  }
  auto manifest =
      std::dynamic_pointer_cast<AssetBundleManifest>(manifestBundle_->LoadAsset(AssetBundleManifest::kAssetName));
  if (!manifest)
    engine::Log::Error("ResourceManager: " + path + " holds no bundle list; the game goes on without bundles");
  else if (manifest->GetAllAssetBundles().empty())
    engine::Log::Error("ResourceManager: the bundle manifest lists no bundles");
  return manifest;
}

void ResourceManager::Update() {
  auto done = std::find_if(assetBundleCreateRequests.begin(), assetBundleCreateRequests.end(),
                           [](const auto& request) { return request->isDone(); });
  if (done == assetBundleCreateRequests.end()) return;
  TakeOpenedBundle(**done);
  assetBundleCreateRequests.erase(done);
  loadingCount += 1.0f;
  loadPercent = loadingCount / loadCount;
}

void ResourceManager::TakeOpenedBundle(const AssetBundle::CreateRequest& request) {
  const std::shared_ptr<AssetBundle>& bundle = request.assetBundle();
  if (!bundle) {
    // Counted all the same, so that the loading screen still completes.
    engine::Log::Error("ResourceManager: bundle " + request.path() + " left out");
    return;
  }
  if (IsSyncLoad(bundle->name())) {
    for (const auto& asset : bundle->LoadAllAssets()) ParseObj(asset);
    StartCoroutine(UnloadAssetBundle(bundle));
  } else {
    StartCoroutine(LoadAssetsAsync(bundle));
  }
}

engine::Routine ResourceManager::LoadAssetsAsync(std::shared_ptr<AssetBundle> bundle) {
  // The waits are named: this compiler destroys a temporary awaited object twice.
  engine::WaitUntil allOpen{[this] { return loadPercent >= 1.0f; }};
  co_await allOpen;
  co_await engine::WaitForSeconds{delayLoadTime};
  auto request = bundle->LoadAllAssetsAsync();
  engine::WaitUntil loaded{[request] { return request->isDone(); }};
  co_await loaded;
  for (const auto& asset : request->allAssets()) ParseObj(asset);
  StartCoroutine(UnloadAssetBundle(bundle));
}

engine::Routine ResourceManager::UnloadAssetBundle(std::shared_ptr<AssetBundle> bundle) {
  co_await engine::WaitForSeconds{kBundleCloseDelay};
  bundle->Unload();
}

void ResourceManager::ParseObj(const std::shared_ptr<engine::Asset>& asset) {
  resourceDic[std::type_index(typeid(*asset))][asset->name] = asset;
}

std::string ResourceManager::StreamingAssetsPath(const std::string& name) const {
  return engine::Application::contentPath() + "/" + kStreamingAssets + "/" + name;
}

bool ResourceManager::IsSyncLoad(const std::string& bundleName) const {
  return std::find(syncLoadAssets.begin(), syncLoadAssets.end(), bundleName) != syncLoadAssets.end();
}
