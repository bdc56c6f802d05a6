/*
 * Finds the content's PNG pictures by name and keeps each outcome, success or failure, in one map
 * until Clear. Get touches the disk only when the map has no entry; AllNames walks the folder
 * without loading anything and gives names in the form Get takes.
 */
#include "engine/ui/SpriteLibrary.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Null entries remember pictures that could not be read, so each is logged once.
std::map<std::string, std::shared_ptr<Sprite>>& Cache() {
  static std::map<std::string, std::shared_ptr<Sprite>> cache;
  return cache;
}

}  // namespace

std::shared_ptr<Sprite> SpriteLibrary::Get(const std::string& name) {
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  std::string path = Application::contentPath() + "/sprites/" + name + ".png";
  std::shared_ptr<Sprite> sprite;
  if (!std::filesystem::exists(path))
    Log::Error("no sprite named " + name);
  else if ((sprite = Sprite::Load(path)))  // an unreadable file is logged by the reader
    sprite->name = name;
  // Failures are stored as well, so a file added later is not noticed until Clear.
  cache[name] = sprite;
  return sprite;
}

std::vector<std::string> SpriteLibrary::AllNames() {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  fs::path folder = fs::path(Application::contentPath()) / "sprites";
  std::error_code error;
  // With the error code a missing folder ends the loop at once and gives an empty list instead of
  // throwing.
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const fs::path& file = it->path();
    // The extension is compared exactly, so ".PNG" is passed over.
    if (!it->is_regular_file() || file.extension() != ".png" || file.filename().string().starts_with('_')) continue;
    // generic_string uses forward slashes on every platform, so names match across systems.
    names.push_back(fs::relative(file, folder).replace_extension().generic_string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void SpriteLibrary::Clear() { Cache().clear(); }

}  // namespace engine
