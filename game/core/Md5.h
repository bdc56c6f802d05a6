#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The MD5 message digest (RFC 1321), fed in pieces or all at once.
class Md5 {
 public:
  using Digest = std::array<uint8_t, 16>;

  Md5();
  void Update(std::string_view bytes);
  Digest Finish();  // pads and returns the digest; the object is spent afterwards

  static Digest Of(std::string_view bytes);

 private:
  static constexpr size_t kBlockSize = 64;

  void Transform(const uint8_t* block);

  std::array<uint32_t, 4> state_;
  std::array<uint8_t, kBlockSize> buffer_{};
  uint64_t length_ = 0;  // bytes fed so far
};
