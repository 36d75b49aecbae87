// What a surface paints, read back pixel by pixel: back colours, shapes and their borders,
// labels, pictures, a drawing area's frame and layer, stacking, and repainting what changed.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPushButton>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/controls.h"
#include "platform/qt/pictures.h"
#include "qt_test_support.h"

namespace platform::qt::testing {
namespace {

constexpr Color kBack{10, 20, 30};
constexpr Color kGrey{128, 128, 128};

// A shown 240 x 160 window with a dark back colour.
class DrawingTest : public QtAdapterTest {
 protected:
  void SetUp() override {
    window.setRect(pixelRect(0, 0, 240, 160));
    window.setBackColor(kBack);
  }

  // Delivers the work that changes queued, and the work that queues in turn: a drawing area's
  // flush, then the repaint it asks for. Nothing is left to a time to pass, and a paint that
  // should not happen has had every chance to.
  static void deliverQueuedWork() {
    for (int pass = 0; pass < 3; ++pass) QCoreApplication::sendPostedEvents();
  }

  // Counts the pixels of one colour in a rectangle.
  static int count(const QImage& image, const QRect& rect, Color color) {
    int found = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      for (int x = rect.left(); x <= rect.right(); ++x) found += colorAt(image, x, y) == color;
    }
    return found;
  }

