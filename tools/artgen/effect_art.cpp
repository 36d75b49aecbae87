#include "tools/artgen/effect_art.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "tools/artgen/noise.h"
#include "tools/artgen/quantize.h"
#include "tools/artgen/random.h"
#include "tools/artgen/shading.h"

namespace artgen {
namespace {

// Black through red and orange to white: the colour of something glowing at heat `t` in [0, 1].
Rgb heat(double t) {
  return ramp({{0, fromHex(0x000000)},
               {0.2, fromHex(0x5a0a04)},
               {0.4, fromHex(0xc02a08)},
               {0.6, fromHex(0xff7a10)},
               {0.8, fromHex(0xffd040)},
               {1, fromHex(0xffffff)}},
              t);
}

struct BlastStage {
  double flash;   // brightness of the white core
  double radius;  // fireball radius, in pixels
  double heat;    // peak heat of the fireball
  double ragged;  // how much the noise tears the fireball edge
  double smoke;   // dim red-brown smoke left behind
  int debris;     // burning fragments flying out
  double debrisReach;
};

constexpr BlastStage kStages[kExplosionFrames] = {
    {1.0, 4.5, 1.0, 0.15, 0.0, 0, 0},      {0.7, 9.5, 0.95, 0.3, 0.0, 6, 11},
    {0.25, 13.0, 0.8, 0.45, 0.05, 12, 14}, {0.0, 15.0, 0.58, 0.6, 0.15, 14, 16.5},
    {0.0, 16.0, 0.3, 0.7, 0.4, 8, 17.0},
};

// Heat and smoke at offset (dx, dy) from the blast centre.
Rgb blastAt(const BlastStage& stage, const GradientNoise& noise, int frame, double dx, double dy) {
  const double distance = std::hypot(dx, dy);
  const double turbulence = noise.fractal(dx * 0.16, dy * 0.16, frame * 0.7, 4);
  const double edge = distance / stage.radius + stage.ragged * turbulence;
  double t = stage.heat * (1 - smoothstep(0.2, 1.0, edge));
  // Late frames burn out from the middle, leaving holes in the fire.
  if (stage.smoke > 0.1) t *= smoothstep(-0.3, 0.3, turbulence + 0.1);
  Rgb colour = heat(clamp01(t));
  const double core = stage.flash * std::exp(-distance * distance / 10);
  colour = colour + Rgb{1, 0.95, 0.75} * core;
  if (stage.flash > 0.9) {
    // The first instant throws out four short rays.
    const double rays = std::pow(std::abs(std::cos(2 * std::atan2(dy, dx))), 24);
    colour = colour + Rgb{1, 0.9, 0.6} * (rays * std::exp(-distance / 7) * 0.9);
  }
  const double smoke = stage.smoke * (1 - smoothstep(0.5, 1.15, edge)) *
                       (0.6 + 0.4 * noise.fractal(dx * 0.3, dy * 0.3, 5 + frame, 3));
  return colour + fromHex(0x6a2418) * smoke;
}

QImage pixelShader(QSize size, const std::function<Rgb(double, double)>& shade) {
  constexpr int kSamples = 3;
  QImage image(size, QImage::Format_RGB32);
  const double cx = size.width() / 2.0;
  const double cy = size.height() / 2.0;
  for (int y = 0; y < size.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      Rgb sum;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          sum =
              sum + clamped(shade(x + (sx + 0.5) / kSamples - cx, y + (sy + 0.5) / kSamples - cy));
        }
      }
      line[x] = toQRgb(sum * (1.0 / (kSamples * kSamples)));
    }
  }
  return image;
}

// A small glowing dot of `radius` pixels with a soft falloff.
double spark(double dx, double dy, double radius) {
  return std::exp(-(dx * dx + dy * dy) / (radius * radius));
}

}  // namespace

