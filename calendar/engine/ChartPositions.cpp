#include "ChartPositions.h"

#include <cmath>

#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

namespace jyx {

namespace {

const float kDegToRad = kChartPi / 180.0f;
const float kRadToDeg = 180.0f / kChartPi;
const float kTwoPi = 2.0f * kChartPi;

// Reads the coefficient table line by line; the first read is line `first`.
class TableCursor {
 public:
  TableCursor(const NatalCoefficients& table, int first) : table_(table), cursor_(first - 1) {}
  double next() { return table_.value[++cursor_]; }
  float single() { return (float)next(); }
  // a0 + a1 T + a2 T^2: a0 and a1 single, a2 double.
  float polynomial(float T) {
    float a0 = single();
    float a1 = single();
    double a2 = next();
    float linear = a0 + a1 * T;
    return (float)((double)linear + a2 * (double)T * (double)T);
  }
  float polynomialRadians(float T) { return polynomial(T) * kDegToRad; }

 private:
  const NatalCoefficients& table_;
  int cursor_;
};

// The full-circle angle of a point, 0 .. 2 pi.
float fullAngle(float x, float y) {
  double a = std::atan2((double)y, (double)x);
  if (a < 0) a += (double)kTwoPi;
  return (float)a;
}

// Cartesian values formed from a polar form are cut to seven decimals.
float cut7(double v) { return (float)(std::floor(v * 10000000.0) / 10000000.0); }

struct Vec3 {
  float x = 0, y = 0, z = 0;
};

// Turns a point (u, v) of the orbit plane into ecliptic axes: by the argument
// of perihelion within the plane, tilted by the inclination, then by the node.
Vec3 rotateToEcliptic(float u, float v, float omega, float node, float incl) {
  float r = std::sqrt(u * u + v * v);
  float theta = fullAngle(u, v);
  float x1 = cut7(r * std::cos((double)(theta + omega)));
  float y1 = cut7(r * std::sin((double)(theta + omega)));
  float y2 = (float)(y1 * std::cos((double)incl));
  Vec3 out;
  out.z = (float)(y1 * std::sin((double)incl));
  float r2 = std::sqrt(x1 * x1 + y2 * y2);
  float phi = fullAngle(x1, y2);
  out.x = cut7(r2 * std::cos((double)(phi + node)));
  out.y = cut7(r2 * std::sin((double)(phi + node)));
  return out;
}

// One correction group: its polynomial plus its periodic terms, summed in
// radians and turned back into the table's units.
float correctionGroup(TableCursor& c, int terms, float T) {
  float sum = c.polynomialRadians(T);
  for (int k = 0; k < terms; ++k) {
    float A = c.single();
    float B = c.single();
    float C = c.single();
    float arg = (B * T + C) * kDegToRad;
    sum = (float)(sum + (double)(A * kDegToRad) * std::cos((double)arg));
  }
  return sum * kRadToDeg;
}

OrbitVectors orbitFrom(TableCursor& c, int body, float T) {
  float M0 = c.polynomialRadians(T);
  M0 = M0 - std::floor(M0 / kTwoPi) * kTwoPi;
  float e = c.polynomial(T);
  float E = M0;
  for (int k = 0; k < 5; ++k) E = (float)(M0 + e * std::sin((double)E));
  float a = c.single();
  float Edot = (float)(0.01720209 / (std::pow((double)a, 1.5) * (1.0 - e * std::cos((double)E))));
  float omega = c.polynomialRadians(T);
  float node = c.polynomialRadians(T);
  float incl = c.polynomialRadians(T);

  float root = (float)std::sqrt(1.0 - (double)e * e);
  float sinE = (float)std::sin((double)E), cosE = (float)std::cos((double)E);
  Vec3 vel = rotateToEcliptic(-a * Edot * sinE, root * a * Edot * cosE, omega, node, incl);
  Vec3 pos = rotateToEcliptic(a * (cosE - e), root * a * sinE, omega, node, incl);

  OrbitVectors o{pos.x, pos.y, pos.z, vel.x, vel.y};
  const int groups = CorrectionGroups(body);
  const int n = CorrectionTerms(body);
  if (groups > 0) {
    float g1 = correctionGroup(c, n, T);
    float g2 = correctionGroup(c, n, T);
    float g3 = groups == 3 ? correctionGroup(c, n - 1, T) : 0.0f;
    o.x += g2;
    o.y += g1;
    o.z += g3;
  }
  return o;
}

// The days of month M of year Y; 0 for a month outside 1-12 and for a year
// or month no int holds.
int monthLength(float Y, float M) {
  const auto year = platform::FixIfHeld(Y), month = platform::FixIfHeld(M);
  return year && month ? platform::DaysInMonth(*year, *month) : 0;
}

// A date the calendar can place: year, month and day are numbers an int
// holds. Anything beyond (1.5e15, an infinity) has no day before or after.
bool chartDateHeld(float Y, float M, float D) {
  return platform::FixIfHeld(Y) && platform::FixIfHeld(M) && platform::FixIfHeld(D);
}

void dayForward(float& Y, float& M, float& D) {
  if (D + 1 <= monthLength(Y, M)) {
    D = D + 1;
  } else if (M < 12) {
    M = M + 1;
    D = 1;
  } else {
    M = 1;
    D = 1;
    Y = Y + 1;
  }
}

float julianDay0h(float Y, float M, float D) {
  double y = Y, m = M, d = D;
  double jd = 367.0 * y - std::floor(7.0 * (y + std::floor((m + 9.0) / 12.0)) / 4.0) + std::floor(275.0 * m / 9.0) +
              d + 1721013.5 - 0.5 * platform::Sgn(100.0 * y + m - 190002.5) + 0.5;
  return (float)jd;
}

float daysSince1900(float JD, float utHours) { return (float)((double)(JD - 2415020.0f) + (double)(utHours / 24.0f)); }

// The Moon's longitude from its mean elements and fourteen periodic terms.
float moonLongitude(float T, float node) {
  double Td = T;
  float Lp = (float)(973563.0 + 1732564379.0 * Td - 4.0 * Td * Td);
  float Gp = (float)(1203586.0 + 14648523.0 * Td - 37.0 * Td * Td);
  float Dp = (float)(1262655.0 + 1602961611.0 * Td - 5.0 * Td * Td);
  float perigee = (float)platform::RoundHalfEven(1012395.0 + 6189.0 * Td);
  float l = (float)(((double)Lp - Gp) / 3600.0);
  float l1 = (float)(((double)Lp - Dp - perigee) / 3600.0);
  float F = (float)(((double)Lp - 3600.0 * node) / 3600.0);
  float D = (float)(Dp / 3600.0);

  struct Term {
    float arg;
    float coefficient;
  };
  const Term terms[] = {
      {l, 22639.6f},
      {l - 2 * D, -4586.4f},
      {2 * D, 2369.9f},
      {2 * l, 769.0f},
      {l1, -669.0f},
      {2 * F, -411.6f},
      {2 * l - 2 * D, -212.0f},
      {l + l1 - 2 * D, -206.0f},
      {l + 2 * D, 192.0f},
      {l1 - 2 * D, -165.0f},
      {l - l1, 148.0f},
      {D, -125.0f},
      {l + l1, -110.0f},
      {2 * F - 2 * D, -55.0f},
  };
  float sum = 0;
  for (const Term& t : terms) sum = sum + t.coefficient * SinDeg(t.arg);
  return Mod360((float)(((double)Lp + sum) / 3600.0));
}

// A longitude of 360.00 is the point 0.
float foldFull(float v) { return v >= 360.0f ? v - 360.0f : v; }

}  // namespace

float DegMinToDec(float x) {
  float a = std::fabs(x);
  float whole = std::floor(a);
  return (float)platform::Sgn(x) * (whole + (a - whole) * 100.0f / 60.0f);
}

float SinDeg(float x) { return (float)std::sin((double)(x * kDegToRad)); }

float SinDeg2(float x) { return (float)std::sin((double)x * (double)kDegToRad); }

float Round2(float x) { return (float)(std::floor((double)(x * 100.0f) + 0.5) / 100.0); }

float Mod360(float x) {
  float r = x - std::floor(x / 360.0f) * 360.0f;
  return r >= 360.0f ? r - 360.0f : r;
}

void StepDateBack(float& year, float& month, float& day) {
  if (day - 1 != 0) {
    day = day - 1;
  } else if (month - 1 >= 1) {
    month = month - 1;
    day = (float)monthLength(year, month);
  } else {
    month = 12;
    day = 31;
    year = year - 1;
  }
}

float ChartCenturies(int year, int month, int day, float utHours) {
  return daysSince1900(julianDay0h((float)year, (float)month, (float)day), utHours) / 36525.0f;
}

OrbitVectors HeliocentricOrbit(const NatalCoefficients& table, int body, float T) {
  TableCursor c(table, BodyFirstLine(body));
  return orbitFrom(c, body, T);
}

bool ComputeChartPositions(const NatalCoefficients& table, const ChartInputs& in, PositionArray& result,
                           std::string& markers) {
  // A date no calendar places is refused: no positions, no marks.
  if (!chartDateHeld(in.ChartYear, in.ChartMonth, in.ChartDay)) {
    result.fill(0);
    markers = "R" + std::string(kOrbitBodies, ' ');
    return false;
  }

  // 1. Universal Time and its date.
  float Y = in.ChartYear, M = in.ChartMonth, D = in.ChartDay;
  float t = in.ChartTime;
  if (in.ChartAmPm == "PM" && t < 12) t += 12;
  t = DegMinToDec(t) + in.ChartZone;
  if (in.ChartAmPm == "AM" && t < 0) {
    t += 24;
    StepDateBack(Y, M, D);
  }
  if (in.ChartAmPm == "PM" && t > 24) {
    t -= 24;
    dayForward(Y, M, D);
  }

  // 2. Julian date and time measure.
  float JD = julianDay0h(Y, M, D);
  float d = daysSince1900(JD, t);
  float T5 = (float)platform::RoundDecimals((double)d / 36525.0, 5);
  float T = d / 36525.0f;

  // 3. Node, Sun's mean longitude, nutation in longitude.
  float node = Mod360(259.1833f - 1934.1419f * T5);
  node = (float)(std::floor(((double)node + 0.00004) * 1000000.0) / 1000000.0);
  float L = (float)platform::RoundDecimals(Mod360(279.6967f + 36000.76f * T5), 5);
  float nutation = (float)((-(17.2327 + 0.01737 * T5) * SinDeg2(node) - 1.273 * SinDeg2(2 * L)) / 3600.0);

  // 4. Earth, then Mercury .. Pluto.
  markers.assign(1, 'R');
  const bool haveTable = table.loaded;
  OrbitVectors earth;
  TableCursor c(table, 1);
  const int planetOfBody[kOrbitBodies] = {Sun, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto};
  for (int b = 0; b < kOrbitBodies; ++b) {
    const int planet = planetOfBody[b];
    if (!haveTable) {
      result[planet] = 0;
      markers.push_back(' ');
      continue;
    }
    OrbitVectors o = orbitFrom(c, b, T);
    float gx, gy, gz, rate;
    if (b == 0) {
      earth = o;
      gx = o.x, gy = o.y, gz = o.z;
      rate = (o.x * o.vy - o.y * o.vx) / (o.x * o.x + o.y * o.y);
    } else {
      gx = o.x - earth.x, gy = o.y - earth.y, gz = o.z - earth.z;
      float wx = o.vx - earth.vx, wy = o.vy - earth.vy;
      rate = (gx * wy - wx * gy) / (gx * gx + gy * gy);
    }
    float distance = std::sqrt(gx * gx + gy * gy + gz * gz);
    float lightTime = 0.0057683f * distance * kRadToDeg * rate;
    float lambda = kRadToDeg * fullAngle(gx, gy) + nutation - lightTime;
    if (b == 0) lambda += 180.0f;
    result[planet] = foldFull(Round2(Mod360(lambda)));
    markers.push_back(rate < 0 ? 'R' : ' ');
  }

  // 5. The Moon; 6. the node.
  result[Moon] = foldFull(Round2(moonLongitude(T, node)));
  result[11] = foldFull(Round2(Mod360(node)));
  // A date the series cannot place gives no numbers: refused like a date
  // no calendar places.
  for (int p = 1; p <= 11; ++p) {
    if (!std::isfinite(result[p])) {
      result.fill(0);
      markers = "R" + std::string(kOrbitBodies, ' ');
      return false;
    }
  }
  return haveTable;
}

bool ComputeChartPositions(EngineState& s) {
  return ComputeChartPositions(s.Coefficients, s.Chart, s.NatalResult, s.ChartMarkers);
}

}  // namespace jyx
