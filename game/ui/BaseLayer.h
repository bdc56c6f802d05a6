#pragma once
#include <any>
#include <functional>

#include "engine/core/Component.h"
#include "game/ui/LayerId.h"

// Base of the full-screen layers. Subclasses override the operations and call these first.
class BaseLayer : public engine::Component {
 public:
  LayerId id = LayerNone;
  // The last argument given to OnShow.
  std::any _param;

  // Keeps obj and shows the layer.
  virtual void OnShow(const std::any& obj = {});
  // Hides the layer, then runs callback if there is one.
  virtual void OnHide(const std::function<void()>& callback = nullptr);
  virtual void OnRefresh() {}
};
