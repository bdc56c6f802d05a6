#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <httplib.h>

#include "engine/core/Engine.h"

// An HTTP server on 127.0.0.1 at a free port for tests of the web clients. Add the routes to `server`,
// then Start(); it serves from its own thread until destroyed.
class LocalServer {
 public:
  LocalServer() {
    server.set_keep_alive_max_count(1);  // no idle connection holds the stop up
    port_ = server.bind_to_any_port("127.0.0.1");
  }
  ~LocalServer() {
    server.stop();
    if (thread_.joinable()) thread_.join();
  }
  void Start() {
    thread_ = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }

  httplib::Server server;

 private:
  int port_ = 0;
  std::thread thread_;
};

// Runs game frames, with short real pauses so transfers can move, until done() holds or the real time is
// up; tells whether done() came to hold.
inline bool FramesUntil(const std::function<bool()>& done, double seconds = 5.0) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    engine::Engine::Frame(1.0f / 60.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}
