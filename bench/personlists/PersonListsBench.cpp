// How the person lists and the person actions grow with the persons stored,
// as a user feels them: the real JYX on a private Xvfb, each action clicked
// (or typed) through the X server and timed from its input to the last
// change of the screen it brought, JYX idle again.
//
//   bench_personlists [--runs N] [--large-runs N] [--persons 7,5000,50000]
//                     [--quiet MS] [--only NAME] [LABEL=]FOLDER ...
//
// Each FOLDER holds the four programs (JYX, JyxRes, JyxEph, JyxHelp), for
// instance a build's bin folder; with two, one run compares two builds side
// by side. For each number of persons every folder gets a fresh program
// folder: JYX is started there once to restore its default files (the seven
// default persons), then persons made the same way every time are appended
// to BirthData.qzv and Names.qzv by the store's own writers until the number
// is reached. Each run starts JYX anew (timed: "start") and works every person
// list and person action once; the runs of the folders take turns, so both
// see the same machine load. --runs runs each number up to 10,000 persons,
// --large-runs the larger ones (a list that grows with the square of the
// persons takes minutes there). The table gives the median of the runs in
// milliseconds, and for each folder its growth: the time above the one with
// the fewest persons.
//
// BENCH_PERSONLISTS_PROGRESS=1 prints each time as it is taken,
// BENCH_PERSONLISTS_SHOTS=1 saves the screen after each action
// (/tmp/bench-personlists-<folder>-<run>-<n>-<action>.png).
//
// Actions, in the order of a run: the start; the names list window's first
// opening (the side-window button over view 1's name label); view 1's recent
// names popup (the pointer onto the name label), names database (left click on
// the label) and recent-names editor (right click); the person chooser's
// opening (view 1's Name; its unroll of 11 x 20 ms is part of it) and its
// names box's drop-down list; the birth-data window's Cancel back to the chooser; a new person (New Name, a
// typed name, Next: the birth-data window's name check; a date; Done back to
// the chooser); its delete (Delete Name, answered Yes with the key Y); an edit
// saved (Edit Name, a blank typed after the name, Done back to the chooser); letters typed in the
// emptied names box, each completing to a name; then view 2's recent names
// popup, names database and recent-names editor.
#include <map>
#include <set>
#include <sstream>

#include "bench/ScreenDriver.h"
#include "bench/personlists/Persons.h"

