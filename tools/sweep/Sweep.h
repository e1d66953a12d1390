// The before-and-after sweep: two folders of programs driven through one
// fixed list of gestures on private X servers, each step's screen and files
// recorded, and the steps whose records differ reported.
//
// The gestures are data (Table.cpp): for every window the sweep knows, how
// to bring it up from a fresh program folder, a resting place for the
// pointer (home) and its controls, each named as the code names it, with its
// rectangle in window pixels, the keys pressed after a control's click where
// it rebuilds or opens a window, and the boxes typed into as their windows
// open. A
// job (Run.cpp) drives one side's programs through one part of one window's
// gestures in a process of its own, with its own X server; the coordinator
// (main.cpp) runs the jobs of both sides side by side and then compares
// their records (Compare.cpp).
#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/OnScreen.h"
#include "tools/sweep/Screens.h"

namespace sweep {

namespace fs = std::filesystem;
using testsupport::onscreen::Session;
using testsupport::onscreen::Window;

// The four programs a folder of programs holds.
inline constexpr std::array<const char*, 4> kPrograms = {"JYX", "JyxRes", "JyxEph", "JyxHelp"};
bool IsProgram(const std::string& name);

// Copies what `keep` takes under `from` (by its path relative to `from`;
// `folder` tells a folder) to the same place under `to`, folders made as
// they come; a folder that `keep` refuses is not entered.
void CopyFolder(const fs::path& from, const fs::path& to,
                const std::function<bool(const fs::path& rel, bool folder)>& keep);

// A key as a user presses it: the press and the release, where the pointer
// stands. `name` is how the report names the step that reads what it did.
// A key that `toggles` (F1: its help box on and off) is pressed once more
// where it changed the screen, as a user closes what it opened, and read
// again ("<name>-again").
struct KeyPress {
  std::string name;
  std::string keysym;  // the X keysym: "F1", "BackSpace", "l"
  bool toggles = false;
};

// A control of a window: its name as the code names it, its rectangle in
// window pixels and whether its hover shows a tip balloon with a check box
// (with tips on): its balloon is then ticked too (Run.cpp), wherever it
// stands. `keys`: for a control whose click rebuilds a window (a month or
// year step, a size change, an item or a person chosen) or opens one (the
// chooser, the birth-data entry, the export, print and help windows, a box,
// a window shown again in the place of the one that closes), the keys
// pressed one by one after each of its click gestures, the pointer left
// where the gesture left it, each read (Run.cpp).
struct Control {
  std::string name;
  QRect box;
  bool balloon = false;
  std::vector<KeyPress> keys = {};
};

// Typing into a box at once as its window opens: the click that opens the
// window (`opener`, which brings the program that far and makes it), then,
// as soon as the window is viewable with the box inside its shown region, a
// click on the box and the keys right after it, the screen and the files
// read once what they brought has settled (Run.cpp).
struct Typing {
  std::string control;  // the box, as the code names it
  QRect box;            // in its window's pixels
  // Returns the ids of the windows mapped just before its last click (the
  // box's window is none of them; an empty list: a window that stands
  // already may be the box's), or nothing when the program did not come so
  // far.
  std::function<std::optional<std::vector<unsigned long>>(Session&)> opener;
  std::function<bool(const Window&)> window;  // the box's window
  std::vector<std::string> keys;  // X keysyms, typed one after another
};

// A change made to a file of the program folder before the first start of
// a run: line `line` (from 1) replaced by `text`, or, with line 0, the whole
// file.
struct FileEdit {
  std::string file;
  int line = 0;
  std::string text;
};

// A window of the sweep: the files it starts from, how it is brought up
// (returns the window, settled, or nothing when it did not come), the
// pointer's resting place in it and its controls.
struct Group {
  std::string name;    // unique, as the output names it ("view1-main")
  std::string window;  // what --only selects ("view1", "chooser", ...)
  std::vector<FileEdit> edits;
  std::function<std::optional<Window>(Session&)> open;
  QPoint home;
  std::vector<Control> controls;
  std::vector<Typing> typing = {};  // its boxes typed into as the window opens
  int hoverParts = 1;  // hover jobs the controls are shared among
  int clickParts = 1;  // click jobs
};

// Every window of the sweep, in the order the output lists them.
const std::vector<Group>& Groups();
const Group* FindGroup(const std::string& name);

// The group's controls that `only` names (every one when it is empty), in
// the table's order.
std::vector<const Control*> ControlsOf(const Group& group, const std::vector<std::string>& only);
// The same for the group's boxes typed into as its window opens.
std::vector<const Typing*> TypingOf(const Group& group, const std::vector<std::string>& only);

// --- Records ----------------------------------------------------------------

// One step of a job as its record file holds it.
struct Step {
  std::string id;       // unique within the job: "<control>/<gesture>"
  std::string control;  // the control's name
  std::string gesture;  // how it was reached, or "click", "tick"
  std::string picture;  // the screen's file, relative to the job's folder
  QRect area;           // where that picture stands on the screen
  std::vector<QRect> masks;  // screen rectangles that time alone changes
  std::string files;    // the folder's file list (relative), or empty
  std::string note;     // what the job noticed ("no window", ...)
  std::string changed;  // the folder of the files the step changed (relative), or empty
};

// The folder (relative to the job's) that keeps the files the step numbered
// `number` (from 1) changed.
std::string ChangedFilesFolder(int number);

// A job: one side, one window, its hover, click or typing phase, one part
// of it.
struct Job {
  std::string side;  // "before" or "after"
  std::string group;
  std::string phase;  // "start", "hover", "click" or "type"
  int part = 0, parts = 1;
  fs::path programs;  // the folder of the four programs
  fs::path templ;     // the folder files a run starts from (empty: none)
  fs::path out;       // the job's own output folder
  std::vector<std::string> controls;  // the group's controls it sweeps (empty: all)
  // What of the sweep it does (--phases; empty: all): "hover", "click",
  // "tick", "keys", "type". A click job clicks only with "click", ticks
  // only with "tick" and presses the keys after a click only with "keys".
  std::vector<std::string> phases;
  bool does(const std::string& what) const {
    return phases.empty() || std::find(phases.begin(), phases.end(), what) != phases.end();
  }
};

// The job's folder under the sweep's output folder.
fs::path JobFolder(const fs::path& out, const std::string& side, const std::string& group, const std::string& phase,
                   int part);

void WriteSteps(const fs::path& file, const std::vector<Step>& steps);
std::vector<Step> ReadSteps(const fs::path& file);

// Runs a job in this process; 0 when it ran to its end.
int RunJob(const Job& job);

// The file list of a program folder (the programs left out), one line a
// file: its name, size and a digest of its bytes.
std::string ListFiles(const fs::path& folder);
// Such a list read back: each file's name to its size and digest.
std::map<std::string, std::string> ParseFileList(const std::string& list);

// --- Comparison -------------------------------------------------------------

struct Difference {
  std::string group, control, gesture;
  std::string what;  // "screen differs in 40 x 12 at (300, 410)", "files differ: Pref.qzv", ...
  fs::path before, after, diff;  // the picture pair and the difference picture (may be empty)
  std::pair<fs::path, fs::path> files;  // the changed files each side kept, when files differ
};

// Compares the records of both sides of every job of the groups under
// `out`, `atOnce` jobs at a time; writes the difference pictures under
// out/diff.
std::vector<Difference> CompareJobs(const fs::path& out, const std::vector<std::string>& groups, int atOnce);

}  // namespace sweep
