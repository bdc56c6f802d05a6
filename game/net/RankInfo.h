/*
 * Reads one ranking row from JSON; absent members keep their defaults, and a member of the wrong
 * kind throws out of the whole row.
 */
#pragma once
#include <string>

#include "game/net/MessageJson.h"

// One row of the ranking.
struct RankInfo {
  int rankIndex = 0;
  std::string id;
  std::string nickName;
  std::string avatarUrl;
  // Kept as text, so a JSON number here does not convert and throws.
  std::string score;
};

inline void from_json(const Net::Json& json, RankInfo& r) {
  Net::ReadMember(json, "rankIndex", r.rankIndex);
  Net::ReadMember(json, "id", r.id);
  Net::ReadMember(json, "nickName", r.nickName);
  Net::ReadMember(json, "avatarUrl", r.avatarUrl);
  Net::ReadMember(json, "score", r.score);
}
