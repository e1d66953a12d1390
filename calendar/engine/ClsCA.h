// clsCA: deciphers the ephemeris texts. The key text is hashed with MD5, a
// 40-bit RC4 key is derived from the hash as the base cryptographic provider
// derives it, and the text is deciphered with RC4 (the length is kept). Every
// call derives its key anew, so deciphering the same text twice gives the same
// plain text.
#pragma once
#include <string>

namespace jyx {

class clsCA {
 public:
  // A non-empty Password becomes the key text (through Key); returns Text
  // (one character a byte) deciphered under the key text.
  std::string DecryptString(const std::string& Text, const std::string& Password);
  // Stores New_Value as the key text when it differs from the stored one.
  void Key(const std::string& New_Value);
  const std::string& keyText() const { return key_; }

 private:
  std::string CryptData(const std::string& Text) const;
  std::string key_;
};

}  // namespace jyx
