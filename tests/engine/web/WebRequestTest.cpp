/*
 * Sends web requests from a coroutine to a server on the same machine and checks what the caller
 * is left with: an answer, an error, or nothing when it was stopped. The fixture's Post starts
 * Caller's routine, and the tests run frames until finished is set. That flag is set last, so
 * status, answer and error are complete once it is true.
 */
#include "engine/web/WebRequest.h"

#include <gtest/gtest.h>

#include <atomic>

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
  // The strings are taken by value because the routine lives on after the call that starts it,
  // when references to the caller's arguments could dangle.
  Routine Post(std::string url, std::string body) {
    WebRequest request(url, WebRequest::Method::Post);
    request.body = std::move(body);
    request.timeout = 1;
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

TEST_F(WebRequestTest, StoppingTheRoutineAbortsTheTransfer) {
  LocalServer local;
  // Written on the server's thread and read by the test, so it is atomic.
  std::atomic<bool> answered = false;
  local.server.Post("/slow", [&](const httplib::Request&, httplib::Response& res) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    res.set_content("late", "text/plain");
    answered = true;
  });
  local.Start();
  Post(local.address() + "/slow");
  Frames(2);
  caller->StopAllCoroutines();
  Frames(1);  // the stopped routine's request goes with it
  // Waits for the handler to get past its sleep, so that a late answer has had its chance; the
  // frames after it would let a surviving routine set finished.
  FramesUntil([&] { return answered.load(); }, 2.0);
  Frames(5);
  EXPECT_FALSE(caller->finished);
}

}  // namespace
