/*
 * Reduces a picture to a palette in three stages: count the distinct colours, split them into
 * boxes by median cut, then give each pixel the palette entry nearest to it, with optional error
 * diffusion. Boxes are index ranges into one shared colour vector. A split re-sorts only its own
 * range, so the other boxes stay valid. A box must be measured again whenever its range changes,
 * since the next split is chosen by those errors.
 */
#include "tools/artgen/quantize.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace artgen {
namespace {

struct ColourCount {
  std::array<int, 3> channel;
  long long count;
};

// A box of the colour cube in median cut: a run of the distinct colours.
struct Box {
  std::size_t begin;
  std::size_t end;
  std::array<double, 3> squaredError{};
  double totalError() const { return squaredError[0] + squaredError[1] + squaredError[2]; }
};

// Sorting brings equal pixels together, so each run becomes one entry with its length as the
// count.
std::vector<ColourCount> histogram(const QImage& image) {
  std::vector<QRgb> pixels;
  pixels.reserve(static_cast<std::size_t>(image.width() * image.height()));
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    // Forcing the top byte makes pixels that differ only there count as one colour.
    for (int x = 0; x < image.width(); ++x) pixels.push_back(line[x] | 0xFF000000u);
  }
  std::sort(pixels.begin(), pixels.end());
  std::vector<ColourCount> colours;
  for (std::size_t i = 0; i < pixels.size();) {
    std::size_t j = i;
    while (j < pixels.size() && pixels[j] == pixels[i]) ++j;
    colours.push_back(
        {{qRed(pixels[i]), qGreen(pixels[i]), qBlue(pixels[i])}, static_cast<long long>(j - i)});
    i = j;
  }
  return colours;
}

// Per channel, the squared error around the mean is the sum of squares minus the squared sum over
// n. Values 10 and 20, once each, give 500 - 900 / 2 = 50. The box must hold at least one colour,
// because n is a divisor.
void measure(Box& box, const std::vector<ColourCount>& colours) {
  for (int c = 0; c < 3; ++c) {
    double n = 0, sum = 0, sumSquares = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
      const double w = static_cast<double>(colours[i].count);
      const double v = colours[i].channel[c];
      n += w;
      sum += w * v;
      sumSquares += w * v * v;
    }
    box.squaredError[c] = sumSquares - sum * sum / n;
  }
}

QRgb meanColour(const Box& box, const std::vector<ColourCount>& colours) {
  std::array<double, 3> sum{};
  double n = 0;
  for (std::size_t i = box.begin; i < box.end; ++i) {
    const double w = static_cast<double>(colours[i].count);
    n += w;
    for (int c = 0; c < 3; ++c) sum[c] += w * colours[i].channel[c];
  }
  return qRgb(static_cast<int>(std::lround(sum[0] / n)), static_cast<int>(std::lround(sum[1] / n)),
              static_cast<int>(std::lround(sum[2] / n)));
}

// Splits the box with the largest error at the pixel-count median of its widest channel.
bool splitWorstBox(std::vector<Box>& boxes, std::vector<ColourCount>& colours) {
  auto worst = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
    return a.totalError() < b.totalError();
  });
  // If even the largest error is zero, every box is already exact and the palette may end up
  // smaller than maxColours.
  if (worst->end - worst->begin < 2 || worst->totalError() <= 0) return false;
  const int axis =
      static_cast<int>(std::max_element(worst->squaredError.begin(), worst->squaredError.end()) -
                       worst->squaredError.begin());
  const auto first = colours.begin() + static_cast<std::ptrdiff_t>(worst->begin);
  const auto last = colours.begin() + static_cast<std::ptrdiff_t>(worst->end);
  std::sort(first, last, [axis](const ColourCount& a, const ColourCount& b) {
    // Ties fall back to the whole colour. As the colours are distinct this gives one fixed order,
    // so the result does not depend on how std::sort treats equals.
    return a.channel[axis] != b.channel[axis] ? a.channel[axis] < b.channel[axis]
                                              : a.channel < b.channel;
  });
  long long total = 0;
  for (auto it = first; it != last; ++it) total += it->count;
  long long running = 0;
  std::size_t split = worst->begin;
  // Stopping at end - 1 leaves the upper box at least one colour. Counts 1, 1, 6 have half 4, so
  // the split falls before the 6.
  while (split < worst->end - 1 && running + colours[split].count <= total / 2) {
    running += colours[split].count;
    ++split;
  }
  // Counts 6, 1, 1 stop at once, as 6 exceeds 4; moving on by one keeps the lower box from being
  // empty.
  if (split == worst->begin) split = worst->begin + 1;
  Box upper{split, worst->end};
  worst->end = split;
  measure(*worst, colours);
  measure(upper, colours);
  // This has to come last: push_back may reallocate the vector and invalidate `worst`.
  boxes.push_back(upper);
  return true;
}

