// Encodes a 1000 x 750 photo-like picture at quality 90 with the calendar's
// JPEG writer (luminance 2 x 2, as the settings dialog starts) and with
// libjpeg's baseline encoder, and prints time, size and PSNR of both.
#include <QImage>
#include <algorithm>
#include <ctime>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "calendar/export/cImage.h"
#include "calendar/export/cJpeg.h"
#include "support/LibjpegReference.h"

namespace {

// Smooth shading, soft-edged shapes, fine texture and sensor-like noise.
QImage photoLikePicture(int w, int h) {
  QImage q(w, h, QImage::Format_RGB32);
  // The fixed seed brings the same discs and noise on every run of the bench, so sizes and PSNR
  // can be compared from one build to the next.
  std::mt19937 rng(2024);
  std::normal_distribution<double> noise(0.0, 3.0);
  struct Disc {
    double x, y, r, red, green, blue;
  };
  std::vector<Disc> discs;
  std::uniform_real_distribution<double> u(0.0, 1.0);
  // Radii run from 20 to 140 pixels and centres lie anywhere in the picture, so discs may overlap
  // or be cut by its edge. The braces fix the draws from left to right.
  for (int i = 0; i < 25; ++i)
    discs.push_back({u(rng) * w, u(rng) * h, 20 + u(rng) * 120, u(rng) * 255, u(rng) * 255, u(rng) * 255});
  for (int y = 0; y < h; ++y) {
    // RGB32 keeps one 32-bit value per pixel, which is what lets the row be written as QRgb.
    auto* line = reinterpret_cast<QRgb*>(q.scanLine(y));
    for (int x = 0; x < w; ++x) {
      // Sky-like gradient with a textured ground below a wavy horizon.
      const double horizon = h * 0.55 + 25 * std::sin(x / 90.0);
      double r, g, b;
      if (y < horizon) {
        // t runs from 0 in the top row to just under 1 at the horizon, which for a height of 750
        // lies between 387.5 and 437.5.
        const double t = y / horizon;
        r = 90 + 80 * t;
        g = 140 + 60 * t;
        b = 230 - 30 * t;
      } else {
        const double tex = 18 * std::sin(x * 0.21 + y * 0.13) * std::sin(y * 0.37 - x * 0.05);
        r = 110 + tex + 20 * std::sin(x / 40.0);
        g = 95 + tex * 0.8;
        b = 60 + tex * 0.5;
      }
      // Later discs are painted over earlier ones; at most 0.8 opaque, they let the ground show
      // through.
      for (const Disc& d : discs) {
        const double dist = std::hypot(x - d.x, y - d.y);
        // The edge fades over 3 pixels: a disc of radius 50 has weight 0.8 up to distance 47, 0.4
        // at 48.5 and 0 from 50 on.
        const double a = std::clamp((d.r - dist) / 3.0, 0.0, 1.0) * 0.8;
        r = r * (1 - a) + d.red * a;
        g = g * (1 - a) + d.green * a;
        b = b * (1 - a) + d.blue * a;
      }
      // Each channel draws its own noise; the clamp keeps bright or dark spots from wrapping round
      // in a byte.
      const auto px = [&](double v) { return int(std::clamp(std::lround(v + noise(rng)), 0L, 255L)); };
      line[x] = qRgb(px(r), px(g), px(b));
    }
  }
  return q;
}

// Packs the picture row by row as red, green, blue without row padding, the layout the decoded
// pixels are compared in.
std::vector<std::uint8_t> rgbOf(const QImage& q) {
  std::vector<std::uint8_t> out;
  out.reserve(std::size_t(q.width()) * q.height() * 3);
  for (int y = 0; y < q.height(); ++y)
    for (int x = 0; x < q.width(); ++x) {
      const QRgb c = q.pixel(x, y);
      out.insert(out.end(), {std::uint8_t(qRed(c)), std::uint8_t(qGreen(c)), std::uint8_t(qBlue(c))});
    }
  return out;
}

// Gives 0 when the file does not decode or has another pixel count, so a printed 0 dB means no
// usable picture.
double psnrOf(const std::string& jpeg, const std::vector<std::uint8_t>& rgb) {
  const auto d = testsupport::DecodeJpeg(jpeg);
  if (!d.ok || d.pixels.size() != rgb.size()) return 0;
  return testsupport::Psnr(d.pixels.data(), rgb.data(), rgb.size());
}

// Processor time of this thread in milliseconds: steadier than the clock on
// a machine shared with other work.
double threadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Times {
  double median, fastest;
};

// Needs at least one run, as the median and the fastest are read from the sorted times. With 21
// runs the median is t[10], the true middle.
template <class F>
Times timeRuns(int runs, F&& f) {
  std::vector<double> t;
  for (int i = 0; i < runs; ++i) {
    const double a = threadMs();
    f();
    t.push_back(threadMs() - a);
  }
  std::sort(t.begin(), t.end());
  return {t[t.size() / 2], t.front()};
}

}  // namespace

