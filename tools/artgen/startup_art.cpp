#include "tools/artgen/startup_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "tools/artgen/fonts.h"
#include "tools/artgen/noise.h"
#include "tools/artgen/planet_art.h"
#include "tools/artgen/quantize.h"
#include "tools/artgen/random.h"
#include "tools/artgen/shading.h"
#include "tools/artgen/ship_designs.h"

namespace artgen {
namespace {

// The scene is laid out for 640 x 480 and scaled to the requested size.
constexpr double kWidth = 640;
constexpr double kHeight = 480;

// The lit cloud world whose edge fills the bottom of the screen.
constexpr double kHorizonTop = 378;
constexpr double kHorizonRadius = 2000;

// How much of the pale dawn haze covers the point: 1 on the credits block at the top left,
// fading out toward the middle of the screen.
double hazeCover(const GradientNoise& noise, double x, double y) {
  const double ragged = 0.35 * noise.fractal(x / 90, y / 90, 1.5, 4);
  const double dx = std::max(0.0, x - 330) / 160;
  const double dy = std::max(0.0, y - 70) / 60;
  return 1 - smoothstep(0.6, 1.4, std::hypot(dx, dy) + ragged);
}

Rgb skyAt(const GradientNoise& noise, double x, double y) {
  Rgb colour = mix(fromHex(0x03040e), fromHex(0x0c0a26), y / kHeight);
  // A faint violet nebula drifting behind the title.
  const double veil = smoothstep(0.05, 0.7, noise.fractal(x / 150 + 4, y / 110, 3.2, 5));
  colour =
      colour + fromHex(0x4a2a78) * (0.45 * veil * (1 - smoothstep(0, 1, std::abs(y - 250) / 200)));
  // Pale dawn haze, light enough for blue writing.
  const double cover = hazeCover(noise, x, y);
  const double tint = 0.5 + 0.5 * noise.fractal(x / 60, y / 40, 7.7, 3);
  const Rgb pale = mix(fromHex(0xf8ecf8), fromHex(0xe8eefc), tint);
  // Where the haze thins it glows violet instead of greying over the dark sky.
  const Rgb haze = mix(fromHex(0x8a5ac0), pale, smoothstep(0.25, 0.9, cover));
  colour = mix(colour, haze, cover);
  // The bright cloud tops of the world below, and its glowing air just above the edge.
  const double dx = x - kWidth / 2;
  const double above =
      kHorizonTop + kHorizonRadius - std::sqrt(kHorizonRadius * kHorizonRadius - dx * dx) - y;
  if (above > 0) {
    return colour + fromHex(0x9ac8ff) * (0.9 * std::exp(-above / 9.0));
  }
  const double depth = -above;
  const double clouds = noise.fractal(x / 70, depth / 14 + 20, 9.1, 5);
  const Rgb ground = mix(fromHex(0xd6e2f4), fromHex(0xf6f8fc), smoothstep(-0.4, 0.5, clouds));
  const Rgb rim = fromHex(0xffffff);
  return mix(rim, ground, smoothstep(0, 6, depth)) * (1 - 0.08 * smoothstep(0, 90, depth));
}

void paintSky(QImage& image) {
  const GradientNoise noise(2024);
  const double sx = kWidth / image.width();
  const double sy = kHeight / image.height();
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      Rgb sum;
      for (double oy : {0.25, 0.75}) {
        for (double ox : {0.25, 0.75})
          sum = sum + clamped(skyAt(noise, (x + ox) * sx, (y + oy) * sy));
      }
      line[x] = toQRgb(sum * 0.25);
    }
  }
}

// Stars only where the sky is dark: on the haze and the planet they would just be specks.
void paintStars(QPainter& painter, const QImage& sky) {
  Random random(31337);
  for (int i = 0; i < 420; ++i) {
    const QPointF at(random.uniform(0, kWidth), random.uniform(0, kHeight));
    const double brightness = std::pow(random.uniform(), 2.5);
    const double warmth = random.uniform(-1, 1);
    const QPoint pixel(static_cast<int>(at.x() * sky.width() / kWidth),
                       static_cast<int>(at.y() * sky.height() / kHeight));
    if (qGray(sky.pixel(pixel)) > 70) continue;
    const QColor colour = QColor::fromRgbF(static_cast<float>(0.85 + 0.15 * warmth), 0.9f,
                                           static_cast<float>(0.85 - 0.15 * warmth));
    const double size = 0.5 + 1.2 * brightness;
    QColor core = colour;
    core.setAlphaF(static_cast<float>(0.35 + 0.65 * brightness));
    painter.setBrush(core);
    painter.drawEllipse(at, size, size);
    if (brightness > 0.6) {
      // The brightest stars get a small cross of light.
      painter.setPen(QPen(core, 0.6));
      painter.drawLine(at - QPointF(4 * size, 0), at + QPointF(4 * size, 0));
      painter.drawLine(at - QPointF(0, 4 * size), at + QPointF(0, 4 * size));
      painter.setPen(Qt::NoPen);
    }
  }
}

void paintPlanet(QPainter& painter) {
  const QRectF box(452, 82, 176, 168);
  painter.setCompositionMode(QPainter::CompositionMode_Plus);
  painter.drawImage(box, renderPlanet(12, box.size().toSize()));
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void paintShip(QPainter& painter) {
  painter.save();
  painter.translate(150, 330);
  painter.rotate(62);
  // A fading warp trail behind the ship.
  QLinearGradient trail(0, 0, 0, 150);
  trail.setColorAt(0, QColor(120, 190, 255, 150));
  trail.setColorAt(1, QColor(120, 190, 255, 0));
  for (double side : {-1.0, 1.0}) {
    painter.fillRect(QRectF(side * 10 - 1.6, 10, 3.2, 150), trail);
  }
  painter.scale(28, 28);
  shipDrawingFor("EP")(painter);
  painter.restore();
}

void paintTitle(QPainter& painter) {
  QFont font = dejaVuSans(92, true);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 4);
  QPainterPath title;
  title.addText(0, 0, font, "QUORVANE");
  const QRectF bounds = title.boundingRect();
  title.translate(kWidth / 2 - bounds.center().x(), 236 - bounds.center().y());
  const QRectF placed = title.boundingRect();

  // Soft blue glow: the outline drawn thick and faint several times.
  for (int width = 22; width >= 6; width -= 4) {
    painter.strokePath(
        title, QPen(QColor(80, 150, 255, 26), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  }
  QLinearGradient metal(0, placed.top(), 0, placed.bottom());
  metal.setColorAt(0, QColor(0xff, 0xff, 0xff));
  metal.setColorAt(0.45, QColor(0xff, 0xe0, 0x8a));
  metal.setColorAt(0.55, QColor(0xe8, 0x8a, 0x20));
  metal.setColorAt(1, QColor(0xff, 0xc8, 0x50));
  painter.strokePath(
      title, QPen(QColor(0x20, 0x0c, 0x02), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.fillPath(title, metal);
}

}  // namespace

QImage renderStartup(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  paintSky(image);
  const QImage sky = image.copy();
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.scale(size.width() / kWidth, size.height() / kHeight);
  paintStars(painter, sky);
  paintPlanet(painter);
  paintShip(painter);
  paintTitle(painter);
  painter.end();
  return quantize(image, kStartupColours, Dither::FloydSteinberg);
}

}  // namespace artgen
