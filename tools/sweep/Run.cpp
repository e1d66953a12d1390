// A job: one side's programs driven through one part of a window's
// gestures, each step's screen (and, after a click, the program folder's
// files) recorded in the job's folder.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>

#include "platform/runtime/Files.h"
#include "tools/sweep/Balloon.h"
#include "tools/sweep/Sweep.h"

namespace sweep {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A rest: longer than a hint (a control's tool tip) waits after the last
// move the program took before it wakes.
constexpr auto kHintRest = 900ms;
// Long enough to see a caret blink (it is on and off half a second each).
constexpr auto kCaretWatch = 550ms;
// The quiet before a read, and the one that tells that the pointer's new
// place has been taken in on the way to a read.
constexpr auto kReadQuiet = 150ms;
constexpr auto kPlaceQuiet = 100ms;
// Small steps start this far outside the control and move this far each.
constexpr int kApproach = 18;
constexpr int kStepPixels = 3;
// A walk's steps from one control to the next.
constexpr int kWalkStepPixels = 6;
// The quiet that tells that the program has taken a step: two looks at
// least, so that a program still waiting to run at both is seen busy.
constexpr auto kStepQuiet = 50ms;
// A double click's second press comes this long after the first click's
// release (a user's quick double click).
constexpr auto kDoubleClickGap = 80ms;
// A tick's release draws the note that follows a tip only after a wait of
// half a second that holds the input (a double click's second click waits in
// it), and the screen stays still meanwhile: what a tick did is read only
// once this has passed since the click.
constexpr auto kNoteWait = 600ms;
// A drag: this many moves of this many pixels (right and down) with the
// button held.
constexpr int kDragSteps = 6;
constexpr QPoint kDragStep(10, 5);
// Typing into a box as its window opens: the program runs this long between
// two looks at its windows, held at each look.
constexpr auto kOpeningTurn = 2ms;
// The pictures are written with light compression: half the time of
// zlib's usual level, for files a third larger.
constexpr int kPictureQuality = 80;

void Sleep(std::chrono::milliseconds ms) { std::this_thread::sleep_for(ms); }

// A file name made of a control's name and a gesture.
std::string Tidy(std::string s) {
  for (char& c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
  return s;
}

// What a read gives: the screen over the programs' windows, where it stands
// and what in it time alone changes.
struct Shot {
  QImage image;
  QRect area;
  std::vector<QRect> masks;
};

// The platform's own dialogs that show the run's temporary folder (and the
// times of the files in it): where they stand counts, not what they show.
bool ShowsRunFolder(const Window& w) { return w.title == "Save As ..." || w.title == "Print"; }

// A program run of the group in a fresh program folder, the group's window
// up, the pointer at home.
//
// Hints (the controls' tool tips) are left out of every read: one wakes 700
// ms after the pointer's last move, or 20 ms after it while another hint has
// shown in the last two seconds, and it stands where the pointer was then;
// it goes 300 ms after the pointer left its control, and the pixels under it
// come back only when the program paints them again. Which of these a read
// meets depends on the machine's load. So every place where a hint stood
// since the arrival began is masked.
class Run {
 public:
  Run(const Group& group, const Job& job) : group_(group), job_(job) {}

  // How the screen is read (read() below).
  enum class Read { AtOnce, Watched, Rested };

  // Starts from a fresh folder; false when the window never came. The
  // screen at home is read as `how` says (watched at least: a caret that
  // blinks there is masked from then on).
  bool open(Read how) {
    if (!start()) return false;
    Session& s = *session_;
    window_ = group_.open ? group_.open(s) : std::nullopt;
    if (!window_) return false;
    goHome();
    // The state every gesture is measured against: what the folder holds,
    // which windows stand where and the screen with the pointer at home.
    homeShot_ = read(how);
    startFiles_ = ListFiles(s.folder());
    startWindows_ = windowPlaces();
    return true;
  }

  // Starts the programs in a fresh folder with the group's files, no window
  // waited for; false when they could not start.
  bool start() {
    session_.reset();  // the last run's programs end, its folder goes
    session_ = std::make_unique<Session>(job_.programs);
    // The job's X server is started anew when it does not answer; one
    // that could not start (the machine's displays all taken for a moment)
    // is tried again.
    for (int attempt = 1; attempt < 3 && !session_->haveDisplay(); ++attempt) {
      std::fprintf(stderr, "sweep: no X server, trying again\n");
      session_.reset();
      Sleep(std::chrono::milliseconds(1000 * attempt));
      session_ = std::make_unique<Session>(job_.programs);
    }
    Session& s = *session_;
    if (!s.haveDisplay()) return false;
    CopyTemplate();
    for (const FileEdit& e : group_.edits) Edit(e);
    carets_.clear();
    trail_.clear();
    here_.reset();
    window_.reset();
    startFiles_.clear();
    return s.start();
  }

  // Typing into a box as its window opens (Typing): the click that opens
  // the window, then the program let run in short turns and held at each
  // look at its windows, until the box's window stands viewable with the
  // box inside the region it shows; there, the program still held, the
  // pointer in one motion onto the box, a click and the keys. So the click
  // and the keys reach the program at the same point of its window's
  // opening however loaded the machine is: where it first shows the box
  // (before its reveal, or at the reveal's step that unrolls it), and the
  // program takes them at its next look at its input (a reveal waits
  // holding the input: it answers them when the opening is done). Returns
  // what went wrong, or nothing.
  std::optional<std::string> typeAtOpen(const Typing& t) {
    Session& s = *session_;
    const auto before = t.opener(s);
    if (!before) return "the window that opens the box's did not come";
    startFiles_ = ListFiles(s.folder());
    const auto end = Clock::now() + 90s;
    bool typed = false;
    while (!typed && Clock::now() < end) {
      const bool held = s.whileProgramHeld([&] {
        for (const Window& w : s.windows()) {
          if (std::find(before->begin(), before->end(), w.id) != before->end() || !t.window(w) ||
              !s.shows(w, t.box))
            continue;
          window_ = w;
          const QPoint centre = onScreen(t.box.center());
          s.moveTo(centre.x(), centre.y(), 1);
          s.press(1);
          Sleep(30ms);
          s.release(1);
          for (const std::string& k : t.keys) s.key(k);
          typed = true;
          return;
        }
      });
      if (!held) return "the program ended before the box's window opened";
      if (!typed) Sleep(kOpeningTurn);
    }
    if (!typed) return "the box's window did not open with the box shown";
    settledFor_ = 0ms;
    here_ = t.box.center();
    settle();
    return std::nullopt;
  }

  // Whether keys pressed now reach a window of the programs (not the
  // desktop).
  bool keysReachPrograms() const {
    std::vector<unsigned long> ids;
    for (const Window& w : session_->programWindows())
      if (!w.hint) ids.push_back(w.id);
    return session_->keysGoTo(ids);
  }

  // A key pressed and released where the pointer stands, and the screen
  // settled after it.
  void key(const std::string& keysym) {
    settledFor_ = 0ms;
    session_->key(keysym);
    settle();
  }

  const Shot& homeShot() const { return homeShot_; }

  // The folder's file list now, and a copy of each file that is not as the
  // run began (up to a megabyte) in `copies`, so that a difference can be
  // read.
  std::string readFiles(const fs::path& copies) {
    const std::string now = ListFiles(session_->folder());
    const auto before = ParseFileList(startFiles_);
    for (const auto& [name, sizeAndDigest] : ParseFileList(now)) {
      const auto was = before.find(name);
      if (was != before.end() && was->second == sizeAndDigest) continue;
      std::error_code ec;
      const fs::path from = session_->folder() / name;
      if (fs::file_size(from, ec) > (1u << 20) || ec) continue;
      fs::create_directories((copies / name).parent_path(), ec);
      fs::copy_file(from, copies / name, fs::copy_options::overwrite_existing, ec);
    }
    return now;
  }

  // Whether the program stands as it did when the run opened: the same
  // files, the same windows in their places, the same screen at home.
  bool unchanged() {
    if (!session_->running()) return false;
    if (ListFiles(session_->folder()) != startFiles_ || windowPlaces() != startWindows_) return false;
    goHome();
    return SameShot(read(Read::AtOnce), homeShot_);
  }

  QPoint onScreen(QPoint p) const { return QPoint(window_->x + p.x(), window_->y + p.y()); }

  // The tip balloon with a check box that `shot` shows, the nearest to
  // `near`, in window pixels; unless `homeCounts`, one that the screen at
  // home showed the same is left out: it is not the one the pointer's
  // control showed (a balloon shown anew is drawn in the next colours).
  std::optional<FoundBalloon> shownBalloon(const Shot& shot, QPoint near, bool homeCounts) const {
    std::optional<FoundBalloon> best;
    int bestDistance = 0;
    for (FoundBalloon b : FindBalloons(shot.image)) {
      if (!homeCounts && StoodAtHome(shot, b.balloon)) continue;
      b.check.translate(toWindow(shot.area.topLeft()));
      b.balloon.translate(toWindow(shot.area.topLeft()));
      const QPoint d = near - QPoint(std::clamp(near.x(), b.balloon.left(), b.balloon.right()),
                                     std::clamp(near.y(), b.balloon.top(), b.balloon.bottom()));
      if (!best || d.manhattanLength() < bestDistance) {
        best = b;
        bestDistance = d.manhattanLength();
      }
    }
    return best;
  }

  // Whether `shot` shows a check box under window point `p`.
  bool checkBoxAt(const Shot& shot, QPoint p) const {
    const auto boxes = FindCheckBoxes(shot.image);
    return std::any_of(boxes.begin(), boxes.end(), [&](const QRect& box) {
      return box.translated(toWindow(shot.area.topLeft())).contains(p);
    });
  }

  // The pointer at home in one motion, the screen settled: an arrival
  // begins here.
  void goHome() {
    trail_.clear();
    noteHints();
    if (here_ == group_.home && settledFor_ >= kPlaceQuiet) return;  // there, and nothing came since
    moveTo(group_.home);
    settle(kPlaceQuiet);
  }

  // The pointer brought to `to` (window pixels): in one motion from where
  // it is, or first in one motion to `from`, the screen settled there, and
  // then in small steps of `step` pixels. The program takes each step before
  // the next comes: a busy machine would otherwise hand it several at once,
  // of which it sees only the last, and what the pointer crossed would
  // depend on the machine's load.
  void arrive(QPoint to, std::optional<QPoint> from, int step = kStepPixels) {
    if (!from) {
      moveTo(to);
      return;
    }
    if (here_ != *from || settledFor_ < kPlaceQuiet) {
      moveTo(*from);
      settle(kPlaceQuiet);
    }
    const int n = std::max(1, std::max(std::abs(to.x() - from->x()), std::abs(to.y() - from->y())) / step);
    for (int i = 1; i <= n; ++i) {
      moveTo(*from + (to - *from) * i / n);
      settle(kStepQuiet);
    }
  }

  // The screen once settled. Rested: after the time a hint waits for, as a
  // user's pointer rests (a control may act on the rest). Watched: looked at
  // long enough to see a caret blink. In both the screen is looked at three
  // times on the way, and a caret that blinked meanwhile is masked from then
  // on.
  Shot read(Read how) {
    Session& s = *session_;
    if (settledFor_ < kReadQuiet) settle();
    Shot shot;
    if (how != Read::AtOnce) {
      const auto pause = (how == Read::Rested ? std::chrono::milliseconds(kHintRest) : kCaretWatch) / 2;
      const QRect area = programArea();
      std::vector<QImage> looks{grabArea(area)};
      Sleep(pause);
      looks.push_back(grabArea(area));
      Sleep(pause);
      settle();
      looks.push_back(grabArea(area));
      for (size_t k = 1; k < looks.size(); ++k)
        for (const QRect& patch : ChangedPatches(looks[k - 1], looks[k])) {
          const QRect onScreen = patch.translated(area.topLeft());
          if (CaretSized(patch) && std::find(carets_.begin(), carets_.end(), onScreen) == carets_.end())
            carets_.push_back(onScreen);
        }
      // The last look is the screen as it stands, unless a window came or
      // went since.
      if (programArea() == area) {
        shot.area = area;
        shot.image = std::move(looks.back());
      }
    }
    noteHints();
    if (shot.image.isNull()) {
      shot.area = programArea();
      shot.image = grabArea(shot.area);
    }
    for (const Window& w : s.programWindows())
      if (ShowsRunFolder(w)) shot.masks.push_back(QRect(w.x, w.y, w.width, w.height));
    noteHints();
    for (const QRect& r : trail_)
      if (std::find(shot.masks.begin(), shot.masks.end(), r) == shot.masks.end()) shot.masks.push_back(r);
    shot.masks.insert(shot.masks.end(), carets_.begin(), carets_.end());
    // What stands now may go stale in the next read; what went before is
    // painted over by now.
    trail_.clear();
    noteHints();
    return shot;
  }

  // A left click where the pointer stands: the press, the release, and the
  // screen settled after it (the program may open a window or compute).
  // `times` 2 is a double click: the second press comes kDoubleClickGap
  // after the first release, well within the platform's double-click time.
  void click(int times = 1) {
    Session& s = *session_;
    settledFor_ = 0ms;
    for (int n = 0; n < times; ++n) {
      if (n > 0) Sleep(kDoubleClickGap);
      s.press(1);
      Sleep(30ms);
      s.release(1);
    }
    settle();
  }

  // A press and a move with the button held (a drag): the left button
  // pressed where the pointer stands, the pointer moved kDragSteps times by
  // kDragStep, the program taking each move before the next comes, the
  // button released there; then the screen settled.
  void drag() {
    Session& s = *session_;
    settledFor_ = 0ms;
    s.press(1);
    settle(kStepQuiet);
    QPoint at = here_.value_or(group_.home);
    for (int i = 0; i < kDragSteps; ++i) {
      at += kDragStep;
      moveTo(at);
      settle(kStepQuiet);
    }
    s.release(1);
    settle();
  }

  // A tap, as a touchpad gives it: the release right after the press, with
  // no wait of its own between (only the session's pause after each input
  // step), so that it comes while the program is still at the press's own
  // work; then the screen settled.
  void tap() {
    Session& s = *session_;
    settledFor_ = 0ms;
    s.press(1);
    s.release(1);
    settle();
  }

  // Two shots show the same when their areas match and every pixel outside
  // what time alone changes does.
  static bool SameShot(const Shot& a, const Shot& b) {
    if (a.area != b.area || a.image.size() != b.image.size()) return false;
    std::vector<QRect> masks = a.masks;
    masks.insert(masks.end(), b.masks.begin(), b.masks.end());
    return ScreenDifference(a.image, a.area, b.image, b.area, masks).isEmpty();
  }

  // The pointer left where it stands for as long as a hint waits after
  // the last move, as a user's pointer rests (a control may act on the
  // rest), and the screen settled: a rest that is not read.
  void rest() {
    Sleep(kHintRest);
    settle();
  }

  // The screen settled where the pointer stands, the hints that stood
  // meanwhile noted.
  void settle(std::chrono::milliseconds quiet = kReadQuiet, std::chrono::milliseconds limit = 60000ms) {
    settledFor_ = session_->settle(quiet, limit) ? quiet : 0ms;
    noteHints();
  }

 private:
  // A screen point in window pixels.
  QPoint toWindow(QPoint screen) const { return screen - QPoint(window_->x, window_->y); }

  // Whether the screen at home showed the same pixels in `r` (pixels of
  // `shot`).
  bool StoodAtHome(const Shot& shot, const QRect& r) const {
    const QRect screen = r.translated(shot.area.topLeft());
    if (!homeShot_.area.contains(screen)) return false;
    const QPoint home = screen.topLeft() - homeShot_.area.topLeft();
    for (int y = 0; y < r.height(); ++y)
      for (int x = 0; x < r.width(); ++x)
        if (shot.image.pixel(r.x() + x, r.y() + y) != homeShot_.image.pixel(home.x() + x, home.y() + y)) return false;
    return true;
  }

  // The pointer brought to `p` (window pixels) in one motion.
  void moveTo(QPoint p) {
    const QPoint at = onScreen(p);
    settledFor_ = 0ms;
    session_->moveTo(at.x(), at.y(), 1);
    here_ = p;
  }

  // The places of the hints that stand now, added to the trail.
  void noteHints() {
    for (const Window& w : session_->programWindows())
      if (w.hint) trail_.push_back(QRect(w.x, w.y, w.width, w.height));
  }

  void CopyTemplate() {
    if (job_.templ.empty()) return;
    CopyFolder(job_.templ, session_->folder(), [](const fs::path&, bool) { return true; });
  }

  void Edit(const FileEdit& e) {
    if (e.line <= 0) {
      session_->writeFile(e.file, e.text);
      return;
    }
    std::string bytes = session_->readFile(e.file);
    size_t at = 0;
    for (int k = 1; k < e.line && at != std::string::npos; ++k) {
      at = bytes.find("\r\n", at);
      if (at != std::string::npos) at += 2;
    }
    if (at == std::string::npos) return;
    const size_t end = bytes.find("\r\n", at);
    bytes = bytes.substr(0, at) + e.text + (end == std::string::npos ? std::string("\r\n") : bytes.substr(end));
    session_->writeFile(e.file, bytes);
  }

  // The mapped windows of the programs, hints left out, one a line.
  std::string windowPlaces() const {
    std::string out;
    for (const Window& w : session_->programWindows())
      if (!w.hint)
        out += std::to_string(w.id) + " " + std::to_string(w.x) + " " + std::to_string(w.y) + " " +
               std::to_string(w.width) + " " + std::to_string(w.height) + "\n";
    return out;
  }

  // Where the programs' windows stand together, hints left out.
  QRect programArea() const {
    QRect area;
    for (const Window& w : session_->programWindows())
      if (!w.hint) area |= QRect(w.x, w.y, w.width, w.height);
    return area.isEmpty() ? QRect(0, 0, 1, 1) : area;
  }

  QImage grabArea(const QRect& r) const {
    Window w;
    w.x = r.x();
    w.y = r.y();
    w.width = r.width();
    w.height = r.height();
    return session_->grab(w);
  }

  const Group& group_;
  const Job& job_;
  std::unique_ptr<Session> session_;
  std::optional<Window> window_;
  std::vector<QRect> carets_;
  std::vector<QRect> trail_;  // where hints stood since the arrival began
  Shot homeShot_;
  std::string startFiles_, startWindows_;
  // Where this run last put the pointer (window pixels), and how long the
  // screen had been quiet at the last wait for it, when no input came
  // since (else zero): a wait that follows such a one adds nothing.
  std::optional<QPoint> here_;
  std::chrono::milliseconds settledFor_{0};
};

// The job's steps as they are taken, written out as it goes.
class Recorder {
 public:
  explicit Recorder(const Job& job) : job_(job) { fs::create_directories(job.out); }

  // The folder where the files of the next step that changed are kept.
  fs::path copiesOfNext() const { return job_.out / ChangedFilesFolder(count_ + 1); }

  void add(const std::string& control, const std::string& gesture, const Shot& shot, const std::string& files = {},
           const std::string& note = {}) {
    Step step;
    step.control = control;
    step.gesture = gesture;
    step.id = control + "/" + gesture;
    char number[16];
    std::snprintf(number, sizeof number, "%03d", ++count_);
    const std::string stem = std::string(number) + "-" + Tidy(control) + "-" + Tidy(gesture);
    if (!shot.image.isNull()) {
      step.picture = stem + ".png";
      shot.image.save(QString::fromStdString((job_.out / step.picture).string()), "PNG", kPictureQuality);
    }
    step.area = shot.area;
    step.masks = shot.masks;
    if (!files.empty()) {
      step.files = stem + ".files";
      platform::WriteAllBytes(job_.out / step.files, files);
    }
    if (fs::exists(job_.out / ChangedFilesFolder(count_))) step.changed = ChangedFilesFolder(count_);
    step.note = note;
    std::fprintf(stderr, "%7.1f s  %s%s\n", std::chrono::duration<double>(Clock::now() - started_).count(),
                 step.id.c_str(), note.empty() ? "" : (" (" + note + ")").c_str());
    steps_.push_back(std::move(step));
    WriteSteps(job_.out / "steps.tsv", steps_);
  }

  void failed(const std::string& control, const std::string& note) { add(control, "failed", Shot{}, {}, note); }

 private:
  const Job& job_;
  std::vector<Step> steps_;
  int count_ = 0;
  Clock::time_point started_ = Clock::now();
};

QPoint Centre(const QRect& r) { return QPoint(r.x() + r.width() / 2, r.y() + r.height() / 2); }
int Bottom(const QRect& r) { return r.y() + r.height() - 1; }

// The controls of the job's part of the group: of the controls it sweeps,
// every parts-th from `part` on.
std::vector<const Control*> PartOf(const Group& group, const Job& job) {
  const auto all = ControlsOf(group, job.controls);
  std::vector<const Control*> out;
  for (size_t k = 0; k < all.size(); ++k)
    if (int(k) % std::max(1, job.parts) == job.part) out.push_back(all[k]);
  return out;
}

// The hover phase, in one program run: every arrival at every control of
// the part, then the walk from each control of the window to the next in
// small steps, which also shows what the part's hovers left behind.
void HoverPhase(const Group& group, const Job& job, Recorder& rec) {
  Run run(group, job);
  if (!run.open(Run::Read::Rested)) {
    rec.failed(group.name, "the window did not open");
    return;
  }
  if (job.part == 0) rec.add(group.name, "open", run.homeShot());
  for (const Control* c : PartOf(group, job)) {
    const QRect& b = c->box;
    const QPoint centre = Centre(b), top(centre.x(), b.y()), bottom(centre.x(), Bottom(b));
    const struct {
      const char* gesture;
      QPoint to;
      std::optional<QPoint> from;
      bool rested;
    } arrivals[] = {
        {"motion-centre", centre, std::nullopt, true},
        {"steps-centre", centre, QPoint(b.x() - kApproach, centre.y()), true},
        {"steps-top", top, QPoint(top.x(), top.y() - kApproach), false},
        {"steps-bottom", bottom, QPoint(bottom.x(), bottom.y() + kApproach), false},
        {"motion-top", top, std::nullopt, false},
        {"motion-bottom", bottom, std::nullopt, false},
    };
    for (const auto& a : arrivals) {
      run.goHome();
      run.arrive(a.to, a.from);
      rec.add(c->name, a.gesture, run.read(a.rested ? Run::Read::Rested : Run::Read::AtOnce));
    }
  }
  run.goHome();
  std::optional<QPoint> from;
  for (const Control* c : ControlsOf(group, job.controls)) {
    const QPoint centre = Centre(c->box);
    run.arrive(centre, from, kWalkStepPixels);
    rec.add(c->name, "walk", run.read(Run::Read::AtOnce));
    from = centre;
  }
}

// The tick of a control's tip balloon, where the balloon stands: the
// pointer in one motion at the control's centre, the balloon it shows and
// its check box found on the screen, a rest there, then small steps onto
// the balloon and across it to the check box (WayToCheckBox), the screen
// read (`tick-reach`); a click on the check box once it is seen under the
// pointer, the screen and files read (`tick`). Where no balloon with a check
// box shows, or the check box has gone from under the pointer when it
// comes, the step says so and nothing is clicked. Returns whether it
// clicked. The balloon of the control that holds home (the window's
// background) may be the one home showed. `twice`: a double click on the
// check box instead of a click (`tick-double-reach`, `tick-double`).
bool Tick(const Group& group, Run& run, Recorder& rec, const Control& c, bool twice) {
  const std::string gesture = twice ? "tick-double" : "tick";
  const QPoint centre = Centre(c.box);
  run.goHome();
  run.arrive(centre, std::nullopt);
  const Shot shown = run.read(Run::Read::AtOnce);
  const auto balloon = run.shownBalloon(shown, centre, c.box.contains(group.home));
  if (!balloon) {
    rec.add(c.name, gesture, shown, {}, "no balloon with a check box shows");
    return false;
  }
  run.rest();
  QPoint at = centre;
  for (const QPoint& next : WayToCheckBox(centre, *balloon)) {
    run.arrive(next, at);
    at = next;
  }
  const Shot reached = run.read(Run::Read::AtOnce);
  const QRect& b = balloon->balloon;
  const std::string where = "the check box at " + std::to_string(at.x()) + "," + std::to_string(at.y()) +
                            " of the balloon at " + std::to_string(b.x()) + "," + std::to_string(b.y()) + " " +
                            std::to_string(b.width()) + "x" + std::to_string(b.height());
  rec.add(c.name, gesture + "-reach", reached, {}, where);
  if (!run.checkBoxAt(reached, at)) {
    rec.add(c.name, gesture, reached, {}, "no check box under the pointer when it came: the balloon went on the way");
    return false;
  }
  run.click(twice ? 2 : 1);
  Sleep(kNoteWait);
  // The screen first, then the files: the files as they stand once what the
  // screen shows has been done.
  const Shot ticked = run.read(Run::Read::Watched);
  rec.add(c.name, gesture, ticked, run.readFiles(rec.copiesOfNext()));
  return true;
}

// The keys of a control whose click gestures rebuild or open a window,
// pressed one by one after such a gesture (`gesture`, whose read is `after`), the
// pointer left where the gesture left it, and each read with the files
// (`<gesture>-<key>`). A key that toggles what it opens (F1) is pressed
// again where it changed the screen, as a user closes what it opened, and
// read again (`<gesture>-<key>-again`). Keys are pressed only while they
// reach a window of the programs: where the keyboard's focus has left them
// (the desktop would take the keys), the step says so and the keys stop.
void KeysAfter(Run& run, Recorder& rec, const Control& c, const std::string& gesture, Shot after) {
  for (const KeyPress& k : c.keys) {
    const std::string step = gesture + "-" + k.name;
    if (!run.keysReachPrograms()) {
      rec.add(c.name, step, run.read(Run::Read::AtOnce), {}, "the keys reach no window of the programs: none pressed");
      return;
    }
    run.key(k.keysym);
    Shot shot = run.read(Run::Read::Watched);
    rec.add(c.name, step, shot, run.readFiles(rec.copiesOfNext()));
    if (k.toggles && !Run::SameShot(shot, after) && run.keysReachPrograms()) {
      run.key(k.keysym);
      shot = run.read(Run::Read::Watched);
      rec.add(c.name, step + "-again", shot, run.readFiles(rec.copiesOfNext()));
    }
    after = std::move(shot);
  }
}

// The click phase, for each control of the part: the pointer in one
// motion at its centre, rested, and a click there (and its tip balloon's
// check box ticked, by a click and by a double click); the rest at its
// centre, then small steps to its top row and a click there, and the same
// to its bottom row (what a balloon shown by the rest does to the pointer
// that comes under it after); a tap at its centre; a double click at its
// centre; and a drag from its centre after a rest there. Each gesture
// starts from a fresh run unless the one before it changed nothing the
// program holds or shows. Only the ticks without "click" in the job's
// phases, no ticks without "tick", no keys without "keys".
void ClickPhase(const Group& group, const Job& job, Recorder& rec) {
  Run run(group, job);
  bool fresh = false;
  const auto ensure = [&](const Control& c) {
    if (fresh) return true;
    if (run.open(Run::Read::Watched)) return fresh = true;
    rec.failed(c.name, "the window did not open");
    return false;
  };
  // The screen and files after a click or a tap, and whether the run can
  // serve the next gesture.
  const auto afterClick = [&](const Control& c, const std::string& gesture) {
    Shot shot = run.read(Run::Read::Watched);
    rec.add(c.name, gesture, shot, run.readFiles(rec.copiesOfNext()));
    if (!c.keys.empty() && job.does("keys")) KeysAfter(run, rec, c, gesture, std::move(shot));
    fresh = run.unchanged();
  };
  const bool clicks = job.does("click");
  for (const Control* c : PartOf(group, job)) {
    const QRect& b = c->box;
    const QPoint centre = Centre(b);
    if (clicks) {
      if (!ensure(*c)) return;
      run.goHome();
      run.arrive(centre, std::nullopt);
      rec.add(c->name, "before-click", run.read(Run::Read::Rested));
      run.click();
      afterClick(*c, "click");
    }
    if (c->balloon && job.does("tick"))
      for (const bool twice : {false, true}) {
        if (!ensure(*c)) return;
        fresh = !Tick(group, run, rec, *c, twice) && run.unchanged();
      }
    if (!clicks) continue;
    const struct {
      const char* gesture;
      QPoint to;
    } edges[] = {{"rest-steps-top", QPoint(centre.x(), b.y())}, {"rest-steps-bottom", QPoint(centre.x(), Bottom(b))}};
    for (const auto& e : edges) {
      if (!ensure(*c)) return;
      run.goHome();
      run.arrive(centre, std::nullopt);
      run.rest();
      run.arrive(e.to, centre);
      rec.add(c->name, e.gesture, run.read(Run::Read::AtOnce));
      run.click();
      afterClick(*c, std::string(e.gesture) + "-click");
    }
    // One motion to its centre, then a tap, a double click, or a rest and
    // a drag.
    const std::pair<const char*, std::function<void()>> atCentre[] = {
        {"tap", [&] { run.settle(); run.tap(); }},
        {"double-click", [&] { run.settle(); run.click(2); }},
        {"drag", [&] { run.rest(); run.drag(); }},
    };
    for (const auto& [gesture, act] : atCentre) {
      if (!ensure(*c)) return;
      run.goHome();
      run.arrive(centre, std::nullopt);
      act();
      afterClick(*c, gesture);
    }
  }
}

// The typing phase: each box of the group typed into as its window opens
// (Run::typeAtOpen), in a program run of its own, the screen and the files
// read once what the click and the keys brought has settled: the window's
// reveal ended and the input it held answered (a name completed and its
// person loaded, the heading drawn anew).
void TypePhase(const Group& group, const Job& job, Recorder& rec) {
  Run run(group, job);
  for (const Typing* t : TypingOf(group, job.controls)) {
    if (!run.start()) {
      rec.failed(t->control, "the programs did not start");
      return;
    }
    const std::string gesture = "type-at-open";
    if (const auto failed = run.typeAtOpen(*t)) {
      rec.add(t->control, gesture, run.read(Run::Read::AtOnce), {}, *failed);
      continue;
    }
    const Shot shot = run.read(Run::Read::Watched);
    rec.add(t->control, gesture, shot, run.readFiles(rec.copiesOfNext()));
  }
}

// The first start in a fresh folder (with the files the programs' folder
// holds besides the programs): the window it opens and the files it
// writes, then the folder kept as the one every later run starts from.
void StartPhase(const Job& job, Recorder& rec) {
  Session s(job.programs);
  if (!s.haveDisplay()) {
    rec.failed("first-start", "no X server");
    return;
  }
  CopyFolder(job.programs, s.folder(), [](const fs::path& rel, bool folder) { return !folder && rel.extension() == ".qzv"; });
  const auto window = s.start() ? s.waitForWindowWhere([](const Window& w) { return w.title == "Solvane Calendar"; },
                                                       90s)
                                : std::nullopt;
  if (!window || !s.settle()) {
    rec.failed("first-start", "no calendar window");
    return;
  }
  // Read once it has rested: the window has unrolled and its month is built.
  Sleep(kHintRest);
  s.settle();
  Shot shot;
  const auto now = s.refresh(*window);
  if (!now) {
    rec.failed("first-start", "the calendar window went");
    return;
  }
  shot.area = QRect(now->x, now->y, now->width, now->height);
  shot.image = s.grab(*now);
  rec.add("first-start", "window", shot, ListFiles(s.folder()));
  // The run ends here, as a machine that is switched off ends it: the
  // files stay as the start left them.
  kill(-s.pid(), SIGKILL);
  s.waitForExit(60s);
  CopyFolder(s.folder(), job.out / "template",
             [](const fs::path& rel, bool folder) { return folder || !IsProgram(rel.string()); });
}

}  // namespace

int RunJob(const Job& job) {
  Recorder rec(job);
  if (job.phase == "start") {
    StartPhase(job, rec);
    return 0;
  }
  const Group* group = FindGroup(job.group);
  if (!group) {
    std::fprintf(stderr, "sweep: no window %s\n", job.group.c_str());
    return 2;
  }
  if (job.phase == "hover")
    HoverPhase(*group, job, rec);
  else if (job.phase == "type")
    TypePhase(*group, job, rec);
  else
    ClickPhase(*group, job, rec);
  return 0;
}

}  // namespace sweep
