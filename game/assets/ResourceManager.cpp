/*
 * Fills the asset cache at start-up and fetches pictures from the web on request. A routine lists
 * the bundles and picture names and sets the total; Update then works through both, and
 * loadPercent rises with each step. An opened bundle has its assets cached in the same frame or
 * waits until loading is complete, and is closed a little later. Downloaded pictures share the
 * cache, with their address as the name.
 */
#include "game/assets/ResourceManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Texture.h"
#include "engine/web/WebRequest.h"

using engine::AssetBundle;
using engine::AssetBundleManifest;

namespace {

constexpr float kBundleCloseDelay = 1.0f;
constexpr int kDownloadTimeout = 30;

// Reads four bytes, highest first: 00 00 04 00 gives 1024. The cast to uint8_t keeps a byte of
// 0x80 or more from being sign-extended over the higher bits. The caller checks the length.
uint32_t BigEndian(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = at; i < at + 4; ++i) value = value << 8 | uint8_t(bytes[i]);
  return value;
}

// A PNG whose header gives a size the game can hold; anything else is refused before decoding, so a bad
// answer cannot make the decoder allocate without bound.
bool IsAcceptablePng(const std::string& bytes) {
  static const std::string kSignature("\x89PNG\r\n\x1a\n", 8);
  constexpr size_t kWidthAt = 16, kHeightAt = 20, kHeaderEnd = 24;
  // The length test comes first, since the two reads below need all 24 bytes: width at 16 to 19,
  // height at 20 to 23.
  if (bytes.size() < kHeaderEnd || bytes.compare(0, kSignature.size(), kSignature) != 0) return false;
  uint32_t width = BigEndian(bytes, kWidthAt), height = BigEndian(bytes, kHeightAt);
  // The sides are compared unsigned, so a huge one cannot pass as negative; 4096 is accepted, 0
  // and 4097 are not.
  return width > 0 && height > 0 && width <= uint32_t(ResourceManager::kMaxDownloadSide) &&
         height <= uint32_t(ResourceManager::kMaxDownloadSide);
}

}  // namespace

void ResourceManager::Start() { StartCoroutine(LoadResource()); }

