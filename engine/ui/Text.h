#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {

// A text shown on the interface, UTF-8.
class Text : public Component {
 public:
  std::string text;
};

}  // namespace engine
