// The windows as the Qt adapter puts them on the screen: every element at its pixel rectangle,
// and the drawn elements in their colours.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>

#include <unistd.h>

#include "platform/input.h"
#include "platform/qt/qt_platform.h"
#include "tests/test_game.h"

namespace {

struct Started {
  platform::qt::QtPlatform qtPlatform;
  core::TestGame game{qtPlatform};
  Started() {
    game.Main();
    // The world is new at every start: the other ships are held still far off, so that none
    // moves into view, opens fire and turns the alert frame red while the layout is looked at.
    game.mainWindow.shipStepTimer.stop();
    for (int i = 1; i <= game.world.ShipCount; ++i) game.world.ShipX[i] = 400000;
    game.mainWindow.clickAlert(2);
    // Two refreshes: the first erases the chart's origin point once.
    game.view.ZRedraw();
    game.view.ZRedraw();
  }
};

class Layout : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { started_ = std::make_unique<Started>(); }
  static void TearDownTestSuite() { started_.reset(); }

  core::TestGame& game() { return started_->game; }
  platform::qt::QtPlatform& qt() { return started_->qtPlatform; }
  // Where a windowed element stands in its window's client area, in pixels.
  QRect placeOf(const platform::Control& control, const platform::Window& window) {
    QWidget* widget = qt().widgetOf(control);
    QWidget* client = qt().clientAreaOf(window);
    if (widget == nullptr || client == nullptr) return {};
    return QRect(widget->mapTo(client, QPoint(0, 0)), widget->size());
  }
  QImage grabClient(const platform::Window& window) {
    return qt().clientAreaOf(window)->grab().toImage();
  }

  static std::unique_ptr<Started> started_;
};

std::unique_ptr<Started> Layout::started_;

