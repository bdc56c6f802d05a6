/*
 * Turns a string and its style into one textured quad through two lazy caches. layout() rebuilds
 * the lines when the text or its key differs and raises layoutVersion_; BuildMesh compares that
 * number, the style, the scale and the raster generation to decide whether it needs a new picture.
 * The caches are filled from const methods, so even asking for a size may build lines.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {
Text::LayoutKey Text::CurrentKey() const {
  RectTransform* rt = rectTransform();
  glm::vec2 box = rt ? rt->rect().size : glm::vec2(0.0f);
  // A width of zero means no wrapping to TextLayout::Build, and it also keeps a resized box from
  // rebuilding lines that overflow anyway.
  LayoutKey key{fontSize, lineSpacing, horizontalOverflow == HorizontalWrapMode::Wrap ? box.x : 0.0f};
  if (resizeTextForBestFit) {
    // These stay zero without best fit, so a change of height alone rebuilds nothing. layout()
    // recognises best fit by maxSize being above zero.
    key.fitBox = box;
    key.minSize = resizeTextMinSize;
    key.maxSize = resizeTextMaxSize;
  }
  return key;
}

TextLayout Text::BestFit(const LayoutKey& key) const {
  auto fits = [&](const TextLayout& l) { return l.size.x <= key.fitBox.x && l.size.y <= key.fitBox.y; };
  int lo = std::max(1, key.minSize), hi = std::max(lo, key.maxSize);
  // The smallest size is the fallback, returned even when it does not fit.
  TextLayout best = TextLayout::Build(text, lo, key.lineSpacing, key.wrapWidth);
  // Sizes that fit form a prefix of lo..hi: search for its end.
  while (lo < hi) {
    // Rounding up guarantees progress: with lo 10 and hi 11, rounding down would try 10 again and
    // never end.
    int mid = (lo + hi + 1) / 2;
    TextLayout candidate = TextLayout::Build(text, mid, key.lineSpacing, key.wrapWidth);
    if (fits(candidate)) {
      lo = mid;
      best = std::move(candidate);
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

const TextLayout& Text::layout() const {
  LayoutKey key = CurrentKey();
  if (!cached_ || !(key == cachedKey_) || text != cachedText_) {
    cachedLayout_ =
        key.maxSize > 0 ? BestFit(key) : TextLayout::Build(text, key.fontSize, key.lineSpacing, key.wrapWidth);
    cachedKey_ = key;
    cachedText_ = text;
    cached_ = true;
    // The first build makes this 1 while imageLayoutVersion_ starts at 0, so the first picture is
    // always requested.
    ++layoutVersion_;
  }
  return cachedLayout_;
}

// Measured afresh at fontSize on each call, even when best fit draws at another size.
float Text::preferredWidth() const { return TextLayout::Build(text, fontSize, lineSpacing, 0.0f).size.x; }

float Text::preferredHeight() const { return layout().size.y; }

TextStyle Text::Style() const {
  static constexpr TextStyle::LineAlign kAligns[] = {TextStyle::LineAlign::Left, TextStyle::LineAlign::Center,
                                                     TextStyle::LineAlign::Right};
  TextStyle style;
  style.color = glm::vec3(color);
  style.outlineSize = outlineSize;
  style.outlineColor = outlineColor;
  style.shadowOffset = shadowOffset;
  style.shadowColor = shadowColor;
  // The remainder is the anchor's column: MiddleRight is 5, which gives 2, Right.
  style.lineAlign = kAligns[int(alignment) % 3];
  style.lineSpacing = lineSpacing;
  return style;
}

void Text::BuildMesh(UiMesh& mesh, float pixelScale) const {
  RectTransform* rt = rectTransform();
  // Has to come before the version check below, since it may raise layoutVersion_.
  const TextLayout& lines = layout();
  if (!rt || lines.empty()) return;
  TextStyle style = Style();
  if (imageLayoutVersion_ != layoutVersion_ || imageScale_ != pixelScale || !(style == imageStyle_) ||
      imageGeneration_ != TextRaster::generation()) {
    image_ = TextRaster::Get(lines, style, pixelScale);
    imageGeneration_ = TextRaster::generation();
    imageLayoutVersion_ = layoutVersion_;
    imageScale_ = pixelScale;
    imageStyle_ = style;
  }
  const TextImage& image = image_;
  if (!image.texture) return;
  Rect r = rt->rect();
  glm::vec2 block = image.blockSize / pixelScale;
  float x = r.min.x + (r.size.x - block.x) * AnchorAcross(alignment);
  // y grows upwards here, so the top is measured down from the rectangle's maximum. A 40-high
  // block in the middle of a 100-high rectangle starts 30 below it.
  float top = r.max().y - (r.size.y - block.y) * AnchorDown(alignment);
  glm::vec2 pictureSize = glm::vec2(image.texture->width(), image.texture->height()) / pixelScale;
  // The block is what gets aligned; the picture starts further out by its margins, so an outline
  // or shadow does not shift the letters.
  glm::vec2 pictureTopLeft(x - image.blockOffset.x / pixelScale, top + image.blockOffset.y / pixelScale);
  Rect quad{{pictureTopLeft.x, pictureTopLeft.y - pictureSize.y}, pictureSize};
  mesh.texture = image.texture;
  mesh.pixelSnap = true;
  // The colour is drawn into the picture; only the alpha is applied here, so fades need no new picture.
  mesh.AddQuad(quad, {glm::vec2(0.0f), glm::vec2(1.0f)}, glm::vec4(1.0f, 1.0f, 1.0f, color.a));
}

}  // namespace engine
