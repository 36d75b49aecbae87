// Small colour and vector helpers shared by the per-pixel painters (planets, explosions, the
// startup scene).
#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace artgen {

// A colour with channels in [0, 1]; values above 1 are allowed while mixing light.
struct Rgb {
  double r = 0;
  double g = 0;
  double b = 0;
};

inline Rgb operator+(Rgb a, Rgb b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b};
}
inline Rgb operator*(Rgb a, double k) {
  return {a.r * k, a.g * k, a.b * k};
}
inline Rgb operator*(Rgb a, Rgb b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b};
}

inline double clamp01(double v) {
  return std::clamp(v, 0.0, 1.0);
}

inline double smoothstep(double edge0, double edge1, double v) {
  // The edges must differ, as their distance is the divisor. For edges 0 and 0.2, a value of 0.05
  // gives t = 0.25 and a result of about 0.156.
  const double t = clamp01((v - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

inline Rgb clamped(Rgb c) {
  return {clamp01(c.r), clamp01(c.g), clamp01(c.b)};
}

// The weight is not clamped: 0 gives `a`, 1 gives `b`, and values outside that range extrapolate.
inline Rgb mix(Rgb a, Rgb b, double t) {
  return a * (1 - t) + b * t;
}

// Piecewise-linear colour ramp through (position, colour) stops given in increasing order.
inline Rgb ramp(std::initializer_list<std::pair<double, Rgb>> stops, double t) {
  // At least one stop is required, since the first is read without a check.
  const auto* previous = stops.begin();
  if (t <= previous->first) return previous->second;
  for (const auto* stop = stops.begin() + 1; stop != stops.end(); ++stop) {
    if (t <= stop->first) {
      // Here t is above the previous position and at most this one, so the divisor is positive
      // even if two stops share a position.
      return mix(previous->second, stop->second,
                 (t - previous->first) / (stop->first - previous->first));
    }
    previous = stop;
  }
  // Beyond the last stop its colour is held.
  return previous->second;
}

inline Rgb fromHex(unsigned hex) {
  return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0};
}

inline QRgb toQRgb(Rgb c) {
  // Clamping comes first, so over-bright light saturates at 255 instead of spilling into another
  // channel; 0.5 rounds to 128.
  auto channel = [](double v) { return static_cast<int>(std::lround(clamp01(v) * 255.0)); };
  return qRgb(channel(c.r), channel(c.g), channel(c.b));
}

struct Vec3 {
  double x = 0;
  double y = 0;
  double z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator*(Vec3 a, double k) {
  return {a.x * k, a.y * k, a.z * k};
}
inline double dot(Vec3 a, Vec3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 normalized(Vec3 v) {
  // The vector must not be zero, as its length is the divisor.
  return v * (1.0 / std::sqrt(dot(v, v)));
}

}  // namespace artgen
