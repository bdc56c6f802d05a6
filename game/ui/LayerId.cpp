/*
 * Translates layer ids to names and class names back to ids over one table, whose rows are indexed
 * by id and so must stay in enum order.
 */
#include "game/ui/LayerId.h"

#include <array>

namespace {

struct LayerName {
  LayerId id;
  const char* name;
  const char* className;
};

constexpr std::array<LayerName, 3> kLayers{{
    {LayerNone, "LayerNone", ""},
    {LayerSplash, "LayerSplash", "SplashLayer"},
    {LayerMain, "LayerMain", "MainLayer"},
}};

}  // namespace

std::string LayerIdName(LayerId id) {
  int index = int(id);
  return index >= 0 && index < int(kLayers.size()) ? kLayers[size_t(index)].name : std::to_string(index);
}

std::string LayerClassName(LayerId id) {
  int index = int(id);
  return index >= 0 && index < int(kLayers.size()) ? kLayers[size_t(index)].className : "";
}

// LayerNone is no answer here; a name that matches no other row gives nullopt.
std::optional<LayerId> LayerIdOfClass(const std::string& className) {
  for (const LayerName& layer : kLayers)
    if (layer.id != LayerNone && className == layer.className) return layer.id;
  return std::nullopt;
}
