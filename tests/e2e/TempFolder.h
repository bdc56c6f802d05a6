#pragma once
#include <string>

// A fresh, empty folder under the temp directory, removed with everything in it when this goes, unless the
// test has failed: then it is kept (and named on standard error) with the game's log and replay.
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
