#pragma once
#include <atomic>
#include <string>
#include <thread>

namespace engine {

// A long clip (music) played from its file in pieces: a thread of its own decodes a quarter second at a
// time into a few OpenAL buffers queued on the voice's source and refills each one the source has played,
// from the start again while it loops. The main thread never decodes; a source that ran dry (a stalled
// machine) is started again. Made only when there is a sound device.
class AudioStream {
 public:
  AudioStream(std::string path, unsigned source, bool loop);
  ~AudioStream();  // stops the thread and frees the buffers; the source is left empty and stopped
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;

  void SetLoop(bool loop) { loop_ = loop; }
  void SetPaused(bool paused) { paused_ = paused; }

 private:
  void Run();

  std::string path_;
  unsigned source_;
  std::atomic<bool> loop_;
  std::atomic<bool> paused_{false};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace engine
