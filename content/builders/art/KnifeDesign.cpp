/*
 * Turns a level number into a complete knife: proportions, coloured pieces, glow and sparkles.
 * ForLevel brings the level into range and hands it to a Builder, which sizes everything from the
 * level's progress, has BladeShape and HiltShape make the outlines, and collects them as parts
 * from back to front. The same level gives the same design each time, because nothing random or
 * shared goes into it.
 */
#include "content/builders/art/KnifeDesign.h"

#include <algorithm>
#include <string>

#include "content/builders/art/BladeShape.h"
#include "content/builders/art/HiltShape.h"
#include "content/builders/art/KnifeColours.h"
#include "engine/core/Log.h"

namespace art {
namespace {

// Each level's blade silhouette. Guard and pommel take their shape from the level's place in its colour
// tier and their ornament from the tier, so no two neighbours share a blade, a guard or a pommel.
constexpr BladeStyle kBlades[KnifeDesign::kLevels] = {
    BladeStyle::Utility,  BladeStyle::Cleaver,  BladeStyle::Needle,  BladeStyle::Tanto,    BladeStyle::Clip,
    BladeStyle::Leaf,     BladeStyle::Scimitar, BladeStyle::Dagger,  BladeStyle::Kukri,    BladeStyle::Falchion,
    BladeStyle::Clip,     BladeStyle::Kris,     BladeStyle::Tanto,   BladeStyle::Leaf,     BladeStyle::Scimitar,
    BladeStyle::Dagger,   BladeStyle::Kukri,    BladeStyle::Cleaver, BladeStyle::Kris,     BladeStyle::Falchion,
    BladeStyle::Scimitar, BladeStyle::Leaf,     BladeStyle::Tanto,   BladeStyle::Clip,     BladeStyle::Kris,
    BladeStyle::Falchion, BladeStyle::Dagger,   BladeStyle::Cleaver, BladeStyle::Scimitar, BladeStyle::Fang,
};

// The part of a hilt's look that is picked by table; its sizes and ornament are worked out in
// Build.
struct HiltLook {
  GuardStyle guard;
  PommelStyle pommel;
  float guardReach;  // half the guard's width, in half blade widths
};
// Indexed by the place in the tier, so it needs kTierSize entries.
constexpr HiltLook kHiltInTier[] = {{GuardStyle::Bar, PommelStyle::Ball, 1.45f},
                                    {GuardStyle::Disc, PommelStyle::Cap, 1.0f},
                                    {GuardStyle::Quillon, PommelStyle::Fishtail, 1.6f},
                                    {GuardStyle::Swept, PommelStyle::Diamond, 1.5f},
                                    {GuardStyle::Winged, PommelStyle::Star, 1.9f}};
// Replaces the table entry at the last level, which would otherwise get the winged guard.
constexpr HiltLook kTyrannosaurusHilt{GuardStyle::Jaw, PommelStyle::Claw, 1.5f};
constexpr int kTierSize = 5;

// Thicknesses of the 3D knife's pieces; a blade is this much of its width thick at the guard.
constexpr float kBladeThickness = 0.2f, kDetailStep = 0.003f, kToothDepth = 0.016f;
// Ordered so that what lies on top is thicker: grip, then guard and pommel, then gems, which
// therefore stand out on both faces.
constexpr float kGripDepth = 0.042f, kGuardDepth = 0.046f, kGemDepth = 0.056f;

// How far up the levels this one is, 0 at the first and 1 at the last.
float Progress(int level) { return float(level - 1) / float(KnifeDesign::kLevels - 1); }

// Gathers the parts of one knife. Build moves them out at its end, so a Builder serves for a
// single call.
class Builder {
 public:
  explicit Builder(int level) : level_(level), colours_(KnifeColours::Of(KnifeDesign::TierOf(level))) {}

