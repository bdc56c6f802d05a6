#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "content/builders/art/Shape.h"

struct stbtt_fontinfo;

namespace art {

// A TrueType font whose glyphs come out as outlines, so words are painted like any other shape (with
// gradients, thick outlines and shadows).
class GlyphFont {
 public:
  GlyphFont();
  ~GlyphFont();

  // The game's font (WenQuanYi Micro Hei, Chinese and Latin), loaded once; null when it is not installed.
  static const GlyphFont* Game();

  bool Load(const std::string& path);
  // A line of UTF-8 text in y-down pixels, `size` pixels high, its inked box centred on `centre` and
  // shrunk to `maxWidth` when wider.
  Shape Line(std::string_view utf8, float size, glm::vec2 centre, float maxWidth = 1e9f) const;

 private:
  Shape Glyph(int codepoint, float scale, glm::vec2 origin) const;

  std::vector<unsigned char> file_;
  std::unique_ptr<stbtt_fontinfo> info_;
};

}  // namespace art
