#pragma once
#include <cstddef>
#include <fstream>
#include <string>

namespace engine {

// A text file appended to that rotates: past maxBytes it becomes "<file>.1" (the older ones move up to
// "<file>.<keptFiles-1>", the oldest beyond goes) and a new file starts, so a long session keeps a bounded
// file. The game's log and the desktop host's analytics are written this way.
class RotatingFile {
 public:
  RotatingFile(size_t maxBytes, int keptFiles) : maxBytes_(maxBytes), keptFiles_(keptFiles) {}

  // Opens the file for appending (closing any other); false when it cannot be opened.
  bool Open(const std::string& path);
  void Close();
  bool isOpen() const { return file_.is_open(); }
  const std::string& path() const { return path_; }
  // Writes the text (rotating first when it would pass the size); false when it did not reach the file.
  bool Append(const std::string& text);

 private:
  void OpenCurrent();
  void Rotate();

  size_t maxBytes_;
  int keptFiles_;
  std::string path_;
  std::ofstream file_;
  size_t bytes_ = 0;
};

}  // namespace engine
