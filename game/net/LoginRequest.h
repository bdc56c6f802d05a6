/*
 * Login request whose to_json writes its three strings as one flat object, empty ones included.
 */
#pragma once
#include <string>

#include "game/net/RequestData.h"

namespace Net {

struct LoginRequest : RequestData {
  std::string id;
  std::string avatarUrl;
  std::string nickName;
};

inline void to_json(Json& json, const LoginRequest& r) {
  json = {{"id", r.id}, {"avatarUrl", r.avatarUrl}, {"nickName", r.nickName}};
}

}  // namespace Net
