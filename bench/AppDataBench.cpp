#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Budget.h"
#include "engine/storage/SettingsStore.h"
#include "game/core/AppData.h"

namespace {

namespace fs = std::filesystem;

// A settings store in a fresh folder of /tmp, removed again when the benchmark ends.
class TempStore {
 public:
  TempStore() {
    std::string pattern = (fs::temp_directory_path() / "kw_bench_record_XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    engine::SettingsStore::Open((dir_ / "settings.db").string());
    AppData::ResetForTests();
  }
  ~TempStore() {
    AppData::ResetForTests();
    engine::SettingsStore::Close();
    fs::remove_all(dir_);
  }

 private:
  fs::path dir_;
};

// A record that has been played a while: a full grid and some purchases.
void PlayALittle(AppData& record) {
  record.scabbardIds = {12, 11, 11, 10, 9, 9, 8, 7, -1, -2, -2, -2};
  for (int level = 1; level <= 12; ++level) record.knifesIds.push_back(level);
  for (auto& [level, count] : record.coinRatesDic()) count = level * 3;
  record.completeGuids = {GuideId::None, GuideId::StartBtn, GuideId::PlayGame, GuideId::Synthesis};
}

// Runs on every focus loss and quit: the five texts and the commit to disk.
void BM_SaveData(benchmark::State& state) {
  TempStore store;
  AppData& record = AppData::Instance();
  PlayALittle(record);
  for (auto _ : state) benchmark::DoNotOptimize(record.SaveData());
}
BENCHMARK(BM_SaveData);
KW_BENCH_BUDGET(BM_SaveData, 10e6);

// The first access of a start: the five texts read and parsed, the daily reset and the time away.
void BM_AppDataLoad(benchmark::State& state) {
  TempStore store;
  PlayALittle(AppData::Instance());
  AppData::Instance().SaveData();
  for (auto _ : state) {
    AppData::ResetForTests();
    benchmark::DoNotOptimize(&AppData::Instance());
  }
}
BENCHMARK(BM_AppDataLoad);
KW_BENCH_BUDGET(BM_AppDataLoad, 5e6);

}  // namespace

// A start whose "CoinRatesData" holds range(0) entries (a store written by a tool, or grown by a bug):
// the load must grow with the entries, not with their square.
void BM_AppDataLoadLargeMap(benchmark::State& state) {
  TempStore store;
  std::string text = "{";
  for (int64_t key = 1; key <= state.range(0); ++key) {
    if (key > 1) text += ',';
    text.append("\"").append(std::to_string(key)).append("\":1");
  }
  engine::SettingsStore::SetString("AppData", "{}");
  engine::SettingsStore::SetString("CoinRatesData", text + "}");
  engine::SettingsStore::Save();
  for (auto _ : state) {
    AppData::ResetForTests();
    benchmark::DoNotOptimize(&AppData::Instance());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AppDataLoadLargeMap)->RangeMultiplier(2)->Range(10000, 80000)->Unit(benchmark::kMillisecond)->Complexity();
KW_BENCH_BUDGET(BM_AppDataLoadLargeMap, 100e6);
