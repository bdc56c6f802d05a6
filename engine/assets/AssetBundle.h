#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

// A zip archive of assets (read through PhysFS; a plain folder works the same). Each file is one asset,
// named after the file without its folder and extension: the file "AssetBundleManifest" becomes an
// AssetBundleManifest, every other file a TextAsset. The engine has no loader threads, so an asynchronous
// request does its work on the first frame after the one it was made in, when it is first asked.
class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
 public:
  class CreateRequest {
   public:
    explicit CreateRequest(std::string path);
    bool isDone();
    const std::string& path() const { return path_; }
    // Null when the bundle could not be opened (that was logged).
    const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }

   private:
    std::string path_;
    int64_t madeInFrame_;
    bool done_ = false;
    std::shared_ptr<AssetBundle> bundle_;
  };

  class LoadRequest {
   public:
    explicit LoadRequest(std::shared_ptr<AssetBundle> bundle);
    bool isDone();
    const std::vector<std::shared_ptr<Asset>>& allAssets() const { return assets_; }

   private:
    std::shared_ptr<AssetBundle> bundle_;
    int64_t madeInFrame_;
    bool done_ = false;
    std::vector<std::shared_ptr<Asset>> assets_;
  };

  // Opens the bundle now; null and a log line when the file is missing or not an archive.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
  static std::shared_ptr<CreateRequest> LoadFromFileAsync(const std::string& path);

  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  // The bundle's file name.
  const std::string& name() const { return name_; }
  bool isOpen() const { return open_; }
  std::vector<std::shared_ptr<Asset>> LoadAllAssets() const;
  std::shared_ptr<LoadRequest> LoadAllAssetsAsync();
  // The first asset of that name, or null.
  std::shared_ptr<Asset> LoadAsset(const std::string& assetName) const;
  // Closes the archive; assets loaded from it stay valid.
  void Unload();

 private:
  AssetBundle(std::string path, std::string mountPoint);
  std::vector<std::string> Files() const;
  std::shared_ptr<Asset> Read(const std::string& file) const;

  std::string path_;
  std::string name_;
  std::string mountPoint_;
  bool open_ = true;
};

}  // namespace engine
