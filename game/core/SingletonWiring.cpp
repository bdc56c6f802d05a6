/*
 * Builds and logs the error messages for a required scene singleton that is absent and for a
 * surplus second one. Both reports take the readable class name from ClassName.
 */
#include "game/core/SingletonWiring.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>

#include "engine/core/Log.h"

std::string SingletonWiring::ClassName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a malloc'ed buffer that the caller owns, hence std::free as the
  // deleter.
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   &std::free);
  // If demangling fails, the raw type name still identifies the class.
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

void SingletonWiring::ReportAbsent(const std::type_info& type) {
  static std::set<std::string> reported;
  std::string name = ClassName(type);
  std::string message = "there is no " + name + " in the scene, and it is required here";
  // insert reports true only for a name not yet in the set, so repeated calls for one class log a
  // single error.
  if (reported.insert(name).second) engine::Log::Error(message);
#ifndef NDEBUG
  std::fprintf(stderr, "%s\n", message.c_str());  // said here too: the log may not reach the terminal
  std::abort();
#endif
}

void SingletonWiring::ReportSecond(const std::type_info& type, const std::string& firstObject,
                                   const std::string& secondObject) {
  engine::Log::Error("a second " + ClassName(type) + " on " + secondObject + " is removed; the one on " + firstObject +
                     " stays");
}