  Window window{qt, "Main"};
};

TEST_F(DrawingTest, FilledShapeCoversItsBoxOnly) {
  Shape shape("shpFill");
  shape.setRect(pixelRect(10, 20, 40, 30));
  shape.setNoBorder();
  shape.setFill(colors::kGreen);
  window.add(shape);
  showWindow(window);

  const QImage image = renderClient(window);
  EXPECT_EQ(count(image, QRect(10, 20, 40, 30), colors::kGreen), 40 * 30);
  EXPECT_EQ(colorAt(image, 9, 20), kBack);
  EXPECT_EQ(colorAt(image, 50, 49), kBack);
  EXPECT_EQ(colorAt(image, 10, 50), kBack);
}

TEST_F(DrawingTest, WideBorderIsCentredOnTheEdge) {
  Shape shape("shpFrame");
  shape.setRect(pixelRect(60, 40, 100, 80));
  shape.setBorder(colors::kRed, 10);
  window.add(shape);
  showWindow(window);

  const QImage image = renderClient(window);
  // Five pixels on each side of every edge; inside the border, the unfilled middle.
  const int y = 80;
  EXPECT_EQ(colorAt(image, 54, y), kBack);
  EXPECT_EQ(colorAt(image, 55, y), colors::kRed);
  EXPECT_EQ(colorAt(image, 64, y), colors::kRed);
  EXPECT_EQ(colorAt(image, 65, y), kBack);
  EXPECT_EQ(colorAt(image, 154, y), kBack);
  EXPECT_EQ(colorAt(image, 155, y), colors::kRed);
  EXPECT_EQ(colorAt(image, 164, y), colors::kRed);
  EXPECT_EQ(colorAt(image, 165, y), kBack);
  const int x = 110;
  EXPECT_EQ(colorAt(image, x, 34), kBack);
  EXPECT_EQ(colorAt(image, x, 35), colors::kRed);
  EXPECT_EQ(colorAt(image, x, 44), colors::kRed);
  EXPECT_EQ(colorAt(image, x, 45), kBack);
  EXPECT_EQ(colorAt(image, x, 115), colors::kRed);
  EXPECT_EQ(colorAt(image, x, 124), colors::kRed);
  EXPECT_EQ(colorAt(image, x, 125), kBack);
  // Square corners.
  EXPECT_EQ(colorAt(image, 55, 35), colors::kRed);
  EXPECT_EQ(colorAt(image, 164, 124), colors::kRed);
}

TEST_F(DrawingTest, OnePixelBorderLiesInsideTheBoxAroundItsFill) {
  Shape shape("shpThin");
  shape.setRect(pixelRect(20, 20, 30, 20));
  shape.setBorder(colors::kWhite, 1);
  shape.setFill(colors::kBlue);
  window.add(shape);
  showWindow(window);

  const QImage image = renderClient(window);
  EXPECT_EQ(count(image, QRect(20, 20, 30, 20), colors::kWhite), 2 * 30 + 2 * 18);
  EXPECT_EQ(count(image, QRect(21, 21, 28, 18), colors::kBlue), 28 * 18);
  EXPECT_EQ(colorAt(image, 19, 25), kBack);
  EXPECT_EQ(colorAt(image, 50, 25), kBack);
}

// Every pixel on the box's edge is border and every other pixel of the box fill, down to the
// narrowest boxes: a bar's one-pixel mark and a one-pixel line. A single pixel shows its fill:
// an outline of it has no length.
TEST_F(DrawingTest, OnePixelBorderIsTheBoxsOutlineAtEverySize) {
  const QSize sizes[] = {{1, 1}, {1, 17}, {17, 1}, {2, 2}, {2, 5}, {3, 3}, {5, 2}, {30, 20}};
  std::vector<std::unique_ptr<Shape>> shapes;
  int left = 5;
  for (const QSize& size : sizes) {
    auto& shape = *shapes.emplace_back(std::make_unique<Shape>("shpOutline"));
    shape.setRect(pixelRect(left, 10, size.width(), size.height()));
    shape.setBorder(colors::kWhite, 1);
    shape.setFill(colors::kBlue);
    window.add(shape);
    left += size.width() + 3;
  }
  showWindow(window);

  const QImage image = renderClient(window);
  left = 5;
  for (const QSize& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
    const QRect box(left, 10, size.width(), size.height());
    for (int y = box.top() - 1; y <= box.bottom() + 1; ++y) {
      for (int x = box.left() - 1; x <= box.right() + 1; ++x) {
        const bool edge =
            x == box.left() || x == box.right() || y == box.top() || y == box.bottom();
        const bool single = box.width() == 1 && box.height() == 1;
        const Color expected = !box.contains(x, y) ? kBack
                               : edge && !single   ? colors::kWhite
                                                   : colors::kBlue;
        EXPECT_EQ(colorAt(image, x, y), expected) << "at " << x << ", " << y;
      }
    }
    left += size.width() + 3;
  }
}

TEST_F(DrawingTest, LabelsPaintTheirBackOnlyWhenOpaque) {
  Label opaque("lblOpaque");
  opaque.setRect(pixelRect(10, 10, 50, 15));
  opaque.setBackColor(colors::kYellow);
  Label clickArea("lblClickArea");
  clickArea.setRect(pixelRect(70, 10, 50, 15));
  clickArea.setTransparent(true);
  clickArea.onClick = [] {};
  window.add(opaque);
  window.add(clickArea);
  showWindow(window);

  const QImage image = renderClient(window);
  EXPECT_EQ(count(image, QRect(10, 10, 50, 15), colors::kYellow), 50 * 15);
  EXPECT_EQ(count(image, QRect(70, 10, 50, 15), kBack), 50 * 15);
}

TEST_F(DrawingTest, LabelTextStaysInItsBoxAndIsCondensedToFit) {
  struct Case {
    const char* text;
    int width;
  };
  // Fits; condensed to fit; too long even condensed, so clipped.
  const Case cases[] = {{"Energy", 120}, {"Energy 4500 Shields", 80}, {"Energy 4500 Shields", 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    Window box(qt, "Box");
    box.setRect(pixelRect(0, 0, 200, 40));
    box.setBackColor(kBack);
    Label label("lblText");
    label.setRect(pixelRect(20, 10, c.width, 16));
    label.setTransparent(true);
    label.setForeColor(colors::kWhite);
    label.initText(c.text);
    box.add(label);
    showWindow(box);
    const QImage image = renderClient(box);
    const QRect inside(20, 10, c.width, 16);
    // Condensed text is smoothed, so any pixel off the back colour is text.
    const int textPixels = c.width * 16 - count(image, inside, kBack);
    EXPECT_GT(textPixels, 8);
    EXPECT_EQ(count(image, image.rect(), kBack), 200 * 40 - textPixels);
    const TextSize natural = qt.measureText(label.font(), c.text);
    if (natural.width > c.width * 15.0) {
      // Condensed text still reaches across most of its box.
      int rightmost = 0;
      for (int x = 20; x < 20 + c.width; ++x) {
        if (count(image, QRect(x, 10, 1, 16), kBack) < 16) rightmost = x;
      }
      EXPECT_GT(rightmost, 20 + c.width * 3 / 4);
    }
    box.unload();
  }
}

TEST_F(DrawingTest, ImagesDrawTheirPictureUnstretchedOrStretched) {
  Image plain("imgPlain");
  plain.setPicture(testTile());
  plain.setLeft(10 * 15);
  plain.setTop(10 * 15);
  Image stretched("imgStretched");
  stretched.setStretch(true);
  stretched.setRect(pixelRect(40, 10, 12, 8));
  stretched.setPicture(testTile());
  Image blank("imgBlank");
  blank.setRect(pixelRect(70, 10, 6, 4));
  window.add(plain);
  window.add(stretched);
  window.add(blank);
  showWindow(window);

  const QImage image = renderClient(window);
  EXPECT_EQ(count(image, QRect(10, 10, 3, 4), colors::kRed), 12);
  EXPECT_EQ(count(image, QRect(13, 10, 3, 4), colors::kBlue), 12);
  EXPECT_EQ(colorAt(image, 16, 10), kBack);
  EXPECT_EQ(count(image, QRect(40, 10, 6, 8), colors::kRed), 48);
  EXPECT_EQ(count(image, QRect(46, 10, 6, 8), colors::kBlue), 48);
  EXPECT_EQ(count(image, QRect(70, 10, 6, 4), kBack), 24);
}

// A window's pictures go with it when it unloads, as the startup screen's large one does, unless
// a window still loaded shows them; a picture loaded afresh is a new pixmap.
TEST_F(DrawingTest, UnloadingAWindowLetsGoOfThePicturesOnlyItShowed) {
  Window other{qt, "Other"};
  other.setRect(pixelRect(0, 0, 60, 40));
  Image kept("imgKept");
  kept.setPicture(testTile());
  other.add(kept);
  Image shared("imgShared");
  shared.setPicture(testTile());
  Image own("imgOwn");
  own.setPicture(Picture{"qt_test_strip", 5 * 15.0, 3 * 15.0});
  window.add(shared);
  window.add(own);
  showWindow(window);
  showWindow(other);
  const qint64 tileBefore = pixmapFor(testTile().key).cacheKey();
  const qint64 ownBefore = pixmapFor("qt_test_strip").cacheKey();
  ASSERT_FALSE(pixmapFor("qt_test_strip").isNull());

  window.unload();
  EXPECT_EQ(pixmapFor(testTile().key).cacheKey(), tileBefore);
  EXPECT_NE(pixmapFor("qt_test_strip").cacheKey(), ownBefore);
  EXPECT_EQ(pixmapFor("qt_test_strip").size(), QSize(5, 3));
  other.unload();
}

TEST_F(DrawingTest, SunkenAreaFramesItsLayerAndPlotsAtTheInnerOffset) {
  DrawingArea area("picView");
  area.setRect(pixelRect(20, 30, 100, 60));
  area.setBackColor(colors::kBlack);
  area.setSunkenBorder(true);
  window.add(area);
  showWindow(window);
  area.plot(10 * 15, 5 * 15, colors::kYellow);
  area.line(0, 0, 4 * 15, 0, colors::kGreen);

  const QImage image = renderClient(window);
  EXPECT_EQ(colorAt(image, 20 + 2 + 10, 30 + 2 + 5), colors::kYellow);
  EXPECT_EQ(colorAt(image, 20 + 2 + 11, 30 + 2 + 5), colors::kBlack);
  EXPECT_EQ(count(image, QRect(22, 32, 5, 1), colors::kGreen), 5);
  EXPECT_EQ(colorAt(image, 20, 30), kGrey);
  EXPECT_EQ(colorAt(image, 21, 31), colors::kBlack);
  EXPECT_EQ(colorAt(image, 119, 89), colors::kWhite);
  EXPECT_EQ(colorAt(image, 19, 30), kBack);
}

TEST_F(DrawingTest, ElementsStackBackToFrontAndWindowedControlsCoverThem) {
  Shape front("shpFront");
  front.setRect(pixelRect(10, 10, 40, 40));
  front.setNoBorder();
  front.setFill(colors::kRed);
  Shape back("shpBack");
  back.setRect(pixelRect(30, 30, 40, 40));
  back.setNoBorder();
  back.setFill(colors::kGreen);
  Shape hidden("shpHidden");
  hidden.setRect(pixelRect(10, 10, 60, 60));
  hidden.setFill(colors::kYellow);
  hidden.setVisible(false);
  Button button("cmdOver");
  button.setRect(pixelRect(60, 60, 30, 20));
  window.add(front);
  window.add(hidden);
  window.add(back);
  window.add(button);
  showWindow(window);

  const QImage image = renderClient(window);
  EXPECT_EQ(colorAt(image, 40, 40), colors::kRed);
  EXPECT_EQ(colorAt(image, 55, 55), colors::kGreen);
  EXPECT_EQ(count(image, QRect(10, 10, 60, 60), colors::kYellow), 0);
  // The button, though listed behind the shapes, covers the green one's corner.
  EXPECT_EQ(count(image, QRect(62, 62, 8, 8), colors::kGreen), 0);
  EXPECT_EQ(colorAt(image, 59, 59), colors::kGreen);
}

TEST_F(DrawingTest, WindowedControlsStackInModelOrder) {
  Button first("cmdFirst");
  first.setRect(pixelRect(10, 10, 60, 30));
  Button second("cmdSecond");
  second.setRect(pixelRect(40, 20, 60, 30));
  window.add(first);
  window.add(second);
  showWindow(window);
  QWidget* client = qt.clientAreaOf(window);

  EXPECT_EQ(client->childAt(50, 30), qt.widgetOf(first));

  Button added("cmdAdded");
  added.setRect(pixelRect(45, 25, 10, 10));
  window.addInFrontOf(first, added);
  EXPECT_EQ(client->childAt(50, 30), qt.widgetOf(added));
}

TEST_F(DrawingTest, ChangesReachTheScreenWithTheEventLoop) {
  Shape shape("shpMoving");
  shape.setRect(pixelRect(10, 10, 20, 20));
  shape.setNoBorder();
  shape.setFill(colors::kRed);
  DrawingArea area("picView");
  area.setRect(pixelRect(100, 10, 50, 50));
  area.setBackColor(colors::kBlack);
  window.add(shape);
  window.add(area);
  showWindow(window);
  ASSERT_EQ(colorAt(screenClient(window), 15, 15), colors::kRed);

  shape.setLeft(50 * 15);
  area.plot(5 * 15, 6 * 15, colors::kWhite);
  deliverQueuedWork();

  const QImage screen = screenClient(window);
  EXPECT_EQ(colorAt(screen, 15, 15), kBack);
  EXPECT_EQ(colorAt(screen, 55, 15), colors::kRed);
  EXPECT_EQ(colorAt(screen, 105, 16), colors::kWhite);

  area.clear();
  shape.setVisible(false);
  deliverQueuedWork();
  const QImage cleared = screenClient(window);
  EXPECT_EQ(colorAt(cleared, 55, 15), kBack);
  EXPECT_EQ(colorAt(cleared, 105, 16), colors::kBlack);
}

// Counts the paint events a widget receives, and the pixels they ask for.
struct PaintCounter : QObject {
  int paints = 0;
  int pixels = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    ++paints;
    for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) {
      pixels += r.width() * r.height();
    }
    return false;
  }
};

