// Every kind of control, and the tools to act on a control by its kind. A control knows itself
// as one alternative of TypedControl; code that acts by kind visits it with one handler for
// each kind, so that a kind added here fails to compile wherever nobody says what it does.
#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <variant>

namespace platform {

class Label;
class Shape;
class Image;
class DrawingArea;
class Button;
class CheckBox;
class OptionButton;
class ScrollBar;
class ListBox;
class GroupBox;
class Timer;
class Window;

// A control as its own kind. The order numbers the kinds for the play digests: append a new
// kind at the end.
using TypedControl = std::variant<Label*, Shape*, Image*, DrawingArea*, Button*, CheckBox*,
                                  OptionButton*, ScrollBar*, ListBox*, GroupBox*, Timer*, Window*>;

// The number of a kind.
template <typename Kind>
constexpr std::size_t kKindNumber = TypedControl(std::in_place_type<Kind*>).index();

constexpr std::size_t kKindCount = std::variant_size_v<TypedControl>;

// A handler for a group of kinds named one by one: `[](OneOf<Label, Image> auto& element)`.
template <typename Typed, typename... Kinds>
concept OneOf = (std::same_as<std::remove_cvref_t<Typed>, Kinds> || ...);

// One visitor made of a handler for each kind or group of kinds.
template <typename... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace platform
