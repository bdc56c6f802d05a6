/*
 * Draws the interface symbols as small functions on a Painter and lists them as sprite entries. A
 * typical symbol builds its parts as shapes, joins them into one silhouette for Frame, then lays
 * the parts over it with Piece from back to front, often ending with a gloss. That order matters,
 * because later paint covers earlier paint. AddTo stores the functions as callbacks and paints
 * nothing itself. Coordinates are absolute pixels with y running down, set out for a 128 px
 * square, so changing kSize alone would not scale the art.
 */
#include "content/builders/art/IconArt.h"

#include <cmath>
#include <numbers>

#include "content/builders/art/KnifeDesign.h"
#include "content/builders/art/KnifeIcon.h"
#include "content/builders/art/MoneyArt.h"
#include "content/builders/art/Palette.h"

namespace art {
namespace {

// Default outline in pixels. Line takes 0.8 of it, so strokes get a 4 px edge where framed shapes
// get 5.
constexpr float kOutline = 5.0f;
constexpr float kPi = std::numbers::pi_v<float>;

glm::vec4 H(const char* hex) { return Palette::Hex(hex); }

// The colours of a symbol that is switched off.
const glm::vec4 kOffTop = H("#d6d6d6"), kOffBottom = H("#8f8f8f");

// The shadow and the outline round everything an icon is made of.
void Frame(Painter& p, const Shape& whole, float outline = kOutline) {
  // The shadow goes down first so the border covers it. Callers frame the joined silhouette once,
  // before any piece, so that no part's outline or shadow falls across its neighbours.
  p.Shadow(whole, {0.0f, 5.0f}, 6.0f, 0.35f, outline);
  p.Border(whole, outline, Palette::Ink());
}

// One piece, lit from the top, with a fine seam where it meets the next.
void Piece(Painter& p, const Shape& piece, const glm::vec4& top, const glm::vec4& bottom) {
  // The gradient spans the piece's own height, so each part runs through both colours however
  // small it is: a lid from y 32 to 46 makes the whole change in 14 px.
  p.Fill(piece, Painter::Vertical(piece.Min().y, piece.Max().y, top, bottom));
  p.Stroke(piece, 1.0f, Palette::WithAlpha(Palette::Darker(bottom, 0.45f), 0.9f));
}

// A thick line with the dark outline, drawn through `points`.
void Line(Painter& p, const Outline& points, float halfWidth, const glm::vec4& colour) {
  const Shape line = Shape::Of(points);
  // The dark stroke goes under the coloured one and is 4 px wider on each side: a half width of 5
  // gives 9 in ink, then 5 in colour. There is no shadow, unlike Frame.
  p.Fill(Mask::Stroke(p.Width(), p.Height(), line, halfWidth + kOutline * 0.8f, false), Palette::Ink());
  p.Fill(Mask::Stroke(p.Width(), p.Height(), line, halfWidth, false), colour);
}

// The red bar across a setting that is off.
void Slash(Painter& p) {
  // Runs from lower left to upper right. Callers draw it last so that it crosses the finished
  // symbol, and its outline is 4 px instead of the usual 5.
  const Shape bar = Shape::Capsule({30.0f, 100.0f}, {100.0f, 28.0f}, 8.0f);
  Frame(p, bar, 4.0f);
  Piece(p, bar, H("#ff7070"), H("#d82020"));
}

void Shop(Painter& p) {
  const Shape body = Shape::RoundedRect({22, 54}, {106, 110}, 6);
  // The outline starts along the top edge from left to right, so the scallops must be added from
  // right to left to close it without crossing itself.
  Outline awningEdge = {{14, 30}, {114, 30}};
  constexpr int kScallops = 5;
  for (int i = kScallops - 1; i >= 0; --i) {
    // Half an ellipse bulging downwards from its right end to its left. For i = 4 the centre is x
    // = 104, so it runs from 114 to 94, exactly where the arc for i = 3 begins.
    const Outline arc = ArcPoints({14.0f + 20.0f * (float(i) + 0.5f), 58.0f}, {10.0f, 8.0f}, 0.0f, kPi, 8);
    awningEdge.insert(awningEdge.end(), arc.begin(), arc.end());
  }
  const Shape awning = Shape::Of(awningEdge);
  // A copy, because Add changes the shape it is called on and `body` is still needed alone for its
  // own fill.
  Shape whole = body;
  Frame(p, whole.Add(awning));
  Piece(p, body, Palette::PanelBody(), H("#ecd3a6"));
  Piece(p, Shape::RoundedRect({52, 74}, {76, 110}, 4), H("#c27d3c"), H("#7a4a20"));
  for (float x : {28.0f, 82.0f}) {
    const Shape window = Shape::RoundedRect({x, 70}, {x + 18, 88}, 3);
    Piece(p, window, H("#aee8ff"), H("#4ab3e8"));
    p.Gloss(window, 0.6f);
  }
  // Painted after the walls because it hangs over them from y 54 to 66. The gradient limits are
  // the awning's top and the lowest point of its scallops (58 + 8), and the red stripes use the
  // same ones so both colours shade alike.
  p.Fill(awning, Painter::Vertical(30, 66, Palette::White(), H("#e8e0d6")));
  // The stripes are plain rectangles reaching 2 px above and below the awning; the clip gives them
  // its scalloped edge. Steps of two put red on scallops 0, 2 and 4, so both ends are red.
  p.ClipTo(awning);
  for (int i = 0; i < kScallops; i += 2)
    p.Fill(Shape::Rect({14.0f + 20.0f * float(i), 28}, {34.0f + 20.0f * float(i), 68}),
           Painter::Vertical(30, 66, H("#ff6b57"), H("#d93a2b")));
  p.Unclip();
  p.Gloss(awning, 0.45f, 0.5f);
}

void Battle(Painter& p) {
  const KnifeDesign sword = KnifeDesign::ForLevel(26);
  const float middle = (sword.tip + sword.butt) / 2.0f;
  for (float side : {1.0f, -1.0f}) {
    // The translation brings the middle of the knife, halfway between tip and butt, to the origin
    // so both swords cross at the icon's centre. `side` leans one to the right and the other to
    // the left, and the flip by -side makes them mirror images instead of two turned copies. The
    // second is painted over the first.
    const Affine placement = Affine::DesignToPixels({64.0f, 64.0f}, 128.0f, {side, -1.0f}) *
                             Affine::Scale({-side, 1.0f}) * Affine::Translate({0.0f, -middle});
    KnifeIcon::Draw(p, sword, placement);
  }
}

void Gear(Painter& p) {
  constexpr int kTeeth = 8;
  Outline gear;
  const glm::vec2 c(64, 62);
  for (int i = 0; i < kTeeth; ++i) {
    const float a = 2.0f * kPi * float(i) / kTeeth;
    // Four points make one tooth: root, tip, tip, root. Teeth are 2π / 8 = 0.785 rad apart and
    // 0.48 wide at the root, which leaves a gap of about 0.305. The offsets must rise, or the
    // outline would cross itself.
    for (auto [offset, radius] : {std::pair{-0.24f, 38.0f}, {-0.15f, 52.0f}, {0.15f, 52.0f}, {0.24f, 38.0f}})
      gear.push_back(c + radius * glm::vec2(std::cos(a + offset), std::sin(a + offset)));
  }
  Shape wheel = Shape::Of(gear);
  // The reversed winding cancels the wheel's own, which leaves a hole instead of a second filled
  // disc.
  wheel.Add(Shape::Circle(c, 16).Reversed());
  Frame(p, wheel);
  Piece(p, wheel, H("#d3def0"), H("#6f84a8"));
  // A groove halfway between the hole's edge at 16 and the tooth roots at 38.
  p.Stroke(Shape::Circle(c, 27), 3.0f, Palette::WithAlpha(H("#5c6f94"), 0.6f));
  p.Gloss(wheel, 0.4f, 0.5f);
}

void Calendar(Painter& p) {
  const Shape page = Shape::RoundedRect({20, 26}, {108, 112}, 12);
  Frame(p, page);
  Piece(p, page, Palette::White(), H("#dbe4f0"));
  // The red header is a square-cornered band 2 px wider than the page on both sides. The clip
  // rounds its top corners to match the page and hides its seam everywhere but along the bottom.
  p.ClipTo(page);
  Piece(p, Shape::Rect({18, 24}, {110, 52}), H("#ff6a5a"), H("#d8283f"));
  p.Unclip();
  for (float x : {44.0f, 84.0f}) {
    const Shape ring = Shape::Capsule({x, 16}, {x, 36}, 5);
    // Only a border here: the rings lie partly on the page, where Frame would add a second shadow.
    p.Border(ring, 3.0f, Palette::Ink());
    Piece(p, ring, H("#e8eef5"), H("#8592a8"));
  }
  Line(p, {{42, 80}, {58, 96}, {88, 64}}, 5.0f, H("#5fd13a"));
}

void Stopwatch(Painter& p) {
  const glm::vec2 c(60, 70);
  const Shape button = Shape::RoundedRect({52, 16}, {68, 32}, 3);
  const Shape rim = Shape::Circle(c, 42);
  Shape whole = rim;
  Frame(p, whole.Add(button));
  // The button goes before the rim, which then hides its lowest 4 px (the rim's top is at y 28,
  // the button's end at 32) and leaves no gap between them.
  Piece(p, button, H("#ff6a5a"), H("#d8283f"));
  Piece(p, rim, Palette::SecondaryTop(), Palette::SecondaryBottom());
  const Shape face = Shape::Circle(c, 32);
  Piece(p, face, Palette::White(), H("#dde6f0"));
  // The hands are ink on an ink edge, so each reads as one solid stroke with a half width of 2.5 +
  // 4 = 6.5 px.
  Line(p, {c, c + glm::vec2(0, -22)}, 2.5f, Palette::Ink());
  Line(p, {c, c + glm::vec2(16, 4)}, 2.5f, Palette::Ink());
  // A double arrow: twice as fast.
  for (float dx : {0.0f, 16.0f}) {
    const glm::vec2 o(84.0f + dx, 96.0f);
    const Shape chevron = Shape::Of({o + glm::vec2(-10, -20), o + glm::vec2(4, -20), o + glm::vec2(18, 0),
                                     o + glm::vec2(4, 20), o + glm::vec2(-10, 20), o + glm::vec2(4, 0)});
    // Each chevron is framed by itself, so the right one, 16 px further on and painted second,
    // keeps a dark edge where it overlaps the left.
    Frame(p, chevron, 4.0f);
    Piece(p, chevron, Palette::AdvertTop(), Palette::AdvertBottom());
  }
}

void CoinStack(Painter& p) {
  Shape stack;
  const float x = 50.0f, rx = 34.0f, ry = 12.0f, thick = 11.0f;
  std::vector<std::pair<Shape, Shape>> coins;  // side, top; from the bottom coin up
  for (int i = 0; i < 3; ++i) {
    const float y = 96.0f - float(i) * 18.0f;
    // The visible side of a coin is a band `thick` high closed by the lower ellipse; the top face
    // is kept apart because it has its own colours.
    Shape side = Shape::Ellipse({x, y + thick}, {rx, ry});
    side.Add(Shape::Rect({x - rx, y}, {x + rx, y + thick}));
    coins.push_back({side, Shape::Ellipse({x, y}, {rx, ry})});
    stack.Add(side).Add(coins.back().second);
  }
  Frame(p, stack);
  // From the bottom coin up, so each coin hides the back of the one below. The thin border on each
  // side keeps the coins distinct inside the shared outline.
  for (const auto& [side, top] : coins) {
    p.Border(side, 1.5f, Palette::Ink());
    // Shaded across instead of down to look round, with the coin colour at 0.4 of the width, x =
    // 43.2, slightly left of the middle.
    p.Fill(side, Paint::Linear({x - rx, 0}, {x + rx, 0},
                               {{0.0f, Palette::CoinRim()}, {0.4f, Palette::Coin()}, {1.0f, Palette::CoinRim()}}));
    Piece(p, top, H("#fff3a0"), Palette::Coin());
    p.Fill(Shape::Star(top.Min() / 2.0f + top.Max() / 2.0f, 5, 3.5f, 8.0f), H("#e09a12"));
  }
  const Shape arrow = Shape::Of({{90, 108}, {90, 60}, {76, 60}, {100, 24}, {124, 60}, {110, 60}, {110, 108}});
  Frame(p, arrow);
  Piece(p, arrow, Palette::AdvertTop(), Palette::AdvertBottom());
  p.Gloss(arrow, 0.4f, 0.5f);
}

void Menu(Painter& p) {
  for (float y : {28.0f, 56.0f, 84.0f}) {
    // The radius is half the height of 17, which makes the ends full half circles. With bars 28 px
    // apart, 11 px are left between them for the outlines.
    const Shape bar = Shape::RoundedRect({22, y}, {106, y + 17}, 8.5f);
    Frame(p, bar);
    Piece(p, bar, Palette::White(), H("#d5deeb"));
  }
}

void Speaker(Painter& p, bool on) {
  const Shape box = Shape::RoundedRect({18, 48}, {44, 80}, 4);
  const Shape cone = Shape::Of({{40, 50}, {68, 26}, {68, 102}, {40, 78}});
  Shape whole = box;
  Frame(p, whole.Add(cone));
  // Both states use the same shapes and differ in colours and in what is added: two sound waves
  // when on, the red bar when off.
  const glm::vec4 top = on ? Palette::PrimaryTop() : kOffTop, bottom = on ? Palette::PrimaryBottom() : kOffBottom;
  // The cone goes first so that the box covers the 4 px where they overlap.
  Piece(p, cone, top, bottom);
  Piece(p, box, top, bottom);
  if (on) {
    for (float r : {18.0f, 32.0f}) Line(p, ArcPoints({70, 64}, glm::vec2(r), -0.8f, 0.8f, 12), 4.0f, Palette::White());
  } else {
    Slash(p);
  }
}

void Notes(Painter& p, bool on) {
  const Shape head1 = Shape::Ellipse({42, 94}, {15, 11}), head2 = Shape::Ellipse({94, 84}, {15, 11});
  const Shape stem1 = Shape::Rect({49, 34}, {57, 94}), stem2 = Shape::Rect({101, 24}, {109, 84});
  const Shape beam = Shape::Of({{49, 34}, {109, 22}, {109, 40}, {49, 52}});
  Shape whole = head1;
  whole.Add(head2).Add(stem1).Add(stem2).Add(beam);
  Frame(p, whole);
  const glm::vec4 top = on ? H("#ff9be0") : kOffTop, bottom = on ? H("#c94fd8") : kOffBottom;
  // One gradient range for all five pieces, and no seams from Piece, so stems, beam and heads
  // blend into a single shape.
  for (const Shape& piece : {stem1, stem2, beam, head1, head2}) p.Fill(piece, Painter::Vertical(22, 106, top, bottom));
  p.Gloss(whole, 0.4f, 0.45f);
  if (!on) Slash(p);
}

void Phone(Painter& p, bool on) {
  const Shape body = Shape::RoundedRect({44, 20}, {84, 108}, 10);
  Frame(p, body);
  Piece(p, body, on ? H("#5b6f96") : kOffTop, on ? H("#2c3a5a") : kOffBottom);
  const Shape screen = Shape::RoundedRect({50, 30}, {78, 90}, 4);
  Piece(p, screen, on ? H("#aee8ff") : H("#eeeeee"), on ? H("#4ab3e8") : H("#bdbdbd"));
  p.Fill(Shape::Circle({64, 99}, 3.5f), Palette::White(), 0.8f);
  for (float side : {-1.0f, 1.0f}) {
    // `side` mirrors the zigzag as well as its place: the left one runs between x 30 and 23, the
    // right one between 98 and 105.
    const float x = 64.0f + side * 34.0f;
    Line(p, {{x, 38}, {x + side * 7, 48}, {x, 58}, {x + side * 7, 68}, {x, 78}, {x + side * 7, 88}}, 3.0f,
         on ? Palette::AdvertTop() : kOffTop);
  }
  if (!on) Slash(p);
}

void Close(Painter& p) {
  const Shape button = Shape::Circle({64, 62}, 50);
  Frame(p, button);
  Piece(p, button, H("#ff7a7a"), H("#e02828"));
  p.Gloss(button, 0.45f, 0.5f);
  for (auto [a, b] : {std::pair{glm::vec2(44, 42), glm::vec2(84, 82)}, {glm::vec2(84, 42), glm::vec2(44, 82)}}) {
    const Shape bar = Shape::Capsule(a, b, 8);
    // Each bar's shadow is painted just before the bar, so the second one's also falls on the
    // first and shows which lies on top.
    p.Shadow(bar, {0, 2}, 3, 0.4f);
    p.Fill(bar, Palette::White());
  }
}

void Film(Painter& p) {
  const Shape strip = Shape::RoundedRect({16, 32}, {112, 96}, 10);
  Frame(p, strip);
  Piece(p, strip, Palette::White(), H("#dce3ec"));
  // Six columns of holes, at x = 24, 38, 52, 66, 80 and 94; the next would start at 108, where the
  // loop stops.
  for (float x = 24.0f; x < 108.0f; x += 14.0f)
    for (float y : {38.0f, 82.0f}) p.Fill(Shape::RoundedRect({x, y}, {x + 8, y + 8}, 2), Palette::Ink());
  const Shape play = Shape::Of({{54, 50}, {82, 64}, {54, 78}});
  p.Border(play, 3.0f, Palette::Ink());
  Piece(p, play, Palette::AdvertTop(), Palette::AdvertBottom());
}

void Lock(Painter& p) {
  Outline shackle = {{40, 66}};
  // With y running down, π to 2π goes over the top, from (40, 46) through (64, 22) to (88, 46).
  // The straight legs end at y 66, behind the body that starts at 58 and is painted afterwards.
  const Outline arc = ArcPoints({64, 46}, {24, 24}, kPi, 2 * kPi, 20);
  shackle.insert(shackle.end(), arc.begin(), arc.end());
  shackle.push_back({88, 66});
  Line(p, shackle, 6.0f, H("#c9d1da"));
  const Shape body = Shape::RoundedRect({28, 58}, {100, 112}, 12);
  Frame(p, body);
  Piece(p, body, Palette::PrimaryTop(), Palette::PrimaryBottom());
  p.Gloss(body, 0.4f, 0.45f);
  Shape hole = Shape::Circle({64, 80}, 7.5f);
  hole.Add(Shape::Of({{59, 82}, {69, 82}, {67, 98}, {61, 98}}));
  p.Fill(hole, Palette::Ink());
}

void Star(Painter& p) {
  const Shape star = Shape::Star({64, 66}, 5, 25, 54);
  Frame(p, star);
  Piece(p, star, H("#fff3a0"), H("#ffaa1f"));
  // A faint smaller star, centred 2 px higher than the big one, brightens the middle.
  p.Fill(Shape::Star({64, 64}, 5, 12, 26), Palette::White(), 0.3f);
  p.Gloss(star, 0.35f, 0.5f);
  p.Sparkle({98, 28}, 10);
}

void Trophy(Painter& p) {
  Outline cup = {{32, 20}, {96, 20}};
  // Follows the rim from its right end, round the bottom at y 80 and back up to the left, closing
  // the cup.
  const Outline bowl = ArcPoints({64, 40}, {32, 40}, 0.0f, kPi, 24);
  cup.insert(cup.end(), bowl.begin(), bowl.end());
  const Shape body = Shape::Of(cup);
  const Shape handles = Shape::Ring({32, 46}, 16, 8).Add(Shape::Ring({96, 46}, 16, 8));
  const Shape stem = Shape::Rect({57, 76}, {71, 96}), base = Shape::RoundedRect({38, 94}, {90, 112}, 5);
  Shape whole = body;
  whole.Add(handles).Add(stem).Add(base);
  Frame(p, whole);
  // Handles and stem go before the cup and the base, which cover the inner halves of the rings and
  // both ends of the stem.
  for (const Shape& piece : {handles, stem}) Piece(p, piece, Palette::PrimaryTop(), Palette::CoinRim());
  Piece(p, body, H("#fff09a"), Palette::PrimaryBottom());
  Piece(p, base, H("#b06a36"), H("#6e3e1c"));
  p.Fill(Shape::Star({64, 44}, 5, 6, 14), Palette::White(), 0.85f);
  p.Gloss(body, 0.4f, 0.5f);
}

void Clipboard(Painter& p) {
  const Shape board = Shape::RoundedRect({24, 20}, {104, 114}, 10);
  Frame(p, board);
  Piece(p, board, H("#d4955a"), H("#94582a"));
  Piece(p, Shape::RoundedRect({33, 32}, {95, 106}, 4), Palette::White(), H("#e6ecf3"));
  const Shape clip = Shape::RoundedRect({46, 12}, {82, 30}, 6);
  p.Border(clip, 3.0f, Palette::Ink());
  Piece(p, clip, H("#e8eef5"), H("#8592a8"));
  for (float y : {46.0f, 66.0f, 86.0f}) {
    // The tick and the bar beside it are both placed from `y`, so adding a row takes only one more
    // value in the list.
    Line(p, {{40, y}, {45, y + 5}, {53, y - 4}}, 2.0f, H("#5fd13a"));
    p.Fill(Shape::RoundedRect({60, y - 2}, {88, y + 4}, 3), H("#b5c0d0"));
  }
}

void Plus(Painter& p) {
  const Shape button = Shape::Circle({64, 62}, 48);
  Frame(p, button);
  Piece(p, button, Palette::AdvertTop(), Palette::AdvertBottom());
  p.Gloss(button, 0.45f, 0.5f);
  Shape cross = Shape::RoundedRect({54, 34}, {74, 90}, 6);
  // Both arms join one shape so that the cross casts a single shadow, with none where the arms
  // meet.
  cross.Add(Shape::RoundedRect({36, 52}, {92, 72}, 6));
  p.Shadow(cross, {0, 2}, 3, 0.35f);
  p.Fill(cross, Palette::White());
}

void Bin(Painter& p) {
  const Shape body = Shape::Of({{32, 46}, {96, 46}, {88, 112}, {40, 112}});
  const Shape lid = Shape::RoundedRect({24, 32}, {104, 46}, 5);
  // The reversed inner rectangle reaches the handle's bottom edge and leaves a hoop open below.
  // The lid starts at y 32 and is painted later, so it hides the feet.
  const Shape handle =
      Shape::RoundedRect({50, 20}, {78, 34}, 5).Add(Shape::RoundedRect({56, 25}, {72, 34}, 2).Reversed());
  Shape whole = body;
  whole.Add(lid).Add(handle);
  Frame(p, whole);
  Piece(p, handle, H("#d3def0"), H("#7d8fb0"));
  Piece(p, body, H("#d3def0"), H("#7d8fb0"));
  for (float x : {50.0f, 64.0f, 78.0f}) p.Fill(Shape::RoundedRect({x - 3, 56}, {x + 3, 102}, 3), H("#6a7ea3"));
  Piece(p, lid, Palette::White(), H("#a9b7ce"));
  p.Gloss(body, 0.35f, 0.4f);
}

void Pause(Painter& p) {
  // The bars span 36 to 56 and 72 to 92, evenly placed about the middle at x 64.
  for (float x : {36.0f, 72.0f}) {
    const Shape bar = Shape::RoundedRect({x, 28}, {x + 20, 100}, 7);
    Frame(p, bar);
    Piece(p, bar, Palette::White(), H("#d5deeb"));
  }
}

void RedDot(Painter& p) {
  // Coordinates here belong to this sprite's own 40 px square, not the 128 px one, so the shadow
  // and border are smaller too.
  const Shape dot = Shape::Circle({20, 20}, 14);
  p.Shadow(dot, {0, 2}, 3, 0.35f, 2);
  p.Border(dot, 3.0f, Palette::White());
  Piece(p, dot, H("#ff7070"), Palette::Danger());
  p.Gloss(dot, 0.5f, 0.5f);
}

// White, so the burst that shows it can tint it.
void Twinkle(Painter& p) { p.Sparkle(p.Centre(), float(p.Width()) * 0.44f); }

}  // namespace

void IconArt::AddTo(std::vector<SpriteEntry>& sprites) {
  // Fills in the common size. `use` is descriptive text stored with the entry, and the painter is
  // moved in because it is not needed again here.
  auto icon = [&](const char* name, const char* use, std::function<void(Painter&)> paint) {
    sprites.push_back({name, kSize, kSize, use, std::move(paint)});
  };
  icon("UI/IconShop", "shop button (\"ShopBtn\")", Shop);
  icon("UI/IconBattle", "battle button (\"BattleBtn\"), crossed swords", Battle);
  icon("UI/IconSettings", "settings button (\"SetBtn\"), a gear", Gear);
  icon("UI/IconSignIn", "daily sign-in button (\"SignBtn\"), a calendar", Calendar);
  icon("UI/IconSpeedUp", "speed-up advert button (\"QuickUpgradeBtn\"), a stopwatch with a double arrow", Stopwatch);
  icon("UI/IconProfit", "profit boost display, coins with a rising arrow", CoinStack);
  icon("UI/IconMenu", "side menu button (\"ListingBtn\"), three bars", Menu);
  // The two-state symbols take a flag that the callback signature has no room for, so a small
  // lambda fixes it for each entry.
  icon("UI/IconSoundOn", "sound effects on", [](Painter& p) { Speaker(p, true); });
  icon("UI/IconSoundOff", "sound effects off", [](Painter& p) { Speaker(p, false); });
  icon("UI/IconMusicOn", "music on", [](Painter& p) { Notes(p, true); });
  icon("UI/IconMusicOff", "music off", [](Painter& p) { Notes(p, false); });
  icon("UI/IconVibrateOn", "vibration on", [](Painter& p) { Phone(p, true); });
  icon("UI/IconVibrateOff", "vibration off", [](Painter& p) { Phone(p, false); });
  icon("UI/IconClose", "close button (\"HideBtn\"), red with a white cross", Close);
  icon("UI/IconAd", "film mark on advert buttons", Film);
  icon("UI/IconLock", "lock on knives and slots not yet open, shop rows that cannot be bought", Lock);
  icon("UI/IconStar", "star: ratings, rewards", Star);
  icon("UI/IconRank", "ranking button (\"RankBtn\"), a trophy", Trophy);
  icon("UI/IconTask", "task button (\"TaskBtn\") of the side menu, a clipboard", Clipboard);
  icon("UI/IconPlus", "add diamonds button (\"AddDiamondsBtn\")", Plus);
  icon("UI/IconRecycle", "the recycle area (\"DelArea\"), a bin", Bin);
  icon("UI/IconPause", "pause button (\"PauseBtn\") in battle", Pause);
  // The last two entries bypass `icon` because they have their own sizes.
  sprites.push_back({"UI/RedDot", 40, 40, "red dot on buttons with something new", RedDot});
  sprites.push_back(
      {"UI/Sparkle", 64, 64, "four-pointed twinkle of the dialogs' sparkle bursts, white to be tinted", Twinkle});
}

}  // namespace art
