#pragma once
#include <string>

namespace engine {

// Something loaded from an asset bundle, known by its name (the file name without folder and extension).
// Caches key assets by their exact type, so subclasses are distinct kinds of asset.
class Asset {
 public:
  explicit Asset(std::string assetName) : name(std::move(assetName)) {}
  virtual ~Asset() = default;
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;

  const std::string name;
};

}  // namespace engine
