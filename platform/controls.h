// The kinds of controls the game's windows are built from.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/control.h"
#include "platform/font.h"
#include "platform/picture.h"
#include "platform/pixel_layer.h"

namespace platform {

enum class Alignment { kLeft, kRight, kCenter };

// A text element. Setting its text always runs onChange, also for the same text, and
// re-entrantly when the handler sets the text again.
class Label : public Control {
 public:
  explicit Label(std::string name, int index = -1) : Control(this, name, index) {}

  const std::string& text() const { return text_; }
  void setText(std::string text);
  // Sets the text without running onChange: for layouts that give a control its start text.
  void initText(std::string text);

  Color foreColor() const { return foreColor_; }
  void setForeColor(Color color);
  Color backColor() const { return backColor_; }
  void setBackColor(Color color);
  bool transparent() const { return transparent_; }
  void setTransparent(bool transparent);
  const Font& font() const { return font_; }
  void setFont(const Font& font);
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment alignment);
  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool autoSize);

  std::function<void()> onChange;
  std::function<void()> onClick;
  std::function<void()> onDblClick;

 private:
  void fitText();
  std::string text_;
  Color foreColor_ = colors::kBlack;
  Color backColor_ = colors::kWhite;
  bool transparent_ = false;
  Font font_;
  Alignment alignment_ = Alignment::kLeft;
  bool autoSize_ = false;
};

// A rectangle with an optional border and an optional solid fill.
class Shape : public Control {
 public:
  explicit Shape(std::string name, int index = -1) : Control(this, name, index) {}

  bool hasBorder() const { return hasBorder_; }
  Color borderColor() const { return borderColor_; }
  int borderPixels() const { return borderPixels_; }
  void setBorder(Color color, int pixels = 1);
  void setNoBorder();
  bool filled() const { return filled_; }
  Color fillColor() const { return fillColor_; }
  void setFill(Color color);

 private:
  bool hasBorder_ = true;
  Color borderColor_ = colors::kBlack;
  int borderPixels_ = 1;
  bool filled_ = false;
  Color fillColor_ = colors::kBlack;
};

// A picture element. Unstretched it takes the size of each picture it is given (an empty
// picture keeps the size); stretched it draws the picture to fill its own box.
class Image : public Control {
 public:
  explicit Image(std::string name, int index = -1) : Control(this, name, index) {}

  const Picture& picture() const { return picture_; }
  void setPicture(const Picture& picture);
  bool stretch() const { return stretch_; }
  void setStretch(bool stretch);

  std::function<void()> onClick;
  std::function<void()> onDblClick;

 private:
  Picture picture_;
  bool stretch_ = false;
};

// A new element of an image set: the template's place, size, picture and stretch, hidden.
std::unique_ptr<Image> copyElement(const Image& templ, int index);

// Mouse handler arguments: button bits, modifier state, position in twips within the inner area.
using MouseHandler = std::function<void(int button, int shift, double x, double y)>;
// Key handler arguments: key code and modifier state; a window's preview handler may clear both
// to consume the key.
using KeyHandler = std::function<void(int& keyCode, int& shift)>;

// A drawing surface with a persistent layer of points and lines under its child elements.
class DrawingArea : public Control, public Container {
 public:
  explicit DrawingArea(std::string name, int index = -1)
      : Control(this, name, index), Container(static_cast<Control&>(*this)) {}

  Color backColor() const { return backColor_; }
  void setBackColor(Color color);
  bool sunkenBorder() const { return sunkenBorder_; }
  void setSunkenBorder(bool sunken);
  double innerOffset() const override;

  // Points and lines in twips of the inner area; outside points are clipped.
  void plot(double x, double y, Color color);
  void line(double x1, double y1, double x2, double y2, Color color);
  // Erases every point and line.
  void clear();

  const PixelLayer& layer() const { return layer_; }
  // The colour of the layer at a point given in twips; the back colour where nothing is drawn.
  Color colorAt(double x, double y) const;
  // How many points have been plotted since the start, for cost checks.
  long plotCount() const { return plotCount_; }

  std::function<void()> onClick;
  MouseHandler onMouseUp;
  KeyHandler onKeyDown;
  KeyHandler onKeyUp;

 private:
  // Sizes the layer to the inner area; cheap when the size is what it was fitted to.
  void fitLayer();
  // Sets one layer pixel and tells the observer when its colour changed.
  void setPixel(int x, int y, Color color);
  Color backColor_ = colors::kWhite;
  Rect fittedTo_{0, 0, -1, -1};
  bool fittedSunken_ = false;
  bool sunkenBorder_ = false;
  PixelLayer layer_;
  long plotCount_ = 0;
};

class Button : public Control {
 public:
  explicit Button(std::string name, int index = -1) : Control(this, name, index) {}
  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  // What a user's click does.
  void click();
  std::function<void()> onClick;

 private:
  std::string caption_;
};

// A check box. Setting its state from code runs no handler; a user's click toggles it and
// then runs onClick.
class CheckBox : public Control {
 public:
  explicit CheckBox(std::string name, int index = -1) : Control(this, name, index) {}
  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  bool checked() const { return checked_; }
  void setChecked(bool checked);
  void click();
  std::function<void()> onClick;

 private:
  std::string caption_;
  bool checked_ = false;
};

// An option button, exclusive among the option buttons of its container.
class OptionButton : public Control {
 public:
  explicit OptionButton(std::string name, int index = -1) : Control(this, name, index) {}
  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  bool selected() const { return selected_; }
  // Selecting one clears the others of its container.
  void setSelected(bool selected);
  void click();
  std::function<void()> onClick;

 private:
  std::string caption_;
  bool selected_ = false;
};

class ScrollBar : public Control {
 public:
  ScrollBar(std::string name, bool vertical, int index = -1)
      : Control(this, name, index), vertical_(vertical) {}
  bool vertical() const { return vertical_; }
  int min() const { return min_; }
  int max() const { return max_; }
  int smallChange() const { return smallChange_; }
  int largeChange() const { return largeChange_; }
  void setRange(int min, int max, int smallChange, int largeChange);
  int value() const { return value_; }
  // Runs onChange when the value differs.
  void setValue(int value);
  // The user drags the thumb to a value: onScroll runs, the value is not yet changed.
  void drag(int value);
  // The value the thumb shows while dragged (equal to value() otherwise).
  int thumbValue() const { return thumb_; }

  std::function<void()> onChange;
  std::function<void()> onScroll;

 private:
  bool vertical_;
  int min_ = 0;
  int max_ = 32767;
  int smallChange_ = 1;
  int largeChange_ = 1;
  int value_ = 0;
  int thumb_ = 0;
};

class ListBox : public Control {
 public:
  explicit ListBox(std::string name, int index = -1) : Control(this, name, index) {}
  const std::vector<std::string>& items() const { return items_; }
  void clear();
  void addItem(std::string item);
  int selectedIndex() const { return selected_; }
  void setSelectedIndex(int index);
  // The selected entry's text; empty when nothing is selected.
  std::string selectedText() const;

 private:
  std::vector<std::string> items_;
  int selected_ = -1;
};

class GroupBox : public Control, public Container {
 public:
  explicit GroupBox(std::string name, int index = -1)
      : Control(this, name, index), Container(static_cast<Control&>(*this)) {}
  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  Color backColor() const { return backColor_; }
  void setBackColor(Color color);

 private:
  std::string caption_;
  Color backColor_ = colors::kControlFace;
};

}  // namespace platform
