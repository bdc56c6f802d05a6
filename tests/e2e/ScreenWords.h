#pragma once
#include <cctype>
#include <string>

// Latin letters in a text shown to a Chinese player, other than "LV" and the big-number units right after a
// figure ("20K", "1.5AB").
inline bool HasLatinLetters(const std::string& text) {
  std::string rest = text;
  for (size_t at = rest.find("LV"); at != std::string::npos; at = rest.find("LV")) rest.erase(at, 2);
  auto latin = [](unsigned char c) { return c < 0x80 && std::isalpha(c); };
  for (size_t i = 0; i < rest.size(); ++i) {
    if (!latin(static_cast<unsigned char>(rest[i]))) continue;
    size_t unitStart = i;
    while (unitStart > 0 && latin(static_cast<unsigned char>(rest[unitStart - 1]))) --unitStart;
    if (unitStart == 0 || !std::isdigit(static_cast<unsigned char>(rest[unitStart - 1]))) return true;
  }
  return false;
}
