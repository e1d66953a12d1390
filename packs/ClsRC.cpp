#include "packs/ClsRC.h"

#include <cmath>
#include <optional>
#include <utility>

#include "platform/runtime/AppError.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"

namespace jyx {

void clsRC::Key(const std::string& New_Value) {
  if (New_Value == key_) return;
  key_ = New_Value;
  const std::size_t L = key_.size();
  for (int i = 0; i < 256; ++i) table_[i] = std::int16_t(i);
  if (L == 0) return;  // an empty key after a real one: the identity table, no division by zero
  int j = 0;
  for (int i = 0; i < 256; ++i) {
    j = (j + table_[i] + std::uint8_t(key_[i % L])) % 256;
    std::swap(table_[i], table_[j]);
  }
}

void clsRC::EByte(std::vector<std::uint8_t>& byteArray, const std::string& Key) {
  if (!Key.empty()) this->Key(Key);
  std::array<std::int16_t, 256> S = table_;
  const std::size_t n = byteArray.size();
  int i = 0, j = 0;
  long long P = 0;
  double T = 0;
  for (std::size_t p = 0; p < n; ++p) {
    i = (i + 1) % 256;
    j = (j + S[i]) % 256;
    std::swap(S[i], S[j]);
    byteArray[p] ^= std::uint8_t(S[(S[i] + S[j]) % 256]);
    if (double(p) >= T) {
      P = (long long)std::floor((double(p) / double(n)) * 100.0);
      T = platform::RoundHalfEven((double(P + 1) / 100.0) * double(n) + 1.0);
      if (Progress) Progress(int(P));
    }
  }
  if (P != 100 && Progress) Progress(100);
}

void clsRC::DByte(std::vector<std::uint8_t>& byteArray, const std::string& Key) { EByte(byteArray, Key); }

void clsRC::DFile(const std::string& SourceFile, const std::string& DestFile, const std::string& Key) {
  // Read whole or not at all: a source that is gone, or cut while it was
  // read (another pack replacing it), never becomes a short destination.
  std::optional<std::string> bytes = platform::ReadWholeFile(SourceFile);
  if (!bytes) throw platform::AppError("Error in Skipjack EFile procedure (Source file does not exist).");
  std::vector<std::uint8_t> data(bytes->begin(), bytes->end());
  DByte(data, Key);
  // Written beside the destination and renamed over it: a link standing at
  // the destination is replaced, never followed.
  platform::ReplaceFileBytes(DestFile, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

}  // namespace jyx
