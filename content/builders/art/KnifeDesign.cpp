#include "content/builders/art/KnifeDesign.h"

#include <algorithm>
#include <string>

#include "content/builders/art/BladeShape.h"
#include "content/builders/art/HiltShape.h"
#include "content/builders/art/KnifeColours.h"
#include "engine/core/Log.h"

namespace art {
namespace {

// Each level's blade silhouette; sizes and ornament follow from the level itself.
constexpr BladeStyle kBlades[KnifeDesign::kLevels] = {
    BladeStyle::Utility, BladeStyle::Clip,     BladeStyle::Tanto,    BladeStyle::Dagger,   BladeStyle::Leaf,
    BladeStyle::Dagger,  BladeStyle::Leaf,     BladeStyle::Scimitar, BladeStyle::Tanto,    BladeStyle::Leaf,
    BladeStyle::Kukri,   BladeStyle::Scimitar, BladeStyle::Tanto,    BladeStyle::Kukri,    BladeStyle::Clip,
    BladeStyle::Kris,    BladeStyle::Scimitar, BladeStyle::Leaf,     BladeStyle::Scimitar, BladeStyle::Dagger,
    BladeStyle::Tooth,   BladeStyle::Leaf,     BladeStyle::Kris,     BladeStyle::Clip,     BladeStyle::Leaf,
    BladeStyle::Dagger,  BladeStyle::Kris,     BladeStyle::Tanto,    BladeStyle::Scimitar, BladeStyle::Fang,
};

// Thicknesses of the 3D knife's pieces.
constexpr float kBladeDepth = 0.02f, kDetailStep = 0.003f, kToothDepth = 0.016f;
constexpr float kGripDepth = 0.05f, kGuardDepth = 0.06f, kGemDepth = 0.072f;

GuardStyle GuardOf(int level) {
  if (level == KnifeDesign::kLevels) return GuardStyle::Jaw;
  constexpr GuardStyle kByRank[] = {GuardStyle::Bolster, GuardStyle::Bar,   GuardStyle::Quillon, GuardStyle::Winged,
                                    GuardStyle::Pointed, GuardStyle::Flame, GuardStyle::Crown};
  const int rank = level <= 2 ? 0 : level <= 5 ? 1 : 1 + (level - 1) / 5;
  return kByRank[std::min(rank, 6)];
}

PommelStyle PommelOf(int level) {
  if (level == KnifeDesign::kLevels) return PommelStyle::Claw;
  if (level >= 20) return PommelStyle::Star;
  if (level >= 10) return PommelStyle::Gem;
  if (level >= 4) return PommelStyle::Ball;
  return PommelStyle::Cap;
}

// How far up the levels this one is, 0 at the first and 1 at the last.
float Progress(int level) { return float(level - 1) / float(KnifeDesign::kLevels - 1); }

class Builder {
 public:
  explicit Builder(int level) : level_(level), colours_(KnifeColours::Of(KnifeDesign::TierOf(level))) {}

  KnifeDesign Build() {
    KnifeDesign d;
    d.level = level_;
    d.tier = KnifeDesign::TierOf(level_);
    const float s = Progress(level_);
    const bool last = level_ == KnifeDesign::kLevels;
    d.bladeLength = 0.46f + 0.22f * s;
    d.bladeWidth = 0.1f + 0.065f * s + (last ? 0.015f : 0.0f);
    const float guardThickness = 0.028f + 0.02f * s;
    const float guardHalf = d.bladeWidth / 2 * (1.3f + 1.6f * s) * (last ? 0.8f : 1.0f);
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
    hilt.guard = GuardOf(level_);
    hilt.pommel = PommelOf(level_);
    hilt.guardHalfWidth = guardHalf;
    hilt.guardThickness = guardThickness;
    hilt.gripLength = 0.19f + 0.035f * s;
    hilt.gripWidth = 0.046f + 0.02f * s;
    hilt.pommelRadius = 0.024f + 0.022f * s;
    hilt.pommelPoints = std::max(5, 5 + (level_ - 20) / 4);
    hilt.wraps = 3 + (level_ - 1) / 6;
    hilt.topCollar = level_ >= 6;
    hilt.bottomCollar = level_ >= 11;
    const HiltShape h = HiltShape::Make(hilt);

    AddBlade(b);
    AddHilt(h);
    d.parts = std::move(parts_);
    d.tip = d.bladeLength + blade.base;
    d.butt = h.butt;
    d.edgeLine = b.edgeLine;
    d.outline = colours_.outline;
    d.glow = colours_.glow;
    d.glowStrength = level_ < 11 ? 0.0f : 0.25f + 0.5f * float(level_ - 11) / float(KnifeDesign::kLevels - 11);
    d.sparkles = level_ < 6 ? 0 : level_ < 16 ? 1 : level_ < 26 ? 2 : 3;
    return d;
  }

