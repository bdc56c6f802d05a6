/*
 * Paints round portraits by layering shapes in fixed pixel coordinates on a 160-pixel canvas. A
 * table row supplies the colours and the hair style, and the style selects which shapes go behind
 * the head and which go over it. Registration only stores a callback per portrait; the drawing
 * happens when a callback is given a painter. Later layers hide the joins of earlier ones, so the
 * order of the calls is part of the design.
 */
#include "content/builders/art/AvatarArt.h"

#include <cmath>
#include <numbers>
#include <string>

#include "content/builders/art/Palette.h"

namespace art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const glm::vec2 kCentre(80.0f, 80.0f);
constexpr float kRadius = 72.0f;
// The face sits 8 pixels below the frame's centre, which leaves room above it for hair and hats.
const glm::vec2 kFace(80.0f, 88.0f);

enum class Hair { Spiky, Bob, Ponytail, Cap, Headband, Buns, Helmet, Beanie };

struct Look {
  Hair hair;
  const char* backTop;
  const char* backBottom;
  const char* skin;
  const char* hairColour;
  const char* shirt;
  const char* extra;  // cap, band, plume or beanie
};

// A row's position is the number in the sprite's name, so reordering rows changes which portrait a
// name shows. Too few rows would still compile, leaving null colour strings in the rest.
constexpr Look kLooks[AvatarArt::kCount] = {
    {Hair::Spiky, "#8fdcff", "#3a8fe0", "#ffd9b8", "#4a3426", "#ff8a3d", "#000000"},
    {Hair::Bob, "#ffbfd2", "#ff6f91", "#ffe0c4", "#8a4a2a", "#58c7ff", "#ffffff"},
    {Hair::Ponytail, "#c4f58a", "#5cbf3a", "#ffd6b0", "#ffd24a", "#c06cff", "#ff6f91"},
    {Hair::Cap, "#ffe08a", "#ffa51f", "#e8b48a", "#2b1a0b", "#3a6fd8", "#ff4a4a"},
    {Hair::Headband, "#d6b8ff", "#8a5ae0", "#ffdcbc", "#23232e", "#363645", "#ff4a4a"},
    {Hair::Buns, "#a8f4ec", "#3ac0b0", "#ffe4cc", "#ff7ab8", "#ffd24a", "#ffffff"},
    {Hair::Helmet, "#ffb49c", "#e85a3a", "#f0c09a", "#6b4a2a", "#6a7a90", "#ff4a4a"},
    {Hair::Beanie, "#bccdff", "#5a78e8", "#c98e66", "#2b1a0b", "#ff6f91", "#3ac06a"},
};

glm::vec4 H(const char* hex) { return Palette::Hex(hex); }

// The gradient spans the piece's own bounds, so small and large pieces get the same range from
// light to dark. The outline is a darker tone of the same colour, which lets neighbouring pieces
// stay distinct without black lines.
void Piece(Painter& p, const Shape& piece, const glm::vec4& colour, float shade = 0.22f) {
  p.Fill(piece, Painter::Vertical(piece.Min().y, piece.Max().y, Palette::Lighter(colour, 0.15f),
                                  Palette::Darker(colour, shade)));
  p.Stroke(piece, 1.4f, Palette::WithAlpha(Palette::Darker(colour, 0.5f), 0.9f));
}

// The top of the head from ear to ear, then back along the fringe given by `fringe` (x -> y).
template <typename Fringe>
Shape HairCap(float radius, float spike, Fringe fringe) {
  Outline cap;
  constexpr int kSteps = 28;
  for (int i = 0; i <= kSteps; ++i) {
    // The angle runs from pi to 2 pi; with y pointing down, that goes from the left ear over the
    // crown to the right ear.
    const float a = kPi + kPi * float(i) / kSteps;
    // Only odd steps are pushed outwards, giving 14 spikes over 28 steps, and both ends stay on
    // the plain radius.
    const float r = radius + (spike > 0.0f && i % 2 == 1 ? spike : 0.0f);
    cap.push_back(kFace + glm::vec2(std::cos(a) * r, std::sin(a) * r * 1.02f) + glm::vec2(0.0f, -2.0f));
  }
  // Runs right to left so the outline continues from where the arc ended. The fringe also receives
  // the step index, which lets it zigzag between odd and even steps.
  for (int i = kSteps; i >= 0; --i) {
    const float x = kFace.x - radius + 2.0f * radius * float(i) / kSteps;
    cap.emplace_back(x, fringe(x, i));
  }
  return Shape::Of(cap);
}