  KnifeDesign Build() {
    KnifeDesign d;
    d.level = level_;
    d.tier = KnifeDesign::TierOf(level_);
    // Drives every size below. At level 1 it is 0 and the blade is 0.4 long and 0.085 wide; at
    // level 30 it is 1 and gives 0.7 and 0.165.
    const float s = Progress(level_);
    const bool last = level_ == KnifeDesign::kLevels;
    // Level 17 gives place 1 and ornament 3; levels 26 to 30 reach ornament 5.
    const int inTier = (level_ - 1) % kTierSize, ornament = std::min((level_ - 1) / kTierSize, 5);
    const HiltLook look = last ? kTyrannosaurusHilt : kHiltInTier[inTier];
    d.bladeLength = 0.4f + 0.3f * s;
    d.bladeWidth = 0.085f + 0.08f * s;
    d.bladeThickness = d.bladeWidth * kBladeThickness;
    const float guardThickness = 0.028f + 0.02f * s;
    // At level 1 this is 0.0425 * 1.45 * 1.2, about 0.074. The last factor doubles by the top
    // level, so guards grow faster than blades.
    const float guardHalf = d.bladeWidth / 2 * look.guardReach * (1.2f + 1.2f * s);
    d.guardWidth = 2 * guardHalf;

    BladeShape::Options blade;
    blade.style = kBlades[level_ - 1];
    blade.base = guardThickness * 0.2f;
    blade.length = d.bladeLength;
    blade.width = d.bladeWidth;
    blade.fuller = level_ >= 4;
    blade.inlay = level_ >= 16;
    blade.serrated = last;
    const BladeShape b = BladeShape::Make(blade);

    HiltShape::Options hilt;
    hilt.guard = look.guard;
    hilt.pommel = look.pommel;
    hilt.ornament = ornament;
    hilt.guardHalfWidth = guardHalf;
    hilt.guardThickness = guardThickness;
    hilt.gripLength = 0.17f + 0.04f * s;
    hilt.gripWidth = 0.044f + 0.022f * s;
    hilt.pommelRadius = 0.024f + 0.022f * s;
    // Level 17 gets 2 + 1 + 1 = 4 bands.
    hilt.wraps = 2 + inTier % 3 + ornament / 2;
    hilt.topCollar = ornament >= 1;
    hilt.bottomCollar = ornament >= 2;
    const HiltShape h = HiltShape::Make(hilt);

    // Neighbours in a tier also trade the grip's colour with its cord's.
    swapGrip_ = inTier % 2 == 1;
    // Blade before hilt, since the parts are kept back to front and the guard has to cover the
    // foot of the blade.
    AddBlade(b, d.bladeThickness);
    AddHilt(h);
    d.parts = std::move(parts_);
    // The blade starts at `base`, not at 0, so its point lies that much higher than its length.
    d.tip = d.bladeLength + blade.base;
    d.butt = h.butt;
    d.edgeLine = b.edgeLine;
    d.spineLine = b.spineLine;
    d.twoEdged = b.twoEdged;
    d.outline = colours_.outline;
    d.glow = colours_.glow;
    // No glow up to level 10, then from 0.25 at level 11 evenly up to 0.75 at level 30.
    d.glowStrength = level_ < 11 ? 0.0f : 0.25f + 0.5f * float(level_ - 11) / float(KnifeDesign::kLevels - 11);
    d.sparkles = level_ < 6 ? 0 : level_ < 16 ? 1 : level_ < 26 ? 2 : 3;
    return d;
  }

 private:
  void Add(KnifePartRole role, const Outline& outline, const glm::vec4& light, const glm::vec4& dark, float depth,
           bool solid) {
    // A piece this knife does not have arrives as an empty outline and adds no part.
    if (outline.empty()) return;
    // One winding for every piece, so overlapping pieces add up when filled together and extrude alike.
    Outline counterClockwise = outline;
    // A negative signed area means the points run clockwise.
    if (SignedArea2(counterClockwise) < 0.0f) std::reverse(counterClockwise.begin(), counterClockwise.end());
    parts_.push_back({role, std::move(counterClockwise), light, dark, depth, solid});
  }

