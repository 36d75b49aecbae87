/*
 * Keeps the state of the controls and reports its changes. Setters store their value before they
 * call changed() or a handler, so whoever is told reads the new state. A drawing area works in two
 * stages: drawing calls first fit the pixel layer to the inner area, then write pixels and tell
 * the observer about each one that really changed. User actions enter through click() and drag(),
 * which update the control before the game's handler runs.
 */
#include "platform/controls.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "numbers/units.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace platform {
namespace {

// The sunken single border of a drawing area is two pixels wide.
constexpr double kSunkenBorderTwips = numbers::pixelsToTwips(2);

}  // namespace

// The handler runs last, when text and size are already in place, so it may call setText itself.
// That nested call runs onChange again, so the handler has to end the recursion.
void Label::setText(std::string text) {
  if (text != text_) {
    text_ = std::move(text);
    fitText();
    changed();
  }
  if (onChange) onChange();
}

void Label::initText(std::string text) {
  text_ = std::move(text);
  fitText();
  changed();
}

void Label::setForeColor(Color color) {
  foreColor_ = color;
  changed();
}

void Label::setBackColor(Color color) {
  backColor_ = color;
  changed();
}

void Label::setTransparent(bool transparent) {
  transparent_ = transparent;
  changed();
}

void Label::setFont(const Font& font) {
  font_ = font;
  fitText();
  changed();
}

void Label::setAlignment(Alignment alignment) {
  alignment_ = alignment;
  changed();
}

void Label::setAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  fitText();
}

// Measuring needs the platform of a loaded window. Until then the label keeps the size it has, and
// a later call with the window loaded does the fitting.
void Label::fitText() {
  if (!autoSize_) return;
  Window* window = windowOf(*this);
  if (window == nullptr || !window->loaded()) return;
  const TextSize size = window->platform().measureText(font_, text_);
  setWidth(size.width);
  setHeight(size.height);
}

void Shape::setBorder(Color color, int pixels) {
  // hasBorder_ belongs in the test because setNoBorder keeps colour and width: setting the same
  // border again afterwards must still bring it back.
  if (hasBorder_ && borderColor_ == color && borderPixels_ == pixels) return;
  hasBorder_ = true;
  borderColor_ = color;
  borderPixels_ = pixels;
  changed();
}

void Shape::setNoBorder() {
  hasBorder_ = false;
  changed();
}

void Shape::setFill(Color color) {
  if (filled_ && fillColor_ == color) return;
  filled_ = true;
  fillColor_ = color;
  changed();
}

void Image::setPicture(const Picture& picture) {
  if (picture == picture_) return;
  picture_ = picture;
  if (!stretch_ && !picture.empty()) {
    setWidth(picture.width);
    setHeight(picture.height);
  }
  changed();
}

void Image::setStretch(bool stretch) {
  stretch_ = stretch;
  changed();
}

// Stretch goes before the picture: otherwise a stretched template of 600 by 300 twips with a 200
// by 200 picture would give a 200 by 200 copy. An unstretched copy ends up with the size of its
// picture, unless that is empty. Handlers are not copied.
std::unique_ptr<Image> copyElement(const Image& templ, int index) {
  auto copy = std::make_unique<Image>(templ.name(), index);
  copy->setStretch(templ.stretch());
  copy->setRect(templ.rect());
  copy->setPicture(templ.picture());
  copy->setVisible(false);
  return copy;
}

void DrawingArea::setBackColor(Color color) {
  backColor_ = color;
  changed();
}

void DrawingArea::setSunkenBorder(bool sunken) {
  sunkenBorder_ = sunken;
  fitLayer();
  changed();
}

double DrawingArea::innerOffset() const {
  return sunkenBorder_ ? kSunkenBorderTwips : 0;
}

// Drawing calls run this first, so a new size takes effect at the next drawing. Moving the area
// changes neither width nor height and returns early.
void DrawingArea::fitLayer() {
  if (width() == fittedTo_.width && height() == fittedTo_.height &&
      sunkenBorder_ == fittedSunken_) {
    return;
  }
  fittedTo_ = rect();
  fittedSunken_ = sunkenBorder_;
  const double inner = 2 * innerOffset();
  const int w = numbers::twipsToPixel(width() - inner);
  const int h = numbers::twipsToPixel(height() - inner);
  // resize drops the drawing, so it runs only when the size in whole pixels differs. The border
  // takes two pixels on each side: a bordered area 100 pixels wide has a layer of 96.
  if (w != layer_.width() || h != layer_.height()) layer_.resize(w, h);
}

