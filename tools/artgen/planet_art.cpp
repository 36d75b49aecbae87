#include "tools/artgen/planet_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

#include "tools/artgen/planet_surfaces.h"

namespace artgen {
namespace {

struct Rings {
  double inner;     // in planet radii
  double outer;     // in planet radii
  double flatten;   // how thin the ring ellipse looks: the cosine of the viewing angle
  double angleDeg;  // tilt of the ring's long axis on screen
};

struct World {
  std::uint64_t seed;
  Surface surface;
  Rgb atmosphere;
  double haze;      // strength of the lit atmosphere at the limb, 0 for airless rock
  double tiltDeg;   // axis tilt on screen
  double spinDeg;   // turns the globe to show a different face
  int craterCount;  // 0 for worlds whose surface hides craters
  const Rings* rings;
};

constexpr Rings kPaleGiantRings{1.28, 1.98, 0.3, -14};

const World kWorlds[kPlanetTypes] = {
    {101, terranSurface, fromHex(0x6aa8ff), 0.7, 12, 40, 0, nullptr},
    {202, cratered, {}, 0.0, 0, 10, 90, nullptr},
    {303, bandedGiant, fromHex(0xf0d8b0), 0.3, -8, 0, 0, nullptr},
    {404, iceSheet, fromHex(0xb8dcff), 0.45, 20, 70, 0, nullptr},
    {505, desert, fromHex(0xffc880), 0.35, 5, 120, 0, nullptr},
    {606, volcanic, fromHex(0xff6a30), 0.3, -15, 200, 0, nullptr},
    {707, oceanWorld, fromHex(0x6ab0ff), 0.8, 18, 250, 0, nullptr},
    {808, toxicClouds, fromHex(0xd8f050), 0.65, -10, 30, 0, nullptr},
    {909, jungle, fromHex(0x80d8e0), 0.65, 8, 300, 0, nullptr},
    {1010, rustDesert, fromHex(0xffa080), 0.25, -20, 160, 12, nullptr},
    {1111, iceGiant, fromHex(0xa0e0ff), 0.55, 25, 0, 0, nullptr},
    {1212, violetStorms, fromHex(0xd8b0ff), 0.5, -22, 0, 0, nullptr},
    {1313, paleGiant, fromHex(0xfff0c8), 0.3, -14, 0, 0, &kPaleGiantRings},
};

// Light from the upper left and a little toward the viewer; the viewer looks along -z.
const Vec3 kLight = normalized({-0.6, -0.5, 0.62});
const Vec3 kHalfway = normalized(kLight + Vec3{0, 0, 1});

// How far the glowing air reaches beyond the disc, in planet radii.
constexpr double kHaloReach = 0.06;

class PlanetPainter {
 public:
  PlanetPainter(const World& world, QSize size)
      : world_(world),
        features_{GradientNoise(world.seed),
                  CraterField(world.seed + 1, world.craterCount, 0.04, 0.22)},
        centreX_(size.width() / 2.0),
        centreY_(size.height() / 2.0) {
    double halfWidth = 1 + kHaloReach;
    double halfHeight = 1 + kHaloReach;
    if (world.rings != nullptr) {
      const Rings& r = *world.rings;
      const double a = r.outer;
      const double b = r.outer * r.flatten;
      const double angle = r.angleDeg * std::numbers::pi / 180;
      halfWidth = std::max(halfWidth, std::hypot(a * std::cos(angle), b * std::sin(angle)));
      halfHeight = std::max(halfHeight, std::hypot(a * std::sin(angle), b * std::cos(angle)));
    }
    // One pixel of black margin keeps the antialiased edge inside the picture.
    radius_ =
        std::min((size.width() / 2.0 - 1) / halfWidth, (size.height() / 2.0 - 1) / halfHeight);
    const double tilt = world.tiltDeg * std::numbers::pi / 180;
    const double spin = world.spinDeg * std::numbers::pi / 180;
    cosTilt_ = std::cos(tilt);
    sinTilt_ = std::sin(tilt);
    cosSpin_ = std::cos(spin);
    sinSpin_ = std::sin(spin);
  }

