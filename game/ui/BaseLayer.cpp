/*
 * Switches a layer's object on and off and keeps the argument it was shown with.
 */
#include "game/ui/BaseLayer.h"

#include "engine/core/GameObject.h"

void BaseLayer::OnShow(const std::any& obj) {
  _param = obj;
  gameObject()->SetActive(true);
}

void BaseLayer::OnHide(const std::function<void()>& callback) {
  gameObject()->SetActive(false);
  if (callback) callback();
}
