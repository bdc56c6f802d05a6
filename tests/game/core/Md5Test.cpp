/*
 * Checks the MD5 digest against published values and shows that feeding the input in pieces
 * through Update and Finish matches the one-call Of.
 */
#include "game/core/Md5.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Writes the high half of each byte first and keeps leading zeros, so 0x0c becomes "0c" and
// sixteen bytes give 32 digits.
std::string Hex(const Md5::Digest& digest) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (uint8_t byte : digest) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xf];
  }
  return hex;
}

struct Md5Case {
  std::string input;
  std::string digest;
};

// The test suite published with the algorithm.
const Md5Case kReferenceSuite[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

TEST(Md5Test, MatchesTheReferenceSuite) {
  for (const Md5Case& c : kReferenceSuite) EXPECT_EQ(Hex(Md5::Of(c.input)), c.digest) << '"' << c.input << '"';
}

TEST(Md5Test, PiecewiseInputGivesTheSameDigestAcrossBlockBoundaries) {
  std::string input;
  // 300 bytes make four full 64-byte blocks and 44 bytes left over.
  for (int i = 0; i < 300; ++i) input += char('a' + i % 26);
  // MD5 works on 64-byte blocks and keeps the last 8 bytes for the length, so sizes around 56 and
  // 64 stop at the places where buffering changes.
  for (size_t piece : {1u, 7u, 55u, 56u, 63u, 64u, 65u}) {
    Md5 md5;
    // substr shortens the last piece, as 300 is not a multiple of every size.
    for (size_t at = 0; at < input.size(); at += piece) md5.Update(std::string_view(input).substr(at, piece));
    EXPECT_EQ(md5.Finish(), Md5::Of(input)) << "pieces of " << piece;
  }
}

}  // namespace
