/*
 * Turns cell text into numbers with std::from_chars, which ignores the locale, so a sheet reads
 * the same on every device. Array cells are only split into element texts here; the caller parses
 * each one.
 */
#include "game/config/ConfigCell.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

namespace {

std::string_view Trimmed(const std::string& text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  std::string_view view(text);
  size_t first = view.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return view.substr(first, view.find_last_not_of(kBlanks) - first + 1);
}

// The number must fill the whole (trimmed) cell: "12abc" is as wrong as "abc".
template <class T>
T ParseNumber(const std::string& text, const char* typeName) {
  std::string_view view = Trimmed(text);
  // std::from_chars accepts a minus sign but no plus, so "+5" is read as "5".
  if (view.starts_with('+')) view.remove_prefix(1);
  T value{};
  auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
  // An empty or blank cell fails here, and so does a value out of T's range. For an int, "3.5"
  // fails too, since parsing stops at the point.
  if (view.empty() || error != std::errc() || end != view.data() + view.size())
    throw std::invalid_argument("\"" + text + "\" is not " + typeName);
  return value;
}

}  // namespace

int ConfigCell::ParseInt(const std::string& text) { return ParseNumber<int>(text, "an int"); }
float ConfigCell::ParseFloat(const std::string& text) { return ParseNumber<float>(text, "a number"); }
double ConfigCell::ParseDouble(const std::string& text) { return ParseNumber<double>(text, "a number"); }

std::vector<std::string> ConfigCell::ElementTexts(const std::string& text) {
  // With exceptions turned off, malformed JSON gives a discarded value, which is no array and so
  // fails with the same error as valid JSON of another kind.
  nlohmann::json array = nlohmann::json::parse(text, nullptr, false);
  if (!array.is_array()) throw std::invalid_argument("\"" + text + "\" is not a JSON array");
  std::vector<std::string> texts;
  // Numbers go back to text through dump(), so [1, "2"] gives the texts 1 and 2.
  for (const auto& element : array) texts.push_back(element.is_string() ? element.get<std::string>() : element.dump());
  return texts;
}
