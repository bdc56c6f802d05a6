#pragma once
#include <string>

// Cues that travel over the event bus.
enum class EventKey {
  EventNone = 0,
  EventLanguageChange = 1,
  EventShowDel = 2,
  EventHideDel = 3,
  EventLaunchKnife = 4,
  EventUpKnife = 5,
  EventPlayGame = 6,
  EventPointOne = 7,
  EventPointTwo = 8,
  EventSynthesis = 9,
  GuideSynthesisBtn = 10,
  GuideSkill = 11,
};

std::string EventKeyName(EventKey key);
