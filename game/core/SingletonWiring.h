#pragma once
#include <string>
#include <typeinfo>

// What MonoSingleton says when the scene's wiring is wrong: an instance that a caller requires is absent,
// or a second instance appears while the first lives.
class SingletonWiring {
 public:
  // Logged once per class; a debug build stops here, since a missing singleton is a fault of the scene's
  // build and not of anything the player did.
  static void ReportAbsent(const std::type_info& type);
  static void ReportSecond(const std::type_info& type, const std::string& firstObject, const std::string& secondObject);
  static std::string ClassName(const std::type_info& type);
};