TEST_F(Layout, WindowedElementsStandAtTheirPixelRectangles) {
  screens::MainWindow& f = game().mainWindow;
  screens::SensorsWindow& s = game().sensorsWindow;
  struct Row {
    const platform::Control& control;
    const platform::Window& window;
    QRect rect;
  };
  const Row rows[] = {
      {f.pauseButton, f, {304, 8, 81, 17}},
      {f.powerFrame, f, {8, 32, 377, 9}},
      {f.view, f, {7, 49, 378, 372}},
      {f.starChart, f, {392, 32, 209, 209}},
      {f.shieldsPanel, f, {392, 32, 209, 209}},
      {f.optionsPanel, f, {392, 32, 209, 209}},
      {f.chartZoom, f, {600, 32, 17, 209}},
      {f.shieldsToggle, f, {392, 240, 89, 17}},
      {f.optionsToggle, f, {480, 240, 89, 17}},
      {f.speedGroup, f, {392, 272, 209, 121}},
      {f.impulseOption, f, {400, 288, 97, 17}},
      {f.impulseSlider, f, {400, 304, 193, 17}},
      {f.warpOption, f, {400, 328, 81, 17}},
      {f.warpSlider, f, {400, 344, 193, 17}},
      {f.activateButton, f, {400, 368, 89, 17}},
      {f.deactivateButton, f, {496, 368, 89, 17}},
      {f.shieldsSlider, f, {402, 58, 193, 17}},
      {f.shieldsOnBox, f, {402, 82, 193, 17}},
      {f.powerCopy, f, {402, 106, 193, 17}},
      {f.autoActivateBox, f, {402, 42, 193, 25}},
      {s.barStrip, s, {7, 77, 141, 15}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(placeOf(row.control, row.window), row.rect) << row.control.name();
  }
}

TEST_F(Layout, WindowsHaveTheirTitlesPlacesAndClientSizes) {
  screens::MainWindow& f = game().mainWindow;
  screens::SensorsWindow& s = game().sensorsWindow;
  QWidget* main = qt().widgetOf(f);
  QWidget* sensors = qt().widgetOf(s);
  ASSERT_NE(main, nullptr);
  ASSERT_NE(sensors, nullptr);
  EXPECT_EQ(main->windowTitle(), "Quorvane");
  EXPECT_EQ(main->pos(), QPoint(23, 107));
  EXPECT_EQ(qt().clientAreaOf(f)->size(), QSize(620, 457));
  EXPECT_FALSE(main->windowIcon().isNull());
  EXPECT_EQ(sensors->windowTitle(), "Sensors");
  // The Sensors window stands 8 pixels right of the main window's frame, covering none of it.
  EXPECT_EQ(sensors->frameGeometry().left(), main->frameGeometry().right() + 1 + 8);
  EXPECT_EQ(sensors->pos().y(), 112);
  EXPECT_EQ(qt().clientAreaOf(s)->size(), QSize(155, 205));
  EXPECT_TRUE(main->isVisible());
  EXPECT_TRUE(sensors->isVisible());
}

TEST_F(Layout, DrawnElementsShowInTheirColours) {
  const QImage client = grabClient(game().mainWindow);
  struct Probe {
    const char* what;
    QPoint at;
    QColor color;
  };
  const Probe probes[] = {
      {"red alert button", {44, 440}, Qt::red},
      {"yellow alert button", {116, 440}, Qt::yellow},
      {"normal alert button", {188, 440}, Qt::green},
      {"left of the alert buttons", {5, 440}, Qt::black},
      {"right of the alert buttons", {228, 440}, Qt::black},
      {"alert frame, left band", {4, 200}, Qt::green},
      {"outside the alert frame", {1, 200}, Qt::black},
      {"alert frame, top band", {200, 45}, Qt::green},
      {"energy bar frame", {442, 8}, Qt::white},
      {"energy fill", {400, 12}, Qt::green},
      {"starbase 1 at the chart's centre", {498, 138}, Qt::yellow},
      {"phaser power bar", {200, 36}, QColor(0, 0, 0x40)},
  };
  for (const Probe& probe : probes) {
    EXPECT_EQ(client.pixelColor(probe.at), probe.color) << probe.what;
  }
}

TEST_F(Layout, TheViewShowsStarsAndStarbaseOneBesideThePlayer) {
  const QImage client = grabClient(game().mainWindow);
  int white = 0;
  for (int y = 51; y < 419; ++y) {
    for (int x = 9; x < 383; ++x) white += client.pixelColor(x, y) == Qt::white;
  }
  EXPECT_GE(white, 20);
  // The starbase sprite: 51 x 46 pixels at the player's place plus (50, 100) twips.
  int lit = 0;
  for (int y = 210; y < 256; ++y) {
    for (int x = 172; x < 223; ++x) lit += client.pixelColor(x, y) != Qt::black;
  }
  EXPECT_GT(lit, 300);
}

TEST_F(Layout, ThePhaserCrosshairStandsInTheMiddleOfItsHitBox) {
  screens::MainWindow& f = game().mainWindow;
  f.phaserCrosshair.setVisible(true);
  const QImage client = grabClient(f);
  f.phaserCrosshair.setVisible(false);
  // The hit box: 495 x 615 twips at (2040, 240) of the view's inner area.
  const QRect box(7 + 2 + 136, 49 + 2 + 16, 33, 41);
  QRect red;
  for (int y = box.top() - 10; y <= box.bottom() + 10; ++y) {
    for (int x = box.left() - 10; x <= box.right() + 10; ++x) {
      const QColor c = client.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 80 && c.blue() < 80) red |= QRect(x, y, 1, 1);
    }
  }
  ASSERT_FALSE(red.isEmpty()) << "no crosshair drawn";
  EXPECT_TRUE(box.contains(red));
  EXPECT_NEAR(red.center().x(), box.center().x(), 2);
  EXPECT_NEAR(red.center().y(), box.center().y(), 2);
}

TEST_F(Layout, TheSpeedReadoutIsWrittenInWhite) {
  const QImage client = grabClient(game().mainWindow);
  int white = 0;
  for (int y = 8; y < 25; ++y) {
    for (int x = 16; x < 177; ++x) white += client.pixelColor(x, y).lightness() > 200;
  }
  EXPECT_GT(white, 30);
}

