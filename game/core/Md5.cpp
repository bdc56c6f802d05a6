/*
 * Computes MD5 over a stream of bytes gathered in a 64-byte buffer. Update hands each full block
 * to Transform, which folds it into the four state words. Finish sends its padding through Update
 * as well and then reads the digest out of the state, so one object yields one digest.
 */
#include "game/core/Md5.h"

#include <bit>

namespace {

// Per-round shift amounts, four per round.
constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// K[i] = floor(2^32 * |sin(i + 1)|).
constexpr std::array<uint32_t, 64> kSines = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// Assembled byte by byte, so the result does not depend on the machine's byte order or on
// alignment.
uint32_t LoadLittleEndian(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

}  // namespace

Md5::Md5() : state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476} {}

void Md5::Update(std::string_view bytes) {
  for (char c : bytes) {
    // length_ doubles as the write position: byte 64 lands at index 0 again, after the full block
    // has been consumed.
    buffer_[length_ % kBlockSize] = uint8_t(c);
    ++length_;
    if (length_ % kBlockSize == 0) Transform(buffer_.data());
  }
}

Md5::Digest Md5::Finish() {
  // Taken before the padding, because Update counts padding bytes in length_ too.
  const uint64_t bitLength = length_ * 8;
  // One 0x80 byte, then zeros until 8 bytes of the block remain for the length. A 3-byte message
  // gets 52 zeros; a 56-byte one has no room left and gets 63, running into a second block. The
  // explicit size of 1 matters: without it "\0" would be an empty view and the loop would never
  // end.
  Update(std::string_view("\x80", 1));
  while (length_ % kBlockSize != kBlockSize - 8) Update(std::string_view("\0", 1));
  char lengthBytes[8];
  for (int i = 0; i < 8; ++i) lengthBytes[i] = char(bitLength >> (8 * i));
  Update(std::string_view(lengthBytes, 8));

  Digest digest;
  // Low byte of each word first: digest[5] is bits 8 to 15 of state_[1].
  for (size_t i = 0; i < digest.size(); ++i) digest[i] = uint8_t(state_[i / 4] >> (8 * (i % 4)));
  return digest;
}

Md5::Digest Md5::Of(std::string_view bytes) {
  Md5 md5;
  md5.Update(bytes);
  return md5.Finish();
}

void Md5::Transform(const uint8_t* block) {
  uint32_t words[16];
  for (int i = 0; i < 16; ++i) words[i] = LoadLittleEndian(block + 4 * i);

  uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
  for (int i = 0; i < 64; ++i) {
    // Four rounds of 16 steps; within a round g visits each of the 16 words once, in round 1 as 1,
    // 6, 11 and so on.
    const int round = i / 16;
    uint32_t f;
    int g;
    switch (round) {
      case 0:
        f = (b & c) | (~b & d);
        g = i;
        break;
      case 1:
        f = (d & b) | (~d & c);
        g = (5 * i + 1) % 16;
        break;
      case 2:
        f = b ^ c ^ d;
        g = (3 * i + 5) % 16;
        break;
      default:
        f = c ^ (b | ~d);
        g = (7 * i) % 16;
        break;
    }
    // Unsigned 32-bit sums wrap modulo 2^32, as the algorithm requires.
    const uint32_t rotated = std::rotl(a + f + kSines[i] + words[g], kShifts[round][i % 4]);
    // The order matters: each value moves on before it is overwritten, and b changes last, after c
    // has taken its old value.
    a = d;
    d = c;
    c = b;
    b += rotated;
  }
  // Added to the old state, not stored over it, so the digest depends on all earlier blocks.
  state_[0] += a;
  state_[1] += b;
  state_[2] += c;
  state_[3] += d;
}
