#include "engine/web/WebRequest.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"
#include "support/LocalServer.h"

using namespace engine;

namespace {

// Owns the request in its routine, as the game's clients do.
class Caller : public Component {
 public:
  bool finished = false;
  long status = 0;
  std::string answer;
  std::string error;
  int timeout = 1;  // seconds for the whole transfer
  Routine Post(std::string url, std::string body) {
    WebRequest request(url, WebRequest::Method::Post);
    request.body = std::move(body);
    request.timeout = timeout;
    request.SetRequestHeader("Content-Type", "application/json");
    co_await request.SendWebRequest();
    status = request.responseCode();
    answer = request.text();
    error = request.error();
    finished = true;
  }
};

class WebRequestTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    caller = GameObject::Create("Caller")->AddComponent<Caller>();
  }
  void Post(const std::string& url, const std::string& body = "") { caller->StartCoroutine(caller->Post(url, body)); }
  Caller* caller = nullptr;
};

TEST_F(WebRequestTest, PostsTheBodyAndKeepsTheAnswerWithoutBlocking) {
  LocalServer local;
  local.server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
    res.status = 201;
    // Echoing the header and the body lets one comparison show that both arrived.
    res.set_content(req.get_header_value("Content-Type") + " " + req.body, "text/plain");
  });
  local.Start();
  Post(local.address() + "/echo", "{\"a\":\"飞刀\"}");
  // No frame has run since Post, so the flag could be set here only if sending had waited for the
  // answer.
  EXPECT_FALSE(caller->finished) << "sending returns at once";
  ASSERT_TRUE(FramesUntil([&] { return caller->finished; }));
  EXPECT_EQ(caller->status, 201);
  EXPECT_EQ(caller->answer, "application/json {\"a\":\"飞刀\"}");
  EXPECT_EQ(caller->error, "");
}

TEST_F(WebRequestTest, NoServerIsANetworkError) {
  std::string address;
  {
    LocalServer closed;  // a port that listened a moment ago and is closed now
    closed.Start();
    address = closed.address();
  }
  Post(address);
  ASSERT_TRUE(FramesUntil([&] { return caller->finished; }));
  EXPECT_NE(caller->error, "");
  // Without an answer there is no code, which tells this case from a server that answers with an
  // error status.
  EXPECT_EQ(caller->status, 0);
}

TEST_F(WebRequestTest, AnAnswerTooLargeEndsWithAnError) {
  LocalServer local;
  local.server.Post("/big", [](const httplib::Request&, httplib::Response& res) {
    // One byte over the limit is the smallest answer that has to be refused.
    res.set_content(std::string(WebRequest::kMaxAnswerBytes + 1, 'x'), "text/plain");
  });
  local.Start();
  Post(local.address() + "/big");
  ASSERT_TRUE(FramesUntil([&] { return caller->finished; }));
  EXPECT_NE(caller->error.find("larger than"), std::string::npos) << caller->error;
}

// The server streams its answer slowly; the client stopping the routine must close the connection, which
// the server sees as a write that fails long before its answer would have ended.
TEST_F(WebRequestTest, StoppingTheRoutineAbortsTheTransfer) {
  constexpr int kPieces = 600;  // 6 s of answer, every 10 ms
  struct sigaction ignore = {};
  struct sigaction previous = {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &previous);  // a write to the closed connection must fail, not end the test
  LocalServer local;
  std::atomic<bool> started = false, dropped = false;
  local.server.Post("/slow", [&](const httplib::Request&, httplib::Response& res) {
    res.set_chunked_content_provider("text/plain", [&, sent = 0](size_t, httplib::DataSink& sink) mutable {
      started = true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      if (!sink.is_writable() || !sink.write("late ", 5)) {
        dropped = true;
        return false;
      }
      if (++sent == kPieces) sink.done();
      return true;
    });
  });
  local.Start();
  caller->timeout = 30;  // so only the stop can end the transfer early
  Post(local.address() + "/slow");
  ASSERT_TRUE(FramesUntil([&] { return started.load(); }));
  caller->StopAllCoroutines();
  Frames(1);  // the stopped routine's request goes with it
  EXPECT_TRUE(FramesUntil([&] { return dropped.load(); }, 4.0)) << "the server still sends to a live connection";
  EXPECT_FALSE(caller->finished);
  sigaction(SIGPIPE, &previous, nullptr);
}

}  // namespace
