// MD5, RC4 and the key derivation of the Windows base cryptographic provider,
// which enciphered the ephemeris texts: an RC4 key made from the MD5 hash of a
// key text, 40 bits long (the first five hash bytes) followed by eleven zero
// bytes of salt, so RC4 runs on a 16-byte key.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Md5Digest = std::array<std::uint8_t, 16>;
Md5Digest Md5(std::string_view bytes);

class Rc4 {
 public:
  explicit Rc4(std::string_view key);
  // XORs the key stream into the bytes in place (enciphers and deciphers).
  void apply(std::uint8_t* data, std::size_t n);
  std::string apply(std::string_view bytes);

 private:
  std::array<std::uint8_t, 256> s_{};
  std::uint8_t i_ = 0, j_ = 0;
};

// The 16-byte RC4 key that the base provider derives from a key text with
// default flags: MD5 of the text, first 5 bytes, then 11 zero bytes.
std::string DeriveBaseProviderRc4Key(std::string_view keyText);
// Enciphers or deciphers bytes with the derived key (RC4 is symmetric).
std::string BaseProviderRc4(std::string_view keyText, std::string_view bytes);

}  // namespace platform
