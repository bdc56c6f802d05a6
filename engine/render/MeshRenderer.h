#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/tween/ColorTarget.h"

namespace engine {

// Draws a mesh at its object's transform with a material. Meshes are shared (many knives, one blade
// mesh); so are materials until material() is asked for, which gives this renderer a copy of its own to
// change (a fade, a flash) without touching the others. Tweens and animations fade its material's
// colour; a fade shows through only on a transparent material.
class MeshRenderer : public Component, public ColorTarget {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh, const Material& material);
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> sharedMaterial);

  std::shared_ptr<Mesh> mesh;
  // Makes the mesh when the renderer is first enabled with none: for meshes not every run shows (one of
  // thirty display knives), so they cost nothing until seen.
  std::function<std::shared_ptr<Mesh>()> buildMesh;

  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  Material& material();

  glm::vec4 GetColor() const override { return material_->color; }
  void SetColor(const glm::vec4& color) override { material().color = color; }

  // The mesh's box in world coordinates.
  Bounds bounds() const;

  // Every enabled renderer, in the order they were enabled.
  static const std::vector<MeshRenderer*>& allRenderers();

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<Material> material_ = std::make_shared<Material>();
  bool ownsMaterial_ = false;
};

}  // namespace engine
