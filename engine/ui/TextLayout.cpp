/*
 * Breaks text into measured lines. Build splits it at newlines and passes each paragraph to
 * LineBreaker, which adds the pieces from BreakPieces to a line until the next would pass the wrap
 * width. Widths are measured without trailing spaces and tabs, so these never push a piece to the
 * next line. Lines go straight into the layout's vector, and the block's size is worked out from
 * them at the end.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cstdint>

#include "engine/ui/Font.h"

namespace engine {
namespace {

// Bytes of the UTF-8 sequence that starts with this byte (a stray continuation byte counts as one).
size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// The caller must make sure that length bytes exist from at. The bytes E4 B8 AD give 0x4000 |
// 0xE00 | 0x2D = 0x4E2D.
uint32_t CodePoint(const std::string& s, size_t at, size_t length) {
  auto byte = [&](size_t i) { return uint32_t(static_cast<unsigned char>(s[at + i])); };
  switch (length) {
    case 2: return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
    case 3: return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    case 4: return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
    default: return byte(0);
  }
}

// Covers CJK ideographs, kana, Hangul syllables and full-width forms, between which a line may
// break without a space.
bool IsWide(uint32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

// 0x2019 is in the list, so a curly apostrophe stays with the letters before it.
bool IsClosingPunctuation(uint32_t cp) {
  static constexpr uint32_t kClosing[] = {0x3001, 0x3002, 0xFF0C, 0xFF01, 0xFF1F, 0xFF1B, 0xFF1A, 0xFF09,
                                          0x300D, 0x300F, 0x201D, 0x2019, 0x300B, 0x2026, 0xFF0E};
  return std::find(std::begin(kClosing), std::end(kClosing), cp) != std::end(kClosing);
}

struct Glyph {
  std::string bytes;
  uint32_t cp;
};

std::vector<Glyph> Glyphs(const std::string& s) {
  std::vector<Glyph> out;
  for (size_t i = 0; i < s.size();) {
    // A sequence cut off by the end of the string is shortened to the bytes left, which keeps
    // CodePoint inside s. n is at least 1, so the loop always advances.
    size_t n = std::min(SequenceLength(static_cast<unsigned char>(s[i])), s.size() - i);
    out.push_back({s.substr(i, n), CodePoint(s, i, n)});
    i += n;
  }
  return out;
}

// Pieces that a line may break after: a word with its trailing spaces, or one wide character with any
// closing punctuation and spaces after it.
std::vector<std::string> BreakPieces(const std::string& paragraph) {
  std::vector<std::string> pieces;
  std::string current;
  bool inSpaces = false;
  bool lastWide = false;
  for (const Glyph& g : Glyphs(paragraph)) {
    // 0x3000 is the full-width space; it lies in the wide range, hence the exclusion on the next
    // line.
    bool space = g.cp == ' ' || g.cp == '\t' || g.cp == 0x3000;
    bool wide = IsWide(g.cp) && !space;
    bool attaches = space || IsClosingPunctuation(g.cp);
    // A new piece starts after spaces and on either side of a wide character, unless the glyph
    // attaches to what precedes it. "ab cd" followed by U+4E2D, U+3002 and U+6587 gives "ab ",
    // "cd", U+4E2D with U+3002, and U+6587.
    if (!current.empty() && !attaches && (inSpaces || wide || lastWide)) {
      pieces.push_back(current);
      current.clear();
    }
    current += g.bytes;
    inSpaces = space;
    if (!space) lastWide = wide;
  }
  if (!current.empty()) pieces.push_back(current);
  return pieces;
}

std::string TrimEnd(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
  return s;
}

class LineBreaker {
 public:
  LineBreaker(int fontSize, float wrapWidth, std::vector<TextLayout::Line>& lines)
      : fontSize_(fontSize), wrapWidth_(wrapWidth), lines_(lines) {}

  void Paragraph(const std::string& paragraph) {
    // One breaker serves all paragraphs, so the previous one's last line must go.
    line_.clear();
    if (wrapWidth_ <= 0.0f) {
      Emit(paragraph);
      return;
    }
    for (const std::string& piece : BreakPieces(paragraph)) Add(piece);
    // Emits the unfinished line. An empty paragraph also gets a line here, so "a\n\nb" takes
    // three.
    Emit(line_);
  }

 private:
  float Width(const std::string& s) const { return float(Font::Measure(TrimEnd(s), fontSize_).x); }

  void Add(const std::string& piece) {
    if (Width(line_ + piece) <= wrapWidth_) {
      line_ += piece;
      return;
    }
    // Without the check, a too-wide first piece would leave a blank line above it.
    if (!line_.empty()) Emit(line_);
    line_.clear();
    if (Width(piece) <= wrapWidth_) {
      line_ = piece;
      return;
    }
    // A word wider than the line is cut between characters.
    for (const Glyph& g : Glyphs(piece)) {
      // A line takes at least one character even if that alone is too wide, so no empty lines
      // arise. The remainder stays in line_ for the next piece to join.
      if (!line_.empty() && Width(line_ + g.bytes) > wrapWidth_) {
        Emit(line_);
        line_.clear();
      }
      line_ += g.bytes;
    }
  }

  void Emit(const std::string& s) {
    std::string text = TrimEnd(s);
    lines_.push_back({text, Width(text)});
  }

  int fontSize_;
  float wrapWidth_;
  std::vector<TextLayout::Line>& lines_;
  std::string line_;
};

}  // namespace

TextLayout TextLayout::Build(const std::string& text, int fontSize, float lineSpacing, float wrapWidth) {
  TextLayout layout;
  layout.fontSize = fontSize;
  if (text.empty() || !Font::available()) return layout;
  layout.fontHeight = float(Font::Height(fontSize));
  layout.lineStep = float(Font::LineSkip(fontSize)) * lineSpacing;
  LineBreaker breaker(fontSize, wrapWidth, layout.lines);
  size_t start = 0;
  while (true) {
    // A newline at the very end leaves an empty last paragraph, so "a\n" has two lines.
    size_t end = text.find('\n', start);
    breaker.Paragraph(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  for (const Line& line : layout.lines) layout.size.x = std::max(layout.size.x, line.width);
  // Paragraph emits at least one line, so the subtraction cannot wrap around. A height of 40 and a
  // step of 48 give 136 for three lines.
  layout.size.y = layout.fontHeight + layout.lineStep * float(layout.lines.size() - 1);
  return layout;
}

}  // namespace engine
