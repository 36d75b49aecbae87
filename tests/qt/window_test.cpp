// Top-level windows: place and client size in pixels, frame styles, the menu bar, caption,
// pointer, and what a user's close does.
#include <gtest/gtest.h>
#include <QAction>
#include <QCursor>
#include <QEventLoop>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "platform/controls.h"
#include "platform/input.h"
#include "platform/menu.h"
#include "qt_test_support.h"

namespace platform::qt::testing {
namespace {

// Checks that a platform window and the Qt widgets behind it stay in step, in both directions.
// Tests set up a Window and its controls, load or show it, then fetch the real widgets through
// `qt` and compare size, flags, text or cursor with the model. Going the other way, they close,
// resize or trigger the Qt side and look for the effect in callbacks and in the model's state. A
// widget lives no longer than its window stays loaded, so tests that watch one go hold it in a
// QPointer and run the event loop until that turns null.
class WindowTest : public QtAdapterTest {};

struct FrameCase {
  const char* name;
  FrameStyle style;
  bool withMenu;
};

// WithParamInterface adds GetParam() without a second ::testing::Test base, which TestWithParam
// would bring in beside the one QtAdapterTest already has.
class WindowFrame : public QtAdapterTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(WindowFrame, ClientAreaHasTheModelSizeAndTheFrameTheModelPlace) {
  Window window(qt, "Main");
  window.setFrameStyle(GetParam().style);
  window.setRect(pixelRect(100, 50, 320, 240));
  MenuItem game("mnuGame", "&Game");
  MenuItem quit("mnuQuit", "&Quit");
  game.add(quit);
  if (GetParam().withMenu) window.addMenu(game);
  showWindow(window);

