#pragma once

namespace engine {

class WebRequest;

// libcurl's multi interface for all web requests, polled once a frame in the input step.
class WebClient {
 public:
  static void Start(WebRequest& request);
  static void Abort(WebRequest& request);
  // Moves every transfer on and finishes those that ended; the engine calls it in each frame's input step.
  static void Poll();
};

}  // namespace engine
