#pragma once
#include <vector>

#include "game/config/BaseConfig.h"
#include "game/config/BatchInfo.h"

// The batch table.
class BatchConfig : public BaseConfig {
 public:
  static constexpr const char* kSheet = "batch.csv";
  std::string sheetName() const override { return kSheet; }

  // The first row whose index is id, or nullptr.
  const BatchInfo* GetBatchInfo(int id) const;

  std::vector<BatchInfo> infos;

 protected:
  void ReSet(const Header& headContents, const Rows& data) override;
};