  // Colour seen through the picture point (x, y), in pixels.
  Rgb at(double x, double y) const {
    const double u = (x - centreX_) / radius_;
    const double v = (y - centreY_) / radius_;
    Rgb colour = sphereOrHalo(u, v);
    if (world_.rings != nullptr) colour = withRings(colour, u, v);
    return colour;
  }

 private:
  Rgb sphereOrHalo(double u, double v) const {
    const double d2 = u * u + v * v;
    if (d2 >= 1) return halo(u, v, std::sqrt(d2));
    const Vec3 normal{u, v, std::sqrt(1 - d2)};
    const Material material = world_.surface(globePoint(normal), features_);
    const double facing = dot(normal, kLight);
    // A slightly wrapped terminator reads as a soft dusk line rather than a hard cut.
    const double diffuse = smoothstep(-0.12, 0.25, facing) * (0.35 + 0.65 * std::max(facing, 0.0));
    const double specular = material.shine * 0.55 *
                            std::pow(std::max(dot(normal, kHalfway), 0.0), 36) *
                            smoothstep(0, 0.2, facing);
    Rgb colour = material.albedo * (0.03 + diffuse) + Rgb{1, 1, 1} * specular;
    const double limb = std::pow(1 - normal.z, 2.2);
    colour = colour + world_.atmosphere * (world_.haze * limb * smoothstep(-0.25, 0.35, facing));
    return colour + material.emission * (1 - 0.5 * diffuse);
  }

  Rgb halo(double u, double v, double distance) const {
    if (world_.haze <= 0 || distance >= 1 + kHaloReach) return {};
    const double fall = 1 - (distance - 1) / kHaloReach;
    const double facing = (u * kLight.x + v * kLight.y) / distance;
    return world_.atmosphere * (world_.haze * 0.7 * fall * fall * smoothstep(-0.4, 0.5, facing));
  }

  // The sphere point under the screen normal, in the globe's own turned and tilted frame.
  Vec3 globePoint(Vec3 n) const {
    const Vec3 tilted{n.x * cosTilt_ + n.y * sinTilt_, -n.x * sinTilt_ + n.y * cosTilt_, n.z};
    return {tilted.x * cosSpin_ + tilted.z * sinSpin_, tilted.y,
            -tilted.x * sinSpin_ + tilted.z * cosSpin_};
  }

  // The ring's near half passes in front of the globe, its far half behind it.
  Rgb withRings(Rgb behind, double u, double v) const {
    const Rings& r = *world_.rings;
    const double angle = r.angleDeg * std::numbers::pi / 180;
    const double along = u * std::cos(angle) + v * std::sin(angle);
    const double across = -u * std::sin(angle) + v * std::cos(angle);
    const double distance = std::hypot(along, across / r.flatten);
    if (distance < r.inner || distance > r.outer) return behind;
    const bool farSide = across < 0;
    if (farSide && u * u + v * v < 1) return behind;
    const double t = (distance - r.inner) / (r.outer - r.inner);
    double density = 0.55 + 0.3 * std::sin(t * 41) + 0.15 * std::sin(t * 97);
    density *= 1 - 0.9 * (smoothstep(0.56, 0.58, t) - smoothstep(0.62, 0.64, t));
    density *= smoothstep(0, 0.04, t) * (1 - smoothstep(0.94, 1, t));
    const Rgb ring = mix(fromHex(0xd8c49a), fromHex(0xa09880), t) * 0.9;
    return mix(behind, ring, clamp01(density) * 0.85);
  }

  const World& world_;
  SurfaceFeatures features_;
  double centreX_;
  double centreY_;
  double radius_ = 1;
  double cosTilt_;
  double sinTilt_;
  double cosSpin_;
  double sinSpin_;
};

}  // namespace

QImage renderPlanet(int type, QSize size) {
  if (type < 0 || type >= kPlanetTypes) throw std::out_of_range("no such planet type");
  const PlanetPainter painter(kWorlds[type], size);
  // Three by three samples per pixel smooth the limb and the ring edges.
  constexpr int kSamples = 3;
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      Rgb sum;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          sum = sum + clamped(painter.at(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples));
        }
      }
      line[x] = toQRgb(sum * (1.0 / (kSamples * kSamples)));
    }
  }
  return image;
}

}  // namespace artgen
