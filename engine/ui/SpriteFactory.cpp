/*
 * Paints interface sprites in software: each is a back-to-front stack of rounded rectangles,
 * sampled once at every pixel centre, blended into an RGBA buffer and handed to
 * Sprite::FromPixels. The public makers turn their parameters into a text key and paint only when
 * that key is not yet in one process-wide map, so equal requests share a sprite. Circle and Panel
 * only choose arguments for RoundedRect and so share its entries. The map holds its sprites until
 * Clear.
 */
#include "engine/ui/SpriteFactory.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr float kShineAlpha = 0.28f;
constexpr float kButtonBorderShare = 0.04f;  // the edge around the face, of the height
constexpr float kButtonDepthShare = 0.1f;    // the edge under the face
constexpr float kButtonRadiusShare = 0.3f;

std::map<std::string, std::shared_ptr<Sprite>>& Cache() {
  static std::map<std::string, std::shared_ptr<Sprite>> cache;
  return cache;
}

// A rounded rectangle in picture coordinates (x right, y down), with a vertical gradient and a border.
struct Shape {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  float radius = 0.0f;
  glm::vec4 top{1.0f};
  glm::vec4 bottom{1.0f};
  glm::vec4 border{0.0f};
  float borderWidth = 0.0f;

  // Distance from the edge, negative inside.
  float Distance(glm::vec2 p) const {
    glm::vec2 half = (max - min) * 0.5f;
    // The radius is capped at half the shorter side, so a 100x40 shape asked for radius 50 gets 20
    // and becomes a pill.
    float r = std::min({radius, half.x, half.y});
    // Symmetry folds p into one quadrant, measured from the centre of the corner's circle. Both
    // parts of q are positive only in the corner, where the length gives the round distance;
    // elsewhere the larger part gives the distance to a straight side. For a 100x40 shape with
    // radius 10, (50, 5) gives q = (-40, 5) and a distance of 5 - 10 = -5.
    glm::vec2 q = glm::abs(p - (min + max) * 0.5f) - half + r;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - r;
  }

  // Straight colour at p, its alpha the covered part of the pixel.
  glm::vec4 At(glm::vec2 p) const {
    float d = Distance(p);
    // The edge fades over one pixel: full at d = -0.5, half at 0, nothing from 0.5 outwards.
    float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
    if (coverage <= 0.0f) return glm::vec4(0.0f);
    // The floor of 1 avoids dividing by zero for a shape without height.
    float t = std::clamp((p.y - min.y) / std::max(1.0f, max.y - min.y), 0.0f, 1.0f);
    glm::vec4 c = glm::mix(top, bottom, t);
    // d + borderWidth is the distance to the border's inner edge. With a 6 px border, d = -3 gives
    // pure border, -6 an even mix and -7 pure fill. Alpha is mixed too, so a transparent border
    // with a width leaves a see-through ring.
    if (borderWidth > 0.0f) c = glm::mix(border, c, std::clamp(0.5f - (d + borderWidth), 0.0f, 1.0f));
    c.a *= coverage;
    return c;
  }
};

// Blends src over dst with straight alpha. The weighted colours are divided by the resulting
// alpha, which is why a zero alpha has to return early.
glm::vec4 Over(const glm::vec4& dst, const glm::vec4& src) {
  float a = src.a + dst.a * (1.0f - src.a);
  if (a <= 0.0f) return glm::vec4(0.0f);
  glm::vec3 rgb = (glm::vec3(src) * src.a + glm::vec3(dst) * dst.a * (1.0f - src.a)) / a;
  return {rgb, a};
}

std::shared_ptr<Sprite> Paint(const std::string& name, int w, int h, const std::vector<Shape>& layers,
                              glm::vec4 border) {
  w = std::max(1, w);
  h = std::max(1, h);
  std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      glm::vec2 p(float(x) + 0.5f, float(y) + 0.5f);
      glm::vec4 c(0.0f);
      for (const Shape& layer : layers) c = Over(c, layer.At(p));
      // Adding 0.5 makes the cast below round to nearest; the clamp keeps the largest value at
      // 255.5, which still fits a byte.
      glm::vec4 bytes = glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f;
      for (int k = 0; k < 4; ++k) rgba[(size_t(y) * size_t(w) + size_t(x)) * 4 + size_t(k)] = uint8_t(bytes[k]);
    }
  // Opposite margins may each take half the size less one pixel, so a middle remains to stretch: a
  // width of 10 allows 4 + 4 and leaves 2. For tiny pictures the limit would be negative and is
  // raised to zero.
  glm::vec4 limit(float(w) / 2.0f - 1.0f, float(h) / 2.0f - 1.0f, float(w) / 2.0f - 1.0f, float(h) / 2.0f - 1.0f);
  return Sprite::FromPixels(name, w, h, std::move(rgba),
                            glm::clamp(glm::ceil(border), glm::vec4(0.0f), glm::max(limit, 0.0f)));
}