TEST_F(DrawingTest, APointErasedAndPlottedAgainInOneTurnCostsNoPaint) {
  DrawingArea area("picChart");
  area.setRect(pixelRect(20, 20, 60, 60));
  area.setBackColor(colors::kBlack);
  window.add(area);
  showWindow(window);
  area.plot(10 * 15, 10 * 15, colors::kRed);
  area.plot(12 * 15, 10 * 15, colors::kBlack);
  deliverQueuedWork();
  PaintCounter counter;
  qt.widgetOf(area)->installEventFilter(&counter);

  // Changes that end where the point started, right after one another or with another point's
  // change between them.
  const std::vector<std::vector<std::pair<int, Color>>> roundTrips = {
      {{10, colors::kBlack}, {10, colors::kRed}},
      {{10, colors::kBlack}, {10, colors::kGreen}, {10, colors::kRed}},
      {{10, colors::kBlack}, {12, colors::kRed}, {10, colors::kRed}, {12, colors::kBlack}},
      {{10, colors::kGreen},
       {12, colors::kRed},
       {10, colors::kBlack},
       {10, colors::kRed},
       {12, colors::kBlack}},
  };
  for (const auto& changes : roundTrips) {
    for (const auto& [x, color] : changes) area.plot(x * 15, 10 * 15, color);
    deliverQueuedWork();
    EXPECT_EQ(counter.paints, 0) << "after " << changes.size() << " changes";
  }

  // Back at the start and then changed again: the last colour shows.
  area.plot(10 * 15, 10 * 15, colors::kBlack);
  area.plot(10 * 15, 10 * 15, colors::kRed);
  area.plot(10 * 15, 10 * 15, colors::kGreen);
  deliverQueuedWork();
  EXPECT_GE(counter.paints, 1);
  EXPECT_EQ(colorAt(screenClient(window), 30, 30), colors::kGreen);
  area.plot(10 * 15, 10 * 15, colors::kRed);
  deliverQueuedWork();
  counter.paints = 0;

  area.plot(10 * 15, 10 * 15, colors::kBlack);
  area.plot(11 * 15, 10 * 15, colors::kRed);
  deliverQueuedWork();
  EXPECT_GE(counter.paints, 1);
  const QImage screen = screenClient(window);
  EXPECT_EQ(colorAt(screen, 30, 30), colors::kBlack);
  EXPECT_EQ(colorAt(screen, 31, 30), colors::kRed);
}

