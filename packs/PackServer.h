// The serving side of the two packs: each run reads the gate and its request
// from the program folder, writes the requested resources as files there and
// ends.
#pragma once
#include <filesystem>
#include <memory>
#include <string_view>

#include "packs/ClsRC.h"

namespace jyx {

// Writes the program's resource of that name (found in any letter case) as
// the file folder/name, replacing a file of that name whole. False, and
// nothing written, when the program holds no such resource or the name is not
// a plain file name.
bool ExtractResource(std::string_view name, const std::filesystem::path& folder);
// Writes the enciphered resource under the requested name, deciphers that file
// into the produced name (the requested name without its first four
// characters, trimmed) and deletes the enciphered copy. The cipher is created
// at the first enciphered name and kept for the run.
bool ExtractCipheredResource(std::string_view name, const std::filesystem::path& folder,
                             std::unique_ptr<clsRC>& cipher);

// One run of the resource pack (JyxRes) in that folder.
void ServeResourceRequest(const std::filesystem::path& folder);
// One run of the ephemeris pack (JyxEph) in that folder.
void ServeEphemerisRequest(const std::filesystem::path& folder);

}  // namespace jyx
