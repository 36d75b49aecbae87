/*
 * Translates both ways between Qt keys and the game's codes: key events become a code with a
 * modifier mask, and menu shortcuts become key sequences. Letters, digits and function keys are
 * computed as offsets within contiguous ranges. The rest come from one table, which both
 * directions search from the front.
 */
#include "platform/qt/key_translation.h"

#include <array>

#include "platform/keys.h"

namespace platform::qt {
namespace {

struct KeyCode {
  Qt::Key key;
  int code;
  // The numeric-pad plus and minus differ from the main keyboard's only by this flag.
  bool keypad;
};

// The order matters where a code appears twice: toKeySequence takes the first match, so 13 becomes
// Return rather than Enter, and 9 becomes Tab rather than Backtab.
constexpr std::array kNamedKeys = {
    KeyCode{Qt::Key_Left, keys::kLeft, false},   KeyCode{Qt::Key_Up, keys::kUp, false},
    KeyCode{Qt::Key_Right, keys::kRight, false}, KeyCode{Qt::Key_Down, keys::kDown, false},
    KeyCode{Qt::Key_Plus, keys::kPadPlus, true}, KeyCode{Qt::Key_Minus, keys::kPadMinus, true},
    KeyCode{Qt::Key_Shift, keys::kShift, false}, KeyCode{Qt::Key_Control, keys::kControl, false},
    KeyCode{Qt::Key_Alt, keys::kAlt, false},     KeyCode{Qt::Key_Space, 32, false},
    KeyCode{Qt::Key_Return, 13, false},          KeyCode{Qt::Key_Enter, 13, false},
    KeyCode{Qt::Key_Escape, 27, false},          KeyCode{Qt::Key_Tab, 9, false},
    KeyCode{Qt::Key_Backtab, 9, false},
};

constexpr int kFunctionKeys = 12;

int translateCode(int key, bool keypad) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key < Qt::Key_F1 + kFunctionKeys) return keys::kF1 + (key - Qt::Key_F1);
  for (const KeyCode& named : kNamedKeys) {
    // The flag is required only by entries that ask for it: plus on the main keyboard falls
    // through to kOtherKey, while an arrow matches with or without it.
    if (named.key == key && (!named.keypad || keypad)) return named.code;
  }
  return kOtherKey;
}

}  // namespace

int shiftState(Qt::KeyboardModifiers modifiers) {
  int shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= modifiers::kShift;
  if (modifiers & Qt::ControlModifier) shift |= modifiers::kCtrl;
  if (modifiers & Qt::AltModifier) shift |= modifiers::kAlt;
  return shift;
}

GameKey translateKey(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  return GameKey{translateCode(event.key(), modifiers.testFlag(Qt::KeypadModifier)),
                 shiftState(modifiers)};
}

QKeySequence toKeySequence(const Shortcut& shortcut) {
  const int code = shortcut.keyCode;
  int key = 0;
  Qt::KeyboardModifiers modifiers;
  if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) {
    // Qt's values for these keys equal the character codes, so 'A' is 65 on both sides.
    key = code;
  } else if (code >= keys::kF1 && code < keys::kF1 + kFunctionKeys) {
    key = Qt::Key_F1 + (code - keys::kF1);
  } else {
    for (const KeyCode& named : kNamedKeys) {
      if (named.code != code) continue;
      key = named.key;
      if (named.keypad) modifiers |= Qt::KeypadModifier;
      break;
    }
  }
  // No key matched, so the modifiers are dropped too rather than forming a sequence by themselves.
  if (key == 0) return {};
  if (shortcut.shift & modifiers::kShift) modifiers |= Qt::ShiftModifier;
  if (shortcut.shift & modifiers::kCtrl) modifiers |= Qt::ControlModifier;
  if (shortcut.shift & modifiers::kAlt) modifiers |= Qt::AltModifier;
  return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
}

}  // namespace platform::qt
