/*
 * Works out colour, gloss and glow for a point on the unit sphere, with one function per kind of
 * world. Each function samples the shared noise at its own scales, turns the value into a colour
 * through a ramp, and then lays features such as cracks, storms, craters or clouds over it. Where
 * a second layer reads the same noise, a constant offset on the point often keeps it from lining
 * up with the first. Craters are placed once, when the CraterField is built, and are only read
 * afterwards.
 */
#include "tools/artgen/planet_surfaces.h"

#include <cmath>
#include <numbers>

#include "tools/artgen/random.h"

namespace artgen {
namespace {

// A larger scale gives smaller features, because the point moves through the noise faster.
double fbm(const SurfaceFeatures& f, Vec3 p, double scale, int octaves) {
  return f.noise.fractal(p.x * scale, p.y * scale, p.z * scale, octaves);
}

// Thin bright lines where the noise crosses zero: cracks, canyons, lava channels.
double ridges(const SurfaceFeatures& f, Vec3 p, double scale, double sharpness) {
  // With a sharpness of 0.9 only noise within 0.1 of zero shows at all: noise of 0.05 gives r =
  // 0.95 and a strength of 0.5.
  const double r = 1 - std::abs(fbm(f, p, scale, 5));
  return smoothstep(sharpness, 1.0, r);
}

// The point pushed around by the noise, so clouds and storms swirl instead of blobbing.
Vec3 swirled(const SurfaceFeatures& f, Vec3 p, double amount) {
  // Each axis shifts a different coordinate. Without the shifts all three samples would be equal
  // and every point would be pushed along the same diagonal.
  const Vec3 offset{f.noise.at(p.x * 2 + 7.1, p.y * 2, p.z * 2),
                    f.noise.at(p.x * 2, p.y * 2 + 3.3, p.z * 2),
                    f.noise.at(p.x * 2, p.y * 2, p.z * 2 + 5.7)};
  // The result is generally off the unit sphere, so it suits noise lookups and band heights but
  // not uses that need a unit vector.
  return p + offset * amount;
}

// A lower threshold means more cloud: cover begins at the threshold and is complete 0.45 above it.
// The shift by 11 separates the clouds from the terrain below, which reads the same noise.
double cloudCover(const SurfaceFeatures& f, Vec3 p, double threshold) {
  const Vec3 q = swirled(f, p + Vec3{11, 0, 0}, 0.6);
  return smoothstep(threshold, threshold + 0.45, fbm(f, q, 2.6, 5));
}

// Latitude bands of a gas giant; `turbulence` bends the band edges.
double bandPhase(const SurfaceFeatures& f, Vec3 p, double bands, double turbulence) {
  const Vec3 q = swirled(f, p, 0.15);
  // From pole to pole p.y covers 2, so the sine runs through `bands` full cycles. It stays within
  // -1 to 1, which is why the ramps fed from it start and end there.
  return std::sin((p.y + turbulence * fbm(f, q * 1.0, 3.0, 4)) * std::numbers::pi * bands);
}

// Gloss fades with the cover so that water does not glint through cloud, while emission passes
// unchanged.
Material withClouds(Material ground, double cover) {
  return {mix(ground.albedo, Rgb{0.96, 0.97, 1.0}, cover), ground.shine * (1 - cover),
          ground.emission};
}

// A round storm centred at `centre` with angular size `radius`: 1 in the eye, 0 outside.
double storm(Vec3 p, Vec3 centre, double radiusX, double radiusY) {
  const Vec3 d = p + centre * -1.0;
  // Distance is measured straight through the sphere, with sideways and vertical parts scaled
  // separately to make an oval. With radii 0.26 and 0.15, a point 0.13 to the side has r = 0.5 and
  // is still at full strength, which holds up to 0.6.
  const double r =
      std::sqrt((d.x * d.x + d.z * d.z) / (radiusX * radiusX) + d.y * d.y / (radiusY * radiusY));
  return 1 - smoothstep(0.6, 1.0, r);
}

}  // namespace

// The order of the random draws is part of the result: swapping or adding one moves the craters of
// an existing seed. A count of 0 leaves the list empty, and brightness() then returns 1.
CraterField::CraterField(std::uint64_t seed, int count, double minRadius, double maxRadius) {
  Random random(seed);
  for (int i = 0; i < count; ++i) {
    const double z = random.uniform(-1, 1);
    const double angle = random.uniform(0, 2 * std::numbers::pi);
    // A uniform z with a uniform angle spreads the centres evenly over the sphere, where a uniform
    // latitude would crowd the poles. `ring` is the circle's radius at that height, so the centre
    // has length 1.
    const double ring = std::sqrt(1 - z * z);
    // Many small craters, few big ones.
    const double size = minRadius + (maxRadius - minRadius) * std::pow(random.uniform(), 3);
    // With radii from 0.04 to 0.22, a middling draw of 0.5 cubes to 0.125 and gives a size of only
    // 0.0625.
    craters_.push_back({{ring * std::cos(angle), ring * std::sin(angle), z}, size});
  }
}

// Factors multiply, so overlapping craters darken or brighten each other.
double CraterField::brightness(Vec3 p) const {
  double factor = 1;
  for (const Crater& crater : craters_) {
    const Vec3 d = p + crater.centre * -1.0;
    const double t = std::sqrt(dot(d, d)) / crater.radius;
    // The rim has faded to nothing at 1.3 radii, so skipping the rest leaves no visible edge.
    if (t >= 1.3) continue;
    // The floor is 0.78 out to 0.7 radii and back to 1 at 0.95; the rim starts at 0.8, peaks at
    // 1.25 on the radius itself and ends at 1.3.
    const double floor = 1 - 0.22 * (1 - smoothstep(0.7, 0.95, t));
    const double rim = 1 + 0.25 * smoothstep(0.8, 1.0, t) * (1 - smoothstep(1.0, 1.3, t));
    factor *= floor * rim;
  }
  return factor;
}

Material terranSurface(Vec3 p, const SurfaceFeatures& f) {
  const double height = fbm(f, p, 1.7, 6);
  // The absolute value puts ice at both poles, and the noise makes its edge ragged.
  const double ice = smoothstep(0.78, 0.86, std::abs(p.y) + 0.08 * fbm(f, p, 6, 3));
  Material ground;
  // The sea ramp ends and the land ramp starts at this same 0.04, so colour and gloss switch
  // together at the coast. Change all three numbers together.
  if (height < 0.04) {
    ground = {
        ramp({{-0.6, fromHex(0x0a1f4a)}, {-0.1, fromHex(0x123d78)}, {0.04, fromHex(0x2a6a9a)}},
             height),
        0.6};
  } else {
    ground = {ramp({{0.04, fromHex(0xb8a872)},
                    {0.1, fromHex(0x4a7a2c)},
                    {0.3, fromHex(0x2f5a20)},
                    {0.5, fromHex(0x7a6440)},
                    {0.7, fromHex(0xd8d0c8)}},
                   height),
              0.05};
  }
  // Ice goes on before the clouds so that clouds also cover the caps.
  ground.albedo = mix(ground.albedo, fromHex(0xf4f8ff), ice);
  return withClouds(ground, 0.9 * cloudCover(f, p, 0.05));
}

Material cratered(Vec3 p, const SurfaceFeatures& f) {
  const double tone = 0.52 + 0.12 * fbm(f, p, 2.5, 5) + 0.05 * fbm(f, p, 12, 3);
  // Large dark plains, taking up to 30 percent off the tone: 0.52 becomes 0.364 in the middle of
  // one.
  const double maria = smoothstep(0.15, 0.35, fbm(f, p + Vec3{3, 1, 0}, 1.2, 3));
  const double grey = tone * (1 - 0.3 * maria) * f.craters.brightness(p);
  return {Rgb{grey, grey * 0.98, grey * 0.95}, 0.02};
}

Material bandedGiant(Vec3 p, const SurfaceFeatures& f) {
  // Broad belts with narrower ones laid over them, so the stripes are uneven.
  const double band = 0.65 * bandPhase(f, p, 5, 0.06) + 0.35 * bandPhase(f, p, 13, 0.03);
  // The added noise can carry the value past -1 or 1, where ramp() holds the end colour.
  Rgb colour = ramp({{-1, fromHex(0xa86a40)},
                     {-0.3, fromHex(0xcca070)},
                     {0.3, fromHex(0xead8b8)},
                     {1, fromHex(0xf6ecd8)}},
                    band + 0.2 * fbm(f, p, 9, 3));
  // Positive z faces the viewer on a globe that is not spun, so a different spin for this world
  // could turn the storm out of sight.
  const double spot = storm(p, normalized(Vec3{0.3, 0.36, 0.88}), 0.26, 0.15);
  colour = mix(colour, fromHex(0xb8442c), spot * (0.8 + 0.2 * fbm(f, p, 14, 2)));
  return {colour, 0.05};
}

Material iceSheet(Vec3 p, const SurfaceFeatures& f) {
  const double patches = fbm(f, p, 2.2, 5);
  Rgb colour = ramp({{-0.5, fromHex(0xa8cce6)}, {0.0, fromHex(0xdcecf8)}, {0.5, fromHex(0xffffff)}},
                    patches);
  colour = mix(colour, fromHex(0x4a7ea8), 0.8 * ridges(f, p + Vec3{5, 5, 5}, 2.0, 0.9));
  return {colour, 0.45};
}

Material desert(Vec3 p, const SurfaceFeatures& f) {
  const double tone = fbm(f, p, 2.0, 6);
  Rgb colour = ramp({{-0.6, fromHex(0x8a4a22)},
                     {-0.1, fromHex(0xc88848)},
                     {0.3, fromHex(0xe8b87a)},
                     {0.7, fromHex(0xf4dcae)}},
                    tone);
  // Noise inside the sine bends the stripes; they only vary the brightness between 0.92 and 1.
  const double dunes = 0.5 + 0.5 * std::sin(p.x * 38 + p.y * 20 + 5 * fbm(f, p, 3, 3));
  colour = colour * (0.92 + 0.08 * dunes);
  colour = mix(colour, fromHex(0x5a2a12), 0.75 * ridges(f, p, 1.6, 0.93));
  return {colour, 0.02};
}

Material volcanic(Vec3 p, const SurfaceFeatures& f) {
  const double rock = 0.14 + 0.06 * fbm(f, p, 4, 5);
  const double lava = ridges(f, p, 1.8, 0.9);
  const double vents = smoothstep(0.45, 0.7, fbm(f, p + Vec3{9, 2, 4}, 3, 4));
  // Taking the larger value, not the sum, keeps heat within 0 to 1 where a vent lies on a lava
  // channel.
  const double heat = std::max(lava, vents);
  const Rgb hot =
      ramp({{0, fromHex(0x801000)}, {0.5, fromHex(0xff5a08)}, {1, fromHex(0xffd060)}}, heat);
  // Emission is scaled by heat, so cold rock gives no light of its own.
  return {mix(Rgb{rock, rock * 0.85, rock * 0.78}, hot, heat * 0.8), 0.05, hot * (heat * 0.9)};
}

Material oceanWorld(Vec3 p, const SurfaceFeatures& f) {
  const double depth = fbm(f, p, 2.0, 5);
  Material ground{
      ramp({{-0.6, fromHex(0x041a44)}, {0.1, fromHex(0x0c3e7c)}, {0.42, fromHex(0x1a78a8)}}, depth),
      0.8};
  // Depths from 0.42 to 0.46 keep the ramp's last, lightest blue as shallows; above that, matt
  // land replaces the water.
  if (depth > 0.46)
    ground = {ramp({{0.46, fromHex(0xd8cc90)}, {0.55, fromHex(0x3a8a40)}}, depth), 0};
  return withClouds(ground, 0.85 * cloudCover(f, p, 0.12));
}

Material toxicClouds(Vec3 p, const SurfaceFeatures& f) {
  // bandPhase() swirls the point again, so these bands are distorted twice.
  const Vec3 q = swirled(f, p, 0.5);
  const double haze = bandPhase(f, q, 4, 0.25) * 0.5 + fbm(f, q, 3.5, 5) * 0.7;
  return {ramp({{-1, fromHex(0x4a5a0c)},
                {-0.2, fromHex(0x9aa822)},
                {0.4, fromHex(0xd2d050)},
                {1, fromHex(0xf0eca0)}},
               haze),
          0.03};
}

Material jungle(Vec3 p, const SurfaceFeatures& f) {
  const double height = fbm(f, p, 2.4, 6);
  Material ground{
      ramp({{-0.3, fromHex(0x0e3a18)}, {0.1, fromHex(0x1e6a22)}, {0.5, fromHex(0x6a9a2a)}}, height),
      0.04};
  // The lowest ground becomes glossy water, starting where the ramp's first stop lies.
  if (height < -0.3) ground = {fromHex(0x1a5a5a), 0.6};
  // A sharpness of 0.96 keeps only noise within 0.04 of zero, which makes rivers thinner than the
  // cracks and lava elsewhere.
  const double rivers = ridges(f, p + Vec3{2, 7, 1}, 2.2, 0.96);
  ground.albedo = mix(ground.albedo, fromHex(0x2a6a70), rivers * 0.8);
  return withClouds(ground, 0.8 * cloudCover(f, p, 0.0));
}

Material rustDesert(Vec3 p, const SurfaceFeatures& f) {
  const double tone = fbm(f, p, 2.2, 6);
  Rgb colour = ramp({{-0.6, fromHex(0x4a1c10)},
                     {-0.1, fromHex(0x9a4424)},
                     {0.4, fromHex(0xc86a3a)},
                     {0.8, fromHex(0xe09a6a)}},
                    tone);
  colour = colour * f.craters.brightness(p);
  // Without an absolute value the cap forms at the positive y pole only, unlike the ice of
  // terranSurface().
  const double cap = smoothstep(0.8, 0.86, p.y + 0.05 * fbm(f, p, 7, 3));
  return {mix(colour, fromHex(0xf8f0ec), cap), 0.02 + 0.3 * cap};
}

Material iceGiant(Vec3 p, const SurfaceFeatures& f) {
  const double band = bandPhase(f, p, 5, 0.04);
  Rgb colour = ramp({{-1, fromHex(0x2a6aa8)}, {0, fromHex(0x4aa0d0)}, {1, fromHex(0x8ad8ec)}},
                    band * 0.6 + 0.2 * fbm(f, p, 5, 3));
  const double spot = storm(p, normalized(Vec3{-0.3, -0.25, 0.92}), 0.18, 0.1);
  colour = mix(colour, fromHex(0x163c78), spot * 0.85);
  return {colour, 0.15};
}

Material violetStorms(Vec3 p, const SurfaceFeatures& f) {
  const Vec3 q = swirled(f, p, 0.35);
  const double band = bandPhase(f, q, 6, 0.2);
  return {ramp({{-1, fromHex(0x3a1a5a)},
                {-0.2, fromHex(0x7a4aa8)},
                {0.5, fromHex(0xb894d8)},
                {1, fromHex(0xecdcf8)}},
               band * 0.7 + 0.4 * fbm(f, q, 6, 4)),
          0.05};
}

Material paleGiant(Vec3 p, const SurfaceFeatures& f) {
  // Turbulence of 0.03 is low, so the nine bands stay nearly straight.
  const double band = bandPhase(f, p, 9, 0.03);
  return {ramp({{-1, fromHex(0xb89a60)}, {0, fromHex(0xe0c890)}, {1, fromHex(0xf4e8c4)}},
               band * 0.7 + 0.15 * fbm(f, p, 6, 3)),
          0.05};
}

}  // namespace artgen
