/*
 * Composes a laid-out text into one RGBA texture and keeps it in a map keyed by lines, style and
 * pixel size. On a miss, Get calls Raster, which draws each line's coverage with SDL_ttf, stacks
 * shadow, outline and letters in a Picture and converts that to a Texture. Get resets an entry's
 * age and EndFrame raises it. Dropping an entry releases only the map's reference, so a caller
 * holding the TextImage keeps its texture; it compares generation() to learn of a Clear.
 */
#include "engine/ui/TextRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/Font.h"

namespace engine {
namespace {

constexpr int kFramesKept = 90;  // a count-down's old texts go after about a second and a half
constexpr int kChannels = 4;

struct Entry {
  TextImage image;
  int unusedFrames = 0;
};

uint64_t& Generation() {
  static uint64_t generation = 1;
  return generation;
}

std::unordered_map<std::string, Entry>& Cache() {
  static std::unordered_map<std::string, Entry> cache;
  return cache;
}

// Coverage (0..1) of one line drawn white by a face.
struct Coverage {
  int width = 0;
  int height = 0;
  std::vector<float> alpha;
};

// A missing face, an empty line or an SDL failure gives a coverage of zero size, which
// Picture::Over draws as nothing.
Coverage Draw(TTF_Font* face, const std::string& text) {
  Coverage out;
  if (!face || text.empty()) return out;
  SDL_Surface* drawn = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!drawn) return out;
  // RGBA32 fixes the order of the bytes in memory, so alpha is at offset 3 on any machine.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(drawn);
  if (!rgba) return out;
  out.width = rgba->w;
  out.height = rgba->h;
  out.alpha.resize(size_t(out.width) * size_t(out.height));
  SDL_LockSurface(rgba);
  for (int y = 0; y < out.height; ++y) {
    // Rows are pitch bytes apart, which can exceed width times four.
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
    for (int x = 0; x < out.width; ++x)
      out.alpha[size_t(y) * size_t(out.width) + size_t(x)] = row[x * kChannels + 3] / 255.0f;
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
}

// A picture being composed, premultiplied.
class Picture {
 public:
  Picture(int w, int h) : w_(w), h_(h), px_(size_t(w) * size_t(h), glm::vec4(0.0f)) {}

  // Lays coverage tinted by colour over the picture with its top left at (x, y).
  void Over(const Coverage& c, int x, int y, const glm::vec4& color) {
    for (int j = 0; j < c.height; ++j) {
      int ty = y + j;
      // Parts outside the picture are skipped, so offsets may be negative.
      if (ty < 0 || ty >= h_) continue;
      for (int i = 0; i < c.width; ++i) {
        int tx = x + i;
        if (tx < 0 || tx >= w_) continue;
        float a = c.alpha[size_t(j) * size_t(c.width) + size_t(i)] * color.a;
        glm::vec4& d = px_[size_t(ty) * size_t(w_) + size_t(tx)];
        // With premultiplied colour this needs no division, and repeated layers simply accumulate.
        d = glm::vec4(glm::vec3(color) * a, a) + d * (1.0f - a);
      }
    }
  }

  std::shared_ptr<Texture> ToTexture() const {
    std::vector<uint8_t> bytes(px_.size() * kChannels);
    for (size_t i = 0; i < px_.size(); ++i) {
      const glm::vec4& p = px_[i];
      // The texture takes straight colour, so the alpha is divided out again; fully transparent
      // pixels become black instead of dividing by zero.
      glm::vec3 straight = p.a > 0.0f ? glm::vec3(p) / p.a : glm::vec3(0.0f);
      glm::vec4 out = glm::clamp(glm::vec4(straight, p.a), 0.0f, 1.0f) * 255.0f + 0.5f;
      for (int k = 0; k < kChannels; ++k) bytes[i * kChannels + size_t(k)] = uint8_t(out[k]);
    }
    return std::make_shared<Texture>(w_, h_, std::move(bytes));
  }

