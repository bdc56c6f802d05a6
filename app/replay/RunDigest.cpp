/*
 * Boils the game's state down to short hashes that recorder and player both compute, so a change
 * to the hashed text makes existing recordings stop matching. Frame covers a few numbers, the
 * battle data and the open dialogs; End covers the full record and the text of each host event.
 */
#include "app/replay/RunDigest.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/HostStandIn.h"
#include "engine/platform/NativeBridge.h"
#include "game/core/AppData.h"
#include "game/core/AppDataJson.h"
#include "game/core/DynamicData.h"
#include "game/ui/UIMgr.h"

namespace {

// Null when the registered object is missing or of another type; Frame then counts 0 events and
// End adds none.
const engine::HostStandIn* Host() {
  return dynamic_cast<const engine::HostStandIn*>(engine::NativeBridge::Find(engine::HostStandIn::kClassName).get());
}

std::string DialogsShown() {
  std::string names;
  UIMgr* ui = UIMgr::Instance();
  if (engine::GameObject* root = ui ? ui->_dlgRoot.get() : nullptr)
    for (const auto& dialog : root->children())
      if (dialog->activeSelf()) names += dialog->name + ",";
  return names;
}

}  // namespace

std::string RunDigest::Hash(const std::string& text) {
  uint64_t h = 14695981039346656037ULL;
  // Unsigned, so a byte above 127 is not sign-extended before the XOR.
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ULL;
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return hex;
}

std::string RunDigest::Frame() {
  const AppData& data = AppData::Instance();
  const engine::HostStandIn* host = Host();
  char numbers[160];
  // Seventeen digits tell any two doubles apart, and the bars keep 1 and 23 from reading like 12
  // and 3. Events enter by number only, so one with a different text shows up first in End.
  std::snprintf(numbers, sizeof numbers, "%llu|%.17g|%.17g|%d|%d|%zu|%.9g|",
                static_cast<unsigned long long>(engine::Random::draws()), data.coinCount, data.diamonds, data.curLevel,
                data.curMaxKnifeLevel, host ? host->events().size() : 0, engine::Time::time);
  return Hash(numbers + DynamicData::Instance().ToJson().dump() + DialogsShown());
}

std::string RunDigest::End() {
  const AppData& data = AppData::Instance();
  std::string all = AppDataJson::Write(data).dump() + AppDataJson::Maps(data).dump();
  if (const engine::HostStandIn* host = Host())
    for (const engine::HostStandIn::Event& e : host->events())
      all += "\n" + e.event + "\t" + e.attribute + "\t" + e.type;
  return Hash(all);
}