  void AddBlade(const BladeShape& b, float thickness) {
    const KnifeColours& c = colours_;
    // Teeth come first so that the blade covers their roots.
    for (const Outline& tooth : b.teeth) Add(KnifePartRole::Tooth, tooth, c.toothLight, c.toothDark, kToothDepth, true);
    Add(KnifePartRole::Blade, b.outline, c.bladeLight, c.bladeDark, thickness, true);
    // Each detail is one step thicker than the layer beneath, so their faces never coincide in 3D.
    Add(KnifePartRole::Bevel, b.bevel, c.bevelLight, c.bevelDark, thickness + kDetailStep, false);
    Add(KnifePartRole::Fuller, b.fuller, c.fullerLight, c.fullerDark, thickness + 2 * kDetailStep, false);
    Add(KnifePartRole::Inlay, b.inlay, c.gemLight, c.gemDark, thickness + 3 * kDetailStep, false);
  }

  void AddHilt(const HiltShape& h) {
    const KnifeColours& c = colours_;
    // Only the colours change places; the roles and depths of grip and wraps stay the same.
    const glm::vec4 gripLight = swapGrip_ ? c.wrapLight : c.gripLight, gripDark = swapGrip_ ? c.wrapDark : c.gripDark;
    const glm::vec4 wrapLight = swapGrip_ ? c.gripLight : c.wrapLight, wrapDark = swapGrip_ ? c.gripDark : c.wrapDark;
    Add(KnifePartRole::Grip, h.grip, gripLight, gripDark, kGripDepth, true);
    for (const Outline& wrap : h.wraps)
      Add(KnifePartRole::Wrap, wrap, wrapLight, wrapDark, kGripDepth + kDetailStep, false);
    for (const Outline& collar : h.collars)
      Add(KnifePartRole::Guard, collar, c.metalLight, c.metalDark, kGripDepth + 2 * kDetailStep, true);
    Add(KnifePartRole::Pommel, h.pommel, c.metalLight, c.metalDark, kGuardDepth, true);
    for (const Outline& gem : h.pommelGems) Add(KnifePartRole::Gem, gem, c.gemLight, c.gemDark, kGemDepth, false);
    // Added before the guard and slightly thinner than it, so the guard covers their roots from
    // both sides.
    for (const Outline& tooth : h.guardTeeth)
      Add(KnifePartRole::Tooth, tooth, c.toothLight, c.toothDark, kGuardDepth - kDetailStep, true);
    for (const Outline& piece : h.guard) Add(KnifePartRole::Guard, piece, c.metalLight, c.metalDark, kGuardDepth, true);
    for (const Outline& gem : h.guardGems) Add(KnifePartRole::Gem, gem, c.gemLight, c.gemDark, kGemDepth, false);
  }

  int level_;
  KnifeColours colours_;
  bool swapGrip_ = false;
  std::vector<KnifePart> parts_;
};

}  // namespace

KnifeTier KnifeDesign::TierOf(int level) {
  // Must come before the table, where level 30 would give index 29 / 5 = 5 and so Gold.
  if (level >= kLevels) return KnifeTier::Tyrannosaurus;
  constexpr KnifeTier kTiers[] = {KnifeTier::Steel,    KnifeTier::Bronze,   KnifeTier::Jade,
                                  KnifeTier::Sapphire, KnifeTier::Amethyst, KnifeTier::Gold};
  // The clamp keeps levels below 1 on Steel.
  return kTiers[std::clamp((level - 1) / 5, 0, 5)];
}

KnifeDesign KnifeDesign::ForLevel(int level) {
  // Needed before building, because the blade table is indexed with level - 1.
  if (level < 1 || level > kLevels) {
    const int clamped = std::clamp(level, 1, kLevels);
    engine::Log::Warning("art: no knife of level " + std::to_string(level) + ", showing level " +
                         std::to_string(clamped));
    level = clamped;
  }
  return Builder(level).Build();
}

Shape KnifeDesign::Silhouette() const {
  Shape silhouette;
  // Painted details lie on solid pieces and are left out. The shared winding lets the overlapping
  // outlines fill as one shape.
  for (const KnifePart& part : parts)
    if (part.solid) silhouette.outlines.push_back(part.outline);
  return silhouette;
}

}  // namespace art
