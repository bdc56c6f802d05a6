#pragma once
#include <vector>

#include "game/config/BaseConfig.h"
#include "game/config/LevelInfo.h"

// The level table.
class LevelConfig : public BaseConfig {
 public:
  static constexpr const char* kSheet = "level.csv";
  std::string sheetName() const override { return kSheet; }

  // The first row with that level number, or nullptr.
  const LevelInfo* GetLevelInfo(int lv) const;

  std::vector<LevelInfo> infos;

 protected:
  void ReSet(const Header& headContents, const Rows& data) override;
};
