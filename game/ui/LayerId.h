#pragma once
#include <optional>
#include <string>

// The full-screen layers; each one's template and object are named after its class.
enum LayerId { LayerNone = 0, LayerSplash = 1, LayerMain = 2 };

// "LayerMain" for LayerMain.
std::string LayerIdName(LayerId id);
// "MainLayer" for LayerMain; empty for LayerNone.
std::string LayerClassName(LayerId id);
std::optional<LayerId> LayerIdOfClass(const std::string& className);