engine::Routine ResourceManager::LoadResource() {
  platformName = "Android";
  co_await engine::NextFrame{};
  std::vector<std::string> names;
  if (auto manifest = OpenManifest()) names = manifest->GetAllAssetBundles();
  spritesToRead_ = engine::SpriteLibrary::AllNames();
  loadPercent = 0.0f;
  // Bundles and pictures weigh the same: 3 bundles and 20 pictures make 23 steps. Without a
  // manifest the pictures alone are counted.
  loadCount = static_cast<float>(names.size() + spritesToRead_.size());
  if (loadCount == 0.0f) {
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
  ReadSprites();
  auto done = std::find_if(assetBundleCreateRequests.begin(), assetBundleCreateRequests.end(),
                           [](const auto& request) { return request->isDone(); });
  if (done == assetBundleCreateRequests.end()) return;
  // The request is used before the erase, which makes done invalid and drops the list's hold on
  // the request.
  TakeOpenedBundle(**done);
  assetBundleCreateRequests.erase(done);
  loadingCount += 1.0f;
  ShowProgress();
}

void ResourceManager::ReadSprites() {
  // Also true before LoadResource has filled the list (0 of 0), which keeps ShowProgress from
  // reporting 1 too early.
  if (spritesRead_ == spritesToRead_.size()) return;
  size_t end = std::min(spritesToRead_.size(), spritesRead_ + kSpritesPerFrame);
  loadingCount += float(end - spritesRead_);
  for (; spritesRead_ < end; ++spritesRead_) engine::SpriteLibrary::Get(spritesToRead_[spritesRead_]);
  ShowProgress();
}

// Both counts are whole numbers, so the last step gives exactly 1, which LoadAssetsAsync waits
// for; 8 of 23 steps give about 0.35.
void ResourceManager::ShowProgress() { loadPercent = loadCount > 0.0f ? loadingCount / loadCount : 1.0f; }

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

// The bundle is taken by value, so the routine's own copy of the pointer keeps it alive across the
// waits.
engine::Routine ResourceManager::LoadAssetsAsync(std::shared_ptr<AssetBundle> bundle) {
  co_await engine::WaitUntil{[this] { return loadPercent >= 1.0f; }};
  co_await engine::WaitForSeconds{delayLoadTime};
  auto request = bundle->LoadAllAssetsAsync();
  co_await engine::WaitUntil{[&request] { return request->isDone(); }};
  for (const auto& asset : request->allAssets()) ParseObj(asset);
  StartCoroutine(UnloadAssetBundle(bundle));
}

engine::Routine ResourceManager::UnloadAssetBundle(std::shared_ptr<AssetBundle> bundle) {
  co_await engine::WaitForSeconds{kBundleCloseDelay};
  bundle->Unload();
}

void ResourceManager::ParseObj(const std::shared_ptr<engine::Asset>& asset) {
  const engine::Asset& kind = *asset;  // dereferenced apart: typeid of a call's result would evaluate it unseen
  // The key is the object's real type, so GetResource does not find it by a base class. A second
  // asset of the same type and name replaces the first.
  resourceDic[std::type_index(typeid(kind))][asset->name] = asset;
}

// A cached picture reaches callback before this returns, a downloaded one once the answer is in.
void ResourceManager::LoadSprite(const std::string& url, SpriteCallback callback) {
  AssetMap& sprites = resourceDic[typeid(engine::Sprite)];
  auto cached = sprites.find(url);
  if (cached == sprites.end())
    StartCoroutine(DownloaderImage(url, std::move(callback)));
  else if (callback)
    callback(std::static_pointer_cast<engine::Sprite>(cached->second));
}

// url and callback are copies, as the caller's may be gone when the answer comes. request lives in
// the routine too, so destroying the routine aborts the transfer.
engine::Routine ResourceManager::DownloaderImage(std::string url, SpriteCallback callback) {
  engine::WebRequest request(url);
  request.timeout = kDownloadTimeout;
  engine::WaitUntil answered = request.SendWebRequest();
  co_await answered;
  // Stays null on each failure below, so they all end in the same callback with null. A redirect
  // counts as one: it is not followed, and its 3xx code is outside 200 to 299.
  std::shared_ptr<engine::Texture> texture;
  if (request.isNetworkError())
    engine::Log::Error("ResourceManager: no picture from " + url + ": " + request.error());
  else if (request.responseCode() < 200 || request.responseCode() >= 300)
    engine::Log::Error("ResourceManager: no picture from " + url + ": answer " +
                       std::to_string(request.responseCode()));
  else if (!IsAcceptablePng(request.text()))
    engine::Log::Error("ResourceManager: the answer from " + url + " is no PNG of at most " +
                       std::to_string(kMaxDownloadSide) + " pixels a side");
  else
    texture = engine::Texture::Decode(std::vector<uint8_t>(request.text().begin(), request.text().end()), url);
  std::shared_ptr<engine::Sprite> sprite = texture ? engine::Sprite::Create(url, texture) : nullptr;
  // Stored before the callback runs, so a LoadSprite of the same url from within it finds the
  // picture.
  if (sprite && callback) resourceDic[typeid(engine::Sprite)][url] = sprite;
  if (callback) callback(sprite);
}

std::string ResourceManager::StreamingAssetsPath(const std::string& name) const {
  return engine::Application::contentPath() + "/" + kStreamingAssets + "/" + name;
}

bool ResourceManager::IsSyncLoad(const std::string& bundleName) const {
  return std::find(syncLoadAssets.begin(), syncLoadAssets.end(), bundleName) != syncLoadAssets.end();
}
