#pragma once
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextRaster.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };

// A text shown on the interface, UTF-8, in the interface's font. Sizes are reference pixels. Lines wrap at
// the rectangle's width (or run past it with Overflow); lines beyond the rectangle's height still show.
// An outline (ART: numbers carry a 4 px dark one) or a shadow keeps it readable on any background.
// Unlike images, a text does not catch the pointer unless raycastTarget is set, so labels let presses
// through to what they label.
class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  int fontSize = 34;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  float lineSpacing = 1.0f;
  // Best fit: the largest size from min to max that fits the rectangle, in place of fontSize.
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  float outlineSize = 0.0f;
  glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
  glm::vec2 shadowOffset{0.0f};  // x right, y up; no shadow while zero
  glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.5f};

  // Size the text takes on one line per paragraph, and its height wrapped at the rectangle's width.
  float preferredWidth() const;
  float preferredHeight() const;
  // The lines as drawn now (at the best-fit size when that is on).
  const TextLayout& layout() const;
  int fontSizeUsed() const { return layout().fontSize; }

  void BuildMesh(UiMesh& mesh, float pixelScale) const override;

 private:
  // What the lines depend on besides the text itself; compared every frame, so plain numbers only.
  struct LayoutKey {
    int fontSize = 0;
    float lineSpacing = 0.0f;
    float wrapWidth = 0.0f;
    glm::vec2 fitBox{0.0f};
    int minSize = 0;
    int maxSize = 0;
    bool operator==(const LayoutKey&) const = default;
  };
  LayoutKey CurrentKey() const;
  TextLayout BestFit(const LayoutKey& key) const;
  TextStyle Style() const;

  // The lines, rebuilt only when the text or their key changes.
  mutable std::string cachedText_;
  mutable LayoutKey cachedKey_;
  mutable TextLayout cachedLayout_;
  mutable bool cached_ = false;
  mutable uint64_t layoutVersion_ = 0;
  // The drawn picture, made again only when the lines, the style or the scale change.
  mutable TextImage image_;
  mutable TextStyle imageStyle_;
  mutable float imageScale_ = 0.0f;
  mutable uint64_t imageLayoutVersion_ = 0;
  mutable uint64_t imageGeneration_ = 0;
};

}  // namespace engine
