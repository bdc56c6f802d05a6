// Driver commands for the host stand-in: how it answers adverts, and what analytics it was sent.
#include <memory>

#include "app/ScriptDriver.h"
#include "engine/platform/HostStandIn.h"
#include "engine/platform/NativeBridge.h"

namespace {

using Json = ScriptDriver::Json;
using DriverError = ScriptDriver::DriverError;
using engine::HostStandIn;

std::shared_ptr<HostStandIn> Host() {
  auto host = std::dynamic_pointer_cast<HostStandIn>(engine::NativeBridge::Find(HostStandIn::kClassName));
  if (!host) throw DriverError("the host stand-in is not installed");
  return host;
}

// {"cmd":"ads","result":"success"|"fail"}
Json Ads(const Json& c) {
  std::string result = c.value("result", "");
  if (result != "success" && result != "fail") throw DriverError("ads needs \"result\": \"success\" or \"fail\"");
  Host()->SetAdResult(result == "success");
  return {{"ok", true}};
}

// {"cmd":"network","value":false}: whether the host reports a network connection.
Json Network(const Json& c) {
  if (!c.contains("value") || !c["value"].is_boolean()) throw DriverError("network needs a true or false \"value\"");
  Host()->SetNetwork(c["value"].get<bool>());
  return {{"ok", true}};
}

// Every analytics call and level statistic so far, with the texts exactly as the game passed them.
Json Events(const Json&) {
  Json events = Json::array();
  for (const HostStandIn::Event& e : Host()->events())
    events.push_back({{"event", e.event}, {"attribute", e.attribute}, {"type", e.type}});
  return {{"events", events}};
}

const DriverCommand kAds("ads", Ads);
const DriverCommand kEvents("events", Events);
const DriverCommand kNetwork("network", Network);

}  // namespace
