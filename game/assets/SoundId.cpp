/*
 * Turns a sound id into its name by using the enum value as an index into a fixed table. SoundInfo
 * rows are matched against these names when the sheet is read.
 */
#include "game/assets/SoundId.h"

#include <array>

namespace {

// Order must follow the enum: entry 23 is "Merge" because Merge = 23.
constexpr std::array<const char*, kSoundIdCount> kNames{
    "SoundMain",  "SoundMain01",   "BossShow",  "ChangeKnife", "Fire",      "Hit1",       "Hit2",        "Hit3",
    "Horn",       "KillBoss",      "KnifeGo",   "KnifeUp",     "NoTarget",  "OpenBox",    "SmashTarget", "BossDown",
    "BossUp",     "BossWaterShow", "Flag",      "BuyKnife",    "CoinGet",   "DiamondsUp", "LevelUp",     "Merge",
    "MergeKnife", "OpenGift",      "PlayerUp",  "Ribbon",      "UIBtn",     "Coin",       "Magma",       "MagmaMain",
    "SnowMain",   "SobeitMain",    "SwampMain", "MergeMain",   "HitPig",    "SkillFire",  "Bolt",        "LayaDownUp",
    "BossMiss1",  "BossMiss2",     "BossMiss3", "BossMiss4",   "BossMiss5", "BossMiss6",
};

}  // namespace

// An id outside the table comes back as its number, so 46 gives "46".
std::string SoundIdName(SoundId id) {
  int index = int(id);
  return index >= 0 && index < kSoundIdCount ? kNames[size_t(index)] : std::to_string(index);
}