 private:
  void Add(KnifePartRole role, const Outline& outline, const glm::vec4& light, const glm::vec4& dark,
           float depth, bool solid) {
    if (outline.empty()) return;
    // One winding for every piece, so overlapping pieces add up when filled together and extrude alike.
    Outline counterClockwise = outline;
    if (SignedArea2(counterClockwise) < 0.0f) std::reverse(counterClockwise.begin(), counterClockwise.end());
    parts_.push_back({role, std::move(counterClockwise), light, dark, depth, solid});
  }

  void AddBlade(const BladeShape& b) {
    const KnifeColours& c = colours_;
    for (const Outline& tooth : b.teeth) Add(KnifePartRole::Tooth, tooth, c.toothLight, c.toothDark, kToothDepth, true);
    Add(KnifePartRole::Blade, b.outline, c.bladeLight, c.bladeDark, kBladeDepth, true);
    Add(KnifePartRole::Bevel, b.bevel, c.bevelLight, c.bevelDark, kBladeDepth + kDetailStep, false);
    Add(KnifePartRole::Fuller, b.fuller, c.fullerLight, c.fullerDark, kBladeDepth + 2 * kDetailStep, false);
    Add(KnifePartRole::Inlay, b.inlay, c.gemLight, c.gemDark, kBladeDepth + 3 * kDetailStep, false);
  }

  void AddHilt(const HiltShape& h) {
    const KnifeColours& c = colours_;
    Add(KnifePartRole::Grip, h.grip, c.gripLight, c.gripDark, kGripDepth, true);
    for (const Outline& wrap : h.wraps) Add(KnifePartRole::Wrap, wrap, c.wrapLight, c.wrapDark, kGripDepth + kDetailStep, false);
    for (const Outline& collar : h.collars) Add(KnifePartRole::Guard, collar, c.metalLight, c.metalDark, kGripDepth + 2 * kDetailStep, true);
    Add(KnifePartRole::Pommel, h.pommel, c.metalLight, c.metalDark, kGuardDepth, true);
    for (const Outline& gem : h.pommelGems) Add(KnifePartRole::Gem, gem, c.gemLight, c.gemDark, kGemDepth, false);
    for (const Outline& tooth : h.guardTeeth) Add(KnifePartRole::Tooth, tooth, c.toothLight, c.toothDark, kGuardDepth - kDetailStep, true);
    for (const Outline& piece : h.guard) Add(KnifePartRole::Guard, piece, c.metalLight, c.metalDark, kGuardDepth, true);
    for (const Outline& gem : h.guardGems) Add(KnifePartRole::Gem, gem, c.gemLight, c.gemDark, kGemDepth, false);
  }

  int level_;
  KnifeColours colours_;
  std::vector<KnifePart> parts_;
};

}  // namespace

KnifeTier KnifeDesign::TierOf(int level) {
  if (level >= kLevels) return KnifeTier::Tyrannosaurus;
  constexpr KnifeTier kTiers[] = {KnifeTier::Steel,    KnifeTier::Bronze,   KnifeTier::Jade,
                                  KnifeTier::Sapphire, KnifeTier::Amethyst, KnifeTier::Gold};
  return kTiers[std::clamp((level - 1) / 5, 0, 5)];
}

KnifeDesign KnifeDesign::ForLevel(int level) {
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
  for (const KnifePart& part : parts)
    if (part.solid) silhouette.outlines.push_back(part.outline);
  return silhouette;
}

}  // namespace art
