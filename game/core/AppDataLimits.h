#pragma once
#include <cstddef>
#include <string>
#include <vector>

class AppData;

// The legal ranges of the player record. A value outside them (from a broken save, a driver command or a sum
// that ran away during play) is replaced by the nearest legal value; a value that is not a number at all
// becomes the lowest legal one. Levels stay within the knife table, the grid holds 4 to 12 slots of known ids,
// money, amounts, counts and ids are finite and not negative, the volume and chances lie within 0..1, stored
// times within what the device clock can reach, and nothing is left where the next step of play would
// overflow.
class AppDataLimits {
 public:
  static constexpr int kMaxKnifeLevel = 30;                   // the knife table's last level
  static constexpr size_t kMinSlots = 4;                      // a new grid
  static constexpr size_t kMaxSlots = 12;                     // the grid at its largest
  static constexpr int kMaxPlayerLevel = 2 * kMaxKnifeLevel;  // beyond it gift boxes would hold unknown knives
  static constexpr int kSignInDays = 7;                       // the sign-in cycle: dailyCount is a day within it
  static constexpr int kEmptySlot = -2;
  static constexpr int kGiftBoxSlot = -1;
  static constexpr float kDaySeconds = 86400.0f;
  // Seconds from 1970 to the year 10000, the furthest the device clock goes: no stored time counts more.
  static constexpr float kClockReach = 253402300800.0f;

  // One value that was out of range: the member ("coinCount", or a map's store key) and both values as text.
  struct Change {
    std::string member;
    std::string was;
    std::string now;
  };

  // Brings every value of the record into its range; the changes made, in field order (none: all was legal).
  static std::vector<Change> Mend(AppData& record);
  // "coinCount -5 -> 0, curLevel -5 -> 1"
  static std::string Describe(const std::vector<Change>& changes);
};
