#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Rect.h"
#include "engine/ui/Texture.h"

namespace engine {

struct UiVertex {
  glm::vec2 position;  // in the graphic's rectangle space
  glm::vec2 uv;
  glm::vec4 color;
};

// The triangles of one graphic, three vertices each, drawn with one texture (none: plain colour).
struct UiMesh {
  std::shared_ptr<Texture> texture;
  std::vector<UiVertex> vertices;
  bool pixelSnap = false;  // texts land on whole screen pixels so they stay crisp

  void Clear() {
    texture.reset();
    vertices.clear();
    pixelSnap = false;
  }
  void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
  }
  // A rectangle with its texture coordinates mapped corner to corner.
  void AddQuad(const Rect& r, const Rect& uv, const glm::vec4& color) {
    UiVertex bl{r.min, uv.min, color};
    UiVertex tl{{r.min.x, r.max().y}, {uv.min.x, uv.max().y}, color};
    UiVertex tr{r.max(), uv.max(), color};
    UiVertex br{{r.max().x, r.min.y}, {uv.max().x, uv.min.y}, color};
    AddTriangle(bl, tl, tr);
    AddTriangle(bl, tr, br);
  }
};

}  // namespace engine
