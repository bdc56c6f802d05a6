/*
 * Runs web transfers on one shared libcurl multi handle, created on first use together with the
 * engine system that polls it. Start adds a request's handle, and each poll moves the transfers on
 * and detaches a finished one before its request is told the result. Abort detaches a handle
 * without calling Finish.
 */
#include "engine/web/WebClient.h"

#include <curl/curl.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/web/WebRequest.h"

namespace engine {
namespace {

struct ClientState {
  CURLM* multi = nullptr;
  ClientState() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    Engine::AddSystem(EnginePhase::Web, [] { WebClient::Poll(); });
  }
};

// Never destroyed: requests held by routines may still abort during the process's exit.
ClientState& State() {
  static ClientState* state = new ClientState();
  return *state;
}

}  // namespace

void WebClient::Start(WebRequest& request) {
  CURLMcode code = curl_multi_add_handle(State().multi, request.easy_);
  if (code != CURLM_OK) {
    Log::Error(std::string("web: cannot start a request: ") + curl_multi_strerror(code));
    // Finishing here sets done_, so a routine awaiting this request goes on instead of waiting for
    // ever.
    request.Finish(CURLE_FAILED_INIT);
  }
}

void WebClient::Abort(WebRequest& request) { curl_multi_remove_handle(State().multi, request.easy_); }

void WebClient::Poll() {
  CURLM* multi = State().multi;
  int running = 0;
  curl_multi_perform(multi, &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    WebRequest* request = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
    // The message is invalid once its handle is removed, so the result is copied out first.
    CURLcode result = message->data.result;
    curl_multi_remove_handle(multi, message->easy_handle);
    if (request) request->Finish(result);
  }
}

}  // namespace engine
