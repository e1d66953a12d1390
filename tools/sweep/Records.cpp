// The jobs' record files and the program folder's file list.
#include <QCryptographicHash>
#include <algorithm>
#include <cstdio>
#include <sstream>

#include "platform/runtime/Files.h"
#include "tools/sweep/Sweep.h"

namespace sweep {

namespace {

std::string RectText(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + "," + std::to_string(r.width()) + "," +
         std::to_string(r.height());
}

QRect RectOf(const std::string& text) {
  // Numbers the text lacks stay 0, since sscanf stops at the first one it cannot read: "5,6" gives
  // a rectangle at 5,6 of width and height 0.
  int x = 0, y = 0, w = 0, h = 0;
  std::sscanf(text.c_str(), "%d,%d,%d,%d", &x, &y, &w, &h);
  return QRect(x, y, w, h);
}

std::vector<std::string> Split(const std::string& line, char by) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(line);
  while (std::getline(in, part, by)) parts.push_back(part);
  // getline yields no last part when the text ends in the separator, so "a;" would give one part
  // instead of two. WriteSteps ends a line in a tab when `changed` is empty, and this keeps that
  // ninth field. An empty line gives no parts.
  if (!line.empty() && line.back() == by) parts.emplace_back();
  return parts;
}

}  // namespace

bool IsProgram(const std::string& name) {
  return std::find_if(kPrograms.begin(), kPrograms.end(), [&](const char* p) { return name == p; }) != kPrograms.end();
}

void CopyFolder(const fs::path& from, const fs::path& to,
                const std::function<bool(const fs::path& rel, bool folder)>& keep) {
  std::error_code ec;
  // The loop's condition sees only the error that increment leaves, which overwrites one from the
  // body: a file that fails to copy is passed over, while a failure of the walk itself ends it.
  for (auto it = fs::recursive_directory_iterator(from, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const fs::path rel = fs::relative(it->path(), from, ec);
    const bool folder = it->is_directory();
    if (!folder && !it->is_regular_file()) continue;
    if (!keep(rel, folder)) {
      // A refused folder is not entered, so `keep` is never asked about what lies in it: a filter
      // that refuses every folder copies top-level files only.
      if (folder) it.disable_recursion_pending();
      continue;
    }
    if (folder) {
      fs::create_directories(to / rel, ec);
    } else {
      // For a top-level file this makes `to` itself, which nothing before has created.
      fs::create_directories((to / rel).parent_path(), ec);
      fs::copy_file(it->path(), to / rel, fs::copy_options::overwrite_existing, ec);
    }
  }
}

std::string ChangedFilesFolder(int number) {
  // Padded to three digits, as the Recorder numbers its pictures: step 7 gives
  // "007-changed-files".
  char name[32];
  std::snprintf(name, sizeof name, "%03d-changed-files", number);
  return name;
}

fs::path JobFolder(const fs::path& out, const std::string& side, const std::string& group, const std::string& phase,
                   int part) {
  return out / side / group / (phase + "-" + std::to_string(part));
}

void WriteSteps(const fs::path& file, const std::vector<Step>& steps) {
  std::string text;
  for (const Step& s : steps) {
    std::string masks;
    // Semicolons part the masks because commas already part a rectangle's numbers:
    // "0,0,10,10;5,5,2,2".
    for (const QRect& m : s.masks) masks += (masks.empty() ? "" : ";") + RectText(m);
    text += s.id + "\t" + s.control + "\t" + s.gesture + "\t" + s.picture + "\t" + RectText(s.area) + "\t" + masks +
            "\t" + s.files + "\t" + s.note + "\t" + s.changed + "\n";
  }
  platform::WriteAllBytes(file, text);
}

std::vector<Step> ReadSteps(const fs::path& file) {
  std::vector<Step> steps;
  std::istringstream in(platform::ReadAllBytes(file));
  std::string line;
  while (std::getline(in, line)) {
    const auto f = Split(line, '\t');
    // The ninth field, `changed`, may be missing; a line with fewer than eight is skipped.
    if (f.size() < 8) continue;
    Step s;
    s.id = f[0];
    s.control = f[1];
    s.gesture = f[2];
    s.picture = f[3];
    s.area = RectOf(f[4]);
    for (const std::string& m : Split(f[5], ';'))
      if (!m.empty()) s.masks.push_back(RectOf(m));
    s.files = f[6];
    s.note = f[7];
    if (f.size() > 8) s.changed = f[8];
    steps.push_back(std::move(s));
  }
  return steps;
}

std::string ListFiles(const fs::path& folder) {
  std::vector<std::string> lines;
  std::error_code ec;
  for (const auto& e : fs::recursive_directory_iterator(folder, ec)) {
    if (!e.is_regular_file()) continue;
    const std::string name = fs::relative(e.path(), folder, ec).string();
    if (IsProgram(name)) continue;
    const std::string bytes = platform::ReadAllBytes(e.path());
    // The digest only tells files apart.
    const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha1).toHex();
    lines.push_back(name + "\t" + std::to_string(bytes.size()) + "\t" + digest.toStdString());
  }
  // The directory walk comes in no fixed order; sorted, two lists of the same files are equal as
  // strings, which Run::unchanged relies on.
  std::sort(lines.begin(), lines.end());
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

std::map<std::string, std::string> ParseFileList(const std::string& list) {
  std::map<std::string, std::string> files;
  std::istringstream in(list);
  std::string line;
  while (std::getline(in, line)) {
    // Only the first tab splits, so size and digest stay together as one value to compare.
    const size_t tab = line.find('\t');
    if (tab != std::string::npos) files[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return files;
}

}  // namespace sweep
