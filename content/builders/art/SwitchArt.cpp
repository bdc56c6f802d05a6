/*
 * Paints the settings switch as separate track and knob sprites, each in an on and an off version.
 * Track and Knob take the state as a flag that changes only colours and marks, so both versions
 * keep the same outline. AddTo binds that flag in the callbacks, and the painting happens when
 * they are called.
 */
#include "content/builders/art/SwitchArt.h"

#include "content/builders/art/Palette.h"

namespace art {
namespace {

constexpr int kTrackWidth = 176, kTrackHeight = 84, kKnob = 80;

glm::vec4 H(const char* hex) { return Palette::Hex(hex); }

// The track shows its state on the side the knob leaves free, with the marks of a power switch (a bar for
// on, a ring for off) rather than words, so it reads the same in every language.
void Track(Painter& p, bool on) {
  // The plate is 76 high, so a radius of 38 makes its ends full half circles.
  const Shape track = Shape::RoundedRect({4, 4}, {172, 80}, 38);
  p.Body(track,
         on ? Painter::Vertical(4, 80, Palette::AdvertTop(), Palette::AdvertBottom())
            : Painter::Vertical(4, 80, Palette::DisabledTop(), Palette::DisabledBottom()),
         Palette::Ink(), 3.5f);
  p.InnerShadow(track, {0, 6}, 8, 0.45f);
  const glm::vec4 edge = on ? Palette::AdvertEdge() : Palette::Darker(Palette::DisabledBottom(), 0.35f);
  // The marks are centred at x = 58 and x = 118, mirror images across the 176 wide track (176 - 58
  // = 118). The bar sits left because the knob rests on the right when on.
  const Shape mark = on ? Shape::Capsule({58, 29}, {58, 55}, 6) : Shape::Ring({118, 42}, 15, 8);
  p.Body(mark, Paint::Solid(Palette::White()), edge, 3.0f);
}

void Knob(Painter& p, bool on) {
  // With radius 34 the knob covers y 4 to 72 of the 80 high sprite, leaving room below for its
  // shadow. The gradient further down uses the same 4 and 72.
  const glm::vec2 c(40, 38);
  const Shape knob = Shape::Circle(c, 34);
  // Painted first so that the knob's body covers all but the part that sticks out.
  p.Shadow(knob, {0, 4}, 5, 0.4f, 3);
  p.Body(knob, Painter::Vertical(4, 72, Palette::White(), H("#d5dde8")), Palette::Ink(), 3.5f);
  p.Gloss(knob, 0.6f, 0.5f);
  // The lamp spans 38 - 11 = 27 to 38 + 11 = 49, the ends of its gradients.
  const Shape light = Shape::Circle(c, 11);
  p.Body(light,
         on ? Painter::Vertical(27, 49, H("#b8f57a"), Palette::AdvertBottom())
            : Painter::Vertical(27, 49, H("#e0e0e0"), Palette::DisabledBottom()),
         Palette::WithAlpha(Palette::Ink(), 0.6f), 1.5f);
}

}  // namespace

void SwitchArt::AddTo(std::vector<SpriteEntry>& sprites) {
  sprites.push_back({"UISprite/kai", kTrackWidth, kTrackHeight, "settings switch track, on (green, a bar)",
                     [](Painter& p) { Track(p, true); }});
  sprites.push_back({"UISprite/guan", kTrackWidth, kTrackHeight, "settings switch track, off (grey, a ring)",
                     [](Painter& p) { Track(p, false); }});
  sprites.push_back(
      {"UISprite/btn_kai", kKnob, kKnob, "settings switch knob, on (green light)", [](Painter& p) { Knob(p, true); }});
  sprites.push_back({"UISprite/btn_guan", kKnob, kKnob, "settings switch knob, off (grey light)",
                     [](Painter& p) { Knob(p, false); }});
}

}  // namespace art
