#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

// A text broken into lines at one font size, measured in pixels of that size. Lines break at spaces and
// around each Chinese character (closing punctuation stays with the character before it), at "\n", and
// inside a word only when the word alone is wider than the line.
struct TextLayout {
  struct Line {
    std::string text;
    float width = 0.0f;
  };

  std::vector<Line> lines;
  int fontSize = 0;
  float fontHeight = 0.0f;
  float lineStep = 0.0f;  // baseline to baseline, line spacing included
  glm::vec2 size{0.0f};   // widest line; first line's height plus a step per further line

  bool empty() const { return lines.empty(); }
  // wrapWidth <= 0 keeps each paragraph on one line.
  static TextLayout Build(const std::string& text, int fontSize, float lineSpacing, float wrapWidth);
};

}  // namespace engine
