/*
 * Gives the audio tests real sound files of a chosen length, so no recorded asset is needed.
 */
#pragma once
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempFolder.h"

// Writes a mono 16-bit wav of a soft tone lasting `seconds` into the test's own folder.
inline std::string WriteTestClip(const TempFolder& folder, const std::string& name, float seconds,
                                 int frequency = 8000) {
  std::filesystem::path path = std::filesystem::path(folder.path()) / ("kw_audio_" + name + ".wav");
  SF_INFO info{};
  info.samplerate = frequency;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  // The length is rounded down to whole samples: 0.25 s at 8000 Hz gives 2000.
  std::vector<short> samples(size_t(seconds * float(frequency)));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = short(1000.0 * std::sin(double(i) * 0.3));
  sf_write_short(file, samples.data(), sf_count_t(samples.size()));
  // Closing completes the file, so it must come before the path is handed out for loading.
  sf_close(file);
  return path.string();
}
