#pragma once
#include "game/net/MessageJson.h"

namespace Net {

// Base of the requests the client sends as "msgs".
struct RequestData {};

inline void to_json(Json& json, const RequestData&) { json = Json::object(); }

}  // namespace Net
