#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

// Lights up what the aiming line meets (a target, the boss) for as long as it meets it: its meshes draw
// with a warm glow added, and get their own look back when the line moves off or the knife goes.
class AimHighlight {
 public:
  AimHighlight() = default;
  ~AimHighlight() { Show(nullptr); }
  AimHighlight(const AimHighlight&) = delete;
  AimHighlight& operator=(const AimHighlight&) = delete;

  // Lights `object` (null: nothing); the one lit before is put back.
  void Show(engine::GameObject* object);
  engine::GameObject* shown() const { return object_.get(); }

 private:
  struct Lit {
    engine::Ref<engine::MeshRenderer> renderer;
    std::shared_ptr<engine::Material> was;
  };
  void PutBack();

  engine::Ref<engine::GameObject> object_;
  std::vector<Lit> lit_;
};
