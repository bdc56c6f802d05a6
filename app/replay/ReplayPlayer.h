#pragma once
#include <cstdint>

#include "app/replay/ReplayFile.h"

namespace engine {
class Window;
}

// Plays a replay file again: hands every recorded input and state-changing driver command over before the
// frame it came before, runs each frame with its recorded time step, and compares each frame's fingerprint
// and the end's digest with the recording. Headless, or drawn in a window to watch (paced to the recorded
// steps; the window's own input is not read, so nothing but the recording plays).
class ReplayPlayer {
 public:
  explicit ReplayPlayer(const ReplayFile& file) : file_(file) {}

  // Puts the start's stored record into the (empty) store: before the first scene loads.
  static void WriteStartRecord(const ReplayFile& file);
  // The advert answers at their frames: before the first frame.
  static void GiveAdvertAnswers(const ReplayFile& file);

  // Runs every recorded frame; false (logged) at the first frame whose fingerprint differs.
  bool Run(engine::Window* window);
  // After the quit has been delivered: whether the run ends as recorded (logged either way).
  bool CheckEnd() const;

 private:
  void HandOver(int64_t framesRun);
  bool SameFrame(int64_t frame) const;

  const ReplayFile& file_;
  size_t nextItem_ = 0;
};
