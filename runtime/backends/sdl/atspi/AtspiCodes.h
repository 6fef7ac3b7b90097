#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/a11y/Tree.h"

// The numbers and words of the AT-SPI2 protocol for our roles and states.
namespace runtime::sdl::atspi {

std::uint32_t RoleNumber(a11y::Role role);
const char* RoleName(a11y::Role role);
// The state words events name ("focused", "checked").
const char* StateName(a11y::State state);
// The two 32-bit words of GetState; `active`: the frame of the window with
// the keyboard focus.
std::vector<std::uint32_t> StateWords(a11y::States states, bool active);
// The interfaces an object offers.
std::vector<const char*> Interfaces(int node, const a11y::Node& n);

inline constexpr const char* AccessibleInterface = "org.a11y.atspi.Accessible";
inline constexpr const char* ComponentInterface = "org.a11y.atspi.Component";
inline constexpr const char* ActionInterface = "org.a11y.atspi.Action";
inline constexpr const char* ApplicationInterface = "org.a11y.atspi.Application";
inline constexpr const char* ObjectEvents = "org.a11y.atspi.Event.Object";
inline constexpr const char* FocusEvents = "org.a11y.atspi.Event.Focus";
inline constexpr const char* WindowEvents = "org.a11y.atspi.Event.Window";

}  // namespace runtime::sdl::atspi
