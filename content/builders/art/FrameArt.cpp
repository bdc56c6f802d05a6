/*
 * Paints interface pieces from plain shapes and registers each with a name, a pixel size, a
 * description and its painting function. The functions use absolute pixel coordinates laid out for
 * the size in their entry, so the two have to change together. Later calls paint over earlier
 * ones, so a drop shadow comes before the faces that cast it.
 */
#include "content/builders/art/FrameArt.h"

#include "content/builders/art/Palette.h"

namespace art {
namespace {

glm::vec4 H(const char* hex) { return Palette::Hex(hex); }

// AddTo fills this by position, so the order matters: top and bottom are the face's gradient, edge
// the flat colour under it.
struct ButtonColours {
  glm::vec4 top, bottom, edge;
};

void Slot(Painter& p) {
  const Shape tile = Shape::RoundedRect({4, 4}, {146, 146}, 24);
  p.Fill(tile, Painter::Vertical(4, 146, H("#3a5aa6"), H("#2c4789")));
  p.InnerShadow(tile, {0, 9}, 14, 0.55f);
  // A light lower rim: the tile is sunk into the floor of the workshop.
  Mask rim = p.MaskOf(tile);
  // Taking away the tile moved up by 3 px leaves a strip up to 3 px high along the bottom.
  rim.Subtract(p.MaskOf(tile.Transformed(Affine::Translate({0, -3}))));
  p.Fill(rim, H("#7f9ee0"), 0.7f);
  p.Stroke(tile, 1.5f, Palette::WithAlpha(H("#16224a"), 0.8f));
}

void SlotHighlight(Painter& p) {
  const Shape tile = Shape::RoundedRect({6, 6}, {144, 144}, 24);
  p.Fill(Mask::Stroke(p.Width(), p.Height(), tile, 7).Blurred(8), H("#fff27a"), 0.9f);
  p.Stroke(tile, 4.5f, H("#ffe14a"));
  // The thin white line goes last and shows as a bright core in the wider yellow one.
  p.Stroke(tile, 1.5f, Palette::White());
}

void LevelTag(Painter& p) {
  const Shape tag = Shape::RoundedRect({4, 4}, {56, 40}, 12);
  p.Body(tag, Painter::Vertical(4, 40, H("#ffb25a"), Palette::Ribbon()), Palette::Ink(), 3.0f);
  p.Gloss(tag, 0.45f, 0.5f);
}

void ExpBarFrame(Painter& p) {
  // The radius is half the height of 50, so the ends are half circles. They finish at x = 5 + 25 =
  // 30, the stretch border named in the entry.
  const Shape frame = Shape::RoundedRect({5, 5}, {435, 55}, 25);
  p.Shadow(frame, {0, 3}, 4, 0.35f, 2);
  p.Body(frame, Painter::Vertical(5, 55, H("#5a74b8"), H("#34488a")), Palette::Ink(), 4.0f);
  // Inset by 8 px with the radius also cut by 8, so the rim is equally wide round the ends.
  const Shape track = Shape::RoundedRect({13, 13}, {427, 47}, 17);
  p.Fill(track, H("#16204a"));
  p.InnerShadow(track, {0, 5}, 6, 0.7f);
}

void ExpBarFill(Painter& p) {
  const Shape bar = Shape::RoundedRect({2, 2}, {422, 42}, 20);
  p.Fill(bar, Painter::Vertical(2, 42,
                                {{0.0f, H("#b8f57a")}, {0.5f, Palette::AdvertTop()}, {1.0f, Palette::AdvertBottom()}}));
  p.Gloss(bar, 0.5f, 0.45f);
  p.Stroke(bar, 1.2f, Palette::WithAlpha(Palette::AdvertEdge(), 0.8f));
}

void PlayerBadge(Painter& p) {
  // The points reach 54 px from the centre, up to y = 8 and down to 116, where the gradient ends.
  // The valleys lie at 44, outside the disc's radius of 38, so gold shows all round it.
  const Shape star = Shape::Star({60, 62}, 8, 44, 54, 0.2f);
  const Shape disc = Shape::Circle({60, 62}, 38);
  p.Shadow(star, {0, 4}, 5, 0.35f, 4);
  p.Body(star, Painter::Vertical(8, 116, H("#ffe36b"), H("#e8950f")), Palette::Ink(), 4.0f);
  p.Body(disc, Painter::Vertical(24, 100, Palette::SecondaryTop(), Palette::SecondaryEdge()),
         Palette::Darker(Palette::CoinRim(), 0.3f), 2.5f);
  p.InnerShadow(disc, {0, 5}, 6, 0.4f);
  p.Gloss(disc, 0.35f, 0.45f);
}

void Panel(Painter& p) {
  const Shape outer = Shape::RoundedRect({6, 6}, {250, 250}, 36);
  // Lies 6 px inside the outer shape with a radius 6 smaller, so the corners share a centre. The
  // outer corner ends at 6 + 36 = 42, within the 48 px stretch border.
  const Shape inner = Shape::RoundedRect({12, 12}, {244, 244}, 30);
  p.Body(outer, Painter::Vertical(6, 250, Palette::Lighter(Palette::PanelBorder(), 0.2f), Palette::PanelBorder()),
         Palette::Ink(), 4.0f);
  p.Fill(inner, Painter::Vertical(12, 244, Palette::White(), Palette::PanelBody()));
  p.InnerShadow(inner, {0, 4}, 6, 0.15f);
}

void Ribbon(Painter& p) {
  const glm::vec4 face = Palette::Ribbon(), edge = Palette::RibbonEdge();
  // The tails hang 14 px below the band, and their inner 36 px, from x = 50 to 86, run behind it.
  const Shape left = Shape::Of({{6, 44}, {86, 44}, {86, 112}, {6, 112}, {34, 78}});
  const Shape right = Shape::Of({{474, 44}, {554, 44}, {526, 78}, {554, 112}, {474, 112}});
  const Shape band = Shape::RoundedRect({50, 14}, {510, 98}, 14);
  Shape whole = left;
  whole.Add(right).Add(band);
  p.Shadow(whole, {0, 5}, 6, 0.35f, 4);
  // Shadow and border come from the joined shape, so no dark line is drawn where the pieces
  // overlap.
  p.Border(whole, 4.0f, Palette::Ink());
  for (const Shape& tail : {left, right}) p.Fill(tail, Painter::Vertical(44, 112, edge, Palette::Darker(edge, 0.2f)));
  // The folds darken the part of each tail that shows just below the band, from y = 98 to 112, so
  // they must follow the tails.
  p.Fill(Shape::Of({{50, 98}, {86, 98}, {86, 112}}), Palette::Darker(edge, 0.4f));
  p.Fill(Shape::Of({{474, 98}, {510, 98}, {474, 112}}), Palette::Darker(edge, 0.4f));
  p.Fill(band, Painter::Vertical(14, 98, Palette::Lighter(face, 0.2f), face));
  p.Gloss(band, 0.4f, 0.5f);
  p.Stroke(Shape::RoundedRect({58, 22}, {502, 90}, 10), 1.5f, Palette::WithAlpha(Palette::Lighter(face, 0.5f), 0.8f));
}

// A pressable face: lighter top, a darker edge below it that the face sinks onto when pressed.
void Button(Painter& p, const ButtonColours& c) {
  // The edge reaches 12 px lower than the face, from y = 132 to 144, and that strip stays visible
  // once the face is painted over it.
  const Shape edge = Shape::RoundedRect({6, 16}, {354, 144}, 36);
  const Shape face = Shape::RoundedRect({6, 6}, {354, 132}, 36);
  Shape whole = edge;
  // Add changes whole itself, so the border below takes in the face too.
  p.Shadow(whole.Add(face), {0, 5}, 6, 0.35f, 4);
  p.Border(whole, 4.0f, Palette::Ink());
  p.Fill(edge, c.edge);
  p.Fill(face, Painter::Vertical(6, 132, c.top, c.bottom));
  p.Gloss(Shape::RoundedRect({18, 12}, {342, 66}, 26), 0.5f, 1.0f);
}

void CounterBack(Painter& p) {
  // Radius 32 is half the height of 64, so the round ends finish at x = 36, exactly the stretch
  // border.
  const Shape pill = Shape::RoundedRect({4, 4}, {296, 68}, 32);
  p.Body(pill, Painter::Vertical(4, 68, H("#1a2550"), H("#111a3a")), Palette::Ink(), 3.0f);
  p.InnerShadow(pill, {0, 4}, 6, 0.6f);
  p.Stroke(Shape::RoundedRect({6, 6}, {294, 66}, 30), 1.2f, Palette::WithAlpha(H("#6a86d0"), 0.6f));
}

void Pedestal(Painter& p) {
  const glm::vec2 c(260, 100);
  p.Fill(p.MaskOf(Shape::Ellipse(c, {230, 70})).Blurred(24), H("#7fd3ff"), 0.35f);
  // The inner ellipse is reversed to cut a hole. The ring is 32 px wide at the sides but 16 at top
  // and bottom, as if seen at a slant.
  const Shape ring = Shape::Ellipse(c, {200, 56}).Add(Shape::Ellipse(c, {168, 40}).Reversed());
  p.Fill(p.MaskOf(ring, 4).Blurred(10), H("#bff0ff"), 0.6f);
  p.Fill(ring, Painter::Vertical(44, 156, H("#e6fbff"), H("#58c7ff")), 0.9f);
  p.Fill(Shape::Ellipse(c, {160, 36}),
         Paint::Radial(c, 160, Palette::WithAlpha(H("#bff0ff"), 0.45f), Palette::WithAlpha(H("#58c7ff"), 0.05f)));
  for (glm::vec2 s : {glm::vec2(96, 74), glm::vec2(430, 120), glm::vec2(300, 46)}) p.Sparkle(s, 9);
}

void RecycleArea(Painter& p) {
  const Shape area = Shape::RoundedRect({8, 8}, {192, 192}, 32);
  p.Shadow(area, {0, 5}, 6, 0.35f, 3);
  p.Body(area, Painter::Vertical(8, 192, H("#ff7a6a"), H("#c8322a")), Palette::Ink(), 4.0f);
  p.InnerShadow(area, {0, 6}, 8, 0.3f);
  // A bin, in white on the red.
  const Shape body = Shape::Of({{66, 80}, {134, 80}, {126, 156}, {74, 156}});
  const Shape lid = Shape::RoundedRect({56, 62}, {144, 78}, 6);
  const Shape handle =
      Shape::RoundedRect({84, 48}, {116, 64}, 6).Add(Shape::RoundedRect({91, 54}, {109, 64}, 2).Reversed());
  // One gradient from y = 48 to 156 serves the three pieces, so the shading runs on from handle to
  // bin.
  for (const Shape& piece : {body, lid, handle})
    p.Fill(piece, Painter::Vertical(48, 156, Palette::White(), H("#ffe0dc")));
  for (float x : {84.0f, 100.0f, 116.0f})
    p.Fill(Shape::RoundedRect({x - 3.5f, 92}, {x + 3.5f, 146}, 3.5f), H("#e05a4a"));
  p.Gloss(area, 0.3f, 0.45f);
}

}  // namespace

void FrameArt::AddTo(std::vector<SpriteEntry>& sprites) {
  sprites.push_back({"UI/Slot", 150, 150, "grid slot tile, sunk into the floor", Slot});
  sprites.push_back(
      {"UI/SlotHighlight", 150, 150, "glowing frame over a slot a dragged knife can drop on", SlotHighlight});
  sprites.push_back({"UI/LevelTag", 60, 44, "level badge in a slot's upper left (the level is text on it)", LevelTag});
  sprites.push_back(
      {"UI/ExpBarFrame", 440, 60, "experience bar frame and track; stretch inside a 30 px border", ExpBarFrame});
  sprites.push_back({"UI/ExpBarFill", 424, 44, "experience bar fill (green), cut by the fill amount", ExpBarFill});
  sprites.push_back(
      {"UI/PlayerBadge", 120, 120, "player level badge in the top bar (the level is text on it)", PlayerBadge});
  sprites.push_back({"UI/Panel", 256, 256, "dialog panel; stretch inside a 48 px border", Panel});
  sprites.push_back({"UI/Ribbon", 560, 130, "dialog title ribbon; stretch its middle between x 100 and 460", Ribbon});
  sprites.push_back(
      {"UI/BtnPrimary", 360, 150, "primary button (buy, confirm); stretch inside a 48 px border", [](Painter& p) {
         // The four buttons differ only in these colours; the lambda ties a set to the shared
         // drawing.
         Button(p, {Palette::PrimaryTop(), Palette::PrimaryBottom(), Palette::PrimaryEdge()});
       }});
  sprites.push_back({"UI/BtnSecondary", 360, 150, "secondary button; stretch inside a 48 px border", [](Painter& p) {
                       Button(p, {Palette::SecondaryTop(), Palette::SecondaryBottom(), Palette::SecondaryEdge()});
                     }});
  sprites.push_back(
      {"UI/BtnAdvert", 360, 150, "advert button (put UI/IconAd on it); stretch inside a 48 px border", [](Painter& p) {
         Button(p, {Palette::AdvertTop(), Palette::AdvertBottom(), Palette::AdvertEdge()});
       }});
  sprites.push_back(
      {"UI/BtnDisabled", 360, 150, "button that cannot be pressed now; stretch inside a 48 px border", [](Painter& p) {
         // The edge is derived from the face's lower colour and follows it when that changes.
         Button(p,
                {Palette::DisabledTop(), Palette::DisabledBottom(), Palette::Darker(Palette::DisabledBottom(), 0.25f)});
       }});
  sprites.push_back({"UI/CounterBack", 300, 72,
                     "backing of the coin and diamond counters; stretch inside a 36 px border", CounterBack});
  sprites.push_back({"UI/Yuanhuan", 520, 200, "glowing pedestal under the knife display (\"yuanhuan\")", Pedestal});
  sprites.push_back(
      {"UI/RecycleArea", 200, 200, "the recycle area (\"DelArea\") a knife is dragged onto to sell it", RecycleArea});
}

}  // namespace art
