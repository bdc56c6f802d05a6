#pragma once
#include <vector>

#include "game/config/BaseConfig.h"
#include "game/config/KnifeInfo.h"

// The knife table: one row per knife level.
class KnifeConfig : public BaseConfig {
 public:
  static constexpr const char* kSheet = "knife.csv";
  std::string sheetName() const override { return kSheet; }

  // The first row with that id, or nullptr.
  const KnifeInfo* GetTankInfo(int id) const;

  std::vector<KnifeInfo> infos;

 protected:
  void ReSet(const Header& headContents, const Rows& data) override;
};
