// clsRC: the RC4 byte-stream cipher of the resource pack. The key table is the
// RC4 schedule of the raw key bytes; every run starts from a copy of it, so
// enciphering and deciphering are the same operation and two runs with one key
// give the same stream.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace jyx {

class clsRC {
 public:
  // Raised with how far a run over a byte array has come, in whole percent:
  // at most once a percent, and always 100 at the end of a run.
  std::function<void(int Percent)> Progress;

  // Deciphers byteArray in place (the same as EByte).
  void DByte(std::vector<std::uint8_t>& byteArray, const std::string& Key);
  // Enciphers byteArray in place, raising Progress as it goes. A non-empty Key
  // becomes the key first.
  void EByte(std::vector<std::uint8_t>& byteArray, const std::string& Key);
  // Reads the whole source file, deciphers it and writes it as the destination
  // (an existing destination is replaced). A missing source raises
  // platform::AppError and writes or deletes nothing.
  void DFile(const std::string& SourceFile, const std::string& DestFile, const std::string& Key);
  // Sets the key text; the key table is rebuilt only when the text changes
  // (exact comparison).
  void Key(const std::string& New_Value);

  const std::array<std::int16_t, 256>& keyTable() const { return table_; }

 private:
  std::string key_;
  std::array<std::int16_t, 256> table_{};  // all 0 until a key is first set
};

}  // namespace jyx