int nearest(const std::vector<QRgb>& palette, double r, double g, double b) {
  int best = 0;
  double bestDistance = 1e30;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const double dr = r - qRed(palette[i]);
    const double dg = g - qGreen(palette[i]);
    const double db = b - qBlue(palette[i]);
    const double distance = dr * dr + dg * dg + db * db;
    // The strict comparison gives a tie to the earlier palette entry.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<int>(i);
    }
  }
  return best;
}

}  // namespace

QImage quantize(const QImage& image, int maxColours, Dither dither) {
  const QImage source = image.convertToFormat(QImage::Format_RGB32);
  std::vector<ColourCount> colours = histogram(source);
  std::vector<Box> boxes{{0, colours.size()}};
  measure(boxes.front(), colours);
  // The work is in the condition: each successful split adds one box.
  while (static_cast<int>(boxes.size()) < maxColours && splitWorstBox(boxes, colours)) {
  }
  std::vector<QRgb> palette;
  for (const Box& box : boxes) palette.push_back(meanColour(box, colours));

  const int width = source.width();
  QImage result(source.size(), QImage::Format_Indexed8);
  result.setColorTable(QList<QRgb>(palette.begin(), palette.end()));
  // Error carried to the current and the next row (Floyd-Steinberg), per channel.
  std::vector<std::array<double, 3>> errorHere(static_cast<std::size_t>(width + 2));
  // One spare cell at either end lets the spreading below write past the row without edge tests.
  // Those cells are never read, so error pushed over the sides is dropped.
  std::vector<std::array<double, 3>> errorNext(static_cast<std::size_t>(width + 2));
  for (int y = 0; y < source.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    uchar* out = result.scanLine(y);
    // After the swap this buffer still holds the errors of the row just finished.
    std::fill(errorNext.begin(), errorNext.end(), std::array<double, 3>{});
    for (int x = 0; x < width; ++x) {
      const auto& carried = errorHere[static_cast<std::size_t>(x + 1)];
      // The sum may leave 0 to 255, which nearest() accepts because it works in doubles.
      const std::array<double, 3> wanted{qRed(line[x]) + carried[0], qGreen(line[x]) + carried[1],
                                         qBlue(line[x]) + carried[2]};
      const int index = nearest(palette, wanted[0], wanted[1], wanted[2]);
      // The index is stored in one byte, so maxColours must not exceed 256.
      out[x] = static_cast<uchar>(index);
      // Skipping the spreading leaves both buffers at zero, so `wanted` is then the plain pixel.
      if (dither == Dither::None) continue;
      const QRgb chosen = palette[static_cast<std::size_t>(index)];
      const std::array<double, 3> error{wanted[0] - qRed(chosen), wanted[1] - qGreen(chosen),
                                        wanted[2] - qBlue(chosen)};
      const auto at = static_cast<std::size_t>(x + 1);
      for (int c = 0; c < 3; ++c) {
        // The four shares add up to 16/16, so an error of 16 is passed on as 7, 3, 5 and 1.
        errorHere[at + 1][c] += error[c] * 7 / 16;
        errorNext[at - 1][c] += error[c] * 3 / 16;
        errorNext[at][c] += error[c] * 5 / 16;
        errorNext[at + 1][c] += error[c] * 1 / 16;
      }
    }
    std::swap(errorHere, errorNext);
  }
  return result;
}

}  // namespace artgen
