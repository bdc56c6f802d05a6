#pragma once
#include <cstdlib>
#include <filesystem>

#include "engine/core/DeviceClock.h"
#include "engine/storage/SettingsStore.h"
#include "game/core/Utils.h"
#include "support/EngineFixture.h"
#include "support/GameState.h"

// A fresh world, an empty settings store in a temp folder, the device clock set to `start` and the game's
// state a new player's (ResetGameState).
class RecordFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "kw_fixture_XXXXXX").string();
    dir = mkdtemp(pattern.data());
    engine::SettingsStore::Open((dir / "settings.db").string());
    SetClock(start);
    ResetGameState();  // the run state (its language too) of one test is not the next one's
  }
  void TearDown() override {
    EngineFixture::TearDown();
    ResetGameState();
    engine::SettingsStore::Close();
    engine::DeviceClock::UseSystem();
    Utils::ResetToday();
    std::filesystem::remove_all(dir);
  }
  void SetClock(const engine::DateTime& now) {
    engine::DeviceClock::Set(now);
    Utils::ResetToday();
  }

  engine::DateTime start = engine::DateTime::FromCivil(2026, 12, 24, 9, 0, 0);
  std::filesystem::path dir;
};
