#include "content/builders/workshop/KnifeModel.h"

#include <map>
#include <vector>

#include "content/builders/art/KnifeDesign.h"
#include "engine/render/Primitives.h"

namespace {

constexpr float kBladeBevel = 0.45f;  // of a blade's depth: the edge is ground from both faces

// The piece coloured across its width: the light colour on its +x side, the dark one on its -x side.
engine::Mesh Piece(const art::KnifePart& part) {
  const bool blade = part.role == art::KnifePartRole::Blade || part.role == art::KnifePartRole::Tooth;
  engine::Mesh solid = engine::Primitives::Extrude(part.outline, part.depth, blade ? part.depth * kBladeBevel : 0.0f);
  const engine::Bounds box = solid.bounds();
  const float width = std::max(box.size().x, 1e-4f);
  std::vector<engine::Vertex> vertices = solid.vertices();
  for (engine::Vertex& v : vertices) v.color = glm::mix(part.dark, part.light, (v.position.x - box.min().x) / width);
  return engine::Mesh(std::move(vertices));
}

std::shared_ptr<engine::Mesh> Build(int level) {
  auto mesh = std::make_shared<engine::Mesh>();
  for (const art::KnifePart& part : art::KnifeDesign::ForLevel(level).parts) mesh->Append(Piece(part));
  return mesh;
}

}  // namespace

std::shared_ptr<engine::Mesh> KnifeModel::Of(int level) {
  static std::map<int, std::shared_ptr<engine::Mesh>> meshes;
  auto& mesh = meshes[level];
  if (!mesh) mesh = Build(level);
  return mesh;
}
