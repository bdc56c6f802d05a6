/*
 * Paints two prize boxes, a ribboned gift and a crate under a parachute, in fixed coordinates on a
 * 256-pixel canvas. Each picture first joins its main parts into one silhouette for the shadow and
 * the ink border, then fills the parts from back to front with thin seams between them. That keeps
 * the heavy outline around the whole object instead of around each part. Registration hands the
 * painting functions to the sprite list as callbacks.
 */
#include "content/builders/art/BoxArt.h"

#include <cmath>
#include <numbers>

#include "content/builders/art/Palette.h"

namespace art {
namespace {

constexpr int kSize = 256;
constexpr float kOutline = 5.0f;
constexpr float kPi = std::numbers::pi_v<float>;

// Read right to left: the pivot is moved to the origin, the shape is turned there, and then it is
// moved back. In y-down pixels a positive angle turns clockwise on screen.
Shape Rotated(const Shape& shape, glm::vec2 about, float radians) {
  return shape.Transformed(Affine::Translate(about) * Affine::Rotate(radians) * Affine::Translate(-about));
}

void Seam(Painter& p, const Shape& piece, const glm::vec4& colour) {
  p.Stroke(piece, 1.2f, Palette::WithAlpha(Palette::Darker(colour, 0.45f), 0.9f));
}

void Bow(Painter& p, const glm::vec4& light, const glm::vec4& dark) {
  const glm::vec2 knot(128.0f, 84.0f);
  // The tilt brings the loop's inner end to the knot: (96 + 34 cos 0.42, 70 + 34 sin 0.42) is
  // about (127, 84), and the knot is at (128, 84). The right loop mirrors this with the opposite
  // angle.
  const Shape left = Rotated(Shape::Ellipse({96.0f, 70.0f}, {34.0f, 21.0f}), {96.0f, 70.0f}, 0.42f);
  const Shape right = Rotated(Shape::Ellipse({160.0f, 70.0f}, {34.0f, 21.0f}), {160.0f, 70.0f}, -0.42f);
  for (const Shape& loop : {left, right}) {
    p.Fill(loop, Painter::Vertical(45.0f, 95.0f, light, dark));
    Seam(p, loop, dark);
  }
  // The holes of the loops, seen from the front.
  p.Fill(Rotated(Shape::Ellipse({100.0f, 72.0f}, {16.0f, 7.0f}), {100.0f, 72.0f}, 0.42f), Palette::Darker(dark, 0.25f));
  p.Fill(Rotated(Shape::Ellipse({156.0f, 72.0f}, {16.0f, 7.0f}), {156.0f, 72.0f}, -0.42f),
         Palette::Darker(dark, 0.25f));
  // The knot is painted after both loops because it covers the place where their ends meet.
  const Shape middle = Shape::Circle(knot, 17.0f);
  p.Fill(middle, Paint::Radial(knot + glm::vec2(-5, -6), 22.0f, Palette::Lighter(light, 0.4f), dark));
  Seam(p, middle, dark);
}

void Crate(Painter& p, glm::vec2 min, glm::vec2 max) {
  const glm::vec4 wood = Palette::Hex("#dea35e"), woodDark = Palette::Hex("#a5612a");
  const Shape box = Shape::RoundedRect(min, max, 9.0f);
  p.Fill(box, Painter::Vertical(min.y, max.y, wood, woodDark));
  // Planks, a cross brace and metal corners.
  const float plank = (max.y - min.y) / 3.0f;
  // Two lines divide the height into three planks; for a crate from y = 160 to 240 they fall at
  // about 186.7 and 213.3.
  for (int i = 1; i < 3; ++i)
    p.Stroke(Shape::Of({{min.x + 4, min.y + plank * float(i)}, {max.x - 4, min.y + plank * float(i)}}), 1.3f,
             Palette::WithAlpha(Palette::Darker(woodDark, 0.3f), 0.8f), false);
  const float inset = 12.0f;
  // A diagonal strip from lower left to upper right. For the airdrop's crate the corners are (98,
  // 220), (150, 172), (158, 180) and (106, 228).
  const Shape brace = Shape::Of({{min.x + inset, max.y - inset - 8},
                                 {max.x - inset - 8, min.y + inset},
                                 {max.x - inset, min.y + inset + 8},
                                 {min.x + inset + 8, max.y - inset}});
  p.Fill(brace, Palette::Darker(wood, 0.12f));
  Seam(p, brace, woodDark);
  p.Stroke(Shape::RoundedRect(min + glm::vec2(7.0f), max - glm::vec2(7.0f), 4.0f), 3.0f, Palette::Darker(wood, 0.08f));
  Seam(p, Shape::RoundedRect(min + glm::vec2(10.0f), max - glm::vec2(10.0f), 3.0f), woodDark);
  // Each comparison picks the direction that moves the rivet 9 pixels inwards. Exact equality is
  // enough, as the corners are built from the same min and max values.
  for (glm::vec2 corner : {min, glm::vec2(max.x, min.y), glm::vec2(min.x, max.y), max})
    p.Fill(Shape::Circle(corner + glm::vec2(corner.x < max.x ? 9.0f : -9.0f, corner.y < max.y ? 9.0f : -9.0f), 4.0f),
           Palette::Hex("#c9d1da"));
  // A star badge: this crate is a prize.
  const glm::vec2 centre = (min + max) / 2.0f;
  p.Border(Shape::Circle(centre, 17.0f), 3.0f, Palette::Ink());
  p.Fill(Shape::Circle(centre, 17.0f),
         Painter::Vertical(centre.y - 17, centre.y + 17, Palette::Hex("#ff6a5a"), Palette::Hex("#d8283f")));
  p.Fill(Shape::Star(centre, 5, 5.0f, 11.5f), Palette::Hex("#ffe066"));
  // The gloss comes last so that it lies over the planks, rivets and badge alike.
  p.Gloss(box, 0.3f, 0.35f);
}

}  // namespace

void BoxArt::GiftBox(Painter& p) {
  const glm::vec4 red = Palette::Hex("#ff5d73"), redDark = Palette::Hex("#d32745");
  const glm::vec4 gold = Palette::Hex("#ffe36b"), goldDark = Palette::Hex("#f0a21c");
  const Shape body = Shape::RoundedRect({50.0f, 122.0f}, {206.0f, 226.0f}, 14.0f);
  const Shape lid = Shape::RoundedRect({38.0f, 92.0f}, {218.0f, 134.0f}, 14.0f);
  // The two ellipses repeat the loops drawn by Bow. If either copy changes, the other must follow,
  // or the border will no longer fit the ribbon.
  Shape whole = body;
  whole.Add(lid)
      .Add(Rotated(Shape::Ellipse({96.0f, 70.0f}, {34.0f, 21.0f}), {96.0f, 70.0f}, 0.42f))
      .Add(Rotated(Shape::Ellipse({160.0f, 70.0f}, {34.0f, 21.0f}), {160.0f, 70.0f}, -0.42f));
  p.Shadow(whole, {4.0f, 7.0f}, 8.0f, 0.4f, kOutline);
  p.Border(whole, kOutline, Palette::Ink());
  // The body is finished before the lid, which overlaps its top 12 pixels, from y = 122 to 134.
  p.Fill(body, Painter::Vertical(122.0f, 226.0f, red, redDark));
  // White dots printed on the paper.
  for (glm::vec2 dot :
       {glm::vec2(76, 150), glm::vec2(88, 198), glm::vec2(178, 156), glm::vec2(168, 204), glm::vec2(70, 214)})
    p.Fill(Shape::Circle(dot, 6.0f), Palette::White(), 0.35f);
  p.InnerShadow(body, {0.0f, -8.0f}, 10.0f, 0.25f);
  Seam(p, body, redDark);
  const Shape band = Shape::Rect({112.0f, 122.0f}, {144.0f, 226.0f});
  // The bright stop at 0.35 puts the highlight left of the middle, at about x = 123, so the flat
  // band looks rounded.
  p.Fill(band, Paint::Linear({112, 0}, {144, 0}, {{0.0f, goldDark}, {0.35f, gold}, {1.0f, goldDark}}));
  Seam(p, band, goldDark);
  p.Fill(lid, Painter::Vertical(92.0f, 134.0f, Palette::Lighter(red, 0.15f), red));
  p.Gloss(lid, 0.45f, 0.6f);
  Seam(p, lid, redDark);
  // The band is 2 pixels wider on each side here than on the body, as the ribbon passes over the
  // lid.
  const Shape lidBand = Shape::Rect({110.0f, 92.0f}, {146.0f, 134.0f});
  p.Fill(lidBand, Paint::Linear({110, 0}, {146, 0},
                                {{0.0f, goldDark}, {0.35f, Palette::Lighter(gold, 0.3f)}, {1.0f, goldDark}}));
  Seam(p, lidBand, goldDark);
  Bow(p, gold, goldDark);
  p.Sparkle({208.0f, 88.0f}, 14.0f);
  p.Sparkle({44.0f, 150.0f}, 9.0f);
}

void BoxArt::Airdrop(Painter& p) {
  const glm::vec2 apex(128.0f, 20.0f);
  constexpr int kGores = 5;
  constexpr float kLeft = 22.0f, kRight = 234.0f, kHem = 104.0f;
  // The canopy: a dome whose hem sags between the lines in shallow scallops.
  Outline canopy = ArcPoints({128.0f, kHem}, {106.0f, 86.0f}, kPi, 2.0f * kPi, 48);
  const float gore = (kRight - kLeft) / kGores;
  // The dome's arc ends at the right, so the scallops are added from right to left, each sagging 9
  // pixels. The first point of each is skipped because it repeats the previous end point.
  for (int g = kGores - 1; g >= 0; --g) {
    const Outline scallop = ArcPoints({kLeft + gore * (float(g) + 0.5f), kHem}, {gore / 2.0f, 9.0f}, 0.0f, kPi, 10);
    canopy.insert(canopy.end(), scallop.begin() + 1, scallop.end());
  }
  // The last scallop ends at (22, 104), where the dome's arc began, so the duplicate closing point
  // is dropped.
  canopy.pop_back();
  const Shape dome = Shape::Of(canopy);
  const glm::vec2 crateMin(86.0f, 160.0f), crateMax(170.0f, 240.0f);
  const Shape crate = Shape::RoundedRect(crateMin, crateMax, 9.0f);
  // Lines from the hem to the crate's top corners.
  Shape lines;
  for (int g = 0; g <= kGores; g += 1) {
    const glm::vec2 hem(kLeft + gore * float(g), kHem + 2.0f);
    const glm::vec2 corner =
        g < 3 ? glm::vec2(crateMin.x + 6.0f, crateMin.y + 2.0f) : glm::vec2(crateMax.x - 6.0f, crateMin.y + 2.0f);
    lines.Add(Shape::Of({hem, corner}));
  }
  Shape whole = dome;
  whole.Add(crate);
  p.Shadow(whole, {4.0f, 7.0f}, 8.0f, 0.35f, kOutline);
  // A wide dark stroke under a narrow pale one leaves about one pixel of ink on either side of
  // each line. Both come before the canopy and crate, which then cover the line ends.
  p.Fill(Mask::Stroke(p.Width(), p.Height(), lines, 3.2f, false), Palette::Ink());
  p.Fill(Mask::Stroke(p.Width(), p.Height(), lines, 1.3f, false), Palette::Hex("#f4ead8"));
  p.Border(whole, kOutline, Palette::Ink());
  // Red and white gores, fanning out from the top.
  p.Fill(dome, Painter::Vertical(18.0f, kHem + 9.0f, Palette::White(), Palette::Hex("#e6e0d8")));
  // The wedges reach 12 pixels below the hem, past the deepest scallop at 9, and the clip trims
  // them to the scalloped edge.
  p.ClipTo(dome);
  // Only gores 0, 2 and 4 are painted red; the white ones between them are the dome's fill showing
  // through.
  for (int g = 0; g < kGores; g += 2) {
    // The lower corners are pushed out by a quarter of their distance from the centre line: for
    // the first gore, x = 22 becomes -4.5 and 64.4 becomes 48.5.
    const float x0 = kLeft + gore * float(g), x1 = x0 + gore;
    const Shape wedge =
        Shape::Of({apex, {x0 + (x0 - 128.0f) * 0.25f, kHem + 12.0f}, {x1 + (x1 - 128.0f) * 0.25f, kHem + 12.0f}});
    p.Fill(wedge, Painter::Vertical(18.0f, kHem + 9.0f, Palette::Hex("#ff6b57"), Palette::Hex("#d93a2b")));
  }
  p.Unclip();
  p.InnerShadow(dome, {0.0f, -10.0f}, 12.0f, 0.3f);
  p.Gloss(dome, 0.5f, 0.45f);
  p.Stroke(dome, 1.2f, Palette::WithAlpha(Palette::Ink(), 0.6f));
  Crate(p, crateMin, crateMax);
  p.Sparkle({200.0f, 40.0f}, 12.0f);
}

// The painting coordinates are absolute, so changing kSize alone would resize the canvas but not
// the drawings.
void BoxArt::AddTo(std::vector<SpriteEntry>& sprites) {
  sprites.push_back({"UI/GiftBox", kSize, kSize, "gift box in a grid slot, opens into a knife", GiftBox});
  sprites.push_back({"kongtou2", kSize, kSize, "airdrop and shop delivery box: a crate under a parachute", Airdrop});
}

}  // namespace art
