#pragma once
#include <cstdlib>
#include <filesystem>

#include "engine/core/DeviceClock.h"
#include "engine/storage/SettingsStore.h"
#include "game/battle/BattleFlow.h"
#include "game/core/AppData.h"
#include "game/core/DynamicData.h"
#include "game/core/Utils.h"
#include "game/tutorial/TutorialMode.h"
#include "support/EngineFixture.h"

// A fresh world, an empty settings store in a temp folder, the device clock set to `start`, no player
// record loaded yet and a new run state.
class RecordFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "kw_fixture_XXXXXX").string();
    dir = mkdtemp(pattern.data());
    engine::SettingsStore::Open((dir / "settings.db").string());
    SetClock(start);
    AppData::ResetForTests();
    DynamicData::Instance() = DynamicData();  // the run state (its language too) of one test is not the next one's
    TutorialMode::Instance().Reset();
    BattleFlow::Instance().Reset();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    AppData::ResetForTests();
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