// The kind comes first so that makers with equal numbers do not collide, and the spaces keep 1 23
// apart from 12 3. Numbers have the stream's default six significant digits; values equal to that
// precision share a key.
std::string Key(const char* kind, std::initializer_list<float> numbers) {
  std::ostringstream key;
  key << kind;
  for (float n : numbers) key << ' ' << n;
  return key.str();
}

std::string Key(const char* kind, std::initializer_list<float> numbers, std::initializer_list<glm::vec4> colors) {
  std::string key = Key(kind, numbers);
  for (const glm::vec4& c : colors) key += Key("", {c.r, c.g, c.b, c.a});
  return key;
}

// make runs only on a miss and before this function returns, so callers may pass lambdas that
// capture their locals by reference.
template <class Make>
std::shared_ptr<Sprite> Cached(const std::string& key, Make&& make) {
  auto& cache = Cache();
  auto found = cache.find(key);
  if (found != cache.end()) return found->second;
  return cache[key] = make();
}

}  // namespace

std::shared_ptr<Sprite> SpriteFactory::RoundedRect(int width, int height, float radius, glm::vec4 top, glm::vec4 bottom,
                                                   glm::vec4 border, float borderWidth) {
  // Every parameter that affects the pixels must be in the key, or different requests would get
  // the same sprite.
  std::string key = Key("RoundedRect", {float(width), float(height), radius, borderWidth}, {top, bottom, border});
  return Cached(key, [&] {
    Shape shape{glm::vec2(0.0f), glm::vec2(width, height), radius, top, bottom, border, borderWidth};
    // The unstretched margin spans the corner, the border and one pixel of smoothing: radius 36
    // with a 6 px border gives 43.
    float edge = radius + borderWidth + 1.0f;
    return Paint("RoundedRect" + std::to_string(width) + "x" + std::to_string(height), width, height, {shape},
                 glm::vec4(edge));
  });
}

std::shared_ptr<Sprite> SpriteFactory::Circle(int diameter, glm::vec4 fill, glm::vec4 border, float borderWidth) {
  return RoundedRect(diameter, diameter, float(diameter) / 2.0f, fill, fill, border, borderWidth);
}

std::shared_ptr<Sprite> SpriteFactory::Button(int width, int height, const ButtonColors& colors) {
  std::string key = Key("Button", {float(width), float(height)}, {colors.top, colors.bottom, colors.edge});
  return Cached(key, [&] {
    float h = float(height), w = float(width);
    // For a 300x100 button the rim is 4, the depth 10 and the radius 30. The minimums keep the
    // edge visible on small ones: a height of 40 would give 2 and 4, raised to 3 and 6.
    float rim = std::max(3.0f, std::round(h * kButtonBorderShare));
    float depth = std::max(6.0f, std::round(h * kButtonDepthShare));
    float radius = std::min(h, w) * kButtonRadiusShare;
    Shape edge{glm::vec2(0.0f), glm::vec2(w, h), radius, colors.edge, colors.edge};
    // Taking the rim off the radius keeps the upper corners of face and edge concentric. In the
    // 300x100 case the face runs from (4, 4) to (296, 90) with radius 26.
    Shape face{glm::vec2(rim), glm::vec2(w - rim, h - depth), radius - rim, colors.top, colors.bottom};
    // clear is white with no alpha, so the shine fades in opacity without darkening on the way.
    glm::vec4 shine(1.0f, 1.0f, 1.0f, kShineAlpha), clear(1.0f, 1.0f, 1.0f, 0.0f);
    float faceHeight = h - depth - rim;
    // Inset by another rim and ending halfway down the face: (8, 8) to (292, 47) in the same
    // example.
    Shape gloss{glm::vec2(rim * 2.0f), glm::vec2(w - rim * 2.0f, rim + faceHeight * 0.5f), radius - rim * 2.0f, shine,
                clear};
    // The layers are painted in list order, so the edge must come first and the gloss last. One
    // margin also includes depth, because the edge is thicker along the bottom.
    return Paint("Button" + std::to_string(width) + "x" + std::to_string(height), width, height, {edge, face, gloss},
                 glm::vec4(radius + 1.0f, radius + depth + 1.0f, radius + 1.0f, radius + 1.0f));
  });
}

std::shared_ptr<Sprite> SpriteFactory::Panel(int width, int height) {
  return RoundedRect(width, height, UiStyle::kPanelRadius, UiStyle::kPanelBody, UiStyle::kPanelBody,
                     UiStyle::kPanelBorder, UiStyle::kPanelBorderWidth);
}

size_t SpriteFactory::cachedCount() { return Cache().size(); }
void SpriteFactory::Clear() { Cache().clear(); }

}  // namespace engine
