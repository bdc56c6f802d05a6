#pragma once
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game/ui/BaseDlg.h"
#include "game/ui/BaseLayer.h"

// Bare screens for tests of the screen manager: an object named after the class, with the base component.
namespace ScreenTemplates {

inline engine::Resources::Template Dlg(DlgId id) {
  return [id](engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::Create(DlgClassName(id), parent);
    object->AddComponent<BaseDlg>()->id = id;
    return object;
  };
}

inline engine::Resources::Template Layer(LayerId id) {
  return [id](engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::Create(LayerClassName(id), parent);
    object->AddComponent<BaseLayer>()->id = id;
    return object;
  };
}

}  // namespace ScreenTemplates
