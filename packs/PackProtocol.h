// The files through which the calendar and its two packs meet in the program
// folder, and the rule by which a requested name becomes a produced file.
// Plain C++: the packs serve with it and the calendar's clients ask with it.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace jyx {

// Gate: "1" while the calendar runs, "0" after its exit.
inline constexpr std::string_view kGateFile = "CheckMain.qzv";
// Resource request: one resource name a line.
inline constexpr std::string_view kResourceRequestFile = "ResSel.qzv";
// Ephemeris request: one resource name on the first line.
inline constexpr std::string_view kEphemerisRequestFile = "EphSel.qzv";
// Ephemeris mode: "1" asks for the range file, anything else asks for data.
inline constexpr std::string_view kEphemerisModeFile = "Eph-Range-Extract.qzv";
// The range file the ephemeris pack writes in range mode (also the name of its
// range resource).
inline constexpr std::string_view kEphemerisRangeFile = "Eph-Range.qzv";

// The key under which the resource pack's "CRC" resources are enciphered
// (with clsRC, so the same key deciphers them).
inline constexpr std::string_view kResourceKey = "KPWM3TQZ47HNVJ318862";

// A requested name whose first three characters are exactly "CRC" names an
// enciphered resource (a lower-case "crc" does not).
bool IsEncipheredName(std::string_view requested);
// The file a request produces: for an enciphered name the name without its
// first four characters, with leading and trailing blanks removed; any other
// name produces itself.
std::string ProducedFileName(std::string_view requested);
// A name that may become a file of the program folder: not empty, not ".",
// no path separator ("/" or "\") and no "..". Every other name is refused, so
// nothing is ever written outside the folder.
bool IsSafeFileName(std::string_view name);
// A request line the packs may serve: the name itself and the file it
// produces are both safe.
bool IsServableName(std::string_view requested);

// The gate test of both packs: closed when the gate file is missing or empty
// or its first item is "0".
bool GateOpen(const std::filesystem::path& folder);
// First item (leading blanks skipped, up to a comma or the line end; trailing
// blanks dropped) and first whole line of a file; empty when the file is
// missing or empty.
std::string FirstItemOf(const std::filesystem::path& file);
std::string FirstLineOf(const std::filesystem::path& file);

}  // namespace jyx
