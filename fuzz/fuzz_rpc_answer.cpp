// A status-200 answer of the RPC server, decoded into both response kinds: a response or an error text,
// never a crash, however deep or odd the JSON.
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "game/net/HTTP.h"
#include "game/net/LoginResponse.h"
#include "game/net/RankResponse.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string answer(reinterpret_cast<const char*>(data), size);
  Net::HTTP::Decode<Net::LoginResponse>(answer);
  Net::HTTP::Decode<Net::RankResponse>(answer);
  return 0;
}
