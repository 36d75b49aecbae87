// The one translation between Qt's keys and the game's key codes and modifier state.
#pragma once

#include <QKeyEvent>
#include <QKeySequence>

#include "platform/menu.h"

namespace platform::qt {

// The code the game gets for a key with no code of its own.
inline constexpr int kOtherKey = 255;

struct GameKey {
  int code = 0;
  int shift = 0;
};

// Shift 1 + Ctrl 2 + Alt 4; the numeric-pad flag is not a modifier for the game.
int shiftState(Qt::KeyboardModifiers modifiers);

GameKey translateKey(const QKeyEvent& event);

// The key sequence of a menu shortcut; empty when the shortcut names no key Qt knows.
QKeySequence toKeySequence(const Shortcut& shortcut);

}  // namespace platform::qt
