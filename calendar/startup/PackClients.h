// The calendar's side of the pack and help requests: it writes a request file
// in the program folder, starts the pack there and waits for its end (at most
// 15 s; a pack that hangs is ended), then uses the produced files.
// No status comes back from a pack: a caller learns of success by finding the
// produced file, so every failure (no pack, a pack that hangs or fails, a
// refused name) ends as "no produced file" and the calendar carries on.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/engine/Ephemeris.h"
#include "platform/process/Process.h"

namespace jyx {

// Sets how long a request waits for its pack (15 s unless set otherwise).
void SetPackTimeoutMs(int milliseconds);

// The two packs.
enum class Pack { Resources, Ephemeris };
// How the pack's last run went (Finished before its first): missing, there
// but not a program that can be started, ended abnormally or hung.
platform::RunResult LastPackRun(Pack pack);

// At the start: writes the gate open ("1"), from when on the packs serve
// requests. A gate that cannot be written (its path too long, the disk
// full) is told by the store with the start's other files, and the packs
// are not asked this run; a folder, a pipe or a device in its place is left
// as it stands for the requests to meet.
void OpenPackGate();

// Every request first looks at the places it goes through: the gate, its
// request file and its answers. Where a folder (or anything else a file
// cannot replace) stands, the request does not go: the pack is not started
// for it, and the place is kept for the telling. A pack whose run does not
// end well (it crashes, stops with an error, or hangs and is ended) leaves
// none of the answers it began: whatever it wrote under their names, and its
// hidden scratch copies of them, are removed.

// Writes the names, one a line, to ResSel.qzv, runs JyxRes and waits, then
// leaves one empty line in ResSel.qzv. The produced file of each name
// (PackFileName) then lies in the program folder; the caller uses and deletes
// it. A name that could write outside the folder (a path separator, "..") or
// whose answer has no place is left out of the request. Returns how the pack
// ran (NotFound also when no request could be made: no name left to ask for,
// or no place for the request).
platform::RunResult RequestPackResources(const std::vector<std::string>& ResourceRequestList);
// The file a requested name produces in the program folder ("CRC-X.jpg" ->
// <folder>/X.jpg, any other name itself).
std::filesystem::path PackFileName(std::string_view requested);

// Range mode: writes "1" to Eph-Range-Extract.qzv and runs JyxEph, which
// writes Eph-Range.qzv and sets the mode file to "2". True when the pack
// ran and ended well and Eph-Range.qzv lies in the program folder
// afterwards: a range file an earlier run left is removed first, so it is
// never taken for this request's answer (a folder in its place is not).
bool RequestEphemerisRange();
// Data mode: writes the name to EphSel.qzv, runs JyxEph and waits, leaves one
// empty line in EphSel.qzv, reads the produced file whole and deletes it.
// Nothing when the name is refused, the pack is missing, fails or does not end
// in time, or produced no file.
std::optional<std::string> RequestEphemerisResource(const std::string& resourceName);
// The fetch the ephemeris loader is given: RequestEphemerisResource.
EphemerisFetch PackEphemerisFetch();

// Which packs the user has been told cannot serve the calendar (once a run
// each).
struct PackProblemsTold {
  bool resources = false;
  bool ephemeris = false;
};
// A place in the program folder where a pack's request could not go: its
// gate or request file, or an answer, held by a folder or another thing
// that a file cannot replace.
struct BlockedPlace {
  std::string name;     // empty: none
  std::string holder;   // what stands there: "a folder", "a pipe", "a device" (empty: not known)
  bool answer = false;  // where an answer goes (else a file the calendar asks through)
};
// What the user is told when a pack cannot serve the calendar: what cannot
// be read, the pack, and why (from its last run: missing, not a program
// that can be started, ended abnormally, hung; when its last run went well,
// the place its request could not go, else that no month could be read).
std::string PackProblemMessage(Pack pack, platform::RunResult run, const BlockedPlace& blocked = {});
// After a calendar build: tells the user, once a run for each pack, that a
// pack is missing or could not run when its last run found it so, or that
// a request of it since the last telling could not go for a folder in its
// place (one such place that stops both packs, the gate, is said once), and
// for the ephemeris pack also when no month could be read (no range, or the
// pack's gate file gone). Without it the calendar shows no ratings or no
// pictures, which the eye cannot tell from a fault of the calendar. Nothing
// is said when the read-only program folder has been named: it is why the
// packs cannot serve; nor of a pack a request of which could not be written
// (its path too long, the disk full): the store has told that file, and
// the pack is told no more this run.
void TellIfPacksCannotRun(PackProblemsTold& told, const EphemerisLoader& eph);

// Writes the page name as the only line of Help.qzv and starts JyxHelp
// without waiting. A Help.qzv that cannot be written (a folder, a pipe or a
// device in its place) is told once a run; the viewer is started all the
// same and opens at its contents.
void ShowHelpPage(const std::string& pageName);

// Writes the calendar's own resource of that name (any letter case) as the
// file at path, a new file of the program's own in place of whatever file or
// link stood there (a link is never written through). False when there is
// no such resource or the file could not be written.
bool ExtractResFile(std::string_view resourceName, const std::filesystem::path& path);

// Opens a web address in the default program. showCommand (0 normal,
// 1 minimised, 2 maximised) is the caller's window state; the desktop decides
// how the browser shows itself. True when the address was handed on.
bool ShellOpen(std::string_view target, int showCommand);

}  // namespace jyx
