/*
 * Keeps named text options in one map shared by the whole process; setting a name again overwrites
 * its value, and reading a name that was not set gives nullopt, distinct from an empty text.
 */
#include "engine/core/LaunchOptions.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, std::string>& Options() {
  static std::map<std::string, std::string> options;
  return options;
}

}  // namespace

void LaunchOptions::Set(const std::string& name, const std::string& value) { Options()[name] = value; }

std::optional<std::string> LaunchOptions::Get(const std::string& name) {
  auto it = Options().find(name);
  if (it == Options().end()) return std::nullopt;
  return it->second;
}

void LaunchOptions::Clear() { Options().clear(); }

}  // namespace engine
