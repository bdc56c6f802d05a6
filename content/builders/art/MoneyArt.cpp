/*
 * Draws the coin and the diamond from layered shapes and registers both as 128-pixel sprites. The
 * two drawing methods take a centre and a radius, and derive positions and stroke widths from that
 * radius, so other pictures can call them at any scale. Layers go from back to front: shadow,
 * outline and body, inner detail, then highlights.
 */
#include "content/builders/art/MoneyArt.h"

#include "content/builders/art/Palette.h"

namespace art {
namespace {

constexpr int kIcon = 128;

}  // namespace

void MoneyArt::Coin(Painter& p, glm::vec2 c, float r) {
  const float k = r / 52.0f;  // the strokes below are drawn for a coin 52 px round
  const Shape coin = Shape::Circle(c, r);
  p.Shadow(coin, glm::vec2(0.0f, 5.0f) * k, 6.0f * k, 0.35f, 3.0f * k);
  p.Body(coin,
         Painter::Vertical(c.y - r, c.y + r, Palette::Lighter(Palette::CoinRim(), 0.25f),
                           Palette::Darker(Palette::CoinRim(), 0.2f)),
         Palette::Ink(), 4.0f * k);
  // The face sits slightly high, so the rim looks thicker below. At a radius of 52 the face has a
  // radius of 41.6, which leaves about 8.9 px of rim at the top and 11.9 px at the bottom.
  const Shape face = Shape::Circle(c + glm::vec2(0.0f, -1.5f * k), r * 0.8f);
  p.Fill(face, Painter::Vertical(
                   c.y - r, c.y + r,
                   {{0.0f, Palette::Hex("#fff3a0")}, {0.5f, Palette::Coin()}, {1.0f, Palette::Hex("#f5a623")}}));
  p.Stroke(face, 1.2f * k, Palette::Darker(Palette::CoinRim(), 0.1f));
  // A stamped star, a deeper gold than the face, with light catching its lower edge.
  const Shape star = Shape::Star(c + glm::vec2(0.0f, -1.0f * k), 5, r * 0.22f, r * 0.5f);
  // This pale copy must go down before the star, which then covers all but the sliver that sticks
  // out to the lower right.
  p.Fill(star.Transformed(Affine::Translate(glm::vec2(0.8f, 1.8f) * k)), Palette::Hex("#fff6c0"));
  p.Fill(star, Painter::Vertical(c.y - r * 0.5f, c.y + r * 0.5f, Palette::Hex("#f08a0c"), Palette::Hex("#f8b425")));
  p.Fill(Shape::Ellipse(c + glm::vec2(-0.32f, -0.42f) * r, glm::vec2(0.32f, 0.18f) * r), Palette::White(), 0.45f);
  p.Sparkle(c + glm::vec2(0.52f, -0.55f) * r, 9.0f * k);
}

void MoneyArt::Diamond(Painter& p, glm::vec2 c, float r) {
  // Corners as parts of the radius: the table on top, the girdle across, the point below.
  auto at = [&](float x, float y) { return c + glm::vec2(x, y) * r; };
  const glm::vec2 t1 = at(-0.46f, -0.62f), t2 = at(0.46f, -0.62f);
  const glm::vec2 g1 = at(-0.95f, -0.22f), g2 = at(-0.32f, -0.22f), g3 = at(0.32f, -0.22f), g4 = at(0.95f, -0.22f);
  const glm::vec2 bottom = at(0.0f, 0.9f);
  // The facets below share these corner points and together tile this outline exactly, so shadow
  // and border can be drawn once for the whole gem.
  const Shape gem = Shape::Of({t1, t2, g4, bottom, g1});
  const float k = r / 52.0f;
  p.Shadow(gem, glm::vec2(0.0f, 5.0f) * k, 6.0f * k, 0.35f, 3.0f * k);
  p.Border(gem, 4.0f * k, Palette::Ink());
  const glm::vec4 light = Palette::Lighter(Palette::Diamond(), 0.55f), mid = Palette::Diamond();
  const glm::vec4 deep = Palette::DiamondFacet(), middle = Palette::Mix(mid, deep, 0.45f);
  const struct {
    Outline facet;
    glm::vec4 colour;
  } facets[] = {
      {{g1, t1, g2}, light},      {{t1, t2, g3, g2}, Palette::Lighter(mid, 0.3f)},
      {{t2, g4, g3}, middle},     {{g1, g2, bottom}, mid},
      {{g2, g3, bottom}, middle}, {{g3, g4, bottom}, deep},
  };
  for (const auto& f : facets) p.Fill(Shape::Of(f.facet), f.colour);
  // The white lines need their own loop after the fills: neighbouring facets share edges, and a
  // later fill would cover half of a line already drawn there.
  for (const auto& f : facets) p.Stroke(Shape::Of(f.facet), 0.9f * k, Palette::WithAlpha(Palette::White(), 0.55f));
  p.Fill(Shape::Of({t1 + glm::vec2(3, 2) * k, g2 + glm::vec2(-2, -2) * k, g1 + glm::vec2(5, 0) * k}), Palette::White(),
         0.6f);
  p.Sparkle(at(0.55f, -0.7f), 11.0f * k);
}

void MoneyArt::AddTo(std::vector<SpriteEntry>& sprites) {
  // The centre is (64, 62), two pixels high, because the shadow falls downwards: for the coin it
  // reaches 62 + 52 + 3 + 5 = 122 before blurring. The lambdas copy the centre since they run
  // after this function has returned.
  const glm::vec2 centre(kIcon / 2.0f, kIcon / 2.0f - 2.0f);
  sprites.push_back({"UI/Coin", kIcon, kIcon, "coin: counters, prices, flying coins",
                     [centre](Painter& p) { Coin(p, centre, 52.0f); }});
  sprites.push_back({"UI/Diamond", kIcon, kIcon, "diamond: counters, prices, flying diamonds",
                     [centre](Painter& p) { Diamond(p, centre + glm::vec2(0.0f, 4.0f), 54.0f); }});
}

}  // namespace art
