/*
 * Keeps the list of finished steps in AppData and sends their reports. Complete relies on Record,
 * and Record on IsDone, so a step already listed is neither added nor reported again; Report alone
 * skips that check.
 */
#include "game/tutorial/GuideRecord.h"

#include <algorithm>

#include "game/core/AppData.h"
#include "game/sdk/Analytics.h"

namespace {

constexpr int kFirstShotReport = 2;
constexpr int kSecondStageShotReport = 4;
constexpr int kSecondStageBatch = 1;

}  // namespace

bool GuideRecord::IsDone(GuideId step) {
  const auto& done = AppData::Instance().completeGuids;
  return std::find(done.begin(), done.end(), step) != done.end();
}

bool GuideRecord::Record(GuideId step) {
  if (IsDone(step)) return false;
  AppData::Instance().completeGuids.push_back(step);
  return true;
}

bool GuideRecord::Complete(GuideId step, int reportNumber, const std::string& reportName) {
  if (!Record(step)) return false;
  Report(reportNumber, reportName);
  return true;
}

void GuideRecord::Report(int reportNumber, const std::string& reportName) {
  Analytics::Guide(reportNumber, reportName).Send();
}

int GuideRecord::PointerTwoReport(bool done, int curBatch) {
  if (!done) return kFirstShotReport;
  // A repeat in batch 1 gives 4; in batch 0 or 2 it gives 0.
  return curBatch == kSecondStageBatch ? kSecondStageShotReport : 0;
}
