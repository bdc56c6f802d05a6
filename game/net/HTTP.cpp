/*
 * Settles which address the client posts to and unwraps what comes back. Awake stores the result
 * of ServerUrl in url, and SendData refuses to send while that is empty. An address from the
 * launch option or the file must pass EndpointOf, which turns a refused one into an empty string.
 * On the way back Decode hands the answer's text to Msgs, which stops at the first failed check
 * and names it in error.
 */
#include "game/net/HTTP.h"

#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/LaunchOptions.h"
#include "engine/data/JsonNesting.h"
#include "engine/web/WebUrl.h"

namespace Net {
namespace {

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// https anywhere; plain http only to this machine, where nothing crosses a network. The host is the one
// libcurl would connect to, whatever user name or password the address carries.
bool IsAllowed(const std::string& address) {
  auto url = engine::WebUrl::Parse(address);
  if (!url) return false;
  if (url->scheme == "https") return true;
  if (url->scheme != "http") return false;
  // The whole host must match, so localhost.example.com is refused, and so is 127.0.0.2.
  for (const char* host : {"127.0.0.1", "localhost", "[::1]"})
    if (url->host == host) return true;
  return false;
}

std::optional<std::string> AddressFromFile(const std::string& path) {
  std::ifstream in(path);
  // A file that cannot be opened gives no log line here; one that opens without a usable "url"
  // does.
  if (!in) return std::nullopt;
  try {
    Json file = Json::parse(in);
    if (file.is_object() && file.contains("url") && file["url"].is_string()) return file["url"].get<std::string>();
  } catch (const nlohmann::json::exception&) {
  }
  engine::Log::Error("HTTP: " + path + " is not {\"url\": \"https://...\"}; no server is set");
  return std::nullopt;
}

}  // namespace

void HTTP::Awake() {
  MonoSingleton::Awake();
  url = ServerUrl();
}

std::string HTTP::ServerUrl() {
  // The option wins even when EndpointOf then refuses it: the file is not tried as a second
  // choice.
  std::optional<std::string> address = engine::LaunchOptions::Get("server");
  if (!address) address = AddressFromFile(engine::Application::dataPath() + "/" + kServerFile);
  if (!address) return "";
  std::string endpoint = EndpointOf(*address);
  if (endpoint.empty())
    engine::Log::Error("HTTP: the server address " + *address + " is neither https nor this machine; no server is set");
  return endpoint;
}

std::string HTTP::EndpointOf(const std::string& address) {
  if (!StartsWith(address, "https://") && !StartsWith(address, "http://")) return "";
  if (!IsAllowed(address)) return "";
  if (address.find_first_of(" \t\r\n") != std::string::npos) return "";
  std::string base = address;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + kPath;
}

std::optional<Json> HTTP::Msgs(const std::string& answer, std::string& error) {
  if (!engine::JsonNesting::Within(answer, kMaxNesting)) {
    error = "the answer nests deeper than " + std::to_string(kMaxNesting) + " levels";
    return std::nullopt;
  }
  // The false turns parse exceptions off; bad text yields a discarded value instead.
  Json parsed = Json::parse(answer, nullptr, false);
  if (parsed.is_discarded()) {
    error = "the answer is not JSON";
    return std::nullopt;
  }
  if (!parsed.is_object() || !parsed.contains("msgs")) {
    error = "the answer has no \"msgs\"";
    return std::nullopt;
  }
  // A null "msgs" is refused here too, although ReadMember accepts null for single members.
  if (!parsed["msgs"].is_object()) {
    error = "the answer's \"msgs\" is not an object";
    return std::nullopt;
  }
  return parsed["msgs"];
}

}  // namespace Net
