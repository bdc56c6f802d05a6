#pragma once
#include <string>

#include "game/net/MessageJson.h"

namespace Net {

// Base of the answers' "msgs"; error is set when the request failed or its answer could not be read.
struct ResponseData {
  std::string error;
};

inline void from_json(const Json& json, ResponseData& r) { ReadMember(json, "error", r.error); }

}  // namespace Net
