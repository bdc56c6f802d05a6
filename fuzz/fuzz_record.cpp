// The saved record as the game reads it at start: up to five texts (the record, then the four maps), split
// at NUL bytes, loaded through the real store. Whatever they hold, the loaded record is within its legal
// ranges and what it saves reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DeviceClock.h"
#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"
#include "game/core/AppData.h"
#include "game/core/AppDataJson.h"
#include "game/core/AppDataLimits.h"

using engine::SettingsStore;

namespace {

std::vector<std::string> Texts(std::string_view input) {
  std::vector<std::string> texts;
  size_t start = 0;
  while (texts.size() < 5) {
    size_t end = input.find('\0', start);
    texts.emplace_back(input.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return texts;
}

void StoreTexts(const std::vector<std::string>& texts) {
  const char* keys[] = {AppDataJson::kRecordKey, AppDataJson::kMapKeys[0], AppDataJson::kMapKeys[1],
                        AppDataJson::kMapKeys[2], AppDataJson::kMapKeys[3]};
  for (size_t i = 0; i < 5; ++i) {
    if (i < texts.size())
      SettingsStore::SetString(keys[i], texts[i]);
    else
      SettingsStore::DeleteKey(keys[i]);
  }
  SettingsStore::Save();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEcho(false);
  engine::DeviceClock::Set(engine::DateTime::FromCivil(2026, 12, 24, 9));
  SettingsStore::Open(":memory:");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StoreTexts(Texts(std::string_view(reinterpret_cast<const char*>(data), size)));
  AppData::ResetForTests();
  AppData& record = AppData::Instance();
  if (!AppDataLimits::Mend(record).empty()) std::abort();  // a loaded record is always legal

  record.SaveData();
  nlohmann::ordered_json saved = nlohmann::ordered_json::parse(SettingsStore::GetString(AppDataJson::kRecordKey, ""));
  AppData::ResetForTests();
  nlohmann::ordered_json reloaded = AppDataJson::Write(AppData::Instance());
  // Each start draws a new avatar for a record without a device id and counts the time away afresh (none
  // here, the clock stands still); everything else comes back as saved.
  for (const char* startValue : {"avatarUrl", "outSpanTime"}) {
    saved.erase(startValue);
    reloaded.erase(startValue);
  }
  if (reloaded != saved) std::abort();
  return 0;
}