void DrawingArea::plot(double x, double y, Color color) {
  // Clipped points and repeated ones count too; line() adds nothing.
  ++plotCount_;
  fitLayer();
  setPixel(numbers::twipsToPixel(x), numbers::twipsToPixel(y), color);
}

void DrawingArea::line(double x1, double y1, double x2, double y2, Color color) {
  fitLayer();
  const int px1 = numbers::twipsToPixel(x1);
  const int py1 = numbers::twipsToPixel(y1);
  const int px2 = numbers::twipsToPixel(x2);
  const int py2 = numbers::twipsToPixel(y2);
  // Only the pixels that change are repainted, not the box around a slanted line.
  PixelLayer::forEachLinePixel(px1, py1, px2, py2, [&](int x, int y) { setPixel(x, y, color); });
}

void DrawingArea::setPixel(int x, int y, Color color) {
  // Read before set overwrites it, so that the observer gets the old stored value, 0 for a pixel
  // never drawn on.
  const PixelLayer::Pixel before = layer_.pixel(x, y);
  if (layer_.set(x, y, color) && observer() != nullptr) {
    observer()->pixelChanged(*this, x, y, before);
  }
}

void DrawingArea::clear() {
  fitLayer();
  layer_.clear();
  if (observer() != nullptr) observer()->layerCleared(*this);
}

// Does not refit the layer, so it answers for the size last fitted. A point outside the layer
// counts as not drawn and gives the back colour.
Color DrawingArea::colorAt(double x, double y) const {
  const int px = numbers::twipsToPixel(x);
  const int py = numbers::twipsToPixel(y);
  return layer_.drawn(px, py) ? layer_.at(px, py) : backColor_;
}

void Button::setCaption(std::string caption) {
  caption_ = std::move(caption);
  changed();
}

void Button::click() {
  if (onClick) onClick();
}

void CheckBox::setCaption(std::string caption) {
  caption_ = std::move(caption);
  changed();
}

void CheckBox::setChecked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  changed();
}

void CheckBox::click() {
  setChecked(!checked_);
  if (onClick) onClick();
}

void OptionButton::setCaption(std::string caption) {
  caption_ = std::move(caption);
  changed();
}

void OptionButton::setSelected(bool selected) {
  // Siblings get setSelected(false), which skips this loop, so the recursion ends after one level.
  if (selected && parent() != nullptr) {
    for (Control* sibling : parent()->children()) {
      if (auto* option = sibling->as<OptionButton>(); option != nullptr && option != this) {
        option->setSelected(false);
      }
    }
  }
  if (selected_ == selected) return;
  selected_ = selected;
  changed();
}

void OptionButton::click() {
  setSelected(true);
  if (onClick) onClick();
}

// Runs no onChange even if the value moves: a value of 50 under a new range of 0 to 20 becomes 20.
// std::clamp requires that min is not above max.
void ScrollBar::setRange(int min, int max, int smallChange, int largeChange) {
  min_ = min;
  max_ = max;
  smallChange_ = smallChange;
  largeChange_ = largeChange;
  // The value stays inside the new range, as the thumb does.
  value_ = std::clamp(value_, min_, max_);
  thumb_ = value_;
  changed();
}

void ScrollBar::setValue(int value) {
  // Set before the early return, so that a dragged thumb returns to the value even when the value
  // stays the same.
  thumb_ = value;
  if (value_ == value) return;
  value_ = value;
  changed();
  if (onChange) onChange();
}

// Dragging from 10 to 30 makes thumbValue() 30 while value() stays 10, until setValue(30) stores
// it and runs onChange.
void ScrollBar::drag(int value) {
  thumb_ = value;
  changed();
  if (onScroll) onScroll();
}

void ListBox::clear() {
  items_.clear();
  selected_ = -1;
  changed();
}

void ListBox::addItem(std::string item) {
  items_.push_back(std::move(item));
  changed();
}

void ListBox::setSelectedIndex(int index) {
  // An index out of range means no selection. As clear() resets it too, selected_ is either -1 or
  // a valid index, which selectedText relies on.
  selected_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
  changed();
}

std::string ListBox::selectedText() const {
  return selected_ >= 0 ? items_[static_cast<std::size_t>(selected_)] : std::string();
}

void GroupBox::setCaption(std::string caption) {
  caption_ = std::move(caption);
  changed();
}

void GroupBox::setBackColor(Color color) {
  backColor_ = color;
  changed();
}

}  // namespace platform
