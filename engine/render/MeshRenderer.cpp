#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {
namespace {

std::vector<MeshRenderer*>& Enabled() {
  static std::vector<MeshRenderer*> renderers;
  return renderers;
}

}  // namespace

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> m, const Material& material)
    : mesh(std::move(m)), material_(std::make_shared<Material>(material)), ownsMaterial_(true) {}

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> sharedMaterial) : mesh(std::move(m)) {
  SetSharedMaterial(std::move(sharedMaterial));
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  material_ = material ? std::move(material) : std::make_shared<Material>();
  ownsMaterial_ = false;
}

Material& MeshRenderer::material() {
  if (!ownsMaterial_) {
    material_ = std::make_shared<Material>(*material_);
    ownsMaterial_ = true;
  }
  return *material_;
}

Bounds MeshRenderer::bounds() const {
  Bounds local = mesh ? mesh->bounds() : Bounds{};
  glm::mat4 m = transform()->localToWorldMatrix();
  glm::vec3 first = glm::vec3(m * glm::vec4(local.min, 1.0f));
  Bounds world{first, first};
  for (int corner = 0; corner < 8; ++corner) {
    glm::vec3 p{corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
                corner & 4 ? local.max.z : local.min.z};
    glm::vec3 w = glm::vec3(m * glm::vec4(p, 1.0f));
    world.min = glm::min(world.min, w);
    world.max = glm::max(world.max, w);
  }
  return world;
}

const std::vector<MeshRenderer*>& MeshRenderer::allRenderers() { return Enabled(); }
void MeshRenderer::OnEnable() { Enabled().push_back(this); }
void MeshRenderer::OnDisable() { std::erase(Enabled(), this); }

}  // namespace engine
