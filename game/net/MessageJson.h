#pragma once
#include <nlohmann/json.hpp>

namespace Net {

using Json = nlohmann::ordered_json;

// A message member to the field of the same name; a missing or null member leaves the field as it is,
// a member of another kind throws.
template <class T>
void ReadMember(const Json& json, const char* name, T& field) {
  auto it = json.find(name);
  if (it != json.end() && !it->is_null()) it->get_to(field);
}

}  // namespace Net