  QWidget* top = qt.widgetOf(window);
  QWidget* client = qt.clientAreaOf(window);
  EXPECT_EQ(client->size(), QSize(320, 240));
  // pos() is the corner of the frame, not of the client area, so the model's place means the outer
  // corner.
  EXPECT_EQ(top->pos(), QPoint(100, 50));
  // The menu bar's height depends on style and font, so it is measured as whatever the top level
  // has beyond the 240 client pixels. If the top level is 262 high, the menu takes 22 and the
  // client must start at (0, 22). Without a menu the value is 0 and the top level must be exactly
  // 240 high.
  const int menuHeight = GetParam().withMenu ? top->height() - 240 : 0;
  EXPECT_EQ(menuHeight > 0, GetParam().withMenu);
  EXPECT_EQ(top->height(), 240 + menuHeight);
  EXPECT_EQ(client->mapTo(top, QPoint(0, 0)), QPoint(0, menuHeight));
}

INSTANTIATE_TEST_SUITE_P(Frames, WindowFrame,
                         ::testing::Values(FrameCase{"Sizable", FrameStyle::kSizable, false},
                                           FrameCase{"SizableWithMenu", FrameStyle::kSizable, true},
                                           FrameCase{"ToolWindow", FrameStyle::kToolWindow, false},
                                           FrameCase{"NoFrame", FrameStyle::kNone, false},
                                           FrameCase{"NoFrameWithMenu", FrameStyle::kNone, true}),
                         CaseName());

TEST_F(WindowTest, FrameStylesGiveTheirWindowKinds) {
  Window sizable(qt, "Sizable");
  Window tool(qt, "Tool");
  tool.setFrameStyle(FrameStyle::kToolWindow);
  Window bare(qt, "Bare");
  bare.setFrameStyle(FrameStyle::kNone);
  bare.setCaption("Startup");
  for (Window* window : {&sizable, &tool, &bare}) {
    window->setRect(pixelRect(0, 0, 100, 80));
    window->load();
  }
  QWidget* sizableTop = qt.widgetOf(sizable);
  QWidget* toolTop = qt.widgetOf(tool);
  QWidget* bareTop = qt.widgetOf(bare);
  EXPECT_EQ(sizableTop->windowType(), Qt::Window);
  // Qt fixes a window's size by making its minimum and maximum equal; a difference leaves the user
  // room to resize.
  EXPECT_NE(sizableTop->minimumSize(), sizableTop->maximumSize());
  EXPECT_EQ(toolTop->windowType(), Qt::Tool);
  EXPECT_EQ(toolTop->minimumSize(), toolTop->maximumSize());
  // A small title bar with the close button only.
  const Qt::WindowFlags toolFlags = toolTop->windowFlags();
  EXPECT_TRUE(toolFlags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(toolFlags.testFlag(Qt::WindowTitleHint));
  EXPECT_FALSE(toolFlags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(toolFlags.testFlag(Qt::WindowMaximizeButtonHint));
  // windowType() leaves out the hint flags, so a bare window has the same type as a tool window
  // and differs by its frameless hint.
  EXPECT_EQ(bareTop->windowType(), Qt::Tool);
  EXPECT_TRUE(bareTop->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(bareTop->minimumSize(), bareTop->maximumSize());
  // Even frameless, a window is found by its title.
  EXPECT_EQ(bareTop->windowTitle(), QString("Startup"));
}

TEST_F(WindowTest, ResizingASizableWindowMovesNoElement) {
  Window window(qt, "Main");
  window.setRect(pixelRect(0, 0, 200, 100));
  window.setBackColor(colors::kBlue);
  Button button("cmdGo");
  button.setRect(pixelRect(150, 60, 40, 30));
  window.add(button);
  showWindow(window);

  // Resizes the widget itself, as dragging the border would, so the model's rectangle is not what
  // changes.
  qt.widgetOf(window)->resize(300, 200);
  const QWidget* clientArea = qt.clientAreaOf(window);
  // The new size may arrive later. The limits lie beyond the old 200 x 100, so the old size cannot
  // pass, and a width over 290 and height over 190 put the pixel (290, 190) read below inside the
  // client.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return clientArea->width() > 290 && clientArea->height() > 190; }, 5000));

  EXPECT_EQ(qt.widgetOf(button)->geometry(), QRect(150, 60, 40, 30));
  const QImage client = renderClient(window);
  EXPECT_EQ(colorAt(client, 290, 190), colors::kBlue);
}

TEST_F(WindowTest, CaptionAndPlaceFollowTheModel) {
  Window window(qt, "Main");
  window.setRect(pixelRect(10, 10, 200, 100));
  window.setCaption("Quorvane");
  showWindow(window);
  QWidget* top = qt.widgetOf(window);
  EXPECT_EQ(top->windowTitle(), QString("Quorvane"));

  window.setCaption("Quorvane - Paused");
  window.setRect(pixelRect(40, 30, 250, 120));

  EXPECT_EQ(top->windowTitle(), QString("Quorvane - Paused"));
  // A shown window's frame is moved by the window system, which reports it back later.
  EXPECT_TRUE(QTest::qWaitFor([&] { return top->pos() == QPoint(40, 30); }, 5000))
      << "at " << top->pos().x() << "," << top->pos().y();
  EXPECT_EQ(qt.clientAreaOf(window)->size(), QSize(250, 120));
}

TEST_F(WindowTest, HourglassPointerShowsOnceTheLoopRuns) {
  Window window(qt, "Main");
  window.setRect(pixelRect(0, 0, 100, 100));
  showWindow(window);
  QWidget* top = qt.widgetOf(window);

  window.setPointer(Pointer::kHourglass);
  qt.yield();
  EXPECT_EQ(top->cursor().shape(), Qt::WaitCursor);

  // The event loop shows it as it goes to wait for events, as app.exec() does.
  window.setPointer(Pointer::kDefault);
  QEventLoop loop;
  // The 20 ms delay gives the loop time to run out of events and wait before it quits.
  QTimer::singleShot(20, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_EQ(top->cursor().shape(), Qt::ArrowCursor);
}

// A window loaded while its pointer already asks for the hourglass, and loaded again after it
// was unloaded with the hourglass showing: each time its new top level shows it.
TEST_F(WindowTest, HourglassAskedBeforeTheWindowLoadsShowsOnEachLoad) {
  Window window(qt, "Main");
  window.setRect(pixelRect(0, 0, 100, 100));
  window.setPointer(Pointer::kHourglass);
  // The pointer is not set again before the second round, so the model must keep it through
  // unload() and hand it to the new widget.
  for (int load = 1; load <= 2; ++load) {
    showWindow(window);
    EXPECT_EQ(qt.widgetOf(window)->cursor().shape(), Qt::WaitCursor) << "load " << load;
    window.unload();
  }
}

TEST_F(WindowTest, UserCloseUnloadsAWindowByDefault) {
  Window window(qt, "Main");
  window.setRect(pixelRect(0, 0, 100, 100));
  int unloads = 0;
  window.onUnload = [&] { ++unloads; };
  showWindow(window);
  QPointer<QWidget> top = qt.widgetOf(window);

  top->close();
  // The widget may be deleted only after close() has returned, so the loop must run before the
  // checks.
  ASSERT_TRUE(QTest::qWaitFor([&] { return top.isNull(); }, 5000));

  EXPECT_EQ(unloads, 1);
  EXPECT_FALSE(window.loaded());
  EXPECT_EQ(qt.widgetOf(window), nullptr);
  EXPECT_TRUE(top.isNull());
}

TEST_F(WindowTest, UserCloseOnlyHidesAWindowThatHidesOnClose) {
  Window window(qt, "Sensors");
  window.setRect(pixelRect(0, 0, 100, 100));
  window.setCloseAction(CloseAction::kHide);
  int unloads = 0;
  window.onUnload = [&] { ++unloads; };
  showWindow(window);
  QWidget* top = qt.widgetOf(window);

  top->close();

  // Nothing is waited for here: the hiding must be complete when close() returns.
  EXPECT_EQ(unloads, 0);
  EXPECT_TRUE(window.loaded());
  EXPECT_FALSE(window.shown());
  EXPECT_FALSE(top->isVisible());
  window.show();
  // `top` was fetched before the close, so this also shows that the same widget came back.
  EXPECT_TRUE(top->isVisible());
}

// A tool window whose unload handling unloads it again and asks to close it again, as a
// handler that tidies up by closing its own window would: it unloads once, its widget goes,
// and it comes back whole when shown again.
TEST_F(WindowTest, AWindowMayBeUnloadedFromItsOwnClose) {
  Window window(qt, "Dialog");
  window.setFrameStyle(FrameStyle::kToolWindow);
  window.setRect(pixelRect(10, 10, 120, 80));
  ListBox list("lstGoods");
  list.setRect(pixelRect(5, 5, 100, 60));
  window.add(list);
  int unloads = 0;
  // Counting comes first, so a nested call would show in the total. If the inner unload() or close
  // ran this handler again, it would call itself without end.
  window.onUnload = [&] {
    ++unloads;
    list.clear();
    window.unload();
    deliverClose(window);
  };
  showWindow(window);
  // Gives the handler's clear() an item to remove while the window is going.
  list.addItem("Gagh");
  QPointer<QWidget> top = qt.widgetOf(window);

  top->close();
  ASSERT_TRUE(QTest::qWaitFor([&] { return top.isNull(); }, 5000));

  EXPECT_EQ(unloads, 1);
  EXPECT_FALSE(window.loaded());
  EXPECT_TRUE(top.isNull());
  EXPECT_EQ(qt.widgetOf(list), nullptr);

  showWindow(window);
  list.addItem("Biomass");
  // The cast is unchecked and relies on a ListBox being shown by a QListWidget; a null pointer
  // stays null and is caught on the next line.
  auto* widget = static_cast<QListWidget*>(qt.widgetOf(list));
  ASSERT_NE(widget, nullptr);
  // One item, not two: "Gagh", cleared during the unload, must not return with the new widget.
  ASSERT_EQ(widget->count(), 1);
  EXPECT_EQ(widget->item(0)->text(), QString("Biomass"));
  // The QPointer went null with the first widget and must be pointed at the one made by the second
  // load.
  top = qt.widgetOf(window);
  top->close();
  ASSERT_TRUE(QTest::qWaitFor([&] { return top.isNull(); }, 5000));
  // The counter runs on across both loads, so 2 means one unload for each user close.
  EXPECT_EQ(unloads, 2);
  EXPECT_FALSE(window.loaded());
}

TEST_F(WindowTest, MenuItemsClickAndFollowCaptions) {
  Window window(qt, "Main");
  window.setRect(pixelRect(0, 0, 300, 100));
  MenuItem game("mnuGame", "&Game");
  MenuItem pause("mnuPause", "&Pause");
  MenuItem line("mnuLine", "-");
  MenuItem quit("mnuQuit", "&Quit");
  MenuItem help("mnuHelp", "&Help");
  game.add(pause);
  game.add(line);
  game.add(quit);
  window.addMenu(game);
  window.addMenu(help);
  int pauses = 0;
  int helps = 0;
  pause.onClick = [&] { ++pauses; };
  help.onClick = [&] { ++helps; };
  showWindow(window);
  // The cast relies on the window's top level being a QMainWindow.
  QMenuBar* bar = static_cast<QMainWindow*>(qt.widgetOf(window))->menuBar();
  const QList<QAction*> menus = bar->actions();
  ASSERT_EQ(menus.size(), 2);
  // "&Game" has children and so opens a menu; "&Help" has none, and its action in the bar is
  // triggered directly below.
  ASSERT_NE(menus[0]->menu(), nullptr);
  const QList<QAction*> items = menus[0]->menu()->actions();
  ASSERT_EQ(items.size(), 3);
  EXPECT_TRUE(items[1]->isSeparator());

  items[0]->trigger();
  menus[1]->trigger();
  // The captions change after the actions were fetched, so the same QAction objects must take the
  // new text. A menu rebuilt on each change would leave `items` and `menus` pointing at deleted
  // actions.
  pause.setCaption("&Resume");
  game.setCaption("G&ame");

  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(helps, 1);
  EXPECT_EQ(items[0]->text(), QString("&Resume"));
  EXPECT_EQ(menus[0]->text(), QString("G&ame"));
}

TEST_F(WindowTest, UnloadTakesTheWidgetsAwayAndLoadMakesThemAgain) {
  Window window(qt, "Main");
  window.setRect(pixelRect(0, 0, 100, 100));
  Button button("cmdGo");
  window.add(button);
  showWindow(window);
  QPointer<QWidget> first = qt.widgetOf(button);

  window.unload();
  ASSERT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, 5000));
  EXPECT_EQ(qt.widgetOf(button), nullptr);

  button.setCaption("Go");  // reaches no widget
  // show() on an unloaded window must load it first, which gives the button a new widget.
  window.show();
  ASSERT_NE(qt.widgetOf(button), nullptr);
  EXPECT_TRUE(qt.widgetOf(button)->isVisible());
}

}  // namespace
}  // namespace platform::qt::testing
