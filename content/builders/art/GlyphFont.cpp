/*
 * Turns text into outlines through stb_truetype. Line decodes the UTF-8, sets the glyphs side by
 * side on a baseline at y = 0, then shrinks and centres the result by its ink, while Glyph
 * flattens curves into short straight pieces. A font has to be loaded before any text is asked
 * for.
 */
#include "content/builders/art/GlyphFont.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace art {
namespace {

constexpr const char* kGameFontPaths[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
};
constexpr int kCurveSegments = 6;

std::vector<int> Codepoints(std::string_view utf8) {
  std::vector<int> codepoints;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the length, and each following byte adds six bits. E5 88 80 has length 3
    // and the mask 0x0F, so 5, 8 and 0 join to 0x5200. The text is expected to be well-formed.
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    int code = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (int k = 1; k < length && i + size_t(k) < utf8.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(utf8[i + size_t(k)]) & 0x3F);
    codepoints.push_back(code);
    i += size_t(length);
  }
  return codepoints;
}

}  // namespace

// Defined here because unique_ptr needs the full stbtt_fontinfo, which the header only declares.
GlyphFont::GlyphFont() : info_(std::make_unique<stbtt_fontinfo>()) {}
GlyphFont::~GlyphFont() = default;

const GlyphFont* GlyphFont::Game() {
  // The loader runs once, so a failure is remembered too: later calls return null without trying
  // or logging again.
  static const std::unique_ptr<GlyphFont> font = [] {
    auto loaded = std::make_unique<GlyphFont>();
    for (const char* path : kGameFontPaths)
      if (loaded->Load(path)) return loaded;
    engine::Log::Error("art: the game font is missing (install fonts-wqy-microhei); pictures with words are left out");
    return std::unique_ptr<GlyphFont>();
  }();
  return font.get();
}

bool GlyphFont::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  file_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // stb_truetype keeps pointing into file_, so the buffer must stay unchanged while info_ is in
  // use. Index 0 picks the first font of a collection.
  const int offset = stbtt_GetFontOffsetForIndex(file_.data(), 0);
  return offset >= 0 && stbtt_InitFont(info_.get(), file_.data(), offset) != 0;
}

Shape GlyphFont::Glyph(int codepoint, float scale, glm::vec2 origin) const {
  stbtt_vertex* vertices = nullptr;
  const int count = stbtt_GetCodepointShape(info_.get(), codepoint, &vertices);
  Shape glyph;
  glm::vec2 pen(0.0f);
  // Font units are y-up; pixels are y-down.
  auto toPixels = [&](float x, float y) { return origin + glm::vec2(x * scale, -y * scale); };
  for (int i = 0; i < count; ++i) {
    const stbtt_vertex& v = vertices[i];
    const glm::vec2 to = toPixels(v.x, v.y);
    if (v.type == STBTT_vmove) {
      glyph.outlines.emplace_back();
    } else if (v.type == STBTT_vcurve || v.type == STBTT_vcubic) {
      // A quadratic is the cubic whose controls lie two thirds of the way to its one control point.
      const glm::vec2 q = toPixels(v.cx, v.cy);
      const bool cubic = v.type == STBTT_vcubic;
      const glm::vec2 c1 = cubic ? q : pen + (q - pen) * (2.0f / 3.0f);
      const glm::vec2 c2 = cubic ? toPixels(v.cx1, v.cy1) : to + (q - to) * (2.0f / 3.0f);
      // Step 0 is the pen, already in the outline, and the end point is added below, so five inner
      // points make six segments.
      for (int s = 1; s < kCurveSegments; ++s) {
        const float t = float(s) / kCurveSegments, u = 1.0f - t;
        glyph.outlines.back().push_back(u * u * u * pen + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * to);
      }
    }
    if (!glyph.outlines.empty()) glyph.outlines.back().push_back(to);
    pen = to;
  }
  stbtt_FreeShape(info_.get(), vertices);
  return glyph;
}

Shape GlyphFont::Line(std::string_view utf8, float size, glm::vec2 centre, float maxWidth) const {
  const float scale = stbtt_ScaleForPixelHeight(info_.get(), size);
  Shape line;
  float x = 0.0f;
  int previous = 0;
  for (int codepoint : Codepoints(utf8)) {
    if (previous) x += float(stbtt_GetCodepointKernAdvance(info_.get(), previous, codepoint)) * scale;
    line.Add(Glyph(codepoint, scale, {x, 0.0f}));
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(info_.get(), codepoint, &advance, &bearing);
    x += float(advance) * scale;
    previous = codepoint;
  }
  // Blank text has no outlines, hence no box to centre.
  if (line.outlines.empty()) return line;
  const glm::vec2 low = line.Min(), high = line.Max();
  // Ink 300 px wide under a limit of 240 gives 0.8, applied to height as well.
  const float fit = std::min(1.0f, maxWidth / std::max(1.0f, high.x - low.x));
  return line.Transformed(Affine::Translate(centre) * Affine::Scale(fit) * Affine::Translate(-(low + high) / 2.0f));
}

}  // namespace art
