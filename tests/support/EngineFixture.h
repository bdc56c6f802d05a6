#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

// Gives each test a fresh world and captures what was logged.
class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::AudioClip::ForgetFailures();  // each test sees its own "cannot read" lines
    engine::Log::SetEcho(false);
    sink_ = engine::Log::AddSink([this](engine::Log::Level, const std::string& line) { logged.push_back(line); });
  }
  void TearDown() override {
    engine::Engine::Reset();
    engine::Log::RemoveSink(sink_);
    engine::Log::SetEcho(true);
  }
  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) engine::Engine::Frame(dt);
  }
  bool LoggedContaining(const std::string& part) const {
    for (const auto& l : logged)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> logged;

 private:
  int sink_ = 0;
};
