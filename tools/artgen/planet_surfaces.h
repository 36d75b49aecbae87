// What each kind of world looks like on its surface: colour, gloss and glow at a point of the
// unit sphere. Lighting and the sphere itself are the planet painter's business.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/artgen/noise.h"
#include "tools/artgen/shading.h"

namespace artgen {

struct Material {
  Rgb albedo;
  double shine = 0;  // 0 for matt ground, up to 1 for open water or ice
  Rgb emission{};    // light of its own, seen on the night side too (lava)
};

// Round craters scattered over the sphere, as a brightness factor: darker floors, bright rims.
class CraterField {
 public:
  CraterField(std::uint64_t seed, int count, double minRadius, double maxRadius);
  double brightness(Vec3 p) const;

 private:
  struct Crater {
    Vec3 centre;
    double radius;
  };
  std::vector<Crater> craters_;
};

struct SurfaceFeatures {
  GradientNoise noise;
  CraterField craters;
};

using Surface = Material (*)(Vec3 p, const SurfaceFeatures& features);

Material terranSurface(Vec3 p, const SurfaceFeatures& f);
Material cratered(Vec3 p, const SurfaceFeatures& f);
Material bandedGiant(Vec3 p, const SurfaceFeatures& f);
Material iceSheet(Vec3 p, const SurfaceFeatures& f);
Material desert(Vec3 p, const SurfaceFeatures& f);
Material volcanic(Vec3 p, const SurfaceFeatures& f);
Material oceanWorld(Vec3 p, const SurfaceFeatures& f);
Material toxicClouds(Vec3 p, const SurfaceFeatures& f);
Material jungle(Vec3 p, const SurfaceFeatures& f);
Material rustDesert(Vec3 p, const SurfaceFeatures& f);
Material iceGiant(Vec3 p, const SurfaceFeatures& f);
Material violetStorms(Vec3 p, const SurfaceFeatures& f);
Material paleGiant(Vec3 p, const SurfaceFeatures& f);

}  // namespace artgen