TEST_F(DrawingTest, ScatteredPointsRepaintOnlyThemselves) {
  DrawingArea area("picView");
  area.setRect(pixelRect(10, 10, 200, 140));
  area.setBackColor(colors::kBlack);
  window.add(area);
  showWindow(window);
  area.plot(0, 0, colors::kWhite);
  deliverQueuedWork();
  PaintCounter counter;
  qt.widgetOf(area)->installEventFilter(&counter);

  // Fifty stars moved across the whole area, as a view refresh erases and plots them, two of
  // them side by side.
  for (int i = 0; i < 49; ++i) {
    area.plot((5 + 37 * i % 190) * 15.0, (3 + 23 * i % 130) * 15.0, colors::kWhite);
    area.plot((6 + 37 * i % 190) * 15.0, (9 + 23 * i % 130) * 15.0, colors::kWhite);
  }
  area.plot(101 * 15.0, 7 * 15.0, colors::kWhite);
  area.plot(102 * 15.0, 7 * 15.0, colors::kWhite);
  deliverQueuedWork();

  EXPECT_GE(counter.paints, 1);
  EXPECT_EQ(counter.pixels, 100);
  const QImage screen = screenClient(window);
  EXPECT_EQ(colorAt(screen, 10 + 5, 10 + 3), colors::kWhite);
  EXPECT_EQ(colorAt(screen, 10 + 102, 10 + 7), colors::kWhite);
}

