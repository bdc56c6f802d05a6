/*
 * Drives the HTTP client against a local server and checks what the login callback receives. The
 * handler answers off the test's thread with the status and body set by Answer, so the fields both
 * sides touch are guarded by one mutex. The client's callback fills responses while the test runs
 * frames. Failures reach the same callback as successes, through the response's error text.
 */
#include "game/net/HTTP.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LaunchOptions.h"
#include "game/net/LoginRequest.h"
#include "game/net/LoginResponse.h"
#include "support/EngineFixture.h"
#include "support/LocalServer.h"

namespace {

using Net::HTTP;
using Net::LoginResponse;

// The game's server at /Test/ on this machine; it answers with the set status and body, or, while holding,
// not at all.
class HTTPTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "kw_http_XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs the string's own writable buffer.
    dir = mkdtemp(pattern.data());
    oldDataPath = engine::Application::dataPath();
    engine::Application::SetDataPath(dir.string());
    local.server.Post(HTTP::kPath, [this](const httplib::Request& req, httplib::Response& res) {
      std::unique_lock lock(mutex);
      received = req.body;
      contentType = req.get_header_value("Content-Type");
      // The wait gives up the mutex, so TearDown can still lock it and clear holding.
      release.wait(lock, [this] { return !holding; });
      res.status = status;
      // No handler is set for this path: a client that followed it would not report the 302 that
      // is expected.
      if (status / 100 == 3) res.set_header("Location", "/elsewhere/");
      res.set_content(answer, "application/json");
    });
    local.Start();
  }
  void TearDown() override {
    {
      // A handler still waiting has to be let go before the server is destroyed with the fixture,
      // or its thread would stay blocked.
      std::lock_guard lock(mutex);
      holding = false;
    }
    release.notify_all();
    engine::LaunchOptions::Clear();
    EngineFixture::TearDown();
    engine::Application::SetDataPath(oldDataPath);
    std::filesystem::remove_all(dir);
  }
  HTTP* MakeClient(bool withServer = true) {
    // The address is set before the component is added, since callers read url straight after this
    // returns.
    if (withServer) engine::LaunchOptions::Set("server", local.address());
    HTTP* http = engine::GameObject::Create("HTTP")->AddComponent<HTTP>();
    http->timeOut = 1;
    return http;
  }
  void Login(HTTP* http) {
    Net::LoginRequest request;
    request.id = "u1";
    request.avatarUrl = "a.png";
    request.nickName = "刀客";
    http->Send<LoginResponse>(Net::RPC::RPCLogin, request, [this](const LoginResponse& r) { responses.push_back(r); });
  }
  void Answer(int code, const std::string& body) {
    std::lock_guard lock(mutex);
    status = code;
    answer = body;
  }

  std::filesystem::path dir;
  std::string oldDataPath;
  LocalServer local;
  std::mutex mutex;
  std::condition_variable release;
  bool holding = false;
  int status = 200;
  std::string answer;
  std::string received;
  std::string contentType;
  std::vector<LoginResponse> responses;
};

TEST_F(HTTPTest, LoginPostsRpcAndMsgsAndDecodesTheAnswer) {
  Answer(200, R"({"msgs":{"id":"7"},"other":1})");
  Login(MakeClient());
  ASSERT_TRUE(FramesUntil([&] { return !responses.empty(); }));
  EXPECT_EQ(responses[0].id, "7");
  EXPECT_EQ(responses[0].error, "");
  // The handler wrote these fields on its own thread, so they are read under its lock.
  std::lock_guard lock(mutex);
  EXPECT_EQ(received, R"({"rpc":201,"msgs":{"id":"u1","avatarUrl":"a.png","nickName":"刀客"}})");
  EXPECT_EQ(contentType, "application/json");
}

// Only a 200 carries an answer: a redirect (never followed), an empty answer or a server error is an error,
// told once.
TEST_F(HTTPTest, AnotherStatusGivesOneErrorAndALogLine) {
  HTTP* http = MakeClient();
  for (int status : {302, 204, 500}) {
    SCOPED_TRACE(status);
    responses.clear();
    Answer(status, R"({"msgs":{"id":"7"}})");
    Login(http);
    ASSERT_TRUE(FramesUntil([&] { return !responses.empty(); }));
    // Extra frames give a second callback the time to show up.
    Frames(3);
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_EQ(responses[0].error, "the server answered " + std::to_string(status));
    EXPECT_EQ(responses[0].id, "");
    EXPECT_TRUE(LoggedContaining("the server answered " + std::to_string(status)));
  }
}

