#pragma once

namespace engine {

// How Rigidbody::AddForce reads its vector.
enum class ForceMode {
  Force,          // newtons, spread over the next physics step (mass counts)
  Acceleration,   // units/s², spread over the next physics step (mass ignored)
  Impulse,        // newton-seconds, at once (mass counts)
  VelocityChange  // units/s, at once (mass ignored)
};

}  // namespace engine