// A repaint that uncovers a drawing area's layer shows its drawn pixels where they are drawn and
// the area's back colour where nothing was, from the screen as it stood, inside a frame or not.
TEST_F(DrawingTest, AnUncoveredLayerShowsItsPixelsAndTheBackWhereNothingWasDrawn) {
  for (const bool sunken : {false, true}) {
    SCOPED_TRACE(sunken ? "sunken" : "flat");
    Window shown{qt, "Main"};
    shown.setRect(pixelRect(0, 0, 240, 160));
    DrawingArea area("picView");
    area.setRect(pixelRect(10, 10, 100, 60));
    area.setBackColor(colors::kBlue);
    area.setSunkenBorder(sunken);
    Shape cover("shpCover");
    cover.setRect(pixelRect(20, 20, 20, 10));
    cover.setNoBorder();
    cover.setFill(colors::kYellow);
    shown.add(area);
    area.add(cover);
    // The layer is drawn under the cover's left half only, and a point lies outside it.
    for (int x = 0; x < 30; ++x) {
      for (int y = 0; y < 40; ++y) area.plot(x * 15.0, y * 15.0, colors::kRed);
    }
    showWindow(shown);
    const QPoint inner = sunken ? QPoint(12, 12) : QPoint(10, 10);
    ASSERT_EQ(colorAt(screenClient(shown), inner.x() + 25, inner.y() + 25), colors::kYellow);

    cover.setLeft(60 * 15);
    deliverQueuedWork();
    const QImage screen = screenClient(shown);
    EXPECT_EQ(count(screen, QRect(inner + QPoint(20, 20), QSize(10, 10)), colors::kRed), 100);
    EXPECT_EQ(count(screen, QRect(inner + QPoint(30, 20), QSize(10, 10)), colors::kBlue), 100);
    EXPECT_EQ(colorAt(screen, inner.x() + 65, inner.y() + 25), colors::kYellow);
    shown.unload();
  }
}

