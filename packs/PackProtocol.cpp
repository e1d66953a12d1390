/*
 * Turns a request line into the name to look up and the name to write, and holds both to one
 * check. The gate is judged by the first item of its file, read through the same helper as other
 * one-item files.
 */
#include "packs/PackProtocol.h"

#include "platform/runtime/Files.h"

namespace jyx {

bool IsEncipheredName(std::string_view requested) { return requested.substr(0, 3) == "CRC"; }

std::string ProducedFileName(std::string_view requested) {
  if (!IsEncipheredName(requested)) return std::string(requested);
  // The fourth character is dropped whatever it is: "CRC-a.txt" gives "a.txt". "CRC" alone gives
  // an empty name, which IsSafeFileName refuses.
  return platform::Trim(requested.size() > 4 ? requested.substr(4) : std::string_view());
}

bool IsSafeFileName(std::string_view name) {
  if (name.empty() || name == ".") return false;
  if (name.find_first_of("/\\") != std::string_view::npos) return false;
  if (name.find("..") != std::string_view::npos) return false;
  if (name.find('\0') != std::string_view::npos) return false;
  return true;
}

bool IsServableName(std::string_view requested) {
  // Both checks are needed: "CRC-." passes as it stands but would produce ".".
  return IsSafeFileName(requested) && IsSafeFileName(ProducedFileName(requested));
}

std::string FirstItemOf(const std::filesystem::path& file) {
  platform::LineReader reader = platform::LineReader::FromFile(file);
  std::string item;
  if (!reader.readItem(item)) return {};
  return platform::RTrim(item);
}

std::string FirstLineOf(const std::filesystem::path& file) {
  platform::LineReader reader = platform::LineReader::FromFile(file);
  std::string line;
  if (!reader.readLine(line)) return {};
  return line;
}

bool GateOpen(const std::filesystem::path& folder) {
  const auto gate = folder / std::string(kGateFile);
  // An empty file must stop here, since its empty first item differs from "0" and would open the
  // gate.
  if (platform::FileLength(gate) < 1) return false;
  return FirstItemOf(gate) != "0";
}

}  // namespace jyx
