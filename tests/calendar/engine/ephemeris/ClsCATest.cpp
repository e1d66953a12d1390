#include <gtest/gtest.h>

#include "calendar/engine/ClsCA.h"
#include "platform/crypto/Crypto.h"

using jyx::clsCA;

TEST(ClsCA, DeciphersWhatTheBaseProviderDerivationEnciphered) {
  const std::string plain = "D   1 340.498 216.349\r\n";
  const std::string stored = platform::BaseProviderRc4("VTHB8MXRN3PDCY614970", plain);
  clsCA ca;
  EXPECT_EQ(ca.DecryptString(stored, "VTHB8MXRN3PDCY614970"), plain);
  EXPECT_EQ(ca.DecryptString(stored, "VTHB8MXRN3PDCY614970"), plain);  // a new key stream every call
  EXPECT_EQ(ca.DecryptString(stored, ""), plain);  // an empty password keeps the key text
  EXPECT_EQ(ca.keyText(), "VTHB8MXRN3PDCY614970");
  EXPECT_NE(ca.DecryptString(stored, "vthb8mxrn3pdcy614970"), plain);  // letter case counts
  EXPECT_EQ(ca.DecryptString("", ""), "");
}
