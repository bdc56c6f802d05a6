/*
 * Feeds one OpenAL source from a file on a thread of its own. Run fills and queues the buffers,
 * starts the source, then polls: each buffer the source has played is decoded into anew and queued
 * again. The main thread steers it only through the atomic flags for loop, pause and stop. At the
 * end of the file the thread stays in its loop until the destructor sets stop_, so the owner
 * decides when playback is over.
 */
#include "engine/audio/AudioStream.h"

#include <array>
#include <chrono>
#include <vector>

#include <AL/al.h>
#include <sndfile.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Four pieces of a quarter second keep about one second queued at pitch 1, which is how long
// decoding may stall before the sound breaks off.
constexpr int kBuffers = 4;
constexpr int kPieceDivisor = 4;  // a piece is a quarter of a second
// Well below the length of a piece, so a played buffer is refilled while others still wait; it
// also bounds how long the destructor usually waits for the thread.
constexpr auto kPoll = std::chrono::milliseconds(20);

// The next piece of the file into samples, from the start again at its end while looping; empty at the end.
void ReadPiece(SNDFILE* file, const SF_INFO& info, bool loop, std::vector<int16_t>& samples) {
  // At 44100 Hz this is 11025 frames, or 22050 samples in stereo. The lower bound of 1 keeps a
  // tiny sample rate from asking for nothing, which would look like the end of the file.
  const sf_count_t frames = std::max(1, info.samplerate / kPieceDivisor);
  samples.resize(size_t(frames) * size_t(info.channels));
  sf_count_t got = sf_readf_short(file, samples.data(), frames);
  if (got == 0 && loop && sf_seek(file, 0, SEEK_SET) == 0) got = sf_readf_short(file, samples.data(), frames);
  samples.resize(size_t(std::max<sf_count_t>(0, got)) * size_t(info.channels));
}

}  // namespace

// The thread starts inside the initialiser list, so thread_ has to stay the last member: Run reads
// the others at once.
AudioStream::AudioStream(std::string path, unsigned source, bool loop)
    : path_(std::move(path)), source_(source), loop_(loop), thread_([this] { Run(); }) {}

AudioStream::~AudioStream() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

void AudioStream::Run() {
  SF_INFO info{};
  SNDFILE* file = sf_open(path_.c_str(), SFM_READ, &info);
  if (!file) {
    Log::Error("cannot stream the sound " + path_ + ": " + sf_strerror(nullptr));
    return;
  }
  const ALenum format = info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
  std::array<ALuint, kBuffers> buffers{};
  alGenBuffers(kBuffers, buffers.data());
  std::vector<int16_t> samples;
  auto fill = [&](ALuint buffer) {
    ReadPiece(file, info, loop_, samples);
    if (samples.empty()) return false;
    alBufferData(buffer, format, samples.data(), ALsizei(samples.size() * sizeof(int16_t)), info.samplerate);
    alSourceQueueBuffers(source_, 1, &buffer);
    return true;
  };
  for (ALuint buffer : buffers)
    if (!fill(buffer)) break;
  alSourcePlay(source_);
  bool ended = false;
  while (!stop_) {
    std::this_thread::sleep_for(kPoll);
    ALint processed = 0, state = 0, queued = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    // After the end no more buffers are taken off; those still queued play out.
    for (; processed > 0 && !ended; --processed) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(source_, 1, &buffer);
      ended = !fill(buffer);
    }
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
    if (state == AL_STOPPED && queued > 0 && !ended && !paused_) alSourcePlay(source_);  // it ran dry
  }
  // The source must let go of its buffers before they are deleted, since OpenAL refuses to delete
  // a buffer that is still attached.
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
  alDeleteBuffers(kBuffers, buffers.data());
  sf_close(file);
}

}  // namespace engine
