/*
 * Enabled lights live in one function-local list, built on first use, that every enable appends to
 * and every disable erases from.
 */
#include "engine/render/Light.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Light*>& Enabled() {
  static std::vector<Light*> lights;
  return lights;
}

}  // namespace

const std::vector<Light*>& Light::allLights() { return Enabled(); }
void Light::OnEnable() { Enabled().push_back(this); }
void Light::OnDisable() { std::erase(Enabled(), this); }

}  // namespace engine
