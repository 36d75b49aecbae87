// The platform's services beside windows: block, fonts and text measures, clocks, the
// program's directory, the message box and the display check.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QMessageBox>
#include <QRawFont>
#include <QTest>
#include <QTime>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/controls.h"
#include "platform/qt/display_check.h"
#include "platform/qt/fonts.h"
#include "qt_test_support.h"

namespace platform::qt::testing {
namespace {

// Checks timing, font, clock, directory and message box calls through the fixture's `qt`, mostly
// by setting each result beside what Qt itself reports, such as `QFontMetrics` for text and
// `QTime` for the clock. The two parameterized suites further down use no platform object: they
// call free functions whose outcome depends on environment variables. Those variables belong to
// the whole process, so each such case changes them through a `ScopedEnvironment`, which puts the
// earlier values back when the case ends and keeps the cases independent of their order.
class ServicesTest : public QtAdapterTest {};

TEST_F(ServicesTest, BlockHoldsTheThreadForItsTime) {
  QElapsedTimer elapsed;
  elapsed.start();
  qt.block(120);
  // One millisecond of slack below the 120 asked for, since `elapsed()` counts whole milliseconds;
  // the upper bound leaves room for a busy machine.
  EXPECT_GE(elapsed.elapsed(), 119);
  EXPECT_LE(elapsed.elapsed(), 250);
}

TEST_F(ServicesTest, BlockPutsWhatChangedJustBeforeItOnTheScreen) {
  Window window(qt, "Main");
  window.setRect(pixelRect(0, 0, 200, 100));
  DrawingArea area("picView");
  area.setRect(pixelRect(0, 0, 100, 100));
  area.setBackColor(colors::kBlack);
  CheckBox box("chkShields");
  box.setRect(pixelRect(110, 10, 80, 20));
  window.add(area);
  window.add(box);
  showWindow(window);
  // Taken without painting, so a difference in a later `screenClient` picture comes from what
  // `block` put on the screen.
  const QImage before = screenClient(window);
  ASSERT_EQ(colorAt(before, 20, 30), colors::kBlack);

  // The coordinates are twips, 15 to a pixel: the line runs from pixel (10, 30) to (40, 30), so
  // the probe at (20, 30) lies on it.
  area.line(10 * 15, 30 * 15, 40 * 15, 30 * 15, colors::kRed);
  qt.block(1);
  EXPECT_EQ(colorAt(screenClient(window), 20, 30), colors::kRed);

  // A windowed control's own repaint goes out too, in a window with nothing else pending.
  box.setChecked(true);
  qt.block(1);
  // Only the check box's own rectangle is compared. The red line was drawn after `before` was
  // taken, so whole pictures would differ even if the box had not been repainted.
  const QRect boxPixels(110, 10, 80, 20);
  EXPECT_NE(screenClient(window).copy(boxPixels), before.copy(boxPixels));
  window.unload();
}

TEST_F(ServicesTest, FontsHaveTheGlyphsTheGameShows) {
  // A `QRawFont` is one physical font without Qt's fallback fonts, so a glyph borrowed from
  // another installed font does not count as present.
  const QRawFont symbol = QRawFont::fromFont(toQFont(Font{FontFace::kSymbol, 12, false}));
  for (char16_t glyph : {u'\u2316', u'\u2B06', u'\u2B07'}) {
    EXPECT_TRUE(symbol.supportsCharacter(QChar(glyph))) << std::hex << int{glyph};
  }
  for (const Font& font :
       {Font{FontFace::kSansSerif, 8.25, false}, Font{FontFace::kSansSerif, 8.25, true},
        Font{FontFace::kSansSerif, 18, true}, Font{FontFace::kSmallFonts, 6.75, false}}) {
    const QRawFont raw = QRawFont::fromFont(toQFont(font));
    // The printable ASCII range, 32 to 126.
    for (char c = ' '; c <= '~'; ++c) {
      EXPECT_TRUE(raw.supportsCharacter(QChar(c))) << raw.familyName().toStdString() << " " << c;
    }
  }
}

TEST_F(ServicesTest, ClassicSansSerifIsAboutElevenPixelsAndLargeSizesGrow) {
  const QFontMetrics classic(toQFont(Font{}));
  EXPECT_GE(classic.ascent(), 10);
  EXPECT_LE(classic.height(), 14);
  // 18 points are 360 twips, or 24 pixels at 15 twips each; the bound of 20 leaves room for
  // differences between fonts.
  const QFontMetrics large(toQFont(Font{FontFace::kSansSerif, 18, true}));
  EXPECT_GE(large.height(), 20);
}

TEST_F(ServicesTest, MeasureTextGivesWholePixelsInTwips) {
  const Font font;
  const TextSize empty = qt.measureText(font, "");
  const TextSize word = qt.measureText(font, "Energy");
  const TextSize longer = qt.measureText(font, "Energy 4500");
  EXPECT_EQ(empty.width, 0);
  EXPECT_GT(word.width, 0);
  EXPECT_GT(longer.width, word.width);
  // A width of 38 pixels comes back as 570 twips; a remainder would mean a fraction of a pixel got
  // through.
  EXPECT_EQ(std::fmod(word.width, 15.0), 0);
  EXPECT_EQ(word.height, 15.0 * QFontMetrics(toQFont(font)).height());
  // Empty text has no width but still the height of a line.
  EXPECT_EQ(empty.height, word.height);
}

// Widths are remembered by font and text: one text asked in every font, twice, is each time as
// wide as that font makes it, so no font's width is taken for another's.
TEST_F(ServicesTest, TextWidthsAreEachFontsOwn) {
  const std::string text = "1234 Wide";
  // Several entries differ from the first in one respect only: the second in weight, the third in
  // pixel ratio, the fourth in size. A lookup that ignored one of these would mix up two entries.
  const std::pair<Font, qreal> fonts[] = {
      {Font{FontFace::kSansSerif, 8.25, false}, 1},  {Font{FontFace::kSansSerif, 8.25, true}, 1},
      {Font{FontFace::kSansSerif, 8.25, false}, 2},  {Font{FontFace::kSansSerif, 18, false}, 1},
      {Font{FontFace::kSmallFonts, 6.75, false}, 1}, {Font{FontFace::kSmallFonts, 6.75, false}, 2},
  };
  std::set<int> widths;
  for (int round = 0; round < 2; ++round) {
    for (const auto& [font, ratio] : fonts) {
      // Measured directly with `QFontMetrics`, so the expectation does not pass through the widths
      // that `textWidth` remembers.
      const int expected =
          QFontMetrics(toQFont(font, ratio)).horizontalAdvance(QString::fromStdString(text));
      EXPECT_EQ(textWidth(font, ratio, text), expected)
          << "round " << round << ", " << font.points << " pt at ratio " << ratio;
      widths.insert(expected);
    }
  }
  // The fonts differ, so a width taken for another font's would show.
  EXPECT_GE(widths.size(), 4u);
}

TEST_F(ServicesTest, ClocksAndProgramDirectory) {
  const double start = qt.monotonicSeconds();
  QTest::qSleep(50);
  const double later = qt.monotonicSeconds();
  EXPECT_GE(later - start, 0.049);
  EXPECT_LT(later - start, 0.5);

  // The two clocks are read one after the other, so midnight may fall between them. With 86399.9
  // here and 0.1 from the platform, the plain difference is 86399.8, but 86400 minus that is 0.2,
  // which passes.
  const double expected = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
  const double midnight = qt.secondsSinceMidnight();
  EXPECT_GE(midnight, 0);
  EXPECT_LT(midnight, 86400);
  // Equal to within a second, also across midnight.
  EXPECT_LT(std::min(std::fabs(midnight - expected), 86400 - std::fabs(midnight - expected)), 1);

  EXPECT_EQ(qt.programDirectory(), QApplication::applicationDirPath().toStdString() + "/");
}

TEST_F(ServicesTest, MessageBoxIsModalWithOneButtonAndReturnsWhenDismissed) {
  QString seenText;
  QString seenTitle;
  int buttons = 0;
  // Must be set up before `messageBox`, which does not return until the box is dismissed; the
  // callback runs in the event loop that the box keeps going.
  QTimer::singleShot(50, [&] {
    // Looking for the active modal widget is itself the check for modality. The cast gives null
    // for any other kind of widget, and the three values then stay as initialised.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    seenText = box->text();
    seenTitle = box->windowTitle();
    buttons = static_cast<int>(box->buttons().size());
    box->button(QMessageBox::Ok)->click();
  });
  qt.messageBox("Shields down!", "Quorvane");
  EXPECT_EQ(seenText, QString("Shields down!"));
  EXPECT_EQ(seenTitle, QString("Quorvane"));
  EXPECT_EQ(buttons, 1);
}

// Sets environment variables for one scope, and puts them back after.
class ScopedEnvironment {
 public:
  // A null `value` removes the variable, which differs from setting it to an empty string.
  void set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    // The old value is copied into a string, because the pointer from `getenv` may not survive the
    // change that follows.
    saved_.push_back({name, old != nullptr ? std::optional<std::string>(old) : std::nullopt});
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    // Newest first, so a name set twice ends at its oldest value: with "a" changed to "b" and then
    // "c", the saved values are "a" and "b", and "a" is restored last.
    for (auto at = saved_.rbegin(); at != saved_.rend(); ++at) {
      if (at->second) {
        setenv(at->first.c_str(), at->second->c_str(), 1);
      } else {
        unsetenv(at->first.c_str());
      }
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// In the three environment fields null means unset, while "" means set but empty.
struct DisplayCase {
  const char* name;
  const char* platform;
  const char* display;
  const char* wayland;
  bool available;
  const char* reason;  // part of the one line, when not available
};

class DisplayCheck : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayCheck, TellsWhetherQtWillFindADisplay) {
  const DisplayCase& c = GetParam();
  ScopedEnvironment environment;
  // Needed for the null cases too: `main` sets this variable to "offscreen" when it is empty, and
  // that would otherwise decide the answer.
  environment.set("QT_QPA_PLATFORM", c.platform);
  environment.set("DISPLAY", c.display);
  environment.set("WAYLAND_DISPLAY", c.wayland);
  std::string why;
  EXPECT_EQ(displayAvailable(&why), c.available);
  if (!c.available) {
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    EXPECT_EQ(why.find('\n'), std::string::npos);
  }
}

// The "xcb:nograb" row expects the same failure as plain "xcb", so options after the colon must
// not hide the platform's name.
INSTANTIATE_TEST_SUITE_P(
    Environments, DisplayCheck,
    ::testing::Values(
        DisplayCase{"Offscreen", "offscreen", nullptr, nullptr, true, ""},
        DisplayCase{"Wayland", "wayland", nullptr, nullptr, true, ""},
        DisplayCase{"UnsetOnAWaylandSession", nullptr, nullptr, "wayland-0", true, ""},
        DisplayCase{"XcbWithoutDisplay", "xcb", nullptr, nullptr, false, "DISPLAY is not set"},
        DisplayCase{"UnsetWithoutDisplay", nullptr, nullptr, nullptr, false, "DISPLAY"},
        DisplayCase{"XcbWithEmptyDisplay", "xcb", "", nullptr, false, "DISPLAY is not set"},
        DisplayCase{"XcbWithDeadDisplay", "xcb", ":4711", nullptr, false, ":4711"},
        DisplayCase{"XcbWithOptions", "xcb:nograb", ":4711", nullptr, false, ":4711"}),
    CaseName());

// Where no X server answers, X11 is never chosen on a Wayland desktop: Qt's xcb platform would
// abort there. The smoke test on a Wayland compositor covers an X server that answers, and
// the player's own choice.
struct PlatformChoiceCase {
  const char* name;
  const char* platform;
  const char* wayland;
  const char* session;
  const char* display;
  const char* chosen;  // QT_QPA_PLATFORM afterwards; nullptr when it stays unset
};

class PlatformChoice : public ::testing::TestWithParam<PlatformChoiceCase> {};

TEST_P(PlatformChoice, AsksForX11OnlyOnWaylandWithAnXServer) {
  const PlatformChoiceCase& c = GetParam();
  ScopedEnvironment environment;
  environment.set("QT_QPA_PLATFORM", c.platform);
  environment.set("WAYLAND_DISPLAY", c.wayland);
  environment.set("XDG_SESSION_TYPE", c.session);
  environment.set("DISPLAY", c.display);
  preferX11OnWayland();
  // Read while `environment` is still alive, since its destructor overwrites whatever
  // `preferX11OnWayland` chose.
  const char* chosen = std::getenv("QT_QPA_PLATFORM");
  if (c.chosen == nullptr) {
    // The message is streamed only on failure, when `chosen` is not null.
    EXPECT_EQ(chosen, nullptr) << chosen;
  } else {
    ASSERT_NE(chosen, nullptr);
    EXPECT_STREQ(chosen, c.chosen);
  }
}

// The rows mark a Wayland desktop either by `WAYLAND_DISPLAY` or by the session type alone, and
// expect the platform variable to stay unset.
INSTANTIATE_TEST_SUITE_P(
    Environments, PlatformChoice,
    ::testing::Values(PlatformChoiceCase{"WaylandWithoutDisplay", nullptr, "wayland-0", nullptr,
                                         nullptr, nullptr},
                      PlatformChoiceCase{"WaylandWithDeadDisplay", nullptr, "wayland-0", nullptr,
                                         ":4711", nullptr},
                      PlatformChoiceCase{"WaylandSessionWithDeadDisplay", nullptr, nullptr,
                                         "wayland", ":4711", nullptr}),
    CaseName());

}  // namespace
}  // namespace platform::qt::testing
