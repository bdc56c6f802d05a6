#pragma once
#include <cstdlib>

// The game binary the benchmarks that run the real game start: this build's, or KW_BENCH_GAME's.
inline const char* BenchGameBinary() {
  const char* other = std::getenv("KW_BENCH_GAME");
  return other && *other ? other : KW_BINARY_DIR "/knifeworkshop";
}
