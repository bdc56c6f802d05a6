/*
 * Checks the timekeeping of an AudioSource without a sound device: the fixture goes headless,
 * loads a half-second clip and gives it to a new source. Each test then steps fixed frames and
 * asks isPlaying, so the end of a sound is judged by elapsed frame time alone. Frame counts sit
 * just before or after the expected end, to leave room for rounding.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTestClip.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// At this step the half-second clip lasts 30 frames.
constexpr float kFrame = 1.0f / 60.0f;

// No device: every source is silent, and must still keep time.
class AudioSourceTest : public EngineFixture {
 protected:
  // Headless is set before the source is made and the old value kept, because the flag is static
  // and outlives the test.
  void SetUp() override {
    EngineFixture::SetUp();
    wasHeadless_ = Application::isHeadless();
    Application::SetHeadless(true);
    halfSecond = AudioClip::Load(WriteTestClip(folder, "HalfSecond", 0.5f));
    source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->clip = halfSecond;
  }
  void TearDown() override {
    Application::SetHeadless(wasHeadless_);
    EngineFixture::TearDown();
  }
  TempFolder folder;
  AudioClip* halfSecond = nullptr;
  AudioSource* source = nullptr;

 private:
  bool wasHeadless_ = false;
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOfFrameTimeThenStops) {
  struct Case {
    float pitch;
    bool loop;
    float timeScale;
    int frames;
    bool playing;
  };
  // At pitch 2 the clip lasts 0.25 s, or 15 frames, so 14 still plays and 16 does not. The looping
  // case runs 200 frames, over six lengths. The last case ends after 31 frames although the time
  // scale is 0: sound does not follow the game's scaled time.
  for (const Case& c :
       {Case{1.0f, false, 1.0f, 29, true}, Case{1.0f, false, 1.0f, 31, false}, Case{2.0f, false, 1.0f, 14, true},
        Case{2.0f, false, 1.0f, 16, false}, Case{1.0f, true, 1.0f, 200, true}, Case{1.0f, false, 0.0f, 31, false}}) {
    source->pitch = c.pitch;
    source->loop = c.loop;
    Time::timeScale = c.timeScale;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Frames(c.frames, kFrame);
    EXPECT_EQ(source->isPlaying(), c.playing)
        << "pitch " << c.pitch << " loop " << c.loop << " time scale " << c.timeScale << " frames " << c.frames;
    // The looping case is still playing here; stopping lets the next case start from silence.
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
  }
  Time::timeScale = 1.0f;
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnPauseGoesOn) {
  source->Play();
  Frames(15, kFrame);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  // Twice the clip's length passes while paused, yet the place stays at 15 frames, 0.25 s. The 16
  // frames after UnPause make 31 played in all, just past the end.
  Frames(60, kFrame);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.25f, 1e-3f);
  Frames(16, kFrame);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsCountAsPlayingUntilTheyEnd) {
  // The second one-shot is added to the first; both start in the same frame and have ended by
  // frame 31.
  source->PlayOneShot(halfSecond, 0.5f);
  source->PlayOneShot(halfSecond);
  EXPECT_TRUE(source->isPlaying());
  Frames(31, kFrame);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DeactivatingStopsAndActivatingPlaysOnAwake) {
  source->Play();
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  source->gameObject()->SetActive(true);
  EXPECT_TRUE(source->isPlaying()) << "play on awake";
  // With the flag off, disabling and enabling the component leaves it silent, where reactivating
  // the object above had started it.
  source->playOnAwake = false;
  source->SetEnabled(false);
  source->SetEnabled(true);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, AClipThatFailedToLoadLeavesASilentSource) {
  // The clip is null from here on, and both ways of playing must accept that.
  source->clip = AudioClip::Load("/nonexistent/kw_audio_Gone.wav");
  EXPECT_TRUE(LoggedContaining("kw_audio_Gone.wav"));
  source->Play();
  source->PlayOneShot(source->clip);
  Frames(2, kFrame);
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
