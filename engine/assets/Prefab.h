#pragma once
#include "engine/assets/Resources.h"
#include "engine/core/Component.h"

namespace engine {

// Marks an object made from a template and keeps that template, so that more copies of the object can be
// made (the pools copy their template objects). A copy is what the template builds: changes made to the
// original after it was built are not carried over.
class Prefab : public Component {
 public:
  // Builds template under parent and marks the result.
  static GameObject* Instantiate(const Resources::Template& build, GameObject* parent = nullptr);
  // A new copy of original under parent; null and a log line when original was not made from a template.
  static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);

  Resources::Template build;
};

}  // namespace engine
