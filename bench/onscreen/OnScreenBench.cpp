// Speed as a user feels it: each action clicked through the X server, each
// input of it (the press, the release) timed from itself to the last change
// of the screen it brought.
//
//   bench_onscreen [--runs N] [--quiet MS] [--only NAME] FOLDER [FOLDER ...]
//
// Each FOLDER holds the four programs (JYX, JyxRes, JyxEph, JyxHelp), for
// instance a build's bin folder. Every folder gets its own private Xvfb and a
// fresh program folder with copies of its programs; the real JYX runs there
// as its own process. The actions are then run in turn on each folder, run
// by run interleaved, so that both builds of a before/after comparison see
// the same machine load. Times are the median, the 90th percentile and the
// worst of the runs, with the machine's load after each action; an action
// whose own reveal or unroll wait is part of it is reported beside that wait
// and with the wait taken off. The year overview's goal is stated against
// the same build's month step in the Full size: at most 3.6 times its median.
//
// The programs are driven as ScreenDriver.h says; its environment variables
// (BENCH_ONSCREEN_WINDOWS, _SHOTS, _TRACE) show what a run saw.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bench/ScreenDriver.h"

namespace {

using namespace bench::screen;


struct Action {
  std::string name;
  double partsWaitMs = 0;  // the reveal or unroll wait inside the action
  // Brings the program to where the action starts (untimed).
  std::function<bool(Program&)> prepare;
  // Runs the action once; its time in ms (negative: failed).
  std::function<double(Program&, int quietMs)> run;
};


}  // namespace