TEST_F(DrawingTest, AHiddenElementCostsNoPaintUntilItIsShown) {
  DrawingArea area("picView");
  area.setRect(pixelRect(10, 10, 200, 140));
  area.setBackColor(colors::kBlack);
  Image ship("imgShip");
  ship.setVisible(false);
  area.add(ship);
  window.add(area);
  showWindow(window);
  PaintCounter counter;
  qt.widgetOf(area)->installEventFilter(&counter);

  // A far ship turns and moves while it is out of view.
  ship.setPicture(testTile());
  ship.setRect(pixelRect(20, 30, 6, 4));
  ship.setLeft(40 * 15.0);
  deliverQueuedWork();
  EXPECT_EQ(counter.paints, 0);

  ship.setVisible(true);
  deliverQueuedWork();
  EXPECT_GE(counter.paints, 1);
  EXPECT_EQ(colorAt(screenClient(window), 10 + 40, 10 + 30), colors::kRed);

  ship.setVisible(false);
  deliverQueuedWork();
  EXPECT_EQ(colorAt(screenClient(window), 10 + 40, 10 + 30), colors::kBlack);
}

TEST_F(DrawingTest, GroupBoxShowsItsCaptionOnItsFrame) {
  GroupBox group("fraOrders");
  group.setRect(pixelRect(10, 10, 150, 80));
  group.setCaption("Orders");
  group.setBackColor(colors::kControlFace);
  Shape inside("shpInside");
  inside.setRect(pixelRect(10, 30, 20, 20));
  inside.setFill(colors::kRed);
  group.add(inside);
  window.add(group);
  showWindow(window);

  const QImage image = renderClient(window);
  // Children are placed from the group's own top left.
  EXPECT_EQ(colorAt(image, 10 + 15, 10 + 35), colors::kRed);
  // The bottom line of the frame, and caption text over the top line.
  EXPECT_GT(count(image, QRect(10, 10 + 77, 150, 2), kGrey), 100);
  EXPECT_GT(count(image, QRect(18, 10, 40, 13), colors::kBlack), 10);
}

}  // namespace
}  // namespace platform::qt::testing
