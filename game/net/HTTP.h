#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/web/WebRequest.h"
#include "game/core/MonoSingleton.h"
#include "game/net/MessageJson.h"
#include "game/net/RPC.h"

namespace Net {

// The client of the game's RPC server: each call posts {"rpc": number, "msgs": request} and hands the
// callback the answer's "msgs" as a response object. The server address is a setting: the launch option
// "server", else {"url": ...} in server.json in the data folder; there is no built-in host. Only https is
// accepted, and plain http to this machine (local servers).
class HTTP : public MonoSingleton<HTTP> {
 public:
  template <class T>
  using Callback = std::function<void(const T&)>;
  static constexpr const char* kServerFile = "server.json";
  static constexpr const char* kPath = "/Test/";
  static constexpr const char* kNoServer = "no server address is set";
  // Our messages nest a few levels; an answer nested deeper is refused before it is parsed.
  static constexpr int kMaxNesting = 32;

  std::string url;  // the endpoint; empty while no server is set
  int timeOut = 5;  // seconds

  void Awake() override;

  // The endpoint of the configured server, or "" (with a log line saying why) when none is usable.
  static std::string ServerUrl();
  // The endpoint on a server address, or "" when the address is not one we send to.
  static std::string EndpointOf(const std::string& address);

  template <class T, class TRequest>
  void Send(RPC rpc, const TRequest& requestData, Callback<T> callback = nullptr) {
    Json body = {{"rpc", int(rpc)}, {"msgs", requestData}};
    StartCoroutine(SendData<T>(body.dump(-1, ' ', false, Json::error_handler_t::replace), std::move(callback)));
  }

  // Posts data and answers the callback exactly once: the decoded "msgs" on status 200, else a response with
  // error set (no server, a network error, any other status — a redirect is not followed — or an answer
  // that cannot be read).
  template <class T>
  engine::Routine SendData(std::string data, Callback<T> callback = nullptr);

  // The answer's "msgs" object; nothing, with the reason in error, when the answer does not parse or has none.
  static std::optional<Json> Msgs(const std::string& answer, std::string& error);
  // The response in a status-200 answer; one with error set (and a log line) when it cannot be read.
  template <class T>
  static T Decode(const std::string& answer);

 private:
  template <class T>
  static T Failed(const std::string& error);
};

template <class T>
T HTTP::Failed(const std::string& error) {
  T response;
  response.error = error;
  return response;
}

template <class T>
T HTTP::Decode(const std::string& answer) {
  std::string error;
  std::optional<Json> msgs = Msgs(answer, error);
  if (msgs) {
    try {
      return msgs->get<T>();
    } catch (const nlohmann::json::exception& e) {
      error = std::string("the answer's \"msgs\" do not fit the response: ") + e.what();
    }
  }
  engine::Log::Error("HTTP: " + error);
  return Failed<T>(error);
}

template <class T>
engine::Routine HTTP::SendData(std::string data, Callback<T> callback) {
  engine::Log::Info(data);
  if (url.empty()) {
    engine::Log::Error(std::string("HTTP: ") + kNoServer + " (--server URL, or {\"url\": ...} in " + kServerFile +
                       " in the data folder); the request is not sent");
    if (callback) callback(Failed<T>(kNoServer));
    co_return;
  }
  engine::WebRequest request(url, engine::WebRequest::Method::Post);
  request.body = std::move(data);
  request.timeout = timeOut;
  request.SetRequestHeader("Content-Type", "application/json");
  co_await request.SendWebRequest();

  if (request.isNetworkError()) {
    engine::Log::Warning("HTTP: " + request.error());
    if (callback) callback(Failed<T>(request.error()));
  } else if (request.responseCode() != 200) {
    const std::string error = "the server answered " + std::to_string(request.responseCode());
    engine::Log::Warning("HTTP: " + error);
    if (callback) callback(Failed<T>(error));
  } else if (callback) {
    engine::Log::Info(request.text());
    callback(Decode<T>(request.text()));
  }
}

}  // namespace Net
