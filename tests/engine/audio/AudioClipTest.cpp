/*
 * Writes small wav files into a temp folder and loads them through AudioClip::Load, which hands
 * back one clip per path. Length decides how a clip is held: a short one is not streamed, while
 * one longer than kStreamedSeconds keeps no samples and is played from its file. A failed load
 * gives null and is remembered, so asking again adds no second log line.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTestClip.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class AudioClipTest : public EngineFixture {
 protected:
  // A member, so the files outlast the test body: a streamed clip still reads its file while it
  // plays.
  TempFolder folder;
};

TEST_F(AudioClipTest, LoadsAFileOnceAndNamesItAfterTheFile) {
  std::string path = WriteTestClip(folder, "Ping", 0.25f);
  AudioClip* clip = AudioClip::Load(path);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "kw_audio_Ping");
  EXPECT_NEAR(clip->length(), 0.25f, 1e-3f);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(AudioClip::Load(path), clip) << "cached by path";
}

TEST_F(AudioClipTest, ALongClipIsMeasuredButNotDecoded) {
  // One second over the limit, so the clip is streamed whatever value kStreamedSeconds has.
  std::string path = WriteTestClip(folder, "Music", AudioClip::kStreamedSeconds + 1.0f);
  AudioClip* clip = AudioClip::Load(path);
  ASSERT_NE(clip, nullptr);
  EXPECT_TRUE(clip->streamed());
  EXPECT_TRUE(clip->samples().empty()) << "played from its file in pieces";
  EXPECT_NEAR(clip->length(), AudioClip::kStreamedSeconds + 1.0f, 1e-3f);
  // With nothing decoded there is no buffer to fill, so the handle stays 0.
  EXPECT_EQ(clip->buffer(), 0u);
  EXPECT_FALSE(AudioClip::Load(WriteTestClip(folder, "Effect", 0.25f))->streamed());
}

// With a device (the null one in tests), a long clip sounds from its stream: it plays, pauses, resumes,
// keeps time like any clip and stops cleanly, its decoding thread with it.
TEST_F(AudioClipTest, ALongClipPlaysFromItsStream) {
  if (!AudioDevice::Available()) GTEST_SKIP() << "no sound device here";
  AudioClip* music = AudioClip::Load(WriteTestClip(folder, "Stream", AudioClip::kStreamedSeconds + 1.0f));
  auto* source = GameObject::Create("music")->AddComponent<AudioSource>();
  source->clip = music;
  source->loop = true;
  source->Play();
  Frames(30);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_GT(source->time(), 0.4f);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  source->UnPause();
  Frames(400);  // past the end of the clip: it loops
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(logged.empty());
}

TEST_F(AudioClipTest, UnreadableFileLogsOnceAndGivesNull) {
  std::string broken = folder.path() + "/kw_audio_broken.wav";
  std::ofstream(broken) << "not a sound";
  // Two ways to fail: a file that exists but holds no sound, and a path that does not exist.
  for (const std::string& path : {broken, std::string("/nonexistent/kw_audio_missing.ogg")}) {
    // Cleared for each path, so the single line counted below comes from this path's two loads.
    logged.clear();
    EXPECT_EQ(AudioClip::Load(path), nullptr);
    EXPECT_EQ(AudioClip::Load(path), nullptr);
    ASSERT_EQ(logged.size(), 1u) << path;
    EXPECT_NE(logged[0].find(path), std::string::npos);
  }
}

}  // namespace
