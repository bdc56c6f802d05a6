/*
 * Paints a gloved hand from five overlapping rounded shapes and registers it as one square sprite.
 * The joined silhouette gives a single shadow and a single dark outline, then each part is shaded
 * by itself on top.
 */
#include "content/builders/art/GuideArt.h"

#include "content/builders/art/Palette.h"

namespace art {
namespace {

constexpr float kOutline = 6.0f;

// Glove white, shaded towards the palm's heel, and its cuff in the primary button's gold.
const glm::vec4 kGloveTop = Palette::Hex("#ffffff");
const glm::vec4 kGloveBottom = Palette::Hex("#e3e6ef");
const glm::vec4 kCuffTop = Palette::Hex("#ffd24a");
const glm::vec4 kCuffBottom = Palette::Hex("#ffa51f");

void Part(Painter& p, const Shape& part, const glm::vec4& top, const glm::vec4& bottom) {
  // The gradient spans the part's own box, so even a small part runs through the full range of
  // shading.
  p.Fill(part, Painter::Vertical(part.Min().y, part.Max().y, top, bottom));
  p.Stroke(part, 2.0f, Palette::WithAlpha(Palette::Ink(), 0.55f));
}

void Hand(Painter& p) {
  const Shape index = Shape::Capsule({22.0f, 22.0f}, {66.0f, 66.0f}, 15.0f);
  const Shape palm = Shape::RoundedRect({52.0f, 58.0f}, {128.0f, 122.0f}, 24.0f);
  const Shape thumb = Shape::Capsule({46.0f, 98.0f}, {66.0f, 84.0f}, 13.0f);
  const Shape knuckles = Shape::Capsule({84.0f, 56.0f}, {122.0f, 60.0f}, 15.0f);
  const Shape cuff = Shape::Capsule({104.0f, 138.0f}, {138.0f, 104.0f}, 19.0f);
  Shape whole = index;
  whole.Add(palm).Add(thumb).Add(knuckles).Add(cuff);
  p.Shadow(whole, {4.0f, 6.0f}, 7.0f, 0.35f, kOutline);
  p.Border(whole, kOutline, Palette::Ink());
  // Back to front: the cuff lies under the palm, and the index comes last so that its thin outline
  // stays whole over its neighbours.
  Part(p, cuff, kCuffTop, kCuffBottom);
  Part(p, palm, kGloveTop, kGloveBottom);
  Part(p, knuckles, kGloveTop, kGloveBottom);
  Part(p, thumb, kGloveTop, kGloveBottom);
  Part(p, index, kGloveTop, kGloveBottom);
  p.Gloss(index, 0.5f, 0.6f);
}

}  // namespace

void GuideArt::AddTo(std::vector<SpriteEntry>& sprites) {
  sprites.push_back({"UI/GuideFinger", kSize, kSize, "the tutorial's pointing hand", Hand});
}

}  // namespace art
