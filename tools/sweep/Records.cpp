// The jobs' record files and the program folder's file list.
#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string_view>

#include "platform/runtime/Files.h"
#include "tools/sweep/Sweep.h"

namespace sweep {

namespace {

std::string RectText(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + "," + std::to_string(r.width()) + "," +
         std::to_string(r.height());
}

QRect RectOf(const std::string& text) {
  int x = 0, y = 0, w = 0, h = 0;
  std::sscanf(text.c_str(), "%d,%d,%d,%d", &x, &y, &w, &h);
  return QRect(x, y, w, h);
}

std::vector<std::string> Split(const std::string& line, char by) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(line);
  while (std::getline(in, part, by)) parts.push_back(part);
  if (!line.empty() && line.back() == by) parts.emplace_back();
  return parts;
}

uint64_t Digest(std::string_view bytes) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace

fs::path JobFolder(const fs::path& out, const std::string& side, const std::string& group, const std::string& phase,
                   int part) {
  return out / side / group / (phase + "-" + std::to_string(part));
}

void WriteSteps(const fs::path& file, const std::vector<Step>& steps) {
  std::string text;
  for (const Step& s : steps) {
    std::string masks;
    for (const QRect& m : s.masks) masks += (masks.empty() ? "" : ";") + RectText(m);
    text += s.id + "\t" + s.control + "\t" + s.gesture + "\t" + s.picture + "\t" + RectText(s.area) + "\t" + masks +
            "\t" + s.files + "\t" + s.note + "\n";
  }
  platform::WriteAllBytes(file, text);
}

std::vector<Step> ReadSteps(const fs::path& file) {
  std::vector<Step> steps;
  std::istringstream in(platform::ReadAllBytes(file));
  std::string line;
  while (std::getline(in, line)) {
    const auto f = Split(line, '\t');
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
    if (name == "JYX" || name == "JyxRes" || name == "JyxEph" || name == "JyxHelp") continue;
    const std::string bytes = platform::ReadAllBytes(e.path());
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(Digest(bytes)));
    lines.push_back(name + "\t" + std::to_string(bytes.size()) + "\t" + digest);
  }
  std::sort(lines.begin(), lines.end());
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

}  // namespace sweep
