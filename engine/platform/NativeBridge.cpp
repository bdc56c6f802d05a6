/*
 * Keeps one process-wide table from class name to shared handle; the typed calls on a handle all
 * go through the class's own Invoke and then narrow its answer.
 */
#include "engine/platform/NativeBridge.h"

#include <map>

#include "engine/platform/HostStandIn.h"

namespace engine {
namespace {

// Built on first use, so a caller during static initialisation finds it ready.
std::map<std::string, std::shared_ptr<NativeBridge::Class>>& Classes() {
  static std::map<std::string, std::shared_ptr<NativeBridge::Class>> classes{
      {HostStandIn::kClassName, std::make_shared<HostStandIn>()}};
  return classes;
}

}  // namespace

void NativeBridge::Class::CallStatic(const std::string& method, const std::vector<Arg>& args) { Invoke(method, args); }

bool NativeBridge::Class::CallStaticBool(const std::string& method, const std::vector<Arg>& args) {
  Value answer = Invoke(method, args);
  const bool* flag = std::get_if<bool>(&answer);
  return flag && *flag;
}

std::string NativeBridge::Class::CallStaticString(const std::string& method, const std::vector<Arg>& args) {
  Value answer = Invoke(method, args);
  const std::string* text = std::get_if<std::string>(&answer);
  return text ? *text : std::string();
}

std::shared_ptr<NativeBridge::Class> NativeBridge::Find(const std::string& className) {
  auto it = Classes().find(className);
  return it == Classes().end() ? nullptr : it->second;
}

void NativeBridge::Register(std::shared_ptr<Class> nativeClass) {
  // Read before the move empties the pointer. A class already under that name is replaced, though
  // handles found earlier keep the old one alive.
  std::string name = nativeClass->name();
  Classes()[name] = std::move(nativeClass);
}

void NativeBridge::Unregister(const std::string& className) { Classes().erase(className); }

void NativeBridge::ShutdownAll() {
  // A Shutdown must not unregister its own class: erasing the visited entry would break this loop.
  for (auto& [name, nativeClass] : Classes()) nativeClass->Shutdown();
}

}  // namespace engine
