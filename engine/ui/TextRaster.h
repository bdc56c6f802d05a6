#pragma once
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/ui/TextLayout.h"
#include "engine/ui/Texture.h"

namespace engine {

// How a text is drawn: its colour (alpha comes from the graphic at draw time), an outline around the
// letters, a shadow offset from them (x right, y up), the alignment of lines in the block, line spacing.
// Sizes are reference pixels.
struct TextStyle {
  enum class LineAlign { Left, Center, Right };
  glm::vec3 color{1.0f};
  float outlineSize = 0.0f;
  glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
  glm::vec2 shadowOffset{0.0f};
  glm::vec4 shadowColor{0.0f};
  LineAlign lineAlign = LineAlign::Left;
  float lineSpacing = 1.0f;
  bool operator==(const TextStyle&) const = default;
};

// A text drawn into a picture at screen resolution. Sizes and offsets are that picture's pixels; the text's
// block (its lines without outline and shadow) starts at blockOffset from the picture's top left.
struct TextImage {
  std::shared_ptr<Texture> texture;
  glm::vec2 blockOffset{0.0f};
  glm::vec2 blockSize{0.0f};
};

// Draws texts with SDL_ttf into pictures, once per distinct text, style and scale; a picture unused for a
// while is dropped. Needs no window.
class TextRaster {
 public:
  // pixelScale: pixels of the picture per reference pixel of the layout.
  static TextImage Get(const TextLayout& layout, const TextStyle& style, float pixelScale);
  // Ends a drawn frame: forgets pictures no frame has used for a while.
  static void EndFrame();
  // Forgets every picture; pictures kept by texts are made again too (a new font).
  static void Clear();
  // Bumped by Clear.
  static uint64_t generation();
};

}  // namespace engine
