/*
 * Finds the sky's colours by property name and blends its gradient for a height. Reading, writing
 * and testing a name share one lookup that yields a pointer to the member, or null for an unknown
 * name.
 */
#include "engine/render/SkyMaterial.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/Log.h"

namespace engine {

glm::vec4* SkyMaterial::Find(const std::string& name) {
  if (name == kTopColor) return &topColor;
  if (name == kMiddleColor) return &middleColor;
  if (name == kBottomColor) return &bottomColor;
  return nullptr;
}

bool SkyMaterial::HasProperty(const std::string& name) const {
  return const_cast<SkyMaterial*>(this)->Find(name) != nullptr;
}

void SkyMaterial::SetColor(const std::string& name, const glm::vec4& color) {
  if (glm::vec4* slot = Find(name)) {
    *slot = color;
    return;
  }
  Log::Error("the sky has no colour property " + name);
}

glm::vec4 SkyMaterial::GetColor(const std::string& name) const {
  if (const glm::vec4* slot = const_cast<SkyMaterial*>(this)->Find(name)) return *slot;
  Log::Error("the sky has no colour property " + name);
  return glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
}

glm::vec4 SkyMaterial::ColorAt(float height) const {
  // With exponent 2, a height of 0.25 gives t = 0.25^(1/2) = 0.5, half way from the horizon
  // colour. The floor keeps the division finite.
  float t = std::pow(glm::clamp(std::abs(height), 0.0f, 1.0f), 1.0f / std::max(exponent, 1e-3f));
  return glm::mix(middleColor, height >= 0.0f ? topColor : bottomColor, t);
}

}  // namespace engine
