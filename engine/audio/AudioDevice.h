#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// The one OpenAL output, opened on first use. Headless runs and machines without a sound device have none:
// every sound is then silent, which is never an error (one info line says so). With ALSOFT_DRIVERS=null
// OpenAL opens a device that plays into nothing.
class AudioDevice {
 public:
  static bool Available();
  // 0 when there is no device or OpenAL refuses.
  static unsigned MakeBuffer(const std::vector<int16_t>& samples, int channels, int frequency);
  static unsigned MakeSource();
  static void DeleteBuffer(unsigned buffer);
  static void DeleteSource(unsigned source);
};

}  // namespace engine