// Holds only the parts that the head, neck and shirt must overlap; the other styles have nothing
// behind the head.
void BackHair(Painter& p, const Look& look) {
  const glm::vec4 hair = H(look.hairColour);
  switch (look.hair) {
    case Hair::Bob: Piece(p, Shape::RoundedRect({34, 56}, {126, 128}, 30), hair); break;
    case Hair::Ponytail: {
      // The tail is modelled around the origin, so it turns about its own middle before being
      // moved into place.
      const Shape tail =
          Shape::Ellipse({0, 0}, {16, 30}).Transformed(Affine::Translate({124, 92}) * Affine::Rotate(-0.5f));
      Piece(p, tail, hair);
      break;
    }
    case Hair::Buns:
      for (float x : {40.0f, 120.0f}) Piece(p, Shape::Circle({x, 52}, 17), hair);
      break;
    default: break;
  }
}

void FrontHair(Painter& p, const Look& look) {
  const glm::vec4 hair = H(look.hairColour), extra = H(look.extra);
  switch (look.hair) {
    case Hair::Spiky: Piece(p, HairCap(46, 11, [](float, int i) { return i % 2 ? 70.0f : 78.0f; }), hair); break;
    case Hair::Bob:
      // The fringe is lowest at the sides: y is 72 in the middle and about 80 at x = 34 and x =
      // 126.
      Piece(p, HairCap(46, 0, [](float x, int) { return 72.0f + std::abs(x - 80.0f) * 0.18f; }), hair);
      break;
    case Hair::Ponytail:
      Piece(p, HairCap(45, 0, [](float x, int) { return 60.0f + (x - 34.0f) * 0.28f; }), hair);
      p.Fill(Shape::Circle({118, 70}, 6), extra);
      break;
    case Hair::Cap: {
      Piece(p, HairCap(45, 0, [](float, int) { return 74.0f; }), hair);
      const Shape dome = Shape::Ellipse({80, 66}, {46, 34});
      // The dome's ellipse reaches down to y = 100. Clipping at 68 gives it a flat lower edge,
      // which the brim then covers.
      p.ClipTo(Shape::Rect({0, 0}, {160, 68}));
      Piece(p, dome, extra);
      p.Unclip();
      Piece(p, Shape::Ellipse({56, 68}, {40, 8}), Palette::Darker(extra, 0.15f));
      p.Fill(Shape::Circle({80, 33}, 5), Palette::Darker(extra, 0.25f));
      break;
    }
    case Hair::Headband:
      Piece(p, HairCap(46, 12, [](float, int i) { return i % 2 ? 64.0f : 72.0f; }), hair);
      Piece(p, Shape::RoundedRect({36, 62}, {124, 75}, 6), extra);
      Piece(p, Shape::Of({{118, 66}, {146, 58}, {140, 70}}), extra);
      Piece(p, Shape::Of({{118, 70}, {148, 78}, {138, 86}}), extra);
      p.Fill(Shape::RoundedRect({72, 63}, {88, 74}, 3), H("#c9d1da"));
      break;
    case Hair::Buns:
      Piece(p, HairCap(45, 0, [](float x, int) { return 68.0f + std::abs(x - 80.0f) * 0.25f; }), hair);
      break;
    case Hair::Helmet: {
      const Shape plume =
          Shape::Ellipse({0, 0}, {12, 26}).Transformed(Affine::Translate({80, 28}) * Affine::Rotate(0.15f));
      // The plume goes first so that the helmet, whose top is at about y = 35, hides its lower
      // end.
      Piece(p, plume, extra);
      Piece(p, HairCap(50, 0, [](float, int) { return 70.0f; }), H("#d4dbe4"));
      Piece(p, Shape::RoundedRect({30, 62}, {130, 74}, 5), H("#aab4c2"));
      for (float x : {46.0f, 114.0f}) p.Fill(Shape::Circle({x, 68}, 3), H("#ffe066"));
      break;
    }
    case Hair::Beanie: {
      Piece(p, HairCap(45, 0, [](float, int) { return 74.0f; }), hair);
      const Shape hat = HairCap(48, 0, [](float, int) { return 64.0f; });
      Piece(p, hat, extra);
      // The cuff ends at y = 72 while the hair reaches 74, so a thin line of hair shows beneath
      // it.
      Piece(p, Shape::RoundedRect({30, 58}, {130, 72}, 7), Palette::Darker(extra, 0.1f));
      Piece(p, Shape::Circle({80, 30}, 10), H("#ffffff"), 0.1f);
      break;
    }
  }
}

