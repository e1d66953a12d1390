/*
 * Keeps one key text and runs RC4 over a text with it; an empty Password leaves the key text
 * already stored in force.
 */
#include "calendar/engine/ClsCA.h"

#include "platform/crypto/Crypto.h"

namespace jyx {

void clsCA::Key(const std::string& New_Value) {
  if (New_Value != key_) key_ = New_Value;
}

std::string clsCA::DecryptString(const std::string& Text, const std::string& Password) {
  if (!Password.empty()) Key(Password);
  return CryptData(Text);
}

std::string clsCA::CryptData(const std::string& Text) const { return platform::BaseProviderRc4(key_, Text); }

}  // namespace jyx
