// Key codes and modifier bits as the game sees them; adapters translate their own keys once.
#pragma once

namespace platform {

namespace keys {
inline constexpr int kTab = 9;
inline constexpr int kShift = 16;
inline constexpr int kControl = 17;
inline constexpr int kAlt = 18;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kPadPlus = 107;
inline constexpr int kPadMinus = 109;
inline constexpr int kF1 = 112;
}  // namespace keys

// Modifier state: the sum of the bits of the modifiers held.
namespace modifiers {
inline constexpr int kShift = 1;
inline constexpr int kCtrl = 2;
inline constexpr int kAlt = 4;
}  // namespace modifiers

}  // namespace platform
