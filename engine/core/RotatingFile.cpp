/*
 * Appends text to a file while counting its bytes, and shifts it into a numbered series before a
 * write that would pass the limit.
 */
#include "engine/core/RotatingFile.h"

#include <filesystem>

namespace engine {
namespace {

std::string Numbered(const std::string& path, int n) { return path + "." + std::to_string(n); }

}  // namespace

bool RotatingFile::Open(const std::string& path) {
  Close();
  path_ = path;
  OpenCurrent();
  return file_.is_open();
}

void RotatingFile::Close() {
  if (file_.is_open()) file_.close();
  file_.clear();
  bytes_ = 0;
}

void RotatingFile::OpenCurrent() {
  file_.clear();
  file_.open(path_, std::ios::app);
  std::error_code ec;
  auto size = std::filesystem::file_size(path_, ec);
  // Existing content counts, so the limit also holds for a file continued from an earlier run.
  bytes_ = ec ? 0 : size_t(size);
}

// file -> file.1 -> file.2 ...; the oldest beyond keptFiles goes.
void RotatingFile::Rotate() {
  file_.close();
  std::error_code ec;
  std::filesystem::remove(Numbered(path_, keptFiles_ - 1), ec);
  // Goes from the oldest down so no file overwrites one still to be moved: with keptFiles 3, .1
  // becomes .2, then the current file becomes .1.
  for (int n = keptFiles_ - 1; n > 1; --n) std::filesystem::rename(Numbered(path_, n - 1), Numbered(path_, n), ec);
  std::filesystem::rename(path_, Numbered(path_, 1), ec);
  OpenCurrent();
}

bool RotatingFile::Append(const std::string& text) {
  if (!file_.is_open()) return false;
  // An empty file is not rotated, so a text larger than maxBytes is written whole.
  if (bytes_ > 0 && bytes_ + text.size() > maxBytes_) Rotate();
  file_ << text << std::flush;
  bytes_ += text.size();
  return bool(file_);
}

}  // namespace engine
