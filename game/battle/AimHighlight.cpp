/*
 * Gives every mesh below the object a brightened copy of its material, keeping the shared one to
 * hand back later.
 */
#include "game/battle/AimHighlight.h"

#include "engine/core/GameObject.h"

namespace {

constexpr glm::vec4 kGlow{0.32f, 0.26f, 0.08f, 0.0f};

}  // namespace

void AimHighlight::Show(engine::GameObject* object) {
  // With null on both sides, a non-empty lit_ still goes on to PutBack, so surviving renderers get
  // their materials back.
  if (object == object_.get() && (object || lit_.empty())) return;
  PutBack();
  object_ = object;
  if (!object) return;
  for (engine::MeshRenderer* renderer : object->GetComponentsInChildren<engine::MeshRenderer>()) {
    auto lit = std::make_shared<engine::Material>(*renderer->sharedMaterial());
    lit->emission += kGlow;
    lit_.push_back({renderer, renderer->sharedMaterial()});
    renderer->SetSharedMaterial(std::move(lit));
  }
}

void AimHighlight::PutBack() {
  for (Lit& lit : lit_)
    if (lit.renderer) lit.renderer->SetSharedMaterial(std::move(lit.was));
  lit_.clear();
  object_ = nullptr;
}
