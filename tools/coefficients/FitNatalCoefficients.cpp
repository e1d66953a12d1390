// Fits the coefficient table of the chart computation ("ED-Natal-Coded")
// against Swiss Ephemeris (its built-in Moshier ephemeris) over 1900-2050.
//
// For every body (Earth, Mercury .. Pluto) the orbital element polynomials in
// T (Julian centuries from JD 2415020.0, ecliptic and mean equinox of date)
// are fitted by damped least squares to the heliocentric positions; then, for
// Jupiter .. Pluto, the correction groups (a polynomial and periodic terms of
// frequencies chosen from the residual spectrum) are fitted to what is left,
// and both steps are repeated once. The model evaluated is the chart
// computation's own (single precision, five Kepler iterations), so its
// roundings are part of the fit. Writes the scrambled table, one number a line.
//
// Usage: fit_natal_coefficients <output file> [--plain <file>]

#include <swephexp.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "calendar/engine/ChartPositions.h"
#include "calendar/engine/NatalCoefficients.h"
#include "tools/coefficients/ChartAccuracy.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"

using namespace jyx;

namespace {

constexpr int kSweBody[kOrbitBodies] = {SE_EARTH,   SE_MERCURY, SE_VENUS,   SE_MARS,  SE_JUPITER,
                                        SE_SATURN, SE_URANUS,  SE_NEPTUNE, SE_PLUTO};
const char* const kBodyName[kOrbitBodies] = {"Earth",  "Mercury", "Venus",   "Mars",  "Jupiter",
                                             "Saturn", "Uranus",  "Neptune", "Pluto"};
constexpr double kDeg = 3.14159265358979323846 / 180.0;
constexpr double kGauss = 0.01720209895;

struct Sample {
  float T = 0;
  std::array<std::array<double, 6>, kOrbitBodies> state{};  // x y z vx vy vz
};

// Instants from 1 January 1900 to 31 December 2050, every `stepDays` days, at
// hours that wander through the day.
std::vector<Sample> makeSamples(int stepDays) {
  std::vector<Sample> out;
  const long first = platform::DateSerial(1900, 1, 1), last = platform::DateSerial(2050, 12, 31);
  char err[256];
  for (long s = first, k = 0; s <= last; s += stepDays, ++k) {
    platform::DateParts d = platform::FromSerial(s);
    Sample smp;
    smp.T = ChartCenturies(d.year, d.month, d.day, (float)((k * 7) % 24));
    const double jd = 2415020.0 + (double)smp.T * 36525.0;
    const int flags = SEFLG_MOSEPH | SEFLG_HELCTR | SEFLG_XYZ | SEFLG_TRUEPOS | SEFLG_NONUT | SEFLG_NOABERR |
                      SEFLG_NOGDEFL | SEFLG_SPEED;
    for (int b = 0; b < kOrbitBodies; ++b) {
      double x[6];
      if (swe_calc_ut(jd, kSweBody[b], flags, x, err) < 0) {
        std::fprintf(stderr, "swe_calc_ut: %s\n", err);
        std::exit(1);
      }
      std::copy(x, x + 6, smp.state[b].begin());
    }
    out.push_back(smp);
  }
  return out;
}

// ---- small dense linear algebra -------------------------------------------

using Matrix = std::vector<std::vector<double>>;

// Solves A x = b for a symmetric positive definite A (Cholesky); false when
// A is not positive definite.
bool solveSpd(Matrix A, std::vector<double> b, std::vector<double>& x) {
  const size_t n = b.size();
  for (size_t j = 0; j < n; ++j) {
    double s = A[j][j];
    for (size_t k = 0; k < j; ++k) s -= A[j][k] * A[j][k];
    if (!(s > 0)) return false;
    A[j][j] = std::sqrt(s);
    for (size_t i = j + 1; i < n; ++i) {
      double t = A[i][j];
      for (size_t k = 0; k < j; ++k) t -= A[i][k] * A[j][k];
      A[i][j] = t / A[j][j];
    }
  }
  for (size_t i = 0; i < n; ++i) {
    for (size_t k = 0; k < i; ++k) b[i] -= A[i][k] * b[k];
    b[i] /= A[i][i];
  }
  for (size_t i = n; i-- > 0;) {
    for (size_t k = i + 1; k < n; ++k) b[i] -= A[k][i] * b[k];
    b[i] /= A[i][i];
  }
  x = b;
  return true;
}

// Least squares min |X c - y| by Householder QR (columns of X given as rows
// of `cols`); returns the coefficients.
std::vector<double> leastSquares(std::vector<std::vector<double>> cols, std::vector<double> y) {
  const size_t n = cols.size(), m = y.size();
  for (size_t j = 0; j < n; ++j) {
    double norm = 0;
    for (size_t i = j; i < m; ++i) norm += cols[j][i] * cols[j][i];
    norm = std::sqrt(norm);
    if (norm == 0) continue;
    double alpha = cols[j][j] > 0 ? -norm : norm;
    std::vector<double> v(m, 0.0);
    for (size_t i = j; i < m; ++i) v[i] = cols[j][i];
    v[j] -= alpha;
    double vv = 0;
    for (size_t i = j; i < m; ++i) vv += v[i] * v[i];
    if (vv == 0) continue;
    auto reflect = [&](std::vector<double>& col) {
      double d = 0;
      for (size_t i = j; i < m; ++i) d += v[i] * col[i];
      d = 2 * d / vv;
      for (size_t i = j; i < m; ++i) col[i] -= d * v[i];
    };
    for (size_t k = j; k < n; ++k) reflect(cols[k]);
    reflect(y);
  }
  std::vector<double> c(n, 0.0);
  for (size_t j = n; j-- > 0;) {
    double s = y[j];
    for (size_t k = j + 1; k < n; ++k) s -= cols[k][j] * c[k];
    c[j] = cols[j][j] != 0 ? s / cols[j][j] : 0;
  }
  return c;
}

// ---- the model through the chart computation --------------------------------

// Residuals (model - reference) of one body's heliocentric x, y, z.
std::vector<double> positionResiduals(const NatalCoefficients& t, int body, const std::vector<Sample>& S) {
  std::vector<double> r;
  r.reserve(S.size() * 3);
  for (const Sample& s : S) {
    OrbitVectors o = HeliocentricOrbit(t, body, s.T);
    r.push_back(o.x - s.state[body][0]);
    r.push_back(o.y - s.state[body][1]);
    r.push_back(o.z - s.state[body][2]);
  }
  return r;
}

double kHeliocentricHold = 0.2;

// Geocentric residuals: the error of the direction from the Earth (the
// model's own Earth, fitted first) in the ecliptic, in radians, each times a
// weight.
std::vector<double> geocentricResiduals(const NatalCoefficients& t, int body, const std::vector<Sample>& S,
                                        const std::vector<OrbitVectors>& earth, const std::vector<double>& weight) {
  std::vector<double> r;
  r.reserve(S.size());
  for (size_t i = 0; i < S.size(); ++i) {
    OrbitVectors o = HeliocentricOrbit(t, body, S[i].T);
    const double model = std::atan2((double)o.y - earth[i].y, (double)o.x - earth[i].x);
    const double ref = std::atan2(S[i].state[body][1] - S[i].state[0][1], S[i].state[body][0] - S[i].state[0][0]);
    double d = std::remainder(model - ref, 2 * 3.14159265358979323846);
    r.push_back(d * weight[i]);
    // A light hold on the heliocentric position keeps the orbit itself sound
    // where the directions leave it free.
    const double scale = kHeliocentricHold / std::sqrt(S[i].state[body][0] * S[i].state[body][0] +
                                                       S[i].state[body][1] * S[i].state[body][1]);
    r.push_back(((double)o.x - S[i].state[body][0]) * scale);
    r.push_back(((double)o.y - S[i].state[body][1]) * scale);
    r.push_back(((double)o.z - S[i].state[body][2]) * scale);
  }
  return r;
}

// The direction errors alone (radians).
std::vector<double> directionErrors(const NatalCoefficients& t, int body, const std::vector<Sample>& S,
                                    const std::vector<OrbitVectors>& earth) {
  std::vector<double> all = geocentricResiduals(t, body, S, earth, std::vector<double>(S.size(), 1.0));
  std::vector<double> out;
  for (size_t i = 0; i < all.size(); i += 4) out.push_back(all[i]);
  return out;
}

double sumSquares(const std::vector<double>& r) {
  double s = 0;
  for (double v : r) s += v * v;
  return s;
}

// The value a line of the table takes in the chart computation.
double asStored(double v, bool single) { return single ? (double)(float)v : v; }

struct FreeLine {
  int line;
  double step;
  bool single;
};

using Residuals = std::function<std::vector<double>(const NatalCoefficients&)>;

// Damped Gauss-Newton (Levenberg-Marquardt) over the given lines.
void levenbergMarquardt(NatalCoefficients& t, const Residuals& residuals, const std::vector<FreeLine>& free,
                        int maxIterations) {
  const size_t n = free.size();
  std::vector<double> r = residuals(t);
  double cost = sumSquares(r);
  double lambda = 1e-3;
  for (int it = 0; it < maxIterations; ++it) {
    std::vector<std::vector<double>> J(n);
    for (size_t j = 0; j < n; ++j) {
      const FreeLine& f = free[j];
      const double keep = t.value[f.line];
      t.value[f.line] = asStored(keep + f.step, f.single);
      double up = t.value[f.line];
      std::vector<double> rp = residuals(t);
      t.value[f.line] = asStored(keep - f.step, f.single);
      double down = t.value[f.line];
      std::vector<double> rm = residuals(t);
      t.value[f.line] = keep;
      J[j].resize(r.size());
      for (size_t i = 0; i < r.size(); ++i) J[j][i] = (rp[i] - rm[i]) / (up - down);
    }
    Matrix A(n, std::vector<double>(n, 0.0));
    std::vector<double> g(n, 0.0);
    for (size_t a = 0; a < n; ++a) {
      for (size_t b = a; b < n; ++b) {
        double s = 0;
        for (size_t i = 0; i < r.size(); ++i) s += J[a][i] * J[b][i];
        A[a][b] = A[b][a] = s;
      }
      double s = 0;
      for (size_t i = 0; i < r.size(); ++i) s += J[a][i] * r[i];
      g[a] = -s;
    }
    bool improved = false;
    while (lambda < 1e12) {
      Matrix D = A;
      for (size_t a = 0; a < n; ++a) D[a][a] += lambda * (A[a][a] > 0 ? A[a][a] : 1.0);
      std::vector<double> delta;
      if (!solveSpd(D, g, delta)) {
        lambda *= 10;
        continue;
      }
      std::vector<double> keep(n);
      for (size_t j = 0; j < n; ++j) {
        keep[j] = t.value[free[j].line];
        t.value[free[j].line] = asStored(keep[j] + delta[j], free[j].single);
      }
      std::vector<double> rn = residuals(t);
      double cn = sumSquares(rn);
      if (cn < cost) {
        improved = (cost - cn) > 1e-9 * cost;
        r = rn;
        cost = cn;
        lambda = std::max(lambda / 5, 1e-9);
        break;
      }
      for (size_t j = 0; j < n; ++j) t.value[free[j].line] = keep[j];
      lambda *= 5;
    }
    if (!improved) break;
  }
}

// ---- starting values from osculating elements -------------------------------

struct Elements {
  double M, e, a, omega, node, incl;  // degrees and AU
};

double wrap180(double d) {
  d = std::fmod(d, 360.0);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

Elements osculating(const std::array<double, 6>& s, bool inEcliptic) {
  const double mu = kGauss * kGauss;
  const double x = s[0], y = s[1], z = s[2], vx = s[3], vy = s[4], vz = s[5];
  const double r = std::sqrt(x * x + y * y + z * z);
  const double v2 = vx * vx + vy * vy + vz * vz;
  const double hx = y * vz - z * vy, hy = z * vx - x * vz, hz = x * vy - y * vx;
  const double h = std::sqrt(hx * hx + hy * hy + hz * hz);
  const double rv = x * vx + y * vy + z * vz;
  const double ex = (v2 - mu / r) * x / mu - rv * vx / mu;
  const double ey = (v2 - mu / r) * y / mu - rv * vy / mu;
  const double ez = (v2 - mu / r) * z / mu - rv * vz / mu;
  Elements el;
  el.e = std::sqrt(ex * ex + ey * ey + ez * ez);
  el.a = 1.0 / (2.0 / r - v2 / mu);
  double nu;
  if (inEcliptic) {
    el.incl = 0;
    el.node = 0;
    el.omega = std::atan2(ey, ex) / kDeg;
    nu = std::atan2(y, x) / kDeg - el.omega;
  } else {
    el.incl = std::acos(hz / h) / kDeg;
    el.node = std::atan2(hx, -hy) / kDeg;
    const double N = el.node * kDeg, i = el.incl * kDeg;
    const double u = std::atan2(z / std::sin(i), x * std::cos(N) + y * std::sin(N)) / kDeg;
    const double cosNu = (ex * x + ey * y + ez * z) / (el.e * r);
    nu = std::acos(std::clamp(cosNu, -1.0, 1.0)) / kDeg;
    if (rv < 0) nu = -nu;
    el.omega = u - nu;
  }
  const double nuR = nu * kDeg;
  const double E = 2 * std::atan(std::sqrt((1 - el.e) / (1 + el.e)) * std::tan(nuR / 2));
  el.M = (E - el.e * std::sin(E)) / kDeg;
  return el;
}

// Quadratic through a series of (T, value) by least squares.
std::array<double, 3> quadraticFit(const std::vector<double>& T, const std::vector<double>& v) {
  std::vector<std::vector<double>> cols(3, std::vector<double>(T.size()));
  for (size_t i = 0; i < T.size(); ++i) {
    cols[0][i] = 1;
    cols[1][i] = T[i];
    cols[2][i] = T[i] * T[i];
  }
  std::vector<double> c = leastSquares(cols, v);
  return {c[0], c[1], c[2]};
}

// Starting values: the osculating elements of every instant, turned into
// smooth series (mean longitude, eccentricity and inclination vectors), each
// fitted by a quadratic, and the element polynomials fitted to what those
// give. Working through the vectors keeps nearly circular orbits steady.
void startingElements(NatalCoefficients& t, int body, const std::vector<Sample>& S) {
  std::vector<double> T, lambda, k, h, q, p, a;
  double prevLambda = 0;
  for (size_t i = 0; i < S.size(); ++i) {
    Elements el = osculating(S[i].state[body], body == 0);
    const double peri = el.omega + el.node;
    const double L = el.M + peri;
    prevLambda = i == 0 ? L : prevLambda + wrap180(L - prevLambda);
    T.push_back(S[i].T);
    lambda.push_back(prevLambda);
    k.push_back(el.e * std::cos(peri * kDeg));
    h.push_back(el.e * std::sin(peri * kDeg));
    q.push_back(std::tan(el.incl * kDeg / 2) * std::cos(el.node * kDeg));
    p.push_back(std::tan(el.incl * kDeg / 2) * std::sin(el.node * kDeg));
    a.push_back(el.a);
  }
  auto evaluate = [](const std::array<double, 3>& c, double x) { return c[0] + c[1] * x + c[2] * x * x; };
  const auto cl = quadraticFit(T, lambda), ck = quadraticFit(T, k), ch = quadraticFit(T, h);
  const auto cq = quadraticFit(T, q), cp = quadraticFit(T, p);
  std::vector<double> M, e, om, nd, in;
  double prevPeri = 0, prevNode = 0;
  for (size_t i = 0; i < T.size(); ++i) {
    const double kk = evaluate(ck, T[i]), hh = evaluate(ch, T[i]);
    const double qq = evaluate(cq, T[i]), pp = evaluate(cp, T[i]);
    double peri = std::atan2(hh, kk) / kDeg;
    double node = body == 0 ? 0 : std::atan2(pp, qq) / kDeg;
    prevPeri = i == 0 ? peri : prevPeri + wrap180(peri - prevPeri);
    prevNode = i == 0 ? node : prevNode + wrap180(node - prevNode);
    e.push_back(std::sqrt(kk * kk + hh * hh));
    in.push_back(body == 0 ? 0 : 2 * std::atan(std::sqrt(qq * qq + pp * pp)) / kDeg);
    nd.push_back(prevNode);
    om.push_back(prevPeri - prevNode);
    M.push_back(evaluate(cl, T[i]) - prevPeri);
  }
  const int first = BodyFirstLine(body);
  auto put = [&](int line, std::array<double, 3> c, bool angle) {
    if (angle) {
      c[0] = std::fmod(c[0], 360.0);
      if (c[0] < 0) c[0] += 360;
    }
    t.value[line] = (float)c[0];
    t.value[line + 1] = (float)c[1];
    t.value[line + 2] = c[2];
  };
  // The mean anomaly grows by up to 225000 degrees over the years fitted;
  // single precision keeps it to the nearest 1/64 degree out there. Taking
  // whole turns off the constant term centres the value on zero across the
  // range and halves that rounding.
  auto mean = quadraticFit(T, M);
  const double middle = mean[0] + mean[1] * 0.755 + mean[2] * 0.755 * 0.755;
  mean[0] -= 360.0 * std::floor(middle / 360.0);
  t.value[first] = (float)mean[0];
  t.value[first + 1] = (float)mean[1];
  t.value[first + 2] = mean[2];
  put(first + 3, quadraticFit(T, e), false);
  double meanA = 0;
  for (double v : a) meanA += v;
  t.value[first + 6] = (float)(meanA / a.size());
  put(first + 7, quadraticFit(T, om), true);
  if (body != 0) {
    put(first + 10, quadraticFit(T, nd), true);
    put(first + 13, quadraticFit(T, in), false);
  }
}

// Steps of the difference quotients: large enough that the single precision
// of the model stays well below the change they cause.
std::vector<FreeLine> elementLines(const NatalCoefficients& t, int body) {
  const int f = BodyFirstLine(body);
  const double a = t.value[f + 6];
  std::vector<FreeLine> out;
  auto poly = [&](int line, double step) {
    out.push_back({line, step, true});
    out.push_back({line + 1, step, true});
    out.push_back({line + 2, step, false});
  };
  poly(f, 1e-2);
  poly(f + 3, 1e-4);
  out.push_back({f + 6, 1e-4 * a, true});
  poly(f + 7, 1e-2);
  if (body != 0) {
    poly(f + 10, 1e-2);
    poly(f + 13, 1e-2);
  }
  return out;
}

// ---- correction groups -------------------------------------------------------

// One group: polynomial (3) and terms (amplitude, rate deg/century, phase deg).
struct Group {
  std::array<double, 3> poly{};
  std::vector<double> rate;
  std::vector<double> amplitude, phase;
};

// Fits a quadratic and sinusoids of the given rates to y(T); returns the
// residual sum of squares and fills the group.
double fitGroup(const std::vector<double>& T, const std::vector<double>& y, const std::vector<double>& rates,
                Group* g) {
  const size_t m = T.size();
  std::vector<std::vector<double>> cols(3 + 2 * rates.size(), std::vector<double>(m));
  for (size_t i = 0; i < m; ++i) {
    cols[0][i] = 1;
    cols[1][i] = T[i];
    cols[2][i] = T[i] * T[i];
    for (size_t k = 0; k < rates.size(); ++k) {
      cols[3 + 2 * k][i] = std::cos(rates[k] * kDeg * T[i]);
      cols[4 + 2 * k][i] = std::sin(rates[k] * kDeg * T[i]);
    }
  }
  std::vector<double> c = leastSquares(cols, y);
  double rss = 0;
  for (size_t i = 0; i < m; ++i) {
    double f = c[0] + c[1] * T[i] + c[2] * T[i] * T[i];
    for (size_t k = 0; k < rates.size(); ++k) f += c[3 + 2 * k] * cols[3 + 2 * k][i] + c[4 + 2 * k] * cols[4 + 2 * k][i];
    rss += (y[i] - f) * (y[i] - f);
  }
  if (g) {
    g->poly = {c[0], c[1], c[2]};
    g->rate = rates;
    g->amplitude.clear();
    g->phase.clear();
    for (size_t k = 0; k < rates.size(); ++k) {
      double p = c[3 + 2 * k], q = c[4 + 2 * k];  // A cos(BT + C) = A cosC cos BT - A sinC sin BT
      g->amplitude.push_back(std::sqrt(p * p + q * q));
      double C = std::atan2(-q, p) / kDeg;
      if (C < 0) C += 360;
      g->phase.push_back(C);
    }
  }
  return rss;
}

// Chooses `terms` frequencies greedily from the residual spectrum, refining
// each one and then all of them in turn.
Group chooseGroup(const std::vector<double>& T, const std::vector<double>& y, int terms) {
  std::vector<double> rates;
  auto rssWith = [&](const std::vector<double>& r) { return fitGroup(T, y, r, nullptr); };
  auto refine = [&](size_t k) {
    double step = 8.0;
    double best = rssWith(rates);
    while (step > 0.01) {
      bool moved = false;
      for (double dir : {-1.0, 1.0}) {
        std::vector<double> trial = rates;
        trial[k] += dir * step;
        if (trial[k] < 60) continue;
        double v = rssWith(trial);
        if (v < best) {
          best = v;
          rates = trial;
          moved = true;
          break;
        }
      }
      if (!moved) step /= 2;
    }
  };
  for (int k = 0; k < terms; ++k) {
    Group current;
    fitGroup(T, y, rates, &current);
    std::vector<double> left(y.size());
    for (size_t i = 0; i < y.size(); ++i) {
      double f = current.poly[0] + current.poly[1] * T[i] + current.poly[2] * T[i] * T[i];
      for (size_t j = 0; j < rates.size(); ++j)
        f += current.amplitude[j] * std::cos((current.rate[j] * T[i] + current.phase[j]) * kDeg);
      left[i] = y[i] - f;
    }
    // Scan rates from a period of about 240 years to one of 1.5 years; the
    // sinusoids of each instant are stepped along by rotation.
    const double B0 = 150, dB = 4;
    const size_t m = T.size();
    std::vector<double> c(m), sn(m), cd(m), sd(m);
    for (size_t i = 0; i < m; ++i) {
      c[i] = std::cos(B0 * kDeg * T[i]), sn[i] = std::sin(B0 * kDeg * T[i]);
      cd[i] = std::cos(dB * kDeg * T[i]), sd[i] = std::sin(dB * kDeg * T[i]);
    }
    double bestRate = 0, bestPower = -1;
    for (double B = B0; B <= 24000; B += dB) {
      double cc = 0, ss = 0, cs = 0, yc = 0, ys = 0;
      for (size_t i = 0; i < m; ++i) {
        cc += c[i] * c[i], ss += sn[i] * sn[i], cs += c[i] * sn[i], yc += left[i] * c[i], ys += left[i] * sn[i];
        const double nc = c[i] * cd[i] - sn[i] * sd[i];
        sn[i] = sn[i] * cd[i] + c[i] * sd[i];
        c[i] = nc;
      }
      double det = cc * ss - cs * cs;
      if (det <= 0) continue;
      double p = (ss * yc - cs * ys) / det, q = (cc * ys - cs * yc) / det;
      double power = p * yc + q * ys;
      if (power > bestPower) bestPower = power, bestRate = B;
    }
    rates.push_back(bestRate);
    refine(rates.size() - 1);
  }
  for (int pass = 0; pass < 2; ++pass)
    for (size_t k = 0; k < rates.size(); ++k) refine(k);
  Group g;
  fitGroup(T, y, rates, &g);
  return g;
}

void putGroup(NatalCoefficients& t, int line, const Group& g) {
  t.value[line] = (float)g.poly[0];
  t.value[line + 1] = (float)g.poly[1];
  t.value[line + 2] = g.poly[2];
  for (size_t k = 0; k < g.rate.size(); ++k) {
    t.value[line + 3 + 3 * k] = (float)g.amplitude[k];
    t.value[line + 4 + 3 * k] = (float)g.rate[k];
    t.value[line + 5 + 3 * k] = (float)g.phase[k];
  }
}

// Lines of group g (1..3) of a body.
int groupFirstLine(int body, int g) {
  int line = BodyFirstLine(body) + 16;
  const int n = CorrectionTerms(body);
  for (int k = 1; k < g; ++k) line += 3 + 3 * (k == 3 ? n - 1 : n);
  return line;
}

void fitCorrections(NatalCoefficients& t, int body, const std::vector<Sample>& S) {
  const int groups = CorrectionGroups(body);
  const int n = CorrectionTerms(body);
  // Take the present corrections out, so the residual is the Keplerian one.
  for (int g = 1; g <= groups; ++g) {
    int first = groupFirstLine(body, g);
    int lines = 3 + 3 * (g == 3 ? n - 1 : n);
    for (int l = first; l < first + lines; ++l) t.value[l] = 0;
  }
  std::vector<double> r = positionResiduals(t, body, S);
  std::vector<double> T;
  for (const Sample& s : S) T.push_back(s.T);
  // Group 1 corrects y, group 2 x, group 3 z.
  const int coordinate[4] = {0, 1, 0, 2};
  for (int g = 1; g <= groups; ++g) {
    std::vector<double> y;
    for (size_t i = 0; i < S.size(); ++i) y.push_back(-r[3 * i + coordinate[g]]);
    // Frequencies are chosen on every third instant, the group on all.
    std::vector<double> thinT, thinY;
    for (size_t i = 0; i < T.size(); i += 3) thinT.push_back(T[i]), thinY.push_back(y[i]);
    Group chosen = chooseGroup(thinT, thinY, g == 3 ? n - 1 : n);
    Group fitted;
    fitGroup(T, y, chosen.rate, &fitted);
    putGroup(t, groupFirstLine(body, g), fitted);
  }
}

// ---- output --------------------------------------------------------------------

// The shortest text that reads back to the value the chart computation uses.
std::string lineText(double v, bool single) {
  char buf[64];
  if (single) {
    float f = (float)v;
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    std::string s(buf, res.ptr);
    if ((float)platform::Val(s) != f) {
      std::snprintf(buf, sizeof buf, "%.9G", (double)f);
      s = buf;
    }
    for (char& c : s)
      if (c == 'e') c = 'E';
    return s;
  }
  std::snprintf(buf, sizeof buf, "%.10G", v);
  return buf;
}

// Whether a line is read as a double (the T^2 coefficients) or a single.
bool isSingleLine(int line) {
  for (int b = 0; b < kOrbitBodies; ++b) {
    const int f = BodyFirstLine(b);
    if (line < f || line >= f + BodyLineCount(b)) continue;
    int within = line - f;  // 0-based
    if (within < 16) {
      for (int p : {0, 3, 7, 10, 13})
        if (within == p + 2) return false;
      return true;
    }
    for (int g = 1; g <= CorrectionGroups(b); ++g)
      if (line == groupFirstLine(b, g) + 2) return false;
    return true;
  }
  return true;
}


double largest(const std::vector<double>& v) {
  double worst = 0;
  for (double x : v) worst = std::max(worst, std::fabs(x));
  return worst;
}

// Mercury, Venus and Mars come close to the Earth, where a small error of
// their orbit shows large: their elements are refitted to the geocentric
// directions, with Lawson's reweighting (the squared weight of every instant
// multiplied by its error) to bring the largest errors down. The best of the
// rounds is kept.
void fitGeocentric(NatalCoefficients& table, int body, const std::vector<Sample>& samples,
                   const std::vector<OrbitVectors>& earth, const std::vector<FreeLine>& free) {
  std::vector<double> weight(samples.size(), 1.0);
  Residuals geo = [&](const NatalCoefficients& t) { return geocentricResiduals(t, body, samples, earth, weight); };
  NatalCoefficients best = table;
  double bestWorst = 1e9;
  for (int round = 0; round <= 8; ++round) {
    levenbergMarquardt(table, geo, free, 30);
    std::vector<double> g = directionErrors(table, body, samples, earth);
    const double worst = largest(g);
    if (worst < bestWorst) bestWorst = worst, best = table;
    double total = 0;
    for (size_t i = 0; i < g.size(); ++i) total += weight[i] * weight[i] * std::fabs(g[i]);
    for (size_t i = 0; i < g.size(); ++i)
      weight[i] = std::sqrt(weight[i] * weight[i] * std::fabs(g[i]) / total * (double)g.size());
  }
  table = best;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <output file> [--plain <file>]\n", argv[0]);
    return 2;
  }
  std::string plainPath;
  for (int i = 2; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--plain") == 0) plainPath = argv[i + 1];

  const std::vector<Sample> samples = makeSamples(9);
  std::fprintf(stderr, "%zu instants\n", samples.size());
  NatalCoefficients table;
  table.loaded = true;
  std::vector<OrbitVectors> earth;
  for (int b = 0; b < kOrbitBodies; ++b) {
    startingElements(table, b, samples);
    const std::vector<FreeLine> free = elementLines(table, b);
    Residuals helio = [&](const NatalCoefficients& t) { return positionResiduals(t, b, samples); };
    levenbergMarquardt(table, helio, free, 60);
    for (int round = 0; round < 2 && CorrectionGroups(b) > 0; ++round) {
      fitCorrections(table, b, samples);
      levenbergMarquardt(table, helio, free, 30);
    }
    if (b == 0)
      for (const Sample& s : samples) earth.push_back(HeliocentricOrbit(table, 0, s.T));
    else if (b <= 3)
      fitGeocentric(table, b, samples, earth, free);
    std::vector<double> r = positionResiduals(table, b, samples);
    std::fprintf(stderr, "%-8s heliocentric rms %.3g AU\n", kBodyName[b], std::sqrt(sumSquares(r) / samples.size()));
  }

  std::array<std::string, kNatalLineCount + 1> plain;
  std::string plainText;
  for (int i = 1; i <= kNatalLineCount; ++i) {
    plain[i] = lineText(table.value[i], isSingleLine(i));
    plainText += plain[i] + "\n";
  }
  const std::string scrambled = ScrambleNatalDataLines(plain);
  if (!platform::WriteAllBytes(argv[1], scrambled)) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  if (!plainPath.empty()) platform::WriteAllBytes(plainPath, plainText);

  NatalCoefficients written;
  if (LoadNatalDataLines(scrambled, written) != CoefficientLoad::Ok) {
    std::fprintf(stderr, "the table written does not load\n");
    return 1;
  }
  std::fputs(FormatChartAccuracy(MeasureChartAccuracy(written, 3000)).c_str(), stderr);
  return 0;
}
