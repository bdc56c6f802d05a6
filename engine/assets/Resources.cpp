/*
 * Keeps a table of templates by path and builds objects from them. Instantiate goes through
 * Prefab, so the results can be copied later.
 */
#include "engine/assets/Resources.h"

#include <map>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct Registered {
  Resources::Template build;
  bool fallback = false;
};

// Created on first use, so registration works even from static initialisers that run before main.
std::map<std::string, Registered>& Templates() {
  static std::map<std::string, Registered> templates;
  return templates;
}

}  // namespace

void Resources::Register(const std::string& path, Template build, bool fallback) {
  auto [it, added] = Templates().try_emplace(path, Registered{build, fallback});
  if (added) return;
  // A regular template replaces a fallback, whichever is registered first; a second fallback is
  // dropped silently.
  if (it->second.fallback && !fallback) {
    it->second = {std::move(build), false};
  } else if (!it->second.fallback && !fallback) {
    Log::Error("Resources: a second template at " + path + " is ignored");
  }
}

Resources::Template Resources::Load(const std::string& path) {
  auto it = Templates().find(path);
  if (it != Templates().end()) return it->second.build;
  Log::Error("Resources.Load: no template at " + path);
  return {};
}

std::vector<Resources::Entry> Resources::LoadAll(const std::string& folder) {
  std::string prefix = folder + "/";
  std::vector<Entry> entries;
  // The map is sorted, so paths sharing the prefix are adjacent and the first mismatch ends the
  // search.
  for (auto it = Templates().lower_bound(prefix); it != Templates().end(); ++it) {
    const std::string& path = it->first;
    if (path.compare(0, prefix.size(), prefix) != 0) break;
    // Direct children only: folder "UI" yields "UI/Menu" but not "UI/Menu/Button".
    if (path.find('/', prefix.size()) == std::string::npos) entries.push_back({path, it->second.build});
  }
  return entries;
}

GameObject* Resources::Instantiate(const std::string& path, GameObject* parent) {
  Template build = Load(path);
  return build ? Prefab::Instantiate(build, parent) : nullptr;
}

}  // namespace engine
