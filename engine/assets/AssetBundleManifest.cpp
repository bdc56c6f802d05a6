/*
 * Parses the manifest text line by line, keeping the accepted bundle names in file order.
 */
#include "engine/assets/AssetBundleManifest.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Separators fail the character test; "." and ".." would pass it, so they are refused by name.
bool IsPlainName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  // Taken as unsigned char because isalnum is undefined for negative values.
  return std::all_of(name.begin(), name.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; });
}

}  // namespace

AssetBundleManifest::AssetBundleManifest(const std::string& contents) : Asset(kAssetName) {
  std::istringstream in(contents);
  std::string line;
  while (std::getline(in, line)) {
    // getline leaves the carriage return of Windows line ends.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (IsPlainName(line))
      bundles_.push_back(line);
    else
      Log::Error("AssetBundleManifest: bundle name \"" + line + "\" is not a plain file name; left out");
  }
}

}  // namespace engine
