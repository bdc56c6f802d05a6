/*
 * Turns an event key into text for messages, falling back to its number.
 */
#include "game/core/EventKey.h"

#include <array>

std::string EventKeyName(EventKey key) {
  // Indexed by the enumerator's value, so the order must match EventKey.
  static const std::array<const char*, 12> names = {
      "EventNone",     "EventLanguageChange", "EventShowDel",  "EventHideDel",   "EventLaunchKnife",  "EventUpKnife",
      "EventPlayGame", "EventPointOne",       "EventPointTwo", "EventSynthesis", "GuideSynthesisBtn", "GuideSkill"};
  // A negative key becomes a huge index and also takes the numeric fallback.
  auto i = size_t(key);
  return i < names.size() ? names[i] : std::to_string(int(key));
}
