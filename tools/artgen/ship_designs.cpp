/*
 * Paints five ship designs from filled and stroked vector paths, each a function that
 * shipDrawingFor hands out by set name. Coordinates are fractions of a frame with the nose toward
 * negative y, so the caller's painter transform decides place, turn and size. Within a design the
 * order of calls is the layering: later shapes cover the joints of earlier ones. Gradients use the
 * same frame coordinates, not each shape's bounds, so moving a shape changes its shading unless
 * the gradient moves too. Designs that set a clip undo it before going on.
 */
#include "tools/artgen/ship_designs.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace artgen {
namespace {

// Multiplying an x by each of these draws a part on the left, then on the right. Sizes and y
// values must stay unmultiplied.
constexpr double kSides[] = {-1.0, 1.0};

// A closed outline symmetric about the y axis, given its right half from nose to tail.
QPainterPath mirroredOutline(std::initializer_list<QPointF> rightHalf) {
  QPolygonF polygon(rightHalf);
  for (auto it = std::rbegin(rightHalf); it != std::rend(rightHalf); ++it) {
    // Walking the right half backwards with x negated continues the outline from the tail up to
    // the nose. Four points such as (0, -0.66), (0.07, -0.64), (0.09, -0.1), (0, -0.06) become
    // eight; the points on the axis come twice, which adds no visible edge.
    polygon << QPointF(-it->x(), it->y());
  }
  QPainterPath path;
  path.addPolygon(polygon);
  path.closeSubpath();
  return path;
}

QPainterPath ellipse(QPointF centre, double radiusX, double radiusY) {
  QPainterPath path;
  path.addEllipse(centre, radiusX, radiusY);
  return path;
}

// Every ship is lit from the upper left of its own frame, so the light turns with the ship.
QLinearGradient litFromUpperLeft(const QColor& light, const QColor& dark, double extent = 1.0) {
  // (0.6, 0.8) has length 1, so the gradient runs `extent` to each side of the frame's origin, and
  // beyond that the end colours carry on. With extent 0.9, a point at (0, -0.57) projects to
  // -0.456 and lands at (0.9 - 0.456) / 1.8, about 0.25, so parts near the nose stay mostly light.
  QLinearGradient gradient(-0.6 * extent, -0.8 * extent, 0.6 * extent, 0.8 * extent);
  gradient.setColorAt(0, light);
  gradient.setColorAt(1, dark);
  return gradient;
}

// A round light with a hot centre: engine exhausts, bussard collectors, windows.
QRadialGradient glow(QPointF centre, double radius, const QColor& core, const QColor& edge) {
  // Past `radius` the edge colour carries on, so a shape that reaches beyond the glow is still
  // filled.
  QRadialGradient gradient(centre, radius);
  gradient.setColorAt(0, core);
  gradient.setColorAt(1, edge);
  return gradient;
}

// The brush goes in as an argument, so the painter's own pen and brush stay as the caller set
// them.
void fill(QPainter& painter, const QPainterPath& path, const QBrush& brush) {
  painter.fillPath(path, brush);
}

// The width is in frame units and scales with the painter: 0.04 becomes 1.12 at a scale of 28.
void stroke(QPainter& painter, const QPainterPath& path, const QColor& colour, double width) {
  painter.strokePath(path, QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

QPainterPath line(QPointF from, QPointF to) {
  QPainterPath path(from);
  path.lineTo(to);
  return path;
}

// The curve is pulled toward `control` without reaching it; halfway along it is a quarter `from`,
// half `control` and a quarter `to`.
QPainterPath curve(QPointF from, QPointF control, QPointF to) {
  QPainterPath path(from);
  path.quadTo(control, to);
  return path;
}

// Federation: a white saucer ahead of a slim engineering hull, two long nacelles with red
// collectors and blue warp glow.
void drawFederation(QPainter& painter) {
  const QColor light(0xf4, 0xf7, 0xfa);
  const QColor mid(0xb4, 0xbd, 0xc6);
  const QColor dark(0x64, 0x6e, 0x7a);
  for (double side : kSides) {
    QPainterPath pylon;
    // Both ends are hidden by later shapes: the nacelle covers x 0.27 to 0.45, and the engineering
    // hull reaches 0.13 from the axis.
    pylon.moveTo(side * 0.06, 0.28);
    pylon.lineTo(side * 0.36, 0.14);
    pylon.lineTo(side * 0.36, 0.30);
    pylon.lineTo(side * 0.06, 0.46);
    pylon.closeSubpath();
    fill(painter, pylon, QColor(0x8c, 0x96, 0xa0));
  }
  for (double side : kSides) {
    const double x = side * 0.36;
    QPainterPath nacelle;
    nacelle.addRoundedRect(QRectF(x - 0.09, -0.02, 0.18, 0.86), 0.08, 0.08);
    // Built from x and not from `side`, so both nacelles are light on their left edge instead of
    // mirroring each other.
    QLinearGradient across(x - 0.09, 0, x + 0.09, 0);
    across.setColorAt(0, light);
    across.setColorAt(1, dark);
    fill(painter, nacelle, across);
    QPainterPath warpGlow;
    warpGlow.addRoundedRect(QRectF(x - 0.035, 0.16, 0.07, 0.58), 0.03, 0.03);
    fill(painter, warpGlow, QColor(0x52, 0xb6, 0xff));
    fill(painter, ellipse(QPointF(x, 0.06), 0.075, 0.08),
         glow(QPointF(x, 0.05), 0.08, QColor(0xff, 0xd8, 0xb0), QColor(0xe0, 0x30, 0x18)));
  }
  fill(painter, ellipse(QPointF(0, 0.27), 0.13, 0.32), litFromUpperLeft(light, dark, 0.5));
  fill(painter, ellipse(QPointF(0, 0.57), 0.06, 0.03), QColor(0x7a, 0xc8, 0xff));
  QPainterPath neck;
  neck.addRect(QRectF(-0.06, -0.12, 0.12, 0.2));
  fill(painter, neck, mid);

  const QPointF saucerCentre(0, -0.38);
  // The highlight sits up and left of the saucer's centre. The far rim is about 0.61 away, just
  // past the radius of 0.6, so full dark is reached only at the lower right.
  QRadialGradient saucerShade(QPointF(-0.12, -0.52), 0.6);
  saucerShade.setColorAt(0, light);
  saucerShade.setColorAt(0.6, mid);
  saucerShade.setColorAt(1, dark);
  const QPainterPath saucer = ellipse(saucerCentre, 0.43, 0.43);
  fill(painter, saucer, saucerShade);
  stroke(painter, saucer, dark, 0.04);
  stroke(painter, ellipse(saucerCentre, 0.26, 0.26), QColor(0xe2, 0xe7, 0xec), 0.03);
  // These lights straddle the saucer's rear rim, so they have to come after its fill and outline.
  for (double side : kSides) {
    fill(painter, ellipse(QPointF(side * 0.1, 0.03), 0.05, 0.03), QColor(0xff, 0x70, 0x40));
  }
  fill(painter, ellipse(saucerCentre, 0.08, 0.08), QColor(0xff, 0xff, 0xff));
}

// Klingon: a forward command head on a long neck, a compact rear hull and broad wings swept
// down and back, with cannons at the tips; dull green-grey with red-orange lights.
void drawKlingon(QPainter& painter) {
  const QColor light(0xa8, 0xb8, 0x98);
  const QColor mid(0x6c, 0x7c, 0x62);
  const QColor dark(0x34, 0x3e, 0x32);
  const QColor fire(0xff, 0x5a, 0x1e);

  const QPainterPath wings = mirroredOutline({{0.0, -0.06},
                                              {0.3, 0.0},
                                              {0.62, 0.12},
                                              {0.86, 0.3},
                                              {0.88, 0.5},
                                              {0.74, 0.48},
                                              {0.5, 0.5},
                                              {0.24, 0.64},
                                              {0.0, 0.6}});
  // This gradient is not mirrored. The left wing tip at (-0.86, 0.3) projects before its start and
  // stays fully light, while the right tip at (0.86, 0.3) lands near 0.87, almost dark.
  QLinearGradient wingShade(0, 0, 0.9, 0.5);
  wingShade.setColorAt(0, light);
  wingShade.setColorAt(1, dark);
  fill(painter, wings, wingShade);
  for (double side : kSides) {
    stroke(painter, curve({side * 0.2, 0.22}, {side * 0.5, 0.22}, {side * 0.78, 0.42}), dark, 0.07);
    stroke(painter, line({side * 0.84, 0.36}, {side * 0.84, 0.16}), mid, 0.08);
    fill(painter, ellipse(QPointF(side * 0.84, 0.15), 0.06, 0.06), fire);
  }
  fill(painter, mirroredOutline({{0.0, -0.16}, {0.16, 0.0}, {0.22, 0.3}, {0.17, 0.62}, {0.0, 0.7}}),
       litFromUpperLeft(light, mid, 0.6));
  fill(painter, ellipse(QPointF(0, 0.65), 0.11, 0.05), fire);
  // The neck overlaps the rear hull's front, and the head drawn next covers the neck's own front
  // end.
  fill(painter, mirroredOutline({{0.0, -0.66}, {0.07, -0.64}, {0.09, -0.1}, {0.0, -0.06}}), mid);
  fill(painter,
       mirroredOutline(
           {{0.0, -0.96}, {0.15, -0.92}, {0.26, -0.8}, {0.23, -0.66}, {0.1, -0.58}, {0.0, -0.57}}),
       litFromUpperLeft(light, mid, 0.9));
  fill(painter, ellipse(QPointF(0, -0.84), 0.1, 0.05), fire);
}

// Romulan: a big green bird of prey. A beaked head on a short neck leads broad wings with
// feathered trailing edges; an open gap between the upper and lower hull shows behind the neck.
void drawRomulan(QPainter& painter) {
  const QColor light(0x70, 0xdc, 0x96);
  const QColor mid(0x2c, 0x94, 0x58);
  const QColor dark(0x10, 0x48, 0x28);
  const QColor feather(0xb8, 0xf8, 0xcc);

  QPainterPath wings = mirroredOutline({{0.0, -0.48},
                                        {0.14, -0.42},
                                        {0.36, -0.48},
                                        {0.58, -0.56},
                                        {0.74, -0.56},
                                        {0.86, -0.4},
                                        {0.84, -0.22},
                                        {0.88, -0.1},
                                        {0.74, -0.04},
                                        {0.76, 0.12},
                                        {0.58, 0.16},
                                        {0.58, 0.32},
                                        {0.4, 0.34},
                                        {0.38, 0.52},
                                        {0.22, 0.5},
                                        {0.16, 0.72},
                                        {0.06, 0.66},
                                        {0.0, 0.8}});
  const QPainterPath gap = ellipse(QPointF(0, 0.08), 0.17, 0.25);
  // Cutting the gap out of the path, not painting over it, lets the background show through and
  // also keeps the clip below out of it.
  wings = wings.subtracted(gap);
  QRadialGradient shade(QPointF(-0.25, -0.35), 1.3);
  shade.setColorAt(0, light);
  shade.setColorAt(0.5, mid);
  shade.setColorAt(1, dark);
  fill(painter, wings, shade);

  painter.save();
  // The feather strokes are clipped to the wings, so they stop at the ragged trailing edge and at
  // the gap.
  painter.setClipPath(wings);
  for (double side : kSides) {
    for (int i = 0; i < 3; ++i) {
      const double k = i * 0.17;
      // Each feather line starts further back and is shorter than the one before: on the right, i
      // = 0 runs from (0.24, -0.3) to (0.8, -0.3), and i = 2 from (0.3, 0.04) to (0.56, 0.108).
      stroke(painter,
             curve({side * (0.24 + 0.03 * i), -0.3 + k}, {side * (0.55 - 0.04 * i), -0.46 + k},
                   {side * (0.8 - 0.12 * i), -0.3 + 1.2 * k}),
             feather, 0.045);
    }
  }
  // The clip has to go before the next shapes: it would cut the gap's outline to half its width
  // and remove the head, which lies ahead of the wings.
  painter.restore();
  stroke(painter, gap, dark, 0.05);
  for (double side : kSides) {
    fill(painter, ellipse(QPointF(side * 0.8, -0.42), 0.05, 0.09), QColor(0x9c, 0xff, 0xc0));
  }
  fill(painter, mirroredOutline({{0.0, -0.7}, {0.1, -0.66}, {0.13, -0.42}, {0.0, -0.4}}), mid);
  fill(painter,
       mirroredOutline(
           {{0.0, -0.98}, {0.08, -0.9}, {0.22, -0.8}, {0.24, -0.7}, {0.12, -0.6}, {0.0, -0.62}}),
       litFromUpperLeft(light, mid, 0.9));
}

// Cardassian: an ochre arrowhead with a long central spear and two side prongs, like a
// trident, with an amber eye and amber running lights.
void drawCardassian(QPainter& painter) {
  const QColor light(0xe8, 0xcc, 0x86);
  const QColor mid(0xb0, 0x8a, 0x42);
  const QColor dark(0x62, 0x46, 0x1a);
  const QColor amber(0xff, 0xb0, 0x30);

  for (double side : kSides) {
    QPainterPath prong;
    prong.moveTo(side * 0.36, 0.12);
    prong.lineTo(side * 0.44, -0.3);
    prong.lineTo(side * 0.52, -0.62);
    prong.lineTo(side * 0.6, -0.3);
    prong.lineTo(side * 0.6, 0.22);
    prong.closeSubpath();
    // The arrowhead drawn next uses the same gradient, so the shading runs on where it overlaps
    // the prong's inner corner.
    fill(painter, prong, litFromUpperLeft(light, dark, 0.8));
    fill(painter, ellipse(QPointF(side * 0.52, -0.56), 0.04, 0.05), amber);
  }
  fill(painter,
       mirroredOutline({{0.0, -0.44},
                        {0.22, -0.18},
                        {0.5, 0.2},
                        {0.68, 0.54},
                        {0.46, 0.5},
                        {0.24, 0.64},
                        {0.1, 0.52},
                        {0.0, 0.58}}),
       litFromUpperLeft(light, dark, 0.8));
  fill(painter,
       mirroredOutline({{0.0, -0.96}, {0.06, -0.8}, {0.1, -0.3}, {0.13, 0.1}, {0.0, 0.22}}),
       litFromUpperLeft(light, mid, 0.7));
  stroke(painter, line({0, -0.86}, {0, 0.46}), dark, 0.035);
  for (double side : kSides) {
    stroke(painter, line({side * 0.14, 0.12}, {side * 0.52, 0.44}), dark, 0.04);
  }
  fill(painter, ellipse(QPointF(0, -0.22), 0.085, 0.13),
       glow(QPointF(0, -0.24), 0.13, QColor(0xff, 0xf0, 0xa0), QColor(0xd0, 0x60, 0x10)));
  QPainterPath exhaust;
  exhaust.addRoundedRect(QRectF(-0.2, 0.5, 0.4, 0.07), 0.03, 0.03);
  fill(painter, exhaust, amber);
}

// Ferengi: a copper-orange horseshoe open to the rear, a bulging command pod at the front, a
// row of lit windows and engine glows at the ends of the arms.
void drawFerengi(QPainter& painter) {
  const QColor light(0xff, 0xb8, 0x6a);
  const QColor mid(0xd2, 0x6a, 0x22);
  const QColor dark(0x6e, 0x2c, 0x0a);

  // The cutout reaches back to y 1.18, well past the hull's end at 0.66, which is what opens the
  // horseshoe to the rear.
  const QPainterPath hull =
      ellipse(QPointF(0, -0.08), 0.9, 0.74).subtracted(ellipse(QPointF(0, 0.56), 0.5, 0.62));
  QRadialGradient hullShade(QPointF(-0.25, -0.35), 1.2);
  hullShade.setColorAt(0, light);
  hullShade.setColorAt(0.5, mid);
  hullShade.setColorAt(1, dark);
  fill(painter, hull, hullShade);
  painter.save();
  // Without the clip this ellipse would also be drawn across the open space between the arms.
  painter.setClipPath(hull);
  stroke(painter, ellipse(QPointF(0, -0.06), 0.68, 0.52), dark, 0.045);
  painter.restore();

  fill(painter, ellipse(QPointF(0, -0.6), 0.28, 0.2), litFromUpperLeft(light, mid, 0.7));
  fill(painter, ellipse(QPointF(0, -0.62), 0.16, 0.06), QColor(0xff, 0xf0, 0xa0));
  for (int i = 0; i < 7; ++i) {
    // With y pointing down, angles from 200 to 338 degrees lie on the forward side. The first
    // window is at about (-0.73, -0.29) and the fourth, at 269 degrees, is almost on the axis,
    // over the command pod.
    const double angle = (200.0 + 23.0 * i) * std::numbers::pi / 180.0;
    fill(painter,
         ellipse(QPointF(0.78 * std::cos(angle), 0.6 * std::sin(angle) - 0.08), 0.035, 0.035),
         QColor(0xff, 0xe6, 0x90));
  }
  for (double side : kSides) {
    // At y 0.42 each arm spans about x 0.49 to 0.66, so these centres depend on both hull
    // ellipses.
    fill(
        painter, ellipse(QPointF(side * 0.55, 0.42), 0.07, 0.06),
        glow(QPointF(side * 0.55, 0.42), 0.07, QColor(0xff, 0xff, 0xc0), QColor(0xff, 0x90, 0x20)));
  }
}

}  // namespace

// Names must match exactly, including case: "ep" gives nullptr. renderShip calls its pointer
// without testing it, so callers rule out nullptr first, and paintShip relies on "EP" being
// present.
ShipDrawing shipDrawingFor(std::string_view set) {
  if (set == "EP") return drawFederation;
  if (set == "kling") return drawKlingon;
  if (set == "Romu") return drawRomulan;
  if (set == "Cardi") return drawCardassian;
  if (set == "FS") return drawFerengi;
  return nullptr;
}

}  // namespace artgen