QImage renderExplosion(int frame, QSize size) {
  if (frame < 0 || frame >= kExplosionFrames) throw std::out_of_range("no such explosion frame");
  const BlastStage& stage = kStages[frame];
  const GradientNoise noise(4242);
  // The same fragments in every frame, each farther out as the blast grows.
  struct Fragment {
    double angle, distance, size;
  };
  Random random(77);
  std::vector<Fragment> fragments;
  for (int i = 0; i < stage.debris; ++i) {
    fragments.push_back({random.uniform(0, 2 * std::numbers::pi),
                         stage.debrisReach * random.uniform(0.75, 1.0), random.uniform(0.5, 0.9)});
  }
  const double emberHeat = frame >= 4 ? 0.45 : 0.85;
  return pixelShader(size, [&](double dx, double dy) {
    Rgb colour = blastAt(stage, noise, frame, dx, dy);
    for (const Fragment& f : fragments) {
      const double fx = f.distance * std::cos(f.angle);
      const double fy = f.distance * std::sin(f.angle);
      colour = colour + heat(emberHeat) * spark(dx - fx, dy - fy, f.size);
    }
    return colour;
  });
}

QImage renderPhaserHit(int frame, QSize size) {
  if (frame < 0 || frame >= kPhaserHitFrames) throw std::out_of_range("no such phaser frame");
  constexpr double kSpread[kPhaserHitFrames] = {1.6, 3.2, 4.2};
  constexpr double kCore[kPhaserHitFrames] = {1.0, 0.7, 0.0};
  constexpr double kSparkHeat[kPhaserHitFrames] = {1.0, 0.85, 0.5};
  Random random(5150);
  struct Spark {
    double angle, reach;
  };
  std::vector<Spark> sparks;
  for (int i = 0; i < 7; ++i) {
    sparks.push_back(
        {(i + random.uniform(-0.3, 0.3)) * 2 * std::numbers::pi / 7, random.uniform(0.7, 1.0)});
  }
  const QImage image = pixelShader(size, [&](double dx, double dy) {
    Rgb colour = Rgb{1, 1, 0.85} * (kCore[frame] * spark(dx, dy, 1.3 + 0.5 * frame));
    colour = colour + heat(0.7) * (0.6 * spark(dx, dy, kSpread[frame]) * (1 - 0.3 * frame));
    if (frame == 0) {
      // A four-pointed glint at the moment of impact.
      colour = colour + Rgb{1, 0.9, 0.6} * (spark(dx, 0, 4) * spark(0, dy, 0.45) +
                                            spark(0, dy, 4) * spark(dx, 0, 0.45));
    }
    if (frame > 0) {
      for (const Spark& s : sparks) {
        const double reach = s.reach * kSpread[frame];
        colour = colour + heat(kSparkHeat[frame]) * spark(dx - reach * std::cos(s.angle),
                                                          dy - reach * std::sin(s.angle), 0.55);
      }
    }
    return colour;
  });
  return quantize(image, kSpriteColours, Dither::None);
}

QImage renderTorpedo(int frame, QSize size) {
  if (frame < 0 || frame >= kTorpedoFrames) throw std::out_of_range("no such torpedo frame");
  // The second frame is the pulse: a wider glow and longer spikes.
  const double glowSize = frame == 0 ? 2.3 : 2.9;
  const double spikeLength = frame == 0 ? 3.6 : 5.0;
  const QImage image = pixelShader(size, [&](double dx, double dy) {
    const double spikes = spark(dx, 0, spikeLength) * spark(0, dy, 0.5) +
                          spark(dy, 0, spikeLength) * spark(0, dx, 0.5);
    return heat(0.55) * (1.3 * spark(dx, dy, glowSize)) + Rgb{1, 1, 0.9} * spark(dx, dy, 1.1) +
           Rgb{1, 0.55, 0.35} * spikes;
  });
  return quantize(image, kSpriteColours, Dither::None);
}

}  // namespace artgen
