/*
 * Tests the playing of music and effects with the real sound table and built clips, in headless
 * mode. Time moves only through Frames, at 60 frames to a second, so clip positions, reuse of
 * sources and callbacks can be checked exactly. Music has one source of its own, while effects
 * share a growing list. The on/off switches and the volume go through SoundManager, and the tests
 * read them back from AppData, which is also what gets saved.
 */
#include "game/assets/SoundManager.h"

#include <gmock/gmock.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/storage/SettingsStore.h"
#include "game/assets/SoundSheet.h"
#include "game/ui/BattleHud.h"
#include "support/RecordFixture.h"

using engine::AudioSource;

namespace {

// The game's own sound table and the clips the content build made, played without a sound device.
class SoundManagerTest : public RecordFixture {
 protected:
  void SetUp() override {
    RecordFixture::SetUp();
    savedContent_ = engine::Application::contentPath();
    savedHeadless_ = engine::Application::isHeadless();
    engine::Application::SetContentPath(std::string(KW_BINARY_DIR) + "/content");
    engine::Application::SetHeadless(true);
    engine::GameObject* object = engine::GameObject::Create("SoundManager");
    // Kept inactive until the table is filled, so the manager does not come to life with empty
    // soundInfos.
    object->SetActive(false);
    sound = object->AddComponent<SoundManager>();
    sound->soundInfos = SoundSheet::Read(std::string(KW_SOURCE_DIR) + "/content/sheets/sound.csv");
    object->SetActive(true);
  }
  void TearDown() override {
    RecordFixture::TearDown();
    // Content path and headless mode belong to the whole process, so both are put back for later
    // tests.
    engine::Application::SetContentPath(savedContent_);
    engine::Application::SetHeadless(savedHeadless_);
  }

  SoundManager* sound = nullptr;

 private:
  std::string savedContent_;
  bool savedHeadless_ = false;
};

TEST_F(SoundManagerTest, TheTableCoversEverySoundWithTheMusicIdsAsMusic) {
  ASSERT_EQ(sound->soundInfos.size(), size_t(kSoundIdCount));
  for (const SoundInfo& info : sound->soundInfos) {
    // Relies on the order of the ids: whatever stands between MagmaMain and MergeMain must be
    // music, so a new effect id belongs outside that range.
    bool music = info.id == SoundMain || (info.id >= MagmaMain && info.id <= MergeMain);
    EXPECT_EQ(info.type, music ? SoundMusic : SoundEffect) << SoundIdName(info.id);
    EXPECT_EQ(info.clipName(), SoundIdName(info.id));
  }
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(SoundManagerTest, RepeatedMusicKeepsPlayingAndSwitchingOffAndOnRestartsIt) {
  AudioSource* music = sound->Play(MergeMain);
  ASSERT_EQ(music, sound->musicAudio.get());
  EXPECT_TRUE(music->loop);
  // 30 frames are half a second, so the position should be near 0.5.
  Frames(30);
  float played = music->time();
  EXPECT_GT(played, 0.4f);

  EXPECT_EQ(sound->Play(MergeMain), music);
  EXPECT_GE(music->time(), played);

  sound->SetMusicOn(false);
  EXPECT_FALSE(music->isPlaying());
  // Music refused while switched off is not remembered: switching on below brings back MergeMain,
  // not SnowMain.
  EXPECT_EQ(sound->Play(SnowMain), nullptr);
  sound->SetMusicOn(true);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(music->time(), 0.0f);
  EXPECT_EQ(music->clip->name(), "MergeMain");
}

TEST_F(SoundManagerTest, BusySourcesAddNewOnesAndFinishedOnesAreReusedFirstToLast) {
  std::vector<AudioSource*> sources;
  // No frame passes between the calls, so every earlier source is still busy and each call needs a
  // new one.
  for (int i = 0; i < 10; ++i) sources.push_back(sound->Play(i % 2 ? Hit1 : Coin));
  EXPECT_EQ(sound->effectAudios.size(), 10u);

  // One second, enough for the short clips to end and free their sources.
  Frames(60);
  AudioSource* reused = sound->Play(Hit2);

  EXPECT_EQ(reused, sources[0]);
  EXPECT_EQ(reused->clip->name(), "Hit2");
  EXPECT_EQ(sound->effectAudios.size(), 10u);
  // The first source is busy with Hit2 again, so the search goes on to the second.
  EXPECT_EQ(sound->Play(Hit2, true), sources[1]);
  EXPECT_TRUE(sources[1]->loop);
}

TEST_F(SoundManagerTest, VolumeReachesTheSourcesOfNowOnly) {
  AudioSource* old = sound->Play(Hit1);
  sound->SetVolume(0.2f);
  AudioSource* added = sound->Play(Hit1);

  EXPECT_FLOAT_EQ(AppData::Instance().volume, 0.2f);
  EXPECT_FLOAT_EQ(old->volume, 0.2f);
  EXPECT_FLOAT_EQ(sound->musicAudio->volume, 0.2f);
  // A source added after the change starts at full volume; SetVolume goes over the sources that
  // exist when it is called.
  EXPECT_FLOAT_EQ(added->volume, 1.0f);
}

// The music fade between levels lowers what sounds, never the player's setting: a save in the middle of the
// fade keeps the volume the player chose, and the fade comes back to it.
TEST_F(SoundManagerTest, TheMusicFadeBetweenLevelsLeavesThePlayersVolumeAlone) {
  AppData& data = AppData::Instance();
  data.volume = 0.8f;
  auto* hud = engine::GameObject::Create("BattleArea")->AddComponent<BattleHud>();
  Frames(1);
  hud->ChangeMainSound();
  // One second into the fade: the source is already quieter while the setting must not have moved.
  Frames(60);
  EXPECT_LT(sound->musicAudio->volume, 0.8f) << "the music fades";
  EXPECT_FLOAT_EQ(data.volume, 0.8f);
  data.SaveData();
  // Matches the start of the number only, so 0.8 written with further float digits passes too.
  EXPECT_THAT(engine::SettingsStore::GetString("AppData", ""), testing::HasSubstr("\"volume\":0.8"));
  Frames(60 * 10);
  EXPECT_FLOAT_EQ(sound->musicAudio->volume, 0.8f) << "and comes back to the player's volume";
  EXPECT_FLOAT_EQ(data.volume, 0.8f);
}

TEST_F(SoundManagerTest, SwitchedOffEffectsAndUnknownIdsPlayNothing) {
  sound->SetEffectOn(false);
  EXPECT_FALSE(AppData::Instance().isEffectOn);
  EXPECT_EQ(sound->Play(Hit2), nullptr);
  EXPECT_TRUE(sound->effectAudios.empty());

  // With the table empty even a real id finds no entry, and Play gives null.
  sound->soundInfos.clear();
  EXPECT_EQ(sound->Play(MergeMain), nullptr);
}

TEST_F(SoundManagerTest, CallbackRunsAClipLengthLater) {
  bool called = false;
  AudioSource* source = sound->Play(UIBtn, false, [&] { called = true; });
  float length = source->clip->length();

  // A clip of 0.5 s gives 30 - 1 = 29 frames, just too early; three more make 32, just past the
  // end. The gap leaves room for rounding of the length to frames.
  Frames(int(length * 60.0f) - 1);
  EXPECT_FALSE(called);
  Frames(3);
  EXPECT_TRUE(called);
}

}  // namespace
