#pragma once
#include <optional>
#include <string>

namespace engine {

// A web address taken apart by libcurl's own parser, so a check of its host sees the host that a request to it
// would reach (not, say, the user name in "http://localhost:1@game.example.com").
struct WebUrl {
  std::string scheme;  // lower case: "https"
  std::string host;    // as libcurl reports it: "game.example.com", "127.0.0.1", "[::1]"

  // Nothing when libcurl cannot read the text as an address.
  static std::optional<WebUrl> Parse(const std::string& text);
};

}  // namespace engine
