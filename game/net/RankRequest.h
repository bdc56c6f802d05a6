/*
 * Ranking request that sends a single id as its "msgs" object.
 */
#pragma once
#include <string>

#include "game/net/RequestData.h"

namespace Net {

struct RankRequest : RequestData {
  std::string id;
};

inline void to_json(Json& json, const RankRequest& r) { json = {{"id", r.id}}; }

}  // namespace Net
