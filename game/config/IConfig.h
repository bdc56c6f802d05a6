#pragma once
#include <string>
#include <vector>

// The import side of a config table: the sheet's header row and its other rows, as cell texts in sheet order.
class IConfig {
 public:
  using Header = std::vector<std::string>;
  using Rows = std::vector<std::vector<std::string>>;

  virtual ~IConfig() = default;
  virtual void ReSetData(const Header& headContents, const Rows& data) = 0;
};