// The pixels of a part of an image that differ from a background colour, as one rectangle.
QRect inkBox(const QImage& image, const QRect& part, const QColor& background) {
  QRect ink;
  for (int y = part.top(); y <= part.bottom(); ++y) {
    for (int x = part.left(); x <= part.right(); ++x) {
      if (image.pixelColor(x, y) != background) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

// Both dialogs, opened by double-clicks on planet 1 and ship 1: their places and client sizes,
// every windowed control at its rectangle, the picture filling its box, the arrows inside
// theirs and the ship number unseen, all on the dialog colour.
TEST_F(Layout, TheDialogsAndTheirControlsStandAtTheirPixelRectangles) {
  screens::MainWindow& f = game().mainWindow;
  cargo::PlanetDialog& planet = game().planetDialog;
  cargo::TradeDialog& trade = game().tradeDialog;
  platform::deliverDoubleClick(f.planetSprites(1));
  platform::deliverDoubleClick(f.shipSprites(1));
  qt().yield();

  struct Row {
    const char* what;
    const platform::Window& window;
    QRect rect;
    // Where the rectangle is found: a windowed control's widget, or the ink on the window.
    std::function<QRect()> found;
  };
  const QColor face(240, 240, 240);
  const QImage planetClient = grabClient(planet);
  const QImage tradeClient = grabClient(trade);
  const auto widgetAt = [this](const platform::Control& c, const platform::Window& w) {
    return [this, &c, &w] { return placeOf(c, w); };
  };
  const Row rows[] = {
      {"planet dialog",
       planet,
       {381, 322, 335, 161},
       [&] { return QRect(qt().widgetOf(planet)->pos(), qt().clientAreaOf(planet)->size()); }},
      {"trade dialog",
       trade,
       {114, 324, 359, 135},
       [&] { return QRect(qt().widgetOf(trade)->pos(), qt().clientAreaOf(trade)->size()); }},
      {"Image1",
       planet,
       {7, 14, 80, 80},
       [&] { return inkBox(planetClient, QRect(0, 0, 90, 100), face); }},
      {"Combo1", planet, {91, 28, 162, 43}, widgetAt(planet.holdList, planet)},
      {"Combo2", planet, {91, 77, 162, 43}, widgetAt(planet.planetCargoList, planet)},
      {"List1", trade, {0, 7, 176, 95}, widgetAt(trade.holdList, trade)},
      {"List2", trade, {182, 7, 176, 95}, widgetAt(trade.shipCargoList, trade)},
      {"Command1", trade, {0, 105, 92, 29}, widgetAt(trade.sellButton, trade)},
      {"Command3", trade, {133, 105, 92, 29}, widgetAt(trade.tradeButton, trade)},
      {"Command2", trade, {266, 105, 92, 29}, widgetAt(trade.buyButton, trade)},
  };
  for (const Row& row : rows) EXPECT_EQ(row.found(), row.rect) << row.what;

  // The arrows: each glyph drawn inside its label's box, the boxes on the dialog colour, right
  // of the lists.
  const QRect arrows[] = {{259, 42, 22, 29}, {259, 77, 22, 29}};
  const QRect around[] = {{255, 28, 80, 46}, {255, 74, 80, 86}};
  for (int i = 0; i < 2; ++i) {
    const QRect ink = inkBox(planetClient, around[i], face);
    EXPECT_TRUE(arrows[i].contains(ink)) << i;
    EXPECT_GT(ink.height(), 15) << i;
  }
  // The hidden ship number leaves the dialog colour between the buttons.
  EXPECT_TRUE(inkBox(tradeClient, QRect(98, 112, 34, 15), face).isEmpty());
  EXPECT_EQ(tradeClient.pixelColor(358, 103), face);

  const std::pair<const platform::Window*, QString> titled[] = {{&planet, "Planet"},
                                                                {&trade, "Trade"}};
  for (const auto& [window, title] : titled) {
    QWidget* top = qt().widgetOf(*window);
    EXPECT_EQ(top->windowTitle(), title);
    EXPECT_EQ(top->windowType(), Qt::Tool);
    EXPECT_EQ(top->minimumSize(), top->maximumSize());
    EXPECT_TRUE(top->isVisible());
  }
  const std::pair<const platform::Button*, QString> captions[] = {
      {&trade.sellButton, "Sell"}, {&trade.tradeButton, "Trade"}, {&trade.buyButton, "Buy"}};
  for (const auto& [button, caption] : captions) {
    EXPECT_EQ(static_cast<QPushButton*>(qt().widgetOf(*button))->text(), caption);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Settings and runtime files of this run stay in a folder of its own.
  const QByteArray home = QByteArray("/tmp/quorvane-layout-test-") + QByteArray::number(getpid());
  qputenv("XDG_CONFIG_HOME", home + "/config");
  qputenv("XDG_RUNTIME_DIR", home + "/runtime");
  QDir().mkpath(home + "/config");
  QDir().mkpath(home + "/runtime");
  QFile::setPermissions(home + "/runtime",
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  QDir(home).removeRecursively();
  return result;
}
