/*
 * Checks MD5 and RC4 against known results, then the key derivation that joins them. Binary
 * results pass through hex to be compared as text, and unhex turns written keys into bytes. The
 * last test takes the derived key apart with md5Hex and repeats BaseProviderRc4 with a plain Rc4.
 */
#include <gtest/gtest.h>

#include "platform/crypto/Crypto.h"

using namespace platform;

namespace {
std::string hex(std::string_view bytes) {
  static const char* h = "0123456789abcdef";
  std::string s;
  // Unsigned, since a negative char would shift to a negative index into h.
  for (unsigned char b : bytes) {
    s += h[b >> 4];
    s += h[b & 15];
  }
  return s;
}
std::string md5Hex(std::string_view bytes) {
  const Md5Digest d = Md5(bytes);
  return hex(std::string_view(reinterpret_cast<const char*>(d.data()), d.size()));
}
std::string unhex(std::string_view s) {
  std::string out;
  // Two digits make one byte, so "0102030405" gives five; an odd last digit is dropped.
  for (size_t i = 0; i + 1 < s.size(); i += 2) out += char(std::stoi(std::string(s.substr(i, 2)), nullptr, 16));
  return out;
}
}  // namespace

TEST(Md5, PublishedVectors) {
  EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(md5Hex("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
  // Eighty bytes, more than one 64-byte MD5 block, so the state must carry over.
  EXPECT_EQ(md5Hex("12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
            "57edf4a22be3c955ac49da2e2107b67a");
}

TEST(Rc4, PublishedVectors) {
  EXPECT_EQ(hex(Rc4("Key").apply("Plaintext")), "bbf316e8d940af0ad3");
  EXPECT_EQ(hex(Rc4("Wiki").apply("pedia")), "1021bf0420");
  EXPECT_EQ(hex(Rc4("Secret").apply("Attack at dawn")), "4543cb48deea40ac797757fb1333");
  // RFC 6229, 40-bit key 0x0102030405, key stream at offset 0.
  EXPECT_EQ(hex(Rc4(unhex("0102030405")).apply(std::string(16, '\0'))), "b2396305f03dc027ccc3524a0a1118a8");
}

TEST(Rc4, KeyStreamRunsOnAcrossCalls) {
  Rc4 whole("Key");
  Rc4 parts("Key");
  std::string a = whole.apply("Plaintext");
  std::string b = parts.apply("Plain");
  // "text" must meet key stream bytes 5 to 8; a restarted stream would use bytes 0 to 3 again.
  b += parts.apply("text");
  EXPECT_EQ(a, b);
}

TEST(BaseProvider, FortyBitKeyIsFiveHashBytesAndElevenZeros) {
  std::string key = DeriveBaseProviderRc4Key("VTHB8MXRN3PDCY614970");
  ASSERT_EQ(key.size(), 16u);
  EXPECT_EQ(hex(key.substr(0, 5)), md5Hex("VTHB8MXRN3PDCY614970").substr(0, 10));
  EXPECT_EQ(key.substr(5), std::string(11, '\0'));
  // "password": MD5 5f4dcc3b5aa765d61d8327deb882cf99, so the provider's RC4
  // key is 5f4dcc3b5a and eleven zero bytes.
  EXPECT_EQ(hex(DeriveBaseProviderRc4Key("password")), "5f6fc802ae015d30b2ad76770e4bdad4");
  std::string text = "  1 280.123 100.000\r\n";
  std::string enc = BaseProviderRc4("password", text);
  EXPECT_NE(enc, text);
  // The zeros count: RC4's key schedule runs over all 16 bytes, so the first five alone would give
  // another stream.
  EXPECT_EQ(enc, Rc4(unhex("5f6fc802ae015d30b2ad76770e4bdad4")).apply(text));
  EXPECT_EQ(BaseProviderRc4("password", enc), text);
}
