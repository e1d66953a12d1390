// Both sides' records of every job compared step by step: the screens
// (outside what time alone changes) and the program folder's files.
#include <algorithm>
#include <future>
#include <map>
#include <set>
#include <sstream>

#include "platform/runtime/Files.h"
#include "tools/sweep/Sweep.h"

namespace sweep {

namespace {

// Turns the two recorded runs of a sweep into one list of differences. CompareJobs lays out the
// jobs and runs CompareJob for each on a thread of its own; that reads both step lists, pairs the
// steps by id and notes where a step is missing on one side or differs in its note, screen or
// files. The threads share only data they read, and each job fills its own result vector, so no
// lock is needed and the order of the result doesn't depend on which job ends first.
std::map<std::string, std::string> FileMap(const fs::path& file) {
  return ParseFileList(platform::ReadAllBytes(file));
}

// The names of the files that one list has and the other has not, or has
// with other bytes.
std::string FileDifferences(const fs::path& a, const fs::path& b) {
  const auto fa = FileMap(a), fb = FileMap(b);
  // The set holds a name found on both sides once and keeps the names sorted. With x.dat only in
  // the first list and y.dat in both with other bytes, the result is "x.dat (before only), y.dat".
  std::set<std::string> names;
  for (const auto& [n, v] : fa) names.insert(n);
  for (const auto& [n, v] : fb) names.insert(n);
  std::string out;
  for (const std::string& n : names) {
    const auto ia = fa.find(n), ib = fb.find(n);
    std::string what;
    if (ia == fa.end())
      what = n + " (after only)";
    else if (ib == fb.end())
      what = n + " (before only)";
    else if (ia->second != ib->second)
      what = n;
    if (!what.empty()) out += (out.empty() ? "" : ", ") + what;
  }
  return out;
}

void CompareJob(const fs::path& out, const std::string& group, const std::string& phase, int part,
                std::vector<Difference>& found) {
  const fs::path da = JobFolder(out, "before", group, phase, part), db = JobFolder(out, "after", group, phase, part);
  const auto sa = ReadSteps(da / "steps.tsv"), sb = ReadSteps(db / "steps.tsv");
  std::map<std::string, const Step*> byId;
  // The map points into sb, so sb must not change while it is in use. If an id came twice, the
  // later step would win.
  for (const Step& s : sb) byId[s.id] = &s;
  std::set<std::string> seen;
  for (const Step& a : sa) {
    seen.insert(a.id);
    const auto it = byId.find(a.id);
    Difference d{group, a.control, a.gesture, {}, da / a.picture, {}, {}, {}};
    // Joining an empty name to the folder would give the folder's own path, so the path is emptied
    // to mean that there is no picture.
    if (a.picture.empty()) d.before.clear();
    if (it == byId.end()) {
      d.what = "no such step after" + (a.note.empty() ? std::string() : " (before: " + a.note + ")");
      found.push_back(d);
      continue;
    }
    const Step& b = *it->second;
    if (!b.picture.empty()) d.after = db / b.picture;
    std::string what;
    if (a.note != b.note) what = "before: " + (a.note.empty() ? "-" : a.note) + "; after: " + (b.note.empty() ? "-" : b.note);
    // Two pictures of one place whose files hold the same bytes show the
    // same: most steps of a sweep are such, and reading them back would
    // take most of the comparison's time.
    const bool samePictures = !a.picture.empty() && !b.picture.empty() && a.area == b.area &&
                              platform::ReadAllBytes(d.before) == platform::ReadAllBytes(d.after);
    if ((!a.picture.empty() || !b.picture.empty()) && !samePictures) {
      const QImage ia(QString::fromStdString(d.before.string())), ib(QString::fromStdString(d.after.string()));
      // A place masked on either side is left out of the comparison for both.
      std::vector<QRect> masks = a.masks;
      masks.insert(masks.end(), b.masks.begin(), b.masks.end());
      QRect changed = ScreenDifference(ia, a.area, ib, b.area, masks);
      if (!changed.isEmpty()) {
        // Caret bars are looked for only once the screens differ. Those found join the masks, and
        // the second comparison shows whether anything else is left.
        const std::vector<QRect> carets = CaretBars(ia, a.area, ib, b.area, masks);
        if (!carets.empty()) {
          masks.insert(masks.end(), carets.begin(), carets.end());
          changed = ScreenDifference(ia, a.area, ib, b.area, masks);
        }
      }
      // A window that moved or changed its size is reported even when no pixel differs.
      if (!changed.isEmpty() || a.area != b.area) {
        QImage picture;
        changed = ScreenDifference(ia, a.area, ib, b.area, masks, &picture);
        std::ostringstream s;
        s << "screen differs in " << changed.width() << " x " << changed.height() << " at (" << changed.x() << ", "
          << changed.y() << ")";
        if (a.area != b.area)
          s << ", windows at " << a.area.width() << "x" << a.area.height() << "+" << a.area.x() << "+" << a.area.y()
            << " / " << b.area.width() << "x" << b.area.height() << "+" << b.area.x() << "+" << b.area.y();
        what += (what.empty() ? "" : "; ") + s.str();
        d.diff = out / "diff" / group / (phase + "-" + std::to_string(part)) / a.picture;
        fs::create_directories(d.diff.parent_path());
        picture.save(QString::fromStdString(d.diff.string()));
      }
    }
    if (!a.files.empty() || !b.files.empty()) {
      const std::string files = FileDifferences(da / a.files, db / b.files);
      if (!files.empty()) {
        what += (what.empty() ? "" : "; ") + std::string("files differ: ") + files;
        // The files that changed in the step, as each side kept them.
        const std::string copies = a.changed.empty() ? b.changed : a.changed;
        if (!copies.empty()) d.files = {da / copies, db / copies};
      }
    }
    if (what.empty()) continue;
    d.what = what;
    found.push_back(d);
  }
  for (const Step& b : sb) {
    if (seen.count(b.id)) continue;
    Difference d{group, b.control, b.gesture, {}, {}, {}, {}, {}};
    if (!b.picture.empty()) d.after = db / b.picture;
    d.what = "no such step before" + (b.note.empty() ? std::string() : " (after: " + b.note + ")");
    found.push_back(d);
  }
}

}  // namespace

std::vector<Difference> CompareJobs(const fs::path& out, const std::vector<std::string>& groups, int atOnce) {
  struct Part {
    std::string group, phase;
    int part;
  };
  // This job is compared whatever groups are asked for, even with an empty list.
  std::vector<Part> parts{{"first-start", "start", 0}};
  for (const std::string& name : groups) {
    const Group* g = FindGroup(name);
    if (!g) continue;
    for (int p = 0; p < g->hoverParts; ++p) parts.push_back({name, "hover", p});
    for (int p = 0; p < g->clickParts; ++p) parts.push_back({name, "click", p});
    if (!g->typing.empty()) parts.push_back({name, "type", 0});
  }
  // The jobs compared side by side, `atOnce` at a time; what they found is
  // listed in the order above.
  std::vector<std::vector<Difference>> each(parts.size());
  // Declared after the vectors the jobs refer to, so it is destroyed before them. A future from
  // std::async waits for its job when destroyed, so even if get() rethrows a job's exception, no
  // job outlives its data.
  std::vector<std::future<void>> running;
  for (size_t k = 0; k < parts.size(); ++k) {
    // Waits for the oldest job, not for the first to finish: with atOnce 2, the third job starts
    // once the first is done, even if the second ended sooner. Zero or less counts as one.
    if (int(running.size()) >= std::max(1, atOnce)) {
      running.front().get();
      running.erase(running.begin());
    }
    // k is copied because the loop goes on changing it while the job runs.
    running.push_back(std::async(std::launch::async, [&, k] {
      CompareJob(out, parts[k].group, parts[k].phase, parts[k].part, each[k]);
    }));
  }
  for (auto& r : running) r.get();
  std::vector<Difference> found;
  for (auto& e : each) found.insert(found.end(), e.begin(), e.end());
  return found;
}

}  // namespace sweep
