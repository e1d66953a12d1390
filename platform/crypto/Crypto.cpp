/*
 * Computes MD5 digests and RC4 key streams, and joins the two for texts enciphered under a key
 * text: the digest of the text supplies the RC4 key. An Rc4 object keeps its table and position
 * between calls, so one object serves one stream, with its pieces in order. Deciphering needs a
 * new object with the same key, which starts the stream again.
 */
#include "Crypto.h"

#include <cstring>

namespace platform {

namespace {
constexpr std::uint32_t kK[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
constexpr int kR[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                        5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                        4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                        6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

// c must stay between 1 and 31, because a shift by 32 is undefined; the kR values run from 4 to
// 23.
inline std::uint32_t rotl(std::uint32_t x, int c) { return (x << c) | (x >> (32 - c)); }
}  // namespace

Md5Digest Md5(std::string_view bytes) {
  std::uint32_t h[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  std::string msg(bytes);
  std::uint64_t bitLen = std::uint64_t(bytes.size()) * 8;
  // The padding leaves exactly 8 bytes of the last block for the length. A 3-byte message fills
  // one block of 64, while one of 56 bytes grows to 57, is padded to 120 and takes two blocks.
  msg += char(0x80);
  while (msg.size() % 64 != 56) msg += char(0);
  for (int i = 0; i < 8; ++i) msg += char((bitLen >> (8 * i)) & 0xFF);
  for (size_t off = 0; off < msg.size(); off += 64) {
    std::uint32_t w[16];
    for (int i = 0; i < 16; ++i) {
      const auto* p = reinterpret_cast<const unsigned char*>(msg.data() + off + 4 * i);
      // Assembled byte by byte, low byte first, so the digest does not depend on the machine's
      // byte order.
      w[i] = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
    }
    std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3];
    for (int i = 0; i < 64; ++i) {
      std::uint32_t f;
      // g picks the message word for the step. Each group of 16 steps uses every word once, in its
      // own order: step 16 takes word 1, step 17 word 6.
      int g;
      if (i < 16) { f = (b & c) | (~b & d); g = i; }
      else if (i < 32) { f = (d & b) | (~d & c); g = (5 * i + 1) % 16; }
      else if (i < 48) { f = b ^ c ^ d; g = (3 * i + 5) % 16; }
      else { f = c ^ (b | ~d); g = (7 * i) % 16; }
      std::uint32_t tmp = d;
      d = c;
      c = b;
      b = b + rotl(a + f + kK[i] + w[g], kR[i]);
      a = tmp;
    }
    h[0] += a; h[1] += b; h[2] += c; h[3] += d;
  }
  Md5Digest out{};
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 4; ++k) out[4 * i + k] = std::uint8_t((h[i] >> (8 * k)) & 0xFF);
  return out;
}

Rc4::Rc4(std::string_view key) {
  for (int i = 0; i < 256; ++i) s_[i] = std::uint8_t(i);
  // Leaves the table in plain order, and keeps the modulo below from dividing by zero.
  if (key.empty()) return;
  std::uint8_t j = 0;
  for (int i = 0; i < 256; ++i) {
    j = std::uint8_t(j + s_[i] + std::uint8_t(key[i % key.size()]));
    std::swap(s_[i], s_[j]);
  }
}

void Rc4::apply(std::uint8_t* data, std::size_t n) {
  for (std::size_t k = 0; k < n; ++k) {
    // The position carries over: 10 bytes and then 20 give the same result as 30 in one call.
    i_ = std::uint8_t(i_ + 1);
    j_ = std::uint8_t(j_ + s_[i_]);
    std::swap(s_[i_], s_[j_]);
    data[k] ^= s_[std::uint8_t(s_[i_] + s_[j_])];
  }
}

std::string Rc4::apply(std::string_view bytes) {
  std::string out(bytes);
  apply(reinterpret_cast<std::uint8_t*>(out.data()), out.size());
  return out;
}

std::string DeriveBaseProviderRc4Key(std::string_view keyText) {
  Md5Digest d = Md5(keyText);
  // The length is given because a digest byte may be zero. The appended zeros matter too: the key
  // schedule then repeats every 16 bytes, not every 5, which gives a different stream.
  std::string key(reinterpret_cast<const char*>(d.data()), 5);
  key.append(11, '\0');
  return key;
}

std::string BaseProviderRc4(std::string_view keyText, std::string_view bytes) {
  Rc4 rc4(DeriveBaseProviderRc4Key(keyText));
  return rc4.apply(bytes);
}

}  // namespace platform