namespace {

using namespace bench::screen;

// ---- The windows ---------------------------------------------------------------

// View 1 (Main size), the names list window, the birth-data window (the
// chooser's size, the one that is not the chooser).
bool isView1(const Win& w) { return w.title == kView1Title && w.w == 433 && w.h == 460; }
bool isNamesList(const Win& w) { return w.w >= 266 && w.w <= 267 && w.h == 376; }
std::optional<Win> mainView1(Program& p, int timeoutMs = 20000) { return findWindow(p, isView1, timeoutMs); }

// Places in view 1's Main size (window pixels).
struct Spot {
  int x, y;
};
constexpr Spot kBackground{15, 70};     // the window background left of the heading
constexpr Spot kNameLabel{80, 70};      // the current person's name label
constexpr Spot kSideButton{71, 51};     // the side-window button the label shows
constexpr Spot kNameButton{72, 407};    // Name on the menu row below the date bar
constexpr Spot kBasicButton{192, 407};  // Basic: view 2
// The chooser's buttons and the birth-data window's.
constexpr Spot kNamesArrow{348, 142};  // the names box's arrow
constexpr Spot kNamesText{200, 142};   // the names box's text field
constexpr Spot kNewName{550, 49}, kEditName{550, 74}, kDeleteName{550, 99}, kChooserCancel{550, 149};
constexpr Spot kEntryCancel{550, 74}, kEntryNext{585, 99}, kEntryDone{550, 124}, kNameBox{230, 142};
// The date of a new person: a year of the first page, a month, a day; then
// Done at the time question.
constexpr Spot kYear{56, 268}, kMonth{152, 205}, kDay{147, 236};
// View 2: its name label, a place on its background, Main (back to view 1).
constexpr Spot kView2Label{360, 48}, kView2Background{720, 20}, kView2Main{720, 456};

void moveOn(Program& p, const Win& w, Spot s) {
  moveTo(p, w.x + s.x, w.y + s.y);
  waitSettled(p, 250, 3000);
}

// The pointer moved onto a point, timed from the move to the last change
// it brought; -1 when nothing changed.
double timedMove(Program& p, const Win& w, Spot s, int quietMs) {
  const auto t0 = Clock::now();
  moveTo(p, w.x + s.x, w.y + s.y);
  const auto last = waitSettled(p, quietMs);
  return last ? msSince(t0, *last) : -1;
}

// View 1's menu panels brought as a user brings them: the pointer into
// the bottom strip, and where the compact bar is up (a bare panel under its
// Item button) its Menu button.
void bringMenus(Program& p, const Win& v) {
  moveTo(p, v.x - 40, v.y + 407);
  waitSettled(p, 250, 3000);
  moveOn(p, v, {20, 407});
  const uint32_t bare = p.shown[size_t(v.y + 398) * size_t(p.screenW) + size_t(v.x + 72)];
  if (bare == 0xDCDCDC) click(p, v.x + 362, v.y + 380);  // Menu
}

// View 1's hover panels and lists closed: the pointer over the background,
// the label, and the background again.
void closeView1Lists(Program& p, const Win& v) {
  moveOn(p, v, kBackground);
  moveOn(p, v, kNameLabel);
  moveOn(p, v, kBackground);
  moveTo(p, v.x - 40, v.y + kBackground.y);
  waitSettled(p, 300);
}

// The chooser, or the birth-data window, that is not `other`.
std::optional<Win> peopleWindow(Program& p, Window other = 0, int timeoutMs = 0) {
  return people(p, timeoutMs > 0 ? timeoutMs : p.waitLimitMs, other);
}

// A window of the chooser's size mapped since `before` was taken (the next
// chooser, or the birth-data window).
std::optional<Win> newPeopleWindow(Program& p, const std::vector<Window>& before, int timeoutMs = 0) {
  return findWindow(
      p,
      [&](const Win& w) { return isPeople(w) && std::find(before.begin(), before.end(), w.id) == before.end(); },
      timeoutMs > 0 ? timeoutMs : p.waitLimitMs);
}

std::vector<Window> mappedIds(Program& p) {
  std::vector<Window> ids;
  for (const Win& w : windows(p)) ids.push_back(w.id);
  return ids;
}

std::optional<Win> titled(Program& p, const std::string& title, int timeoutMs) {
  return findWindow(p, [&](const Win& w) { return w.title == title; }, timeoutMs);
}

// ---- A run ---------------------------------------------------------------------

struct Timing {
  std::string name;
  double ms;
};

// One run on one program: JYX started, every action once, JYX ended. The
// times in ms, -1 for an action that failed (the run goes on where it can).
std::vector<Timing> runOnce(Program& p, int quiet, int run) {
  std::vector<Timing> out;
  auto note = [&](const std::string& name, double ms) {
    out.push_back({name, ms});
    if (std::getenv("BENCH_PERSONLISTS_PROGRESS"))
      std::fprintf(stderr, "  %s run %d: %-40s %9.1f ms\n", p.label.c_str(), run, name.c_str(), ms);
    if (std::getenv("BENCH_PERSONLISTS_SHOTS")) {
      std::string file = p.label + "-" + std::to_string(run) + "-" + std::to_string(out.size()) + "-" + name;
      for (char& c : file)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') c = '_';
      const std::string cmd = "DISPLAY=:" + std::to_string(p.server.display) +
                              " import -window root /tmp/bench-personlists-" + file + ".png";
      std::system(cmd.c_str());
    }
  };
  const int newPerson = run;  // the run's own new person

  // The start: from the program's start to view 1 shown and JYX idle.
  {
    const auto t0 = Clock::now();
    if (!spawnJyx(p)) return out;
    auto v = mainView1(p, p.waitLimitMs);
    const auto last = v ? waitSettled(p, quiet) : std::nullopt;
    note("start", last ? msSince(t0, *last) : -1);
    if (!v) return out;
  }
  auto v = mainView1(p);
  if (!v) return out;

  // The names list window, made and filled at its first showing.
  moveTo(p, v->x - 40, v->y + kNameLabel.y);
  moveOn(p, *v, {100, 70});
  moveOn(p, *v, kSideButton);
  note("names list window (first opening)", timedClick(p, v->x + kSideButton.x, v->y + kSideButton.y, quiet));
  if (findWindow(p, isNamesList, 2000)) {
    moveTo(p, v->x - 40, v->y + kNameLabel.y);
    moveOn(p, *v, {100, 70});
    moveOn(p, *v, kSideButton);
    click(p, v->x + kSideButton.x, v->y + kSideButton.y);  // hidden again
  }
  closeView1Lists(p, *v);

  // View 1's person lists.
  moveOn(p, *v, kBackground);
  note("view 1 recent names popup", timedMove(p, *v, kNameLabel, quiet));
  note("view 1 names database", timedClick(p, v->x + kNameLabel.x, v->y + kNameLabel.y, quiet));
  closeView1Lists(p, *v);
  moveOn(p, *v, kBackground);
  moveOn(p, *v, kNameLabel);
  note("view 1 recent-names editor", timedClick(p, v->x + kNameLabel.x, v->y + kNameLabel.y, quiet, 3));
  closeView1Lists(p, *v);

  // The chooser.
  bringMenus(p, *v);
  moveOn(p, *v, {kNameButton.x, 380});
  note("person chooser open (Name)", timedClick(p, v->x + kNameButton.x, v->y + kNameButton.y, quiet));
  auto chooser = peopleWindow(p);
  if (!chooser) return out;

  // The names box's drop-down list, opened by its arrow; Escape closes it.
  note("chooser names box drop-down", timedClick(p, chooser->x + kNamesArrow.x, chooser->y + kNamesArrow.y, quiet));
  key(p, "Escape");

  // The birth-data window's Cancel.
  {
    auto before = mappedIds(p);
    click(p, chooser->x + kNewName.x, chooser->y + kNewName.y);
    auto entry = newPeopleWindow(p, before);
    if (!entry) return out;
    before = mappedIds(p);
    note("birth-data Cancel back to the chooser",
         timedClick(p, entry->x + kEntryCancel.x, entry->y + kEntryCancel.y, quiet));
    chooser = newPeopleWindow(p, before);
    if (!chooser) return out;
  }

  // A new person: its name checked, then Done at the time question.
  {
    auto before = mappedIds(p);
    click(p, chooser->x + kNewName.x, chooser->y + kNewName.y);
    auto e = newPeopleWindow(p, before);
    if (!e) return out;
    click(p, e->x + kNameBox.x, e->y + kNameBox.y);
    std::string name = "bench newcomer ";
    for (int n = newPerson + 1; n > 0; n /= 26) name += char('a' + n % 26);
    typeText(p, name);
    waitSettled(p, 300);
    note("birth-data name check (Next)", timedClick(p, e->x + kEntryNext.x, e->y + kEntryNext.y, quiet));
    for (Spot s : {kYear, kMonth, kDay}) click(p, e->x + s.x, e->y + s.y);
    before = mappedIds(p);
    note("new person (Done back to the chooser)", timedClick(p, e->x + kEntryDone.x, e->y + kEntryDone.y, quiet));
    chooser = newPeopleWindow(p, before);
    if (!chooser) return out;
  }

  // Its delete, answered Yes.
  click(p, chooser->x + kDeleteName.x, chooser->y + kDeleteName.y);
  if (titled(p, "Note:", p.waitLimitMs)) note("delete (Yes)", timedKey(p, "y", quiet));
  if (!findWindow(p, [&](const Win& w) { return w.id == chooser->id; }, 2000)) return out;

  // An edit saved.
  {
    auto before = mappedIds(p);
    click(p, chooser->x + kEditName.x, chooser->y + kEditName.y);
    auto e = newPeopleWindow(p, before);
    if (!e) return out;
    // A blank typed after the name (Done trims it) shows Done.
    click(p, e->x + kNameBox.x, e->y + kNameBox.y);
    key(p, "End");
    key(p, "space");
    before = mappedIds(p);
    note("edit saved (Done back to the chooser)", timedClick(p, e->x + kEntryDone.x, e->y + kEntryDone.y, quiet));
    chooser = newPeopleWindow(p, before);
    if (!chooser) return out;
  }

  // Letters typed in the emptied names box (BackSpace after the load, with
  // no key typed yet, takes the text back to what was typed: nothing; a
  // key such as End would complete the shown name first), each timed from
  // its key to the settled screen: the completed name, the person's lines.
  // "t" completes to Theo Brandvold, one of the default persons, with 7
  // persons and with 5,000 alike (no made name sorts before it among the T
  // names), near the end of the list; "l" completes to a default person
  // with 7 and to a made one with more. (A letter that begins no name shows
  // only itself, painted on the key's press before the key's release looks
  // for a name: no screen shows that search.) Cancel below makes the person
  // of the opening current again.
  click(p, chooser->x + kNamesText.x, chooser->y + kNamesText.y);
  key(p, "BackSpace");
  for (const char* letter : {"t", "l"}) {
    note(std::string("chooser names box typed ") + letter, timedKey(p, letter, quiet));
    // The completed tail, then the letter typed.
    key(p, "BackSpace");
    key(p, "BackSpace");
  }

  // Back to view 1, then view 2.
  click(p, chooser->x + kChooserCancel.x, chooser->y + kChooserCancel.y);
  v = mainView1(p, p.waitLimitMs);
  if (!v) return out;
  waitSettled(p, 400);
  bringMenus(p, *v);
  moveOn(p, *v, {kBasicButton.x, 380});
  click(p, v->x + kBasicButton.x, v->y + kBasicButton.y);
  auto w2 = view2(p, p.waitLimitMs);
  if (!w2) return out;
  waitSettled(p, 400);
  moveOn(p, *w2, kView2Background);
  note("view 2 recent names popup", timedMove(p, *w2, kView2Label, quiet));
  note("view 2 names database", timedClick(p, w2->x + kView2Label.x, w2->y + kView2Label.y, quiet));
  moveOn(p, *w2, kView2Background);
  moveOn(p, *w2, kView2Label);
  note("view 2 recent-names editor", timedClick(p, w2->x + kView2Label.x, w2->y + kView2Label.y, quiet, 3));
  moveOn(p, *w2, kView2Background);
  return out;
}

// JYX started once in a fresh program folder, so that it restores its
// default files, then ended; the persons appended.
bool prepareFolder(Program& p, int persons) {
  stopJyx(p);
  std::error_code ec;
  if (!p.folder.empty()) fs::remove_all(p.folder, ec);
  if (!makeProgramFolder(p) || !spawnJyx(p)) return false;
  const bool shown = mainView1(p, 120000).has_value();
  if (shown) waitSettled(p, 800);
  stopJyx(p);
  if (!shown) {
    std::fprintf(stderr, "%s: view 1 did not show at the first start\n", p.label.c_str());
    return false;
  }
  const bool appended = bench::AppendPersons(p.folder, persons);
  if (std::getenv("BENCH_PERSONLISTS_PROGRESS"))
    std::fprintf(stderr, "  %s: %d persons in %s\n", p.label.c_str(), persons, p.folder.c_str());
  return appended;
}

std::vector<int> parseCounts(const std::string& text) {
  std::vector<int> out;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ','))
    if (const int n = std::atoi(item.c_str()); n > 0) out.push_back(n);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 3, largeRuns = 1, quietMs = 600;
  std::vector<int> counts = {7, 5000, 50000};
  std::string only;
  std::vector<Program> programs;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--runs" && i + 1 < argc)
      runs = std::max(1, std::atoi(argv[++i]));
    else if (a == "--large-runs" && i + 1 < argc)
      largeRuns = std::max(1, std::atoi(argv[++i]));
    else if (a == "--persons" && i + 1 < argc)
      counts = parseCounts(argv[++i]);
    else if (a == "--quiet" && i + 1 < argc)
      quietMs = std::atoi(argv[++i]);
    else if (a == "--only" && i + 1 < argc)
      only = argv[++i];
    else {
      // LABEL=FOLDER names a folder in the table.
      const size_t eq = a.find('=');
      Program p;
      p.source = fs::absolute(eq == std::string::npos ? a : a.substr(eq + 1));
      p.label = eq == std::string::npos ? a : a.substr(0, eq);
      p.untilIdle = true;
      p.waitLimitMs = 1200000;
      programs.push_back(std::move(p));
    }
  }
  if (programs.empty() || counts.empty()) {
    std::fprintf(stderr,
                 "usage: %s [--runs N] [--large-runs N] [--persons 7,5000,50000] [--quiet MS] [--only NAME] "
                 "[LABEL=]FOLDER ...\n",
                 argv[0]);
    return 2;
  }
  signal(SIGPIPE, SIG_IGN);
  for (Program& p : programs) {
    if (!startScreen(p)) {
      std::fprintf(stderr, "%s: could not start a private Xvfb\n", p.label.c_str());
      return 1;
    }
    readWholeScreen(p);
  }
  printLoadAverage("start");

  // results[action][count][program]
  std::vector<std::string> order;
  std::map<std::string, std::map<int, std::vector<Figures>>> results;
  for (const int count : counts) {
    bool ready = true;
    for (Program& p : programs)
      if (!prepareFolder(p, count)) {
        std::fprintf(stderr, "%s: could not prepare %d persons\n", p.label.c_str(), count);
        ready = false;
      }
    if (!ready) break;
    const int n = count > 10000 ? largeRuns : runs;
    for (int r = 0; r < n; ++r)
      for (size_t i = 0; i < programs.size(); ++i) {
        Program& p = programs[i];
        for (const Timing& t : runOnce(p, quietMs, r)) {
          if (!only.empty() && t.name.find(only) == std::string::npos) continue;
          if (std::find(order.begin(), order.end(), t.name) == order.end()) order.push_back(t.name);
          auto& f = results[t.name][count];
          f.resize(programs.size());
          if (t.ms >= 0) f[i].ms.push_back(t.ms);
        }
        stopJyx(p);
      }
    std::printf("%d persons done (%d runs)\n", count, n);
    std::fflush(stdout);
  }

  // The table: per action and number of persons, each program's median and
  // its growth over the fewest persons.
  std::printf("\nMedian ms (growth over %d persons in brackets); n = runs that gave a time\n", counts.front());
  std::printf("%-40s %8s", "action", "persons");
  for (const Program& p : programs) std::printf(" | %28.28s", p.label.c_str());
  std::printf("\n");
  for (const std::string& name : order) {
    for (const int count : counts) {
      const auto at = results[name].find(count);
      if (at == results[name].end()) continue;
      std::printf("%-40s %8d", name.c_str(), count);
      for (size_t i = 0; i < programs.size(); ++i) {
        const Figures& f = at->second[i];
        const auto base = results[name].find(counts.front());
        const double growth = base != results[name].end() && !base->second[i].ms.empty() && !f.ms.empty()
                                  ? f.median() - base->second[i].median()
                                  : 0;
        if (f.ms.empty())
          std::printf(" | %28s", "failed");
        else
          std::printf(" | %9.1f (%+9.1f) n=%-3zu", f.median(), growth, f.ms.size());
      }
      std::printf("\n");
    }
  }
  printLoadAverage("end");
  for (Program& p : programs) stopProgram(p);
  return 0;
}
