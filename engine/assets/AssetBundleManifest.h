#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

// The list of the game's bundles, kept in the manifest bundle as the asset "AssetBundleManifest": one bundle
// name a line. A name that could reach outside the bundle folder is left out with a log line.
class AssetBundleManifest : public Asset {
 public:
  static constexpr const char* kAssetName = "AssetBundleManifest";

  explicit AssetBundleManifest(const std::string& contents);
  const std::vector<std::string>& GetAllAssetBundles() const { return bundles_; }

 private:
  std::vector<std::string> bundles_;
};

}  // namespace engine
