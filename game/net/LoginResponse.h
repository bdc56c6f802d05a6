/*
 * Login answer that adds an id to the shared error field.
 */
#pragma once
#include <string>

#include "game/net/ResponseData.h"

namespace Net {

struct LoginResponse : ResponseData {
  std::string id;
};

inline void from_json(const Json& json, LoginResponse& r) {
  // The cast picks the base overload; without it this function would call itself.
  from_json(json, static_cast<ResponseData&>(r));
  ReadMember(json, "id", r.id);
}

}  // namespace Net
