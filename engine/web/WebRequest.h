#pragma once
#include <string>

#include "engine/core/Routine.h"

struct curl_slist;

namespace engine {

// One web request, sent without blocking the main thread: the transfer moves on in each frame's input step
// and a routine awaits its end. TLS peers and host names are always verified; only http and https are
// spoken, and redirects are not followed. Destroying a request (or the routine that holds it) aborts it.
class WebRequest {
 public:
  enum class Method { Get, Post };
  static constexpr size_t kMaxAnswerBytes = 4 * 1024 * 1024;

  explicit WebRequest(std::string url, Method method = Method::Get);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  std::string body;  // sent as it is with a POST
  int timeout = 0;   // whole seconds for the whole transfer; 0 waits for ever
  void SetRequestHeader(const std::string& name, const std::string& value);

  // Starts the transfer; inside a routine: co_await request.SendWebRequest();
  WaitUntil SendWebRequest();

  bool isDone() const { return done_; }
  // The transfer failed before a whole answer came (no connection, time-out, TLS, too large); error() says why.
  bool isNetworkError() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  long responseCode() const { return responseCode_; }
  const std::string& text() const { return answer_; }

 private:
  friend class WebClient;
  static size_t Receive(char* data, size_t size, size_t count, void* self);
  void Finish(int curlCode);

  std::string url_;
  Method method_;
  void* easy_ = nullptr;  // the transfer's libcurl handle
  curl_slist* headers_ = nullptr;
  char errorBuffer_[256] = {};
  bool started_ = false;
  bool done_ = false;
  bool tooLarge_ = false;
  long responseCode_ = 0;
  std::string answer_;
  std::string error_;
};

}  // namespace engine
