#pragma once
#include <string>

#include "game/assets/PoolManager.h"

namespace engine {
class GameObject;
}

// The template objects the pools copy (targets, meteorites): one per template path, built once into an
// inactive holder of the current scene and listed with its pool. A holder lost with its scene is made
// again on the next call.
class PoolTemplates {
 public:
  static engine::GameObject* Get(const std::string& path, PoolManager::PoolType type);

 private:
  static engine::GameObject* Holder();
};
