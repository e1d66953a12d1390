// Encodes a 1000 x 750 photo-like picture at quality 90 with the calendar's
// JPEG writer (luminance 2 x 2, as the settings dialog starts) and with
// libjpeg's baseline encoder, and prints time, size and PSNR of both.
#include <QImage>
#include <algorithm>
#include <chrono>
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
  std::mt19937 rng(2024);
  std::normal_distribution<double> noise(0.0, 3.0);
  struct Disc {
    double x, y, r, red, green, blue;
  };
  std::vector<Disc> discs;
  std::uniform_real_distribution<double> u(0.0, 1.0);
  for (int i = 0; i < 25; ++i)
    discs.push_back({u(rng) * w, u(rng) * h, 20 + u(rng) * 120, u(rng) * 255, u(rng) * 255, u(rng) * 255});
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(q.scanLine(y));
    for (int x = 0; x < w; ++x) {
      // Sky-like gradient with a textured ground below a wavy horizon.
      const double horizon = h * 0.55 + 25 * std::sin(x / 90.0);
      double r, g, b;
      if (y < horizon) {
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
      for (const Disc& d : discs) {
        const double dist = std::hypot(x - d.x, y - d.y);
        const double a = std::clamp((d.r - dist) / 3.0, 0.0, 1.0) * 0.8;
        r = r * (1 - a) + d.red * a;
        g = g * (1 - a) + d.green * a;
        b = b * (1 - a) + d.blue * a;
      }
      const auto px = [&](double v) { return int(std::clamp(std::lround(v + noise(rng)), 0L, 255L)); };
      line[x] = qRgb(px(r), px(g), px(b));
    }
  }
  return q;
}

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

double psnrOf(const std::string& jpeg, const std::vector<std::uint8_t>& rgb) {
  const auto d = testsupport::DecodeJpeg(jpeg);
  if (!d.ok || d.pixels.size() != rgb.size()) return 0;
  return testsupport::Psnr(d.pixels.data(), rgb.data(), rgb.size());
}

template <class F>
double medianMs(int runs, F&& f) {
  std::vector<double> t;
  for (int i = 0; i < runs; ++i) {
    const auto a = std::chrono::steady_clock::now();
    f();
    t.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
  }
  if (getenv("JYX_BENCH_VERBOSE")) { for (double x : t) std::printf("%.1f ", x); std::printf("\n"); }
  std::sort(t.begin(), t.end());
  return t[t.size() / 2];
}

}  // namespace

int main() {
  const int w = 1000, h = 750, quality = 90, runs = 21;
  const QImage picture = photoLikePicture(w, h);
  const std::vector<std::uint8_t> rgb = rgbOf(picture);

  jyx::cImage image;
  short bits = 0;
  image.CopyStdPicture(picture, bits);
  const auto file = std::filesystem::temp_directory_path() / "jyx_bench_jpeg.jpg";

  jyx::cJpeg jpeg;
  jpeg.SetSamplingFrequencies(2, 2, 1, 1, 1, 1);
  jpeg.Quality(quality);
  double sampleMs = 0, saveMs = 0;
  const double oursMs = medianMs(runs, [&] {
    std::filesystem::remove(file);
    const auto a = std::chrono::steady_clock::now();
    jpeg.SampleHDC(image.hDC(), image.Width(), image.Height(), 0, 0);
    const auto b = std::chrono::steady_clock::now();
    jpeg.SaveFile(file.string());
    const auto c = std::chrono::steady_clock::now();
    sampleMs = std::chrono::duration<double, std::milli>(b - a).count();
    saveMs = std::chrono::duration<double, std::milli>(c - b).count();
  });
  std::ifstream in(file, std::ios::binary);
  const std::string ours((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(file);

  std::string reference;
  const double refMs = medianMs(runs, [&] { reference = testsupport::EncodeJpegReference(rgb.data(), w, h, quality); });

  std::printf("picture %d x %d, quality %d, luminance 2 x 2, median of %d runs\n", w, h, quality, runs);
  std::printf("cJpeg    %8.2f ms (last run: sample %.2f ms, save %.2f ms)  %8zu bytes  PSNR %.2f dB\n", oursMs,
              sampleMs, saveMs, ours.size(), psnrOf(ours, rgb));
  std::printf("libjpeg  %8.2f ms  %8zu bytes  PSNR %.2f dB\n", refMs, reference.size(), psnrOf(reference, rgb));
  std::printf("time ratio %.2f (goal <= 2), PSNR difference %.2f dB (goal within 0.5)\n", oursMs / refMs,
              psnrOf(ours, rgb) - psnrOf(reference, rgb));
  return 0;
}