void Face(Painter& p, const Look& look) {
  const glm::vec4 skin = H(look.skin);
  // Ears come before the head, which covers their inner parts.
  for (float x : {40.0f, 120.0f}) Piece(p, Shape::Circle({x, 92}, 9), skin, 0.12f);
  Piece(p, Shape::Ellipse(kFace, {40, 38}), skin, 0.1f);
  for (float x : {65.0f, 95.0f}) {
    p.Fill(Shape::Ellipse({x, 92}, {5.5f, 7.0f}), Palette::Ink());
    p.Fill(Shape::Circle({x - 1.5f, 89.5f}, 2.2f), Palette::White());
    // Cheeks are moved 8 pixels outwards from the eyes, to x = 57 and x = 103.
    p.Fill(Shape::Ellipse({x + (x < 80 ? -8.0f : 8.0f), 104}, {7, 4}), H("#ff7a8a"), 0.45f);
  }
  p.Stroke(Shape::Of(ArcPoints({80, 101}, {10, 8}, 0.35f, kPi - 0.35f, 12)), 2.0f, Palette::Ink(), false);
  if (look.hair == Hair::Beanie) {  // round glasses
    for (float x : {65.0f, 95.0f}) p.Stroke(Shape::Circle({x, 92}, 11), 2.2f, Palette::Ink());
    // The bridge spans exactly the gap between the lenses: 65 + 11 = 76 to 95 - 11 = 84.
    p.Stroke(Shape::Of({{76, 91}, {84, 91}}), 2.0f, Palette::Ink(), false);
  }
}

void Avatar(Painter& p, const Look& look) {
  const Shape frame = Shape::Circle(kCentre, kRadius + 5.0f);
  const Shape inside = Shape::Circle(kCentre, kRadius);
  p.Shadow(frame, {0, 4}, 6, 0.35f, 3);
  p.Body(frame, Painter::Vertical(4, 156, Palette::White(), H("#dfe6ee")), Palette::Ink(), 3.0f);
  p.Fill(inside, Painter::Vertical(8, 152, H(look.backTop), H(look.backBottom)));
  // Shapes may run past the disc from here on; the shirt's ellipse, for one, extends to y = 212
  // and is trimmed to the round window.
  p.ClipTo(inside);
  p.Fill(Shape::Circle({40, 40}, 30), Palette::White(), 0.12f);
  BackHair(p, look);
  Piece(p, Shape::Ellipse({80, 168}, {58, 44}), H(look.shirt));
  // The neck is painted over the shirt and before the face, whose chin at y = 126 hides its upper
  // part.
  Piece(p, Shape::RoundedRect({69, 112}, {91, 132}, 6), Palette::Darker(H(look.skin), 0.1f), 0.1f);
  Face(p, look);
  FrontHair(p, look);
  p.Unclip();
  // Drawn after the clip is lifted, since a line centred on the disc's edge would otherwise lose
  // its outer half.
  p.Stroke(inside, 1.5f, Palette::WithAlpha(Palette::Ink(), 0.5f));
}

}  // namespace

void AvatarArt::AddTo(std::vector<SpriteEntry>& sprites) {
  for (int i = 0; i < kCount; ++i) {
    // The index is captured by value because the callback can run after this loop has ended.
    sprites.push_back({"touxiang_" + std::to_string(i), kSize, kSize, "player portrait " + std::to_string(i),
                       [i](Painter& p) { Avatar(p, kLooks[i]); }});
  }
}

}  // namespace art
