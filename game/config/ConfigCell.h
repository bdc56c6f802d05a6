#pragma once
#include <string>
#include <vector>

// Parsing of single sheet cells. Each function takes the whole cell (surrounding blanks allowed) and throws
// std::invalid_argument with a short reason when the text is not what the column holds.
class ConfigCell {
 public:
  static int ParseInt(const std::string& text);
  static float ParseFloat(const std::string& text);
  static double ParseDouble(const std::string& text);
  // The texts of the elements of a JSON array cell: strings as they are, numbers as written.
  static std::vector<std::string> ElementTexts(const std::string& text);
};
