#pragma once
#include <string>

// A fresh, empty folder of its own under the temp directory, removed with everything in it when this goes
// (kept, and named on standard error, when the test has failed): tests never share a file name, so suites may
// run side by side and again and again.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};