int main() {
  const int w = 1000, h = 750, quality = 90, runs = 21;
  const QImage picture = photoLikePicture(w, h);
  // These bytes are both the input of libjpeg and the original that both PSNR figures are measured
  // against.
  const std::vector<std::uint8_t> rgb = rgbOf(picture);

  jyx::cImage image;
  short bits = 0;
  image.CopyStdPicture(picture, bits);
  // Files go to memory where the system offers it, so the disk does not count.
  const auto folder =
      std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
  // Clears what a broken-off run may have left, under the same names as fileOf gives below.
  for (int i = 0; i < runs; ++i) std::filesystem::remove(folder / ("jyx_bench_jpeg" + std::to_string(i) + ".jpg"));

  jyx::cJpeg jpeg;
  jpeg.SetSamplingFrequencies(2, 2, 1, 1, 1, 1);
  jpeg.Quality(quality);
  double sampleMs = 0, saveMs = 0;
  // Each run writes a file of its own, so no removal falls into the timing.
  int run = 0;
  const auto fileOf = [&](int i) { return folder / ("jyx_bench_jpeg" + std::to_string(i) + ".jpg"); };
  // The time covers sampling and writing the file; the two parts are overwritten each run, so the
  // last run's remain.
  const Times ours = timeRuns(runs, [&] {
    const auto file = fileOf(run++);
    const double a = threadMs();
    jpeg.SampleHDC(image.hDC(), image.Width(), image.Height(), 0, 0);
    const double b = threadMs();
    jpeg.ReplaceFile(file.string());
    saveMs = threadMs() - b;
    sampleMs = b - a;
  });
  // Read before the files are removed; the first run's file stands for all, as every run encodes
  // the same picture.
  std::ifstream in(fileOf(0), std::ios::binary);
  const std::string oursFile((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (int i = 0; i < run; ++i) std::filesystem::remove(fileOf(i));

  std::string reference;
  const Times ref = timeRuns(runs, [&] { reference = testsupport::EncodeJpegReference(rgb.data(), w, h, quality); });

  const double oursPsnr = psnrOf(oursFile, rgb), refPsnr = psnrOf(reference, rgb);
  std::printf("picture %d x %d, quality %d, luminance 2 x 2; processor time of %d runs\n", w, h, quality, runs);
  std::printf("cJpeg    median %7.2f ms  fastest %7.2f ms (last run: sample %.2f, save %.2f)  %7zu bytes  PSNR %.2f dB\n",
              ours.median, ours.fastest, sampleMs, saveMs, oursFile.size(), oursPsnr);
  std::printf("libjpeg  median %7.2f ms  fastest %7.2f ms  %7zu bytes  PSNR %.2f dB\n", ref.median, ref.fastest,
              reference.size(), refPsnr);
  // A ratio above 1 means cJpeg is slower, a positive difference that it is closer to the
  // original. The goals are only printed: the exit code stays 0 when one is missed.
  std::printf("time ratio %.2f by medians, %.2f by fastest runs (goal <= 2); PSNR difference %+.2f dB (goal within 0.5)\n",
              ours.median / ref.median, ours.fastest / ref.fastest, oursPsnr - refPsnr);
  return 0;
}
