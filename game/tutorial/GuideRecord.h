#pragma once
#include <string>

#include "game/core/GuideId.h"

// The tutorial's bookkeeping in the player record: which steps are done, and the one report each step sends
// when it is first done. A step is recorded and reported at most once.
class GuideRecord {
 public:
  static bool IsDone(GuideId step);
  // Appends step to AppData.completeGuids with no report; false when it was done already.
  static bool Record(GuideId step);
  // Appends step to AppData.completeGuids and sends "gt_guide" with reportNumber and reportName; false (and
  // nothing sent) when the step was done already.
  static bool Complete(GuideId step, int reportNumber, const std::string& reportName);
  // Sends "gt_guide" without recording anything (the steps that report again when met a second time).
  static void Report(int reportNumber, const std::string& reportName);
  // The report of the tap-to-shoot step: 2 the first time; met again, 4 on the second stage (batch 1), none
  // (0) on any other.
  static int PointerTwoReport(bool done, int curBatch);
};
