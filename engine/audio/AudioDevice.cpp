#include "engine/audio/AudioDevice.h"

#include <cstdlib>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct DeviceState {
  bool tried = false;
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
};

// Kept until the process ends: sources and buffers of objects torn down at exit still go back to it.
DeviceState& State() {
  static DeviceState* state = new DeviceState();
  return *state;
}

// At exit, so OpenAL does not end the process complaining of a device left open.
void Close() {
  DeviceState& s = State();
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(s.context);
  alcCloseDevice(s.device);
  s.context = nullptr;
  s.device = nullptr;
}

void Open(DeviceState& s) {
  s.tried = true;
  if (Application::isHeadless()) return;
  s.device = alcOpenDevice(nullptr);
  if (s.device) s.context = alcCreateContext(s.device, nullptr);
  if (!s.context || !alcMakeContextCurrent(s.context)) {
    if (s.context) alcDestroyContext(s.context);
    if (s.device) alcCloseDevice(s.device);
    s = DeviceState{true};
    Log::Info("no audio device; sounds are silent");
    return;
  }
  std::atexit(Close);
}

}  // namespace

bool AudioDevice::Available() {
  DeviceState& s = State();
  if (!s.tried) Open(s);
  return s.context != nullptr;
}

unsigned AudioDevice::MakeBuffer(const std::vector<int16_t>& samples, int channels, int frequency) {
  if (!Available() || (channels != 1 && channels != 2)) return 0;
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               ALsizei(samples.size() * sizeof(int16_t)), frequency);
  if (alGetError() == AL_NO_ERROR) return buffer;
  alDeleteBuffers(1, &buffer);
  return 0;
}

unsigned AudioDevice::MakeSource() {
  if (!Available()) return 0;
  alGetError();
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return 0;
  // Every sound of the game is heard as it is, wherever its object stands.
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  return source;
}

void AudioDevice::DeleteBuffer(unsigned buffer) {
  if (buffer && Available()) alDeleteBuffers(1, &buffer);
}

void AudioDevice::DeleteSource(unsigned source) {
  if (source && Available()) alDeleteSources(1, &source);
}

}  // namespace engine