 private:
  int w_;
  int h_;
  std::vector<glm::vec4> px_;
};

// A line cannot contain '\n', because the layout splits there, so it marks where each one ends. A
// field added to TextStyle must be added here too, or texts differing only in it would share a
// picture.
std::string KeyOf(const TextLayout& layout, const TextStyle& s, int pixelSize) {
  std::string key;
  for (const auto& line : layout.lines) key += line.text + '\n';
  auto num = [&](float v) { key += std::to_string(v) + ','; };
  num(float(pixelSize));
  for (float v : {s.color.r, s.color.g, s.color.b, s.outlineSize, s.outlineColor.r, s.outlineColor.g, s.outlineColor.b,
                  s.outlineColor.a, s.shadowOffset.x, s.shadowOffset.y, s.shadowColor.r, s.shadowColor.g,
                  s.shadowColor.b, s.shadowColor.a, float(int(s.lineAlign)), s.lineSpacing})
    num(v);
  return key;
}

TextImage Raster(const TextLayout& layout, const TextStyle& style, float pixelScale) {
  // Faces come in whole pixel sizes: 34 at a scale of 1.5 becomes 51.
  int pixelSize = std::max(1, int(std::lround(float(layout.fontSize) * pixelScale)));
  // A requested outline never rounds away: 2 at a scale of 0.2 is 0.4, raised to 1.
  int outline = style.outlineSize > 0.0f ? std::max(1, int(std::lround(style.outlineSize * pixelScale))) : 0;
  glm::ivec2 shadow = glm::ivec2(glm::round(style.shadowOffset * pixelScale));
  bool hasShadow = style.shadowColor.a > 0.0f && shadow != glm::ivec2(0);
  // An invisible shadow must not widen the margins.
  if (!hasShadow) shadow = glm::ivec2(0);

  std::vector<Coverage> bodies, outlines;
  int blockWidth = 0;
  for (const auto& line : layout.lines) {
    bodies.push_back(Draw(Font::Get(pixelSize), line.text));
    // An empty coverage keeps outlines at the same length as bodies, since both are indexed by
    // line.
    outlines.push_back(outline ? Draw(Font::Get(pixelSize, outline), line.text) : Coverage{});
    blockWidth = std::max(blockWidth, bodies.back().width);
  }
  // Kept fractional and rounded per line, so the error does not add up: a step of 20.5 puts rows
  // at 0, 21 and 41.
  float step = float(Font::LineSkip(pixelSize)) * style.lineSpacing;
  int blockHeight = Font::Height(pixelSize) + int(std::lround(step * float(layout.lines.size() - 1)));
  // Nothing visible gives an image without a texture, which Text::BuildMesh checks for.
  if (blockWidth <= 0 || blockHeight <= 0) return {};

  // Margins hold the outline around the block and the shadow on the side it falls (rows grow downwards).
  int left = outline + std::max(0, -shadow.x), right = outline + std::max(0, shadow.x);
  // A positive shadow.y points up, so it enlarges the top. An outline of 4 with a shadow of (3,
  // -5) gives left 4, right 7, top 4 and bottom 9.
  int top = outline + std::max(0, shadow.y), bottom = outline + std::max(0, -shadow.y);
  Picture picture(blockWidth + left + right, blockHeight + top + bottom);
  auto lineX = [&](int width) {
    switch (style.lineAlign) {
      case TextStyle::LineAlign::Center: return (blockWidth - width) / 2;
      case TextStyle::LineAlign::Right: return blockWidth - width;
      default: return 0;
    }
  };
  const glm::vec4 color(style.color, 1.0f);
  for (size_t i = 0; i < bodies.size(); ++i) {
    int x = left + lineX(bodies[i].width);
    int y = top + int(std::lround(step * float(i)));
    // The shadow is cast by the outlined shape, which is outline pixels larger on each side.
    const Coverage& silhouette = outline ? outlines[i] : bodies[i];
    if (hasShadow) picture.Over(silhouette, x - outline + shadow.x, y - outline - shadow.y, style.shadowColor);
    if (outline) picture.Over(outlines[i], x - outline, y - outline, style.outlineColor);
  }
  // Letters get a pass of their own after every shadow and outline, so a tightly spaced line
  // cannot cover the letters of the one above.
  for (size_t i = 0; i < bodies.size(); ++i)
    picture.Over(bodies[i], left + lineX(bodies[i].width), top + int(std::lround(step * float(i))), color);
  return {picture.ToTexture(), glm::vec2(left, top), glm::vec2(blockWidth, blockHeight)};
}

}  // namespace

TextImage TextRaster::Get(const TextLayout& layout, const TextStyle& style, float pixelScale) {
  if (layout.empty() || pixelScale <= 0.0f) return {};
  int pixelSize = std::max(1, int(std::lround(float(layout.fontSize) * pixelScale)));
  std::string key = KeyOf(layout, style, pixelSize);
  auto& cache = Cache();
  auto found = cache.find(key);
  if (found == cache.end()) found = cache.emplace(key, Entry{Raster(layout, style, pixelScale)}).first;
  // Applies to new and found entries alike, so a picture in use stays in the map only while Get is
  // called for it.
  found->second.unusedFrames = 0;
  return found->second.image;
}

void TextRaster::EndFrame() {
  auto& cache = Cache();
  // The age is raised before the comparison, so an entry goes at the 91st EndFrame in a row
  // without a Get. erase returns the next iterator, which keeps the walk valid.
  for (auto it = cache.begin(); it != cache.end();)
    it = ++it->second.unusedFrames > kFramesKept ? cache.erase(it) : std::next(it);
}

void TextRaster::Clear() {
  Cache().clear();
  // Texts keep their own TextImage and would go on showing it; the changed number makes them ask
  // again.
  ++Generation();
}

uint64_t TextRaster::generation() { return Generation(); }

}  // namespace engine
