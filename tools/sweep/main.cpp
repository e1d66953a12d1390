// sweep BEFORE AFTER [--out DIR] [--only WINDOW[,WINDOW...]] [--jobs N]
//       [--phases PHASE[,PHASE...]]
//
// A WINDOW is a window of the table ("view1"), one of its groups
// ("view2-astro") or one control or typed box of a group
// ("view2-astro/PicYearBack", "chooser/CmboName"). A PHASE is what of the
// sweep is done (all when none is named): "hover", "click" (the click
// gestures), "tick" (the balloons' ticks), "keys" (the keys after a click
// gesture that rebuilds or opens a window) or "type"; the first start always
// runs.
//
// Drives the programs of two folders through the same fixed gestures on
// private X servers, side by side, and prints every step whose screen or
// files differ, with the control and the picture pair (README.md).
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <map>
#include <sched.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "tools/sweep/Sweep.h"

extern char** environ;

namespace {

using namespace sweep;
using Clock = std::chrono::steady_clock;

int Usage() {
  std::fprintf(stderr,
               "usage: sweep BEFORE_FOLDER AFTER_FOLDER [--out DIR] [--only WINDOW[,WINDOW...]] [--jobs N]\n"
               "             [--phases PHASE[,PHASE...]]\n"
               "a PHASE is hover, click, tick, keys or type; "
               "a WINDOW is a window, a group or GROUP/CONTROL; windows:");
  std::vector<std::string> windows;
  for (const Group& g : Groups())
    if (std::find(windows.begin(), windows.end(), g.window) == windows.end()) windows.push_back(g.window);
  for (const std::string& w : windows) std::fprintf(stderr, " %s", w.c_str());
  std::fprintf(stderr, "\ngroups:");
  for (const Group& g : Groups()) std::fprintf(stderr, " %s", g.name.c_str());
  std::fprintf(stderr, "\n");
  return 2;
}

bool HasPrograms(const fs::path& folder) {
  for (const char* p : kPrograms)
    if (!fs::is_regular_file(folder / p)) return false;
  return true;
}

// A job started as a process of its own (this program again), its output
// to the job's log.
struct Running {
  pid_t pid = 0;
  Job job;
  Clock::time_point started;
};

// The controls (or the phases) a job sweeps as its command line gives
// them: by commas, "-" for all.
std::string Joined(const std::vector<std::string>& controls) {
  std::string out;
  for (const std::string& c : controls) out += (out.empty() ? "" : ",") + c;
  return out.empty() ? "-" : out;
}
std::vector<std::string> Split(const std::string& list) {
  std::vector<std::string> out;
  for (size_t at = 0; at <= list.size();) {
    const size_t comma = std::min(list.find(',', at), list.size());
    if (comma > at) out.push_back(list.substr(at, comma - at));
    at = comma + 1;
  }
  return out;
}

// The job runs this very program: the file this process was started from,
// even when a build has replaced or removed it meanwhile (a job of a newer
// sweep would read another table; a removed one could not start at all).
constexpr const char* kThisProgram = "/proc/self/exe";

pid_t Spawn(const Job& job) {
  fs::create_directories(job.out);
  std::vector<std::string> args = {"sweep",
                                   "--job",
                                   job.side,
                                   job.group,
                                   job.phase,
                                   std::to_string(job.part),
                                   std::to_string(job.parts),
                                   Joined(job.controls),
                                   Joined(job.phases),
                                   job.programs.string(),
                                   job.templ.empty() ? "-" : job.templ.string(),
                                   job.out.string()};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string log = (job.out / "log.txt").string();
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&fa, 1, 2);
  pid_t pid = 0;
  const int r = posix_spawn(&pid, kThisProgram, &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  return r == 0 ? pid : 0;
}

// Runs the jobs, at most `atOnce` at a time, in the order given; false when
// one could not be started or ended badly.
bool RunAll(const std::vector<Job>& jobs, int atOnce, const Clock::time_point t0) {
  std::vector<Running> running;
  size_t next = 0, done = 0;
  bool ok = true;
  while (done < jobs.size()) {
    while (next < jobs.size() && int(running.size()) < atOnce) {
      const Job& job = jobs[next++];
      const pid_t pid = Spawn(job);
      if (pid <= 0) {
        std::fprintf(stderr, "sweep: cannot start the job %s/%s\n", job.side.c_str(), job.group.c_str());
        ok = false;
        ++done;
        continue;
      }
      running.push_back({pid, job, Clock::now()});
    }
    if (running.empty()) continue;
    int status = 0;
    const pid_t ended = waitpid(-1, &status, 0);
    const auto it = std::find_if(running.begin(), running.end(), [&](const Running& r) { return r.pid == ended; });
    if (it == running.end()) continue;
    const double secs = std::chrono::duration<double>(Clock::now() - it->started).count();
    const double total = std::chrono::duration<double>(Clock::now() - t0).count();
    const bool good = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::fprintf(stderr, "sweep: [%4.0f s] %-6s %-16s %s %d/%d %s (%.0f s)\n", total, it->job.side.c_str(),
                 it->job.group.c_str(), it->job.phase.c_str(), it->job.part + 1, it->job.parts,
                 good ? "done" : "FAILED", secs);
    if (!good) {
      ok = false;
      std::fprintf(stderr, "sweep: see %s\n", (it->job.out / "log.txt").c_str());
    }
    running.erase(it);
    ++done;
  }
  return ok;
}

int Cores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 2;
  return std::max(1, CPU_COUNT(&set));
}