int main(int argc, char** argv) {
  int runs = 20, quietMs = 600;
  std::string only;
  std::vector<Program> programs;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--runs" && i + 1 < argc)
      runs = std::atoi(argv[++i]);
    else if (a == "--quiet" && i + 1 < argc)
      quietMs = std::atoi(argv[++i]);
    else if (a == "--only" && i + 1 < argc)
      only = argv[++i];
    else {
      Program p;
      p.source = fs::absolute(a);
      p.label = a;
      programs.push_back(std::move(p));
    }
  }
  if (programs.empty()) {
    std::fprintf(stderr, "usage: %s [--runs N] [--quiet MS] [--only NAME] FOLDER [FOLDER ...]\n", argv[0]);
    return 2;
  }
  signal(SIGPIPE, SIG_IGN);
  for (Program& p : programs) {
    if (!startProgram(p)) {
      std::fprintf(stderr, "%s: could not start JYX on a private Xvfb\n", p.label.c_str());
      for (Program& q : programs) stopProgram(q);
      return 1;
    }
  }
  int rc = 0;
  for (Program& p : programs) {
    if (!view1(p)) {
      std::fprintf(stderr, "%s: view 1 did not show\n", p.label.c_str());
      rc = 1;
    }
    readWholeScreen(p);
    waitSettled(p, 800);
  }
  if (rc != 0) {
    for (Program& q : programs) stopProgram(q);
    return rc;
  }

  // The places of view 1's buttons, in its window's pixels.
  struct Spot {
    int x, y;
  };
  // The date bar lies at 360 in the Main size, below the long-term bars at
  // 450 in the Enhanced and Full sizes (windows 460 and about 595 high).
  const Spot monthNext{194, 20}, monthBack{172, 20}, viewSize{348, 20};
  const Spot quad{31 + 10 + 31, 520 + 9 + 11}, year{31 + 72 + 30, 520 + 9 + 11};
  const Spot basic{41 + 352 * 5 / 12, 37 + 11};  // on the menu row below the date bar
  auto place = [](const Win& w, Spot s, bool onDateBar) {
    const int top = onDateBar ? (w.h > 520 ? 450 : 360) : 0;
    return Spot{w.x + s.x, w.y + top + s.y};
  };

  // The Main size's menu panels brought as a user brings them: the pointer
  // into the bottom strip, and where the compact bar stands there (a bare
  // panel under its Item button) its Menu button. A resize or a window shown
  // again under a resting pointer gives the background its hover, which
  // folds the panels away.
  auto bringMenus = [&](Program& p, const Win& w) {
    if (w.h > 520) return;
    moveTo(p, std::max(0, w.x - 40), w.y + 407);
    moveTo(p, w.x + 20, w.y + 407);
    waitSettled(p, 250, 3000);
    const int x = w.x + 72, y = w.y + 398;
    if (x < 0 || y < 0 || x >= p.screenW || y >= p.screenH) return;
    if ((p.shown[size_t(y) * size_t(p.screenW) + size_t(x)] & 0xFFFFFF) == 0xDCDCDC) click(p, w.x + 362, w.y + 380);
  };
  auto onView1 = [&](Program& p, Spot s, int quiet, bool onDateBar, int button = 1) -> double {
    auto w = view1(p);
    if (!w) return -1;
    if (onDateBar) bringMenus(p, *w);
    const Spot at = place(*w, s, onDateBar);
    return timedClick(p, at.x, at.y, quiet, button);
  };
  auto clickView1 = [&](Program& p, Spot s, bool onDateBar, int button = 1) {
    if (auto w = view1(p)) {
      if (onDateBar) bringMenus(p, *w);
      const Spot at = place(*w, s, onDateBar);
      click(p, at.x, at.y, button);
    }
  };
  // Steps the view size until view 1 has the wanted width class.
  auto viewSizeTo = [&](Program& p, bool wide, int height) {
    for (int i = 0; i < 3; ++i) {
      auto w = view1(p);
      if (!w) return false;
      if ((w->w > 600) == wide && (height == 0 || std::abs(w->h - height) < 40)) return true;
      clickView1(p, viewSize, true);
      waitSettled(p, 800);
    }
    auto w = view1(p);
    return w && (w->w > 600) == wide;
  };
  (void)monthBack;

  auto monthStep = [&](Program& p, int quiet) {
    // Next and back in turn: the same two months every run.
    const Spot s = (p.steps++ % 2 == 0) ? monthNext : monthBack;
    return onView1(p, s, quiet, true);
  };

  // View 2's buttons, in its window's pixels.
  const Spot v2Next{718, 402}, v2Back{637, 402}, v2Main{720, 456}, v2Astro{638, 483};
  auto onView2 = [&](Program& p, Spot s, int quiet) -> double {
    auto w = view2(p);
    if (!w) return -1;
    return timedClick(p, w->x + s.x, w->y + s.y, quiet);
  };
  auto clickView2 = [&](Program& p, Spot s) {
    if (auto w = view2(p)) click(p, w->x + s.x, w->y + s.y);
  };
  auto toView2 = [&](Program& p) {
    if (view2(p, 200)) return true;
    clickView1(p, basic, true);
    return bool(view2(p, 5000));
  };
  auto toView1 = [&](Program& p) {
    if (view1(p, 200)) return true;
    clickView2(p, v2Main);
    waitSettled(p, 800);
    return bool(view1(p, 5000));
  };
  std::vector<Action> actions;
  actions.push_back({"view 1 month step, Main", 0, [&](Program& p) { return toView1(p) && viewSizeTo(p, false, 460); },
                     [&](Program& p, int q) { return monthStep(p, q); }});
  actions.push_back({"view 1 month step, Enhanced", 0, [&](Program& p) { return toView1(p) && viewSizeTo(p, false, 593); },
                     [&](Program& p, int q) { return monthStep(p, q); }});
  // Two clicks 60 ms apart, the second while the first one's build runs:
  // both must be answered without the pointer moving again. Two slow steps
  // back must then show the month the pair started from again (else a click
  // was lost). `at` finds the window; rows: the height compared.
  auto quickPair = [&](Program& p, const std::function<std::optional<Win>(Program&)>& at, Spot next, Spot back,
                       int rows, int q) -> double {
    auto w = at(p);
    if (!w) return -1;
    auto region = [&](const Win& v) {
      std::vector<uint32_t> out;
      for (int y = v.y; y < v.y + rows && y < p.screenH; ++y)
        out.insert(out.end(), p.shown.begin() + size_t(y) * size_t(p.screenW) + size_t(std::max(0, v.x)),
                   p.shown.begin() + size_t(y) * size_t(p.screenW) + size_t(std::min(p.screenW, v.x + v.w)));
      return out;
    };
    const std::vector<uint32_t> before = region(*w);
    moveTo(p, w->x + next.x, w->y + next.y);
    waitSettled(p, 250, 3000);
    // Timed from the second release: the input the pair ends with.
    Clock::time_point t0;
    for (int k = 0; k < 2; ++k) {
      press(p, 1);
      sleepMs(30);
      release(p, 1);
      t0 = Clock::now();
      if (k == 0) sleepMs(30);
    }
    const auto last = waitSettled(p, q);
    // A click still waiting is let go by the next pointer move.
    const bool shots = std::getenv("BENCH_ONSCREEN_SHOTS") != nullptr;
    const std::string shot = "DISPLAY=:" + std::to_string(p.server.display) +
                             " import -window root /tmp/bench-onscreen-held-";
    if (shots) std::system((shot + "1.png").c_str());
    // The move lights the arrow again (a few hundred pixels); a click
    // answered only now rebuilds the month grid.
    const long changed = p.changedPixels;
    moveTo(p, w->x + next.x + 1, w->y + next.y);
    waitSettled(p, q);
    if (p.changedPixels - changed > 3000) {
      ++p.heldClicks;
      if (shots) std::system((shot + "2.png").c_str());
    }
    for (int k = 0; k < 2; ++k) click(p, w->x + back.x, w->y + back.y);
    moveTo(p, w->x + next.x, w->y + next.y);
    waitSettled(p, 400);
    if (auto again = at(p); !again || region(*again) != before) ++p.lostClicks;
    return last ? msSince(t0, *last) : -1;
  };
  auto dateBarSpot = [&](Program& p, Spot s) {
    auto w = view1(p);
    const Spot at = w ? place(*w, s, true) : Spot{0, 0};
    return w ? Spot{at.x - w->x, at.y - w->y} : s;
  };
  actions.push_back({"two quick month steps, Enhanced", 0, [&](Program& p) { return toView1(p) && viewSizeTo(p, false, 593); },
                     [&](Program& p, int q) -> double {
                       return quickPair(p, [&](Program& p) { return view1(p); }, dateBarSpot(p, monthNext),
                                        dateBarSpot(p, monthBack), 300, q);
                     }});
  actions.push_back({"view 1 month step, Full", 0, [&](Program& p) { return toView1(p) && viewSizeTo(p, true, 0); },
                     [&](Program& p, int q) { return monthStep(p, q); }});
  actions.push_back({"quad overview open", 0, [&](Program& p) { return toView1(p) && viewSizeTo(p, true, 0); },
                     [&](Program& p, int q) {
                       const double t = onView1(p, quad, q, false);
                       clickView1(p, quad, false);  // closes it again, untimed
                       return t;
                     }});
  actions.push_back({"year overview open", 0, [&](Program& p) { return toView1(p) && viewSizeTo(p, true, 0); },
                     [&](Program& p, int q) {
                       const double t = onView1(p, year, q, false);
                       clickView1(p, year, false);
                       return t;
                     }});
  actions.push_back({"view 2 open (from view 1 Main)", 400, [&](Program& p) { return toView1(p) && viewSizeTo(p, false, 460); },
                     [&](Program& p, int q) {
                       const double t = onView1(p, basic, q, true);
                       toView1(p);
                       return t;
                     }});
  // The menu row below the date bar: Name, File, Basic, Help, Options, Exit.
  const Spot nameButton{41 + 352 / 12, 37 + 11}, helpButton{41 + 352 * 7 / 12, 37 + 11};
  // The chooser's buttons (New Name at 36, Cancel at 136, 140 x 26 from 480)
  // and the birth-data window's Cancel on its name step.
  const Spot chooserNew{550, 49}, chooserCancel{550, 149}, entryCancel{550, 74};
  auto closeChooser = [&](Program& p) {
    if (auto c = people(p, 300)) {
      click(p, c->x + chooserCancel.x, c->y + chooserCancel.y);
      waitSettled(p, 800);
    }
    return !people(p, 300);
  };
  auto openChooser = [&](Program& p) {
    if (people(p, 200)) return true;
    clickView1(p, nameButton, true);
    waitSettled(p, 800);
    return bool(people(p, 5000));
  };
  // The chooser unrolls in 11 steps of 20 ms, as does the birth-data window.
  actions.push_back({"person chooser open (Name)", 220,
                     [&](Program& p) { return closeChooser(p) && toView1(p) && viewSizeTo(p, false, 460); },
                     [&](Program& p, int q) {
                       const double t = onView1(p, nameButton, q, true);
                       if (!people(p, 2000)) return -1.0;
                       closeChooser(p);
                       return t;
                     }});
  actions.push_back({"birth-data window open (New Name)", 220,
                     [&](Program& p) { return toView1(p) && viewSizeTo(p, false, 460) && openChooser(p); },
                     [&](Program& p, int q) -> double {
                       auto c = people(p, 2000);
                       if (!c) return -1;
                       const double t = timedClick(p, c->x + chooserNew.x, c->y + chooserNew.y, q);
                       auto e = people(p, 3000, c->id);
                       if (!e) return -1;
                       click(p, e->x + entryCancel.x, e->y + entryCancel.y);  // back to the chooser
                       waitSettled(p, 800);
                       return t;
                     }});
  // The help viewer is its own program: its start is part of the time.
  actions.push_back({"help viewer open (Help)", 0,
                     [&](Program& p) { return closeChooser(p) && toView1(p) && viewSizeTo(p, false, 460); },
                     [&](Program& p, int q) -> double {
                       const double t = onView1(p, helpButton, q, true);
                       auto h = helpViewer(p, 3000);
                       if (!h) return -1;
                       XKillClient(p.dpy, h->id);  // closes the viewer, untimed
                       XSync(p.dpy, False);
                       for (int i = 0; i < 100 && helpViewer(p, 0); ++i) sleepMs(20);
                       waitSettled(p, 800);
                       return t;
                     }});
  actions.push_back({"view 2 month step", 0, toView2, [&](Program& p, int q) {
                       return onView2(p, (p.steps++ % 2 == 0) ? v2Next : v2Back, q);
                     }});
  actions.push_back({"two quick month steps, view 2", 0, toView2, [&](Program& p, int q) -> double {
                       return quickPair(p, [&](Program& p) { return view2(p); }, v2Next, v2Back, 360, q);
                     }});
  actions.push_back({"Astro View switch", 0, toView2, [&](Program& p, int q) { return onView2(p, v2Astro, q); }});

  // View 2 first, from view 1 as it starts; then the windows opened from
  // view 1's Main size; then view 1's sizes in turn.
  auto group = [](const Action& a) {
    if (a.name.find("view 2") != std::string::npos || a.name.find("Astro") != std::string::npos) return 0;
    if (a.name.find("(Name)") != std::string::npos || a.name.find("(New Name)") != std::string::npos ||
        a.name.find("(Help)") != std::string::npos)
      return 1;
    return 2;
  };
  std::stable_sort(actions.begin(), actions.end(),
                   [&](const Action& a, const Action& b) { return group(a) < group(b); });
  // Goals: an action's median at most `times` the median of action `of`.
  struct Goal {
    double times;
    std::string of;
  };
  const std::map<std::string, Goal> goals = {{"year overview open", {3.6, "view 1 month step, Full"}}};
  printLoadAverage("start");
  std::map<std::string, std::vector<Figures>> results;
  for (const Action& a : actions) {
    if (!only.empty() && a.name.find(only) == std::string::npos) continue;
    bool ready = true;
    for (Program& p : programs)
      if (!a.prepare(p)) {
        std::fprintf(stderr, "%s: could not prepare \"%s\"\n", p.label.c_str(), a.name.c_str());
        ready = false;
      }
    if (!ready) continue;
    std::vector<Figures>& f = results[a.name];
    f.resize(programs.size());
    for (int r = 0; r < runs; ++r)
      for (size_t i = 0; i < programs.size(); ++i) {
        programs[i].action = a.name;
        programs[i].run = r;
        const double ms = a.run(programs[i], quietMs);
        if (ms >= 0) f[i].ms.push_back(ms - a.partsWaitMs);
      }
    std::printf("%-34s", a.name.c_str());
    for (size_t i = 0; i < programs.size(); ++i)
      std::printf(" | %-10s median %7.1f p90 %7.1f worst %7.1f (n=%zu)", programs[i].label.c_str(), f[i].median(),
                  f[i].p90(), f[i].worst(), f[i].ms.size());
    if (a.partsWaitMs > 0) std::printf("  [wait of %.0f ms taken off]", a.partsWaitMs);
    std::printf("\n");
    // The load the runs of this action saw, as the machine is shared.
    printLoadAverage("end of this action");
    // A goal stated against another action of the same build: the year
    // overview rates twelve months, in at most 3.6 times a month step's time.
    if (auto goal = goals.find(a.name); goal != goals.end() && results.count(goal->second.of))
      for (size_t i = 0; i < programs.size(); ++i) {
        const double limit = goal->second.times * results[goal->second.of][i].median();
        std::printf("  %s: goal %.1f x \"%s\" = %.1f ms: %s\n", programs[i].label.c_str(), goal->second.times,
                    goal->second.of.c_str(), limit, f[i].median() <= limit ? "met" : "missed");
      }
    for (Program& p : programs)
    {
      if (p.heldClicks > 0) {
        std::printf("  %s: %d clicks were answered only after the pointer moved again\n", p.label.c_str(),
                    p.heldClicks);
        p.heldClicks = 0;
      }
      if (p.lostClicks > 0) {
        std::printf("  %s: %d pairs of clicks lost one (two steps back did not return)\n", p.label.c_str(),
                    p.lostClicks);
        p.lostClicks = 0;
      }
    }
    std::fflush(stdout);
  }
  printLoadAverage("end");
  for (Program& p : programs) stopProgram(p);
  return 0;
}
