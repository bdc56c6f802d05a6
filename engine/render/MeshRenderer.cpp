/*
 * Ties a mesh and a material to an object and lists the enabled renderers in enabling order. A
 * material stays shared until material() is called, which then gives this renderer its own copy to
 * change.
 */
#include "engine/render/MeshRenderer.h"

#include <array>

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
  // Null becomes a default material, so material_ can be dereferenced without a check.
  material_ = material ? std::move(material) : std::make_shared<Material>();
  ownsMaterial_ = false;
}

Material& MeshRenderer::material() {
  // Copies only on the first call after sharing; later calls return the same copy, and the other
  // holders of the shared material see no change.
  if (!ownsMaterial_) {
    material_ = std::make_shared<Material>(*material_);
    ownsMaterial_ = true;
  }
  return *material_;
}

Bounds MeshRenderer::bounds() const {
  Bounds local = mesh ? mesh->bounds() : Bounds{};
  glm::mat4 m = transform()->localToWorldMatrix();
  glm::vec3 lo = local.min(), hi = local.max();
  std::array<glm::vec3, 8> corners;
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of corner pick low or high on each axis: 5 is binary 101, giving hi.x, lo.y,
    // hi.z. All eight are needed, as rotation can make any of them the outermost.
    glm::vec3 p{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
    corners[size_t(corner)] = glm::vec3(m * glm::vec4(p, 1.0f));
  }
  return Bounds::Around(corners);
}

const std::vector<MeshRenderer*>& MeshRenderer::allRenderers() { return Enabled(); }
void MeshRenderer::OnEnable() {
  // A built mesh is kept, so enabling again does not build it anew.
  if (!mesh && buildMesh) mesh = buildMesh();
  Enabled().push_back(this);
}
void MeshRenderer::OnDisable() { std::erase(Enabled(), this); }

}  // namespace engine
