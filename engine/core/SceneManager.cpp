/*
 * Maps scene names to builders and splits a load in two: LoadScene only records a known name in
 * the World, and ApplyPendingLoad later carries it out.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

std::map<std::string, SceneManager::Builder>& Builders() {
  // Created on first use, so registrations from static initialisers work whatever order they run
  // in.
  static std::map<std::string, SceneManager::Builder> builders;
  return builders;
}

}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }

bool SceneManager::Has(const std::string& name) { return Builders().count(name) != 0; }

void SceneManager::LoadScene(const std::string& name) {
  if (!Has(name)) {
    Log::Error("no scene named " + name);
    return;
  }
  World::Get().RequestSceneLoad(name);
}

const std::string& SceneManager::activeSceneName() { return World::Get().activeScene().name; }

void SceneManager::ApplyPendingLoad() {
  World& world = World::Get();
  std::string name = world.pendingSceneLoad();
  if (name.empty()) return;
  // Cleared before the load, so that a request made while LoadSceneNow runs is not wiped here
  // afterwards.
  world.RequestSceneLoad("");
  world.LoadSceneNow(name, Builders()[name]);
}

}  // namespace engine
