#pragma once
#include <string>

// A daily task row. Part of the row family; no table fills it yet.
struct TaskInfo {
  int taskId = 0;
  std::string taskName;
  std::string taskTip;
  int reward = 0;
  int target = 0;
  int type = 0;
  int limitType = 0;
  std::string completeness;
};
