#pragma once
#include <cstdint>
#include <string>

// Fingerprints of a run for its replay: a cheap one of every frame (the random numbers drawn, the purse, the
// battle's run state, the dialogs shown), so two runs that part are caught at the frame they do, and the
// digest of the end: the whole player record and every analytics call.
class RunDigest {
 public:
  static std::string Frame();
  static std::string End();
  // FNV-1a, 64 bits, as 16 hex digits.
  static std::string Hash(const std::string& text);
};