int Coordinate(int argc, char** argv) {
  std::vector<std::string> folders;
  fs::path out = "sweep-out";
  std::vector<std::string> only;
  std::vector<std::string> phases;
  int atOnce = std::clamp(Cores() * 5, 2, 12);
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (a == "--only" && i + 1 < argc) {
      for (const std::string& w : Split(argv[++i])) only.push_back(w);
    } else if (a == "--phases" && i + 1 < argc) {
      for (const std::string& p : Split(argv[++i])) {
        if (p != "hover" && p != "click" && p != "tick" && p != "keys" && p != "type") return Usage();
        phases.push_back(p);
      }
    } else if (a == "--jobs" && i + 1 < argc) {
      atOnce = std::max(1, std::atoi(argv[++i]));
    } else if (!a.empty() && a[0] == '-') {
      return Usage();
    } else {
      folders.push_back(a);
    }
  }
  if (folders.size() != 2) return Usage();
  const fs::path before = fs::absolute(folders[0]), after = fs::absolute(folders[1]);
  for (const fs::path& f : {before, after})
    if (!HasPrograms(f)) {
      std::fprintf(stderr, "sweep: %s does not hold JYX, JyxRes, JyxEph and JyxHelp\n", f.c_str());
      return 2;
    }
  // The groups to sweep, each with the controls named (none named: all).
  std::vector<std::string> groups;
  std::map<std::string, std::vector<std::string>> controlsOf;
  for (const std::string& w : only) {
    const size_t slash = w.find('/');
    if (slash == std::string::npos) {
      if (std::none_of(Groups().begin(), Groups().end(),
                       [&](const Group& g) { return g.window == w || g.name == w; }))
        return Usage();
      continue;
    }
    const Group* g = FindGroup(w.substr(0, slash));
    if (!g || (ControlsOf(*g, {w.substr(slash + 1)}).empty() && TypingOf(*g, {w.substr(slash + 1)}).empty())) {
      std::fprintf(stderr, "sweep: no control %s\n", w.c_str());
      return Usage();
    }
    controlsOf[g->name].push_back(w.substr(slash + 1));
  }
  for (const Group& g : Groups()) {
    const bool whole = only.empty() || std::find(only.begin(), only.end(), g.window) != only.end() ||
                       std::find(only.begin(), only.end(), g.name) != only.end();
    if (whole) controlsOf.erase(g.name);
    if (whole || controlsOf.count(g.name)) groups.push_back(g.name);
  }

  out = fs::absolute(out);
  std::error_code ec;
  for (const char* sub : {"before", "after", "diff"}) fs::remove_all(out / sub, ec);
  fs::create_directories(out);
  const auto t0 = Clock::now();
  std::fprintf(stderr, "sweep: %s against %s, %d jobs at a time, output in %s\n", before.c_str(), after.c_str(), atOnce,
               out.c_str());

  // Each side's programs (and the data files beside them) copied first:
  // a build that finishes meanwhile changes nothing the sweep runs.
  std::map<std::string, fs::path> sides;
  for (const auto& [side, from] : {std::pair{"before", before}, std::pair{"after", after}}) {
    const fs::path copy = out / "programs" / side;
    fs::remove_all(copy, ec);
    fs::create_directories(copy);
    CopyFolder(from, copy, [](const fs::path& rel, bool folder) {
      return !folder && (IsProgram(rel.string()) || rel.extension() == ".qzv");
    });
    sides[side] = copy;
  }
  std::vector<Job> starts;
  for (const auto& [side, programs] : sides)
    starts.push_back(
        {side, "first-start", "start", 0, 1, programs, {}, JobFolder(out, side, "first-start", "start", 0), {}, {}});
  bool ok = RunAll(starts, atOnce, t0);

  // The jobs of the phases named: a click job ticks and clicks (the keys
  // follow the clicks). The longest jobs first, each beside its other side.
  const auto does = [&](const std::string& p) {
    return phases.empty() || std::find(phases.begin(), phases.end(), p) != phases.end();
  };
  std::vector<Job> jobs;
  for (const std::string& name : groups) {
    const Group& g = *FindGroup(name);
    const std::vector<std::string> controls = controlsOf.count(name) ? controlsOf[name] : std::vector<std::string>{};
    const int count = int(ControlsOf(g, controls).size());
    const int boxes = int(TypingOf(g, controls).size());
    for (const auto& [phase, groupParts] :
         {std::pair{"click", g.clickParts}, std::pair{"hover", g.hoverParts}, std::pair{"type", 1}}) {
      const bool wanted = std::string(phase) == "click" ? does("click") || does("tick") : does(phase);
      const int parts = !wanted ? 0 : std::min(groupParts, std::string(phase) == "type" ? boxes : count);
      for (int p = 0; p < parts; ++p)
        for (const char* side : {"before", "after"})
          jobs.push_back({side, name, phase, p, parts, sides.at(side),
                          JobFolder(out, side, "first-start", "start", 0) / "template",
                          JobFolder(out, side, name, phase, p), controls, phases});
    }
  }
  const auto weight = [](const Job& j) {
    // Seconds, roughly: a hover job reads each of its controls six times
    // and walks all; a click job clicks each of its controls six ways
    // (a click, after the rest at its top and bottom rows, a tap, a double
    // click, a drag), a fresh run after most, and presses the keys of a
    // control that rebuilds or opens a window after each; a typing job
    // opens a run for each box.
    const Group& g = *FindGroup(j.group);
    if (j.phase == "type") return double(TypingOf(g, j.controls).size()) * 20.0;
    const auto controls = ControlsOf(g, j.controls);
    const double all = double(controls.size());
    if (j.phase == "click") {
      double keys = 0;
      for (const Control* c : controls) keys += double(c->keys.size());
      return (all * 65.0 + keys * 6 * 2.0) / j.parts;
    }
    return all / j.parts * 12.0 + all * 1.5;
  };
  std::stable_sort(jobs.begin(), jobs.end(), [&](const Job& a, const Job& b) { return weight(a) > weight(b); });
  ok = RunAll(jobs, atOnce, t0) && ok;

  const auto found = CompareJobs(out, groups, Cores());
  // Grouped by window, then control, in the table's order.
  std::map<std::pair<std::string, std::string>, std::vector<const Difference*>> byControl;
  std::vector<std::pair<std::string, std::string>> order;
  for (const Difference& d : found) {
    const auto key = std::pair{d.group, d.control};
    if (!byControl.count(key)) order.push_back(key);
    byControl[key].push_back(&d);
  }
  const auto rank = [&](const std::pair<std::string, std::string>& k) {
    int gi = -1, ci = -1;
    const auto& all = Groups();
    for (size_t i = 0; i < all.size(); ++i)
      if (all[i].name == k.first) {
        gi = int(i);
        for (size_t c = 0; c < all[i].controls.size(); ++c)
          if (all[i].controls[c].name == k.second) ci = int(c);
      }
    return std::pair{gi, ci};
  };
  std::stable_sort(order.begin(), order.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
  std::string report;
  for (const auto& key : order) {
    report += key.first + "  " + key.second + "\n";
    for (const Difference* d : byControl[key]) {
      report += "  " + d->gesture + ": " + d->what + "\n";
      if (!d->before.empty() || !d->after.empty())
        report += "    before " + (d->before.empty() ? std::string("-") : d->before.string()) + "\n    after  " +
                  (d->after.empty() ? std::string("-") : d->after.string()) + "\n";
      if (!d->diff.empty()) report += "    diff   " + d->diff.string() + "\n";
      if (!d->files.first.empty())
        report += "    files  " + d->files.first.string() + "\n           " + d->files.second.string() + "\n";
    }
  }
  // A summary: each window's differing controls and how many steps each.
  if (!order.empty()) report += "\nBy window:\n";
  for (size_t i = 0; i < order.size();) {
    const std::string& group = order[i].first;
    std::string line = "  " + group + ":";
    for (; i < order.size() && order[i].first == group; ++i)
      line += " " + order[i].second + " (" + std::to_string(byControl[order[i]].size()) + ")";
    report += line + "\n";
  }
  const double secs = std::chrono::duration<double>(Clock::now() - t0).count();
  char tail[160];
  std::snprintf(tail, sizeof tail, "%zu differing steps at %zu controls; the sweep took %.0f s%s\n", found.size(),
                order.size(), secs, ok ? "" : " (some jobs failed: see their log.txt)");
  report += tail;
  std::fputs(report.c_str(), stdout);
  FILE* f = std::fopen((out / "report.txt").c_str(), "w");
  if (f) {
    std::fputs(report.c_str(), f);
    std::fclose(f);
  }
  if (!ok) return 2;
  return found.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // The screen's pictures (a couple of megabytes each, several a second)
  // are made in memory the process keeps: memory mapped afresh for each and
  // handed back after costs a page fault for every 4 kB written, which made
  // the largest share of the sweep's own processor time.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  const bool isJob = argc >= 2 && std::strcmp(argv[1], "--job") == 0;
  if (isJob && argc != 12) return 2;
  // Pictures are read and written without a display of our own.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  if (isJob) {
    Job job;
    job.side = argv[2];
    job.group = argv[3];
    job.phase = argv[4];
    job.part = std::atoi(argv[5]);
    job.parts = std::atoi(argv[6]);
    if (std::string(argv[7]) != "-") job.controls = Split(argv[7]);
    if (std::string(argv[8]) != "-") job.phases = Split(argv[8]);
    job.programs = argv[9];
    if (std::string(argv[10]) != "-") job.templ = argv[10];
    job.out = argv[11];
    return RunJob(job);
  }
  return Coordinate(argc, argv);
}
