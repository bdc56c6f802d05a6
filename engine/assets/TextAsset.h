#pragma once
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

// The raw contents of a bundled file (sheets, texts and any file of no more specific kind).
class TextAsset : public Asset {
 public:
  TextAsset(std::string assetName, std::string contents) : Asset(std::move(assetName)), text(std::move(contents)) {}

  const std::string text;
};

}  // namespace engine
