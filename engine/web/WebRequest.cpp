/*
 * Carries one HTTP transfer from its options to its stored answer. SendWebRequest configures the
 * easy handle and gives it to WebClient; libcurl then feeds Receive, and WebClient calls Finish,
 * which sets done_ and so ends the wait. Headers, body and timeout are read at the send, so set
 * them before it.
 */
#include "engine/web/WebRequest.h"

#include <curl/curl.h>

#include "engine/core/Log.h"
#include "engine/web/WebClient.h"

namespace engine {

WebRequest::WebRequest(std::string url, Method method) : url_(std::move(url)), method_(method) {
  easy_ = curl_easy_init();
}

WebRequest::~WebRequest() {
  // The handle must leave the multi handle before it is cleaned up, and the header list is freed
  // last because the handle still points to it.
  if (started_ && !done_) WebClient::Abort(*this);
  curl_easy_cleanup(easy_);
  curl_slist_free_all(headers_);
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
  headers_ = curl_slist_append(headers_, (name + ": " + value).c_str());
}

WaitUntil WebRequest::SendWebRequest() {
  if (started_) {
    Log::Error("web: a request is sent only once: " + url_);
    return WaitUntil{[this] { return done_; }};
  }
  started_ = true;
  CURL* easy = easy_;
  curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer_);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, long(timeout));
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers_);
  if (method_ == Method::Post) {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // The size goes first: COPYPOSTFIELDS copies that many bytes at once, so a body with NUL bytes
    // is sent whole.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
  }
  WebClient::Start(*this);
  return WaitUntil{[this] { return done_; }};
}

size_t WebRequest::Receive(char* data, size_t size, size_t count, void* self) {
  auto* request = static_cast<WebRequest*>(self);
  size_t bytes = size * count;
  // With 4,194,000 bytes held, 304 more just fit the limit of 4,194,304; a chunk of 305 is dropped
  // whole.
  if (request->answer_.size() + bytes > kMaxAnswerBytes) {
    request->tooLarge_ = true;
    return 0;  // libcurl ends the transfer with a write error
  }
  request->answer_.append(data, bytes);
  return bytes;
}

void WebRequest::Finish(int curlCode) {
  done_ = true;
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &responseCode_);
  auto code = CURLcode(curlCode);
  // A 404 also ends with CURLE_OK and leaves error_ empty, so callers must check responseCode()
  // too.
  if (code == CURLE_OK) return;
  if (tooLarge_)
    error_ = "the answer is larger than " + std::to_string(kMaxAnswerBytes) + " bytes";
  else if (errorBuffer_[0] != '\0')
    error_ = errorBuffer_;
  else
    error_ = curl_easy_strerror(code);
}

}  // namespace engine
