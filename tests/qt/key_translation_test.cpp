// Qt's keys as the game sees them, from hand-made events that report what X11 reports.
#include <gtest/gtest.h>

#include "platform/qt/key_translation.h"
#include "qt_test_support.h"

namespace platform::qt {
namespace {

using testing::CaseName;

// One row: the fields of a key event, then the code and modifier state the game must get for it.
struct KeyCase {
  const char* name;
  QEvent::Type type;
  int key;
  // The state X11 reports with the event: the modifiers held before it. Qt flips a modifier
  // key's own bit, so Ctrl's press reports Ctrl and its release no longer does.
  Qt::KeyboardModifiers x11State;
  // 255 stands for a key that has no code, such as Home, or plus and minus off the keypad.
  int code;
  // A sum of bits: Shift 1, Ctrl 2, Alt 4. The keypad flag adds nothing, so all four modifiers
  // together give 7.
  int shift;
};

class KeyTranslation : public ::testing::TestWithParam<KeyCase> {};

// Runs once per row, and checks code and state separately so that a failure shows which of them is
// off.
TEST_P(KeyTranslation, GivesTheGameCodeAndModifierState) {
  const KeyCase& c = GetParam();
  // The event takes the state from before the key, because QKeyEvent::modifiers() does the flip
  // itself. A state already updated for a modifier key would be flipped back.
  const QKeyEvent event(c.type, c.key, c.x11State);
  const GameKey key = translateKey(event);
  EXPECT_EQ(key.code, c.code);
  EXPECT_EQ(key.shift, c.shift);
}

constexpr auto kPress = QEvent::KeyPress;
constexpr auto kRelease = QEvent::KeyRelease;
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kPad = Qt::KeypadModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;

// Rows that differ only in modifiers pin down the rules: plus gives 107 with the keypad flag and
// 255 without it. In ControlReleasedWithShiftHeld the state is Ctrl and Shift; the flip removes
// Ctrl and leaves Shift, so 1. Names must be unique and made of letters, digits or underscores,
// since CaseName turns them into test names.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTranslation,
    ::testing::Values(
        KeyCase{"Left", kPress, Qt::Key_Left, kNone, 37, 0},
        KeyCase{"Up", kPress, Qt::Key_Up, kNone, 38, 0},
        KeyCase{"Right", kPress, Qt::Key_Right, kNone, 39, 0},
        KeyCase{"Down", kPress, Qt::Key_Down, kNone, 40, 0},
        KeyCase{"PadArrowIsStillAnArrow", kPress, Qt::Key_Up, kPad, 38, 0},
        KeyCase{"PadPlus", kPress, Qt::Key_Plus, kPad, 107, 0},
        KeyCase{"MainPlusIsNotPadPlus", kPress, Qt::Key_Plus, kShift, 255, 1},
        KeyCase{"PadMinus", kPress, Qt::Key_Minus, kPad, 109, 0},
        KeyCase{"MainMinusIsNotPadMinus", kPress, Qt::Key_Minus, kNone, 255, 0},
        KeyCase{"F1", kPress, Qt::Key_F1, kNone, 112, 0},
        KeyCase{"F2", kPress, Qt::Key_F2, kNone, 113, 0},
        KeyCase{"F12", kPress, Qt::Key_F12, kNone, 123, 0},
        KeyCase{"LetterA", kPress, Qt::Key_A, kNone, 65, 0},
        KeyCase{"LetterZ", kPress, Qt::Key_Z, kNone, 90, 0},
        KeyCase{"Digit0", kPress, Qt::Key_0, kNone, 48, 0},
        KeyCase{"Digit9", kPress, Qt::Key_9, kNone, 57, 0},
        KeyCase{"Space", kPress, Qt::Key_Space, kNone, 32, 0},
        KeyCase{"Return", kPress, Qt::Key_Return, kNone, 13, 0},
        KeyCase{"PadEnter", kPress, Qt::Key_Enter, kPad, 13, 0},
        KeyCase{"Escape", kPress, Qt::Key_Escape, kNone, 27, 0},
        KeyCase{"Tab", kPress, Qt::Key_Tab, kNone, 9, 0},
        KeyCase{"ShiftPressed", kPress, Qt::Key_Shift, kNone, 16, 1},
        KeyCase{"ControlPressed", kPress, Qt::Key_Control, kNone, 17, 2},
        KeyCase{"ControlReleased", kRelease, Qt::Key_Control, kCtrl, 17, 0},
        KeyCase{"ControlReleasedWithShiftHeld", kRelease, Qt::Key_Control, kCtrl | kShift, 17, 1},
        KeyCase{"AltPressed", kPress, Qt::Key_Alt, kNone, 18, 4},
        KeyCase{"ArrowReleasedWithControlHeld", kRelease, Qt::Key_Left, kCtrl, 37, 2},
        KeyCase{"AllModifiers", kPress, Qt::Key_Up, kShift | kCtrl | kAlt | kPad, 38, 7},
        KeyCase{"KeyWithoutACode", kPress, Qt::Key_Home, kNone, 255, 0}),
    CaseName());

// The opposite direction: a game code with its modifier bits, and the Qt sequence it must become.
struct ShortcutCase {
  const char* name;
  Shortcut shortcut;
  QKeySequence expected;
};

class ShortcutSequence : public ::testing::TestWithParam<ShortcutCase> {};

TEST_P(ShortcutSequence, MatchesTheKeysThatTriggerIt) {
  EXPECT_EQ(toKeySequence(GetParam().shortcut), GetParam().expected);
}

// Shortcuts use the same bits as key events: 3 is Shift 1 plus Ctrl 2. Code 107 must keep the
// keypad flag in its sequence, and a code without a Qt key gives an empty sequence even when a
// modifier is set.
INSTANTIATE_TEST_SUITE_P(
    Shortcuts, ShortcutSequence,
    ::testing::Values(
        ShortcutCase{"CtrlShiftF1", {112, 3}, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F1)},
        ShortcutCase{"PlainF5", {116, 0}, QKeySequence(Qt::Key_F5)},
        ShortcutCase{"CtrlLetter", {'Q', 2}, QKeySequence(Qt::CTRL | Qt::Key_Q)},
        ShortcutCase{"AltDigit", {'3', 4}, QKeySequence(Qt::ALT | Qt::Key_3)},
        ShortcutCase{"PadPlus", {107, 0}, QKeySequence(Qt::KeypadModifier | Qt::Key_Plus)},
        ShortcutCase{"UnknownCode", {200, 2}, QKeySequence()}),
    CaseName());

}  // namespace
}  // namespace platform::qt
