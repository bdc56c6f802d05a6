/*
 * Ranking answer: the shared error, the rows and selfRankIndex, which stays 0 when absent.
 */
#pragma once
#include <vector>

#include "game/net/RankInfo.h"
#include "game/net/ResponseData.h"

namespace Net {

struct RankResponse : ResponseData {
  std::vector<RankInfo> rankInfos;
  int selfRankIndex = 0;
};

inline void from_json(const Json& json, RankResponse& r) {
  from_json(json, static_cast<ResponseData&>(r));
  // Each element goes through RankInfo's from_json, so one unreadable row fails the whole
  // response.
  ReadMember(json, "rankInfos", r.rankInfos);
  ReadMember(json, "selfRankIndex", r.selfRankIndex);
}

}  // namespace Net
