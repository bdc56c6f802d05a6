#pragma once
#include <string>

#include <glm/vec2.hpp>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The interface's one typeface: WenQuanYi Micro Hei (Chinese and Latin), DejaVu Sans where that is missing.
// With no font file at all, texts measure as empty and draw nothing. Sizes are pixels. The file is read
// once; faces for drawing are opened from memory once per size (and outline width) and kept, and texts are
// measured with one face set to each size in turn.
class Font {
 public:
  static bool available();
  // The font file in use, empty when none was found.
  static const std::string& path();
  // Uses another font file (tests, content); an empty path looks for the system fonts again.
  static void SetPath(const std::string& path);
  // Closes every face it keeps, as the app ends (the next use opens them again).
  static void CloseAll();

  // The face at that pixel size, drawn outlined by outline pixels; null without a font.
  static TTF_Font* Get(int pixelSize, int outline = 0);
  // Width and height of one line of UTF-8 text.
  static glm::ivec2 Measure(const std::string& utf8, int pixelSize);
  // Height of a line and the distance between baselines of consecutive lines.
  static int Height(int pixelSize);
  static int LineSkip(int pixelSize);
};

}  // namespace engine
