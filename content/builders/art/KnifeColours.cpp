/*
 * Holds the colour table of each knife tier and picks one by tier. Every table function fills a
 * KnifeColours by position, and Of is the way in from outside, returning the set by value.
 */
#include "content/builders/art/KnifeColours.h"

#include "content/builders/art/Palette.h"

namespace art {
namespace {

glm::vec4 H(const char* hex) { return Palette::Hex(hex); }

// Written as a table so the tiers can be compared at a glance; the columns follow the struct.
KnifeColours Steel() {
  // The first row holds blade, bevel and fuller, the second metal, grip and wrap, the third gem,
  // tooth, outline and glow. All eighteen values have the same type, so the compiler cannot notice
  // two that are swapped; a field added or moved in the struct means changing every table.
  return {H("#eef2f6"), H("#8f9baa"), H("#ffffff"), H("#dfe6ee"), H("#8a95a3"), H("#5f6a78"),
          H("#c9d1da"), H("#667282"), H("#b07a48"), H("#6e4424"), H("#6a3f1f"), H("#432610"),
          H("#ff7a7a"), H("#b3262f"), H("#ffffff"), H("#cccccc"), H("#272a30"), H("#dfe8f2")};
}

KnifeColours Bronze() {
  return {H("#ffd8a6"), H("#c2743c"), H("#fff4e4"), H("#ffd3a0"), H("#a95d2a"), H("#7c3f18"),
          H("#e3826a"), H("#7c2c14"), H("#8c3427"), H("#521b14"), H("#f0c27a"), H("#a66e2c"),
          H("#ffd36b"), H("#e0641a"), H("#ffffff"), H("#cccccc"), H("#2e1a0c"), H("#ffb460")};
}

KnifeColours Jade() {
  return {H("#c4ffe0"), H("#2aa06a"), H("#f2fff8"), H("#b0f5d2"), H("#1f7d52"), H("#145c3b"),
          H("#ffe582"), H("#c08620"), H("#2a6a52"), H("#143a2c"), H("#ffe582"), H("#b07d1c"),
          H("#ff8aa6"), H("#c22d55"), H("#ffffff"), H("#cccccc"), H("#0f2b1f"), H("#7dffc0")};
}

KnifeColours Sapphire() {
  return {H("#d2f0ff"), H("#2f7fe0"), H("#f4fbff"), H("#bfe6ff"), H("#1f5cb8"), H("#163f85"),
          H("#f4f7fc"), H("#8594ae"), H("#24357a"), H("#111a40"), H("#d6e0f2"), H("#7e8cab"),
          H("#9ff7ff"), H("#1fa3d6"), H("#ffffff"), H("#cccccc"), H("#0e1a3d"), H("#6cc8ff")};
}

KnifeColours Amethyst() {
  return {H("#f0dcff"), H("#8a45e0"), H("#fcf6ff"), H("#e4c8ff"), H("#6a2ec0"), H("#4a1c8a"),
          H("#ffe582"), H("#c98a12"), H("#46207a"), H("#240e40"), H("#ffd84a"), H("#b07d1c"),
          H("#ff9ae8"), H("#c22da8"), H("#ffffff"), H("#cccccc"), H("#1f0c36"), H("#c78bff")};
}

KnifeColours Gold() {
  return {H("#fff6c2"), H("#e0990f"), H("#fffdf0"), H("#fff0a8"), H("#c98412"), H("#9a600a"),
          H("#ff7a66"), H("#b3241f"), H("#fff3dc"), H("#d4a96e"), H("#e0303a"), H("#8f1218"),
          H("#b8fbff"), H("#1fa3d6"), H("#ffffff"), H("#cccccc"), H("#3a2305"), H("#ffe066")};
}

KnifeColours Tyrannosaurus() {
  // The one tier with its own tooth colours; the other six share the same white and grey.
  return {H("#a8232a"), H("#26080a"), H("#ff7a45"), H("#a3161a"), H("#240a0b"), H("#070203"),
          H("#4a4045"), H("#141113"), H("#5e1c1c"), H("#2a0a0a"), H("#1e1719"), H("#050304"),
          H("#ffe86a"), H("#ff3b1f"), H("#fff6e2"), H("#c9b084"), H("#0a0304"), H("#ff3b2f")};
}

}  // namespace

KnifeColours KnifeColours::Of(KnifeTier tier) {
  // There is no default case, so a compiler can warn when a new tier has no colours here.
  switch (tier) {
    case KnifeTier::Steel: return Steel();
    case KnifeTier::Bronze: return Bronze();
    case KnifeTier::Jade: return Jade();
    case KnifeTier::Sapphire: return Sapphire();
    case KnifeTier::Amethyst: return Amethyst();
    case KnifeTier::Gold: return Gold();
    case KnifeTier::Tyrannosaurus: return Tyrannosaurus();
  }
  // Reached only by a value that is none of the named tiers, so the function still returns a
  // usable set.
  return Steel();
}

}  // namespace art
