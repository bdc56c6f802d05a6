/*
 * Turns a sprite or plain colour into textured triangles. BuildMesh picks the texture and its UV
 * area, gets the target rectangle from DrawRect, then hands both to the builder for the image
 * type. Fills cut positions and UVs by the same fractions, so a partly filled image is cropped
 * rather than squeezed. Sliced images pair position cuts with UV cuts on each axis.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr Rect kWholeTexture{glm::vec2(0.0f), glm::vec2(1.0f)};

// Where a point of r falls in uv, by the same fractions.
glm::vec2 UvAt(const Rect& r, const Rect& uv, glm::vec2 p) {
  // An empty rectangle has no fractions to take, so it maps to uv.min instead of dividing by zero.
  glm::vec2 f = r.size.x > 0 && r.size.y > 0 ? (p - r.min) / r.size : glm::vec2(0.0f);
  return uv.min + f * uv.size;
}

// Cuts of one axis of a sliced image: the outer edges and the two border lines, borders shrunk together
// when the rectangle is smaller than both.
std::array<float, 4> SliceCuts(float lo, float size, float startBorder, float endBorder) {
  float total = startBorder + endBorder;
  // With size 30 and borders 20 and 40, shrink is 0.5 and the cuts from lo = 0 are 0, 10, 10, 30:
  // the middle part vanishes and the borders never cross.
  float shrink = total > size && total > 0 ? size / total : 1.0f;
  return {lo, lo + startBorder * shrink, lo + size - endBorder * shrink, lo + size};
}

}  // namespace

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite) return;
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite->nativeSize().x);
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite->nativeSize().y);
}

Rect Image::DrawRect() const {
  RectTransform* rt = rectTransform();
  Rect r = rt ? rt->rect() : Rect{};
  if (!preserveAspect || !sprite || sprite->nativeSize().x <= 0 || sprite->nativeSize().y <= 0) return r;
  glm::vec2 native = sprite->nativeSize();
  // The tighter axis decides: a 100x50 sprite in a 200x200 rectangle gets min(2, 4) = 2, so it is
  // drawn 200x100, centred.
  float scale = std::min(r.size.x / native.x, r.size.y / native.y);
  glm::vec2 size = native * scale;
  return {r.center() - size * 0.5f, size};
}

void Image::BuildMesh(UiMesh& mesh, float /*pixelScale*/) const {
  mesh.texture = sprite ? sprite->texture : nullptr;
  Rect uv = sprite ? sprite->uvRect() : kWholeTexture;
  Rect r = DrawRect();
  switch (type) {
    case Type::Simple: mesh.AddQuad(r, uv, color); break;
    case Type::Sliced: BuildSliced(mesh, r, uv); break;
    case Type::Filled: {
      float amount = std::clamp(fillAmount, 0.0f, 1.0f);
      if (amount <= 0.0f) break;
      if (fillMethod == FillMethod::Radial360)
        BuildRadialFill(mesh, r, uv, amount);
      else
        BuildLinearFill(mesh, r, uv, amount);
      break;
    }
  }
}

void Image::BuildSliced(UiMesh& mesh, const Rect& r, const Rect& uv) const {
  // Border order is x left, y bottom, z right, w top, in texture pixels.
  glm::vec4 border = sprite ? sprite->border : glm::vec4(0.0f);
  glm::vec2 texSize =
      sprite && sprite->texture ? glm::vec2(sprite->texture->width(), sprite->texture->height()) : glm::vec2(1.0f);
  auto xs = SliceCuts(r.min.x, r.size.x, border.x, border.z);
  auto ys = SliceCuts(r.min.y, r.size.y, border.y, border.w);
  // UV cuts use the unshrunk border, so in a small rectangle the corners are scaled down whole
  // instead of being cropped.
  std::array<float, 4> us{uv.min.x, uv.min.x + border.x / texSize.x, uv.max().x - border.z / texSize.x, uv.max().x};
  std::array<float, 4> vs{uv.min.y, uv.min.y + border.y / texSize.y, uv.max().y - border.w / texSize.y, uv.max().y};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      Rect cell = Rect::FromCorners({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]});
      // Drops cells that have no area, such as the edges of a sprite without a border.
      if (cell.size.x <= 0 || cell.size.y <= 0) continue;
      mesh.AddQuad(cell, Rect::FromCorners({us[i], vs[j]}, {us[i + 1], vs[j + 1]}), color);
    }
}

void Image::BuildLinearFill(UiMesh& mesh, const Rect& r, const Rect& uv, float amount) const {
  int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
  bool fromEnd = fillOrigin == 1;  // Right or Top
  Rect part = r;
  part.size[axis] *= amount;
  // Keeps the far edge fixed: for x from 0 to 200 and amount 0.25, the part is 50 wide and starts
  // at 150.
  if (fromEnd) part.min[axis] = r.max()[axis] - part.size[axis];
  mesh.AddQuad(part, Rect::FromCorners(UvAt(r, uv, part.min), UvAt(r, uv, part.max())), color);
}

void Image::BuildRadialFill(UiMesh& mesh, const Rect& r, const Rect& uv, float amount) const {
  // A fan from the centre over the swept part of the rectangle: from the start edge's middle, past every
  // corner the sweep reaches, to where it ends.
  constexpr float kTwoPi = glm::two_pi<float>();
  // Indexed by fillOrigin: bottom, right, top, left, as angles counted counter-clockwise from the
  // right.
  static constexpr float kStartAngles[] = {-glm::half_pi<float>(), 0.0f, glm::half_pi<float>(), glm::pi<float>()};
  float start = kStartAngles[std::clamp(fillOrigin, 0, 3)];
  float direction = fillClockwise ? -1.0f : 1.0f;
  float sweep = amount * kTwoPi;
  glm::vec2 c = r.center();
  glm::vec2 half = r.size * 0.5f;
  // Follows a ray from the centre to the rectangle's edge: the nearer of the vertical and
  // horizontal sides is where it leaves. A ray parallel to a side never meets it, hence the
  // infinity.
  auto boundaryAt = [&](float angle) {
    glm::vec2 d(std::cos(angle), std::sin(angle));
    float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : INFINITY;
    float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : INFINITY;
    return c + d * std::min(tx, ty);
  };
  std::vector<float> steps{0.0f};
  for (glm::vec2 corner : {glm::vec2(half.x, half.y), glm::vec2(-half.x, half.y), glm::vec2(-half.x, -half.y),
                           glm::vec2(half.x, -half.y)}) {
    // Angle travelled from the start to this corner in the fill direction. The added two turns
    // keep fmod's argument positive. From the bottom going clockwise in a square, the bottom-left
    // corner is at π/4 and the bottom-right at 7π/4.
    float along = std::fmod((std::atan2(corner.y, corner.x) - start) * direction + 2.0f * kTwoPi, kTwoPi);
    if (along > 0.0f && along < sweep) steps.push_back(along);
  }
  steps.push_back(sweep);
  // Corners were added in a fixed order; sorting makes neighbouring steps bound one triangle each.
  // A quarter fill of that square has steps 0, π/4, π/2, giving two triangles.
  std::sort(steps.begin(), steps.end());
  UiVertex centre{c, UvAt(r, uv, c), color};
  for (size_t i = 0; i + 1 < steps.size(); ++i) {
    glm::vec2 a = boundaryAt(start + direction * steps[i]);
    glm::vec2 b = boundaryAt(start + direction * steps[i + 1]);
    mesh.AddTriangle(centre, {a, UvAt(r, uv, a), color}, {b, UvAt(r, uv, b), color});
  }
}

}  // namespace engine