TEST_F(HTTPTest, ATimeOutGivesAnError) {
  // Set without the lock because no request is under way yet; the handler then keeps silent past
  // the client's timeOut of 1.
  holding = true;
  Login(MakeClient());
  ASSERT_TRUE(FramesUntil([&] { return !responses.empty(); }, 3.0));
  EXPECT_NE(responses[0].error.find("timed out"), std::string::npos) << responses[0].error;
  EXPECT_EQ(responses[0].id, "");
}

TEST_F(HTTPTest, AnAnswerThatCannotBeReadGivesAnErrorAndALogLine) {
  // The brackets never close, yet the depth has to be what is reported. The string also has to
  // stay alive here because cases keeps only a pointer to its text.
  const std::string nested = R"({"msgs":)" + std::string(500000, '[');  // far under the size cap
  const std::pair<const char*, const char*> cases[] = {
      {"not json", "the answer is not JSON"},     {R"({"other":1})", "the answer has no \"msgs\""},
      {R"([1,2])", "the answer has no \"msgs\""}, {R"({"msgs":{"id":7}})", "do not fit the response"},
      {nested.c_str(), "nests deeper than"},      {R"({"msgs":5})", "is not an object"},
      {R"({"msgs":null})", "is not an object"},   {R"({"msgs":[[{"id":"7"}]]})", "is not an object"},
  };
  HTTP* http = MakeClient();
  for (const auto& [body, reason] : cases) {
    SCOPED_TRACE(body);
    responses.clear();
    // Otherwise a line logged for an earlier body with the same reason would satisfy the check.
    logged.clear();
    Answer(200, body);
    Login(http);
    ASSERT_TRUE(FramesUntil([&] { return !responses.empty(); }));
    EXPECT_NE(responses[0].error.find(reason), std::string::npos) << responses[0].error;
    EXPECT_TRUE(LoggedContaining(reason));
  }
}

TEST_F(HTTPTest, WithoutAServerNothingIsSentAndTheCallbackIsTold) {
  HTTP* http = MakeClient(false);
  EXPECT_EQ(http->url, "");
  Login(http);
  // No frame has run: the callback is called from within Send.
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_EQ(responses[0].error, HTTP::kNoServer);
  EXPECT_TRUE(LoggedContaining("no server address is set"));
  EXPECT_EQ(received, "");
}

TEST_F(HTTPTest, TheServerFileInTheDataFolderSetsTheAddress) {
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // client looks for it.
  std::ofstream(dir / HTTP::kServerFile) << R"({"url":")" << local.address() << R"("})";
  EXPECT_EQ(MakeClient(false)->url, local.address() + "/Test/");
}

TEST(HTTPAddressTest, OnlyHttpsOrThisMachine) {
  // Plain http is taken only when the whole host is this machine. What stands before an @ is user
  // info, so a localhost there does not count as the host. A slash at the end of the address is
  // not doubled.
  const std::pair<const char*, const char*> cases[] = {
      {"https://game.example.com", "https://game.example.com/Test/"},
      {"https://game.example.com/", "https://game.example.com/Test/"},
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080/Test/"},
      {"http://localhost", "http://localhost/Test/"},
      {"http://game.example.com", ""},
      {"http://localhost.example.com", ""},
      {"ftp://127.0.0.1", ""},
      {"https://a b", ""},
      {"http://localhost:1@game.example.com", ""},
      {"http://127.0.0.1:x@10.1.2.3/", ""},
      {"http://[::1]:9000", "http://[::1]:9000/Test/"},
      {"https://user@game.example.com", "https://user@game.example.com/Test/"},
  };
  for (const auto& [address, endpoint] : cases) EXPECT_EQ(HTTP::EndpointOf(address), endpoint) << address;
}

}  // namespace
