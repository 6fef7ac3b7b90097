/*
 * Maps the tree's roles and states to AT-SPI numbers and names, and packs a node's states into the
 * two state words of GetState. It also lists the interfaces each node offers, matching the checks
 * Answer makes before dispatching.
 */
#include "runtime/backends/sdl/atspi/AtspiCodes.h"

namespace runtime::sdl::atspi {

using a11y::Role;
using a11y::State;

std::uint32_t RoleNumber(Role role) {
    switch (role) {
    case Role::Application: return 75;
    case Role::Frame: return 23;
    case Role::Panel: return 39;
    case Role::PushButton: return 43;
    case Role::RadioButton: return 44;
    case Role::Label: return 29;
    case Role::Image: return 27;
    case Role::Separator: return 50;
    case Role::Menu: return 33;
    case Role::MenuItem: return 35;
    }
    // A role outside the switch yields 0 here and "unknown" in RoleName.
    return 0;
}

const char* RoleName(Role role) {
    switch (role) {
    case Role::Application: return "application";
    case Role::Frame: return "frame";
    case Role::Panel: return "panel";
    case Role::PushButton: return "push button";
    case Role::RadioButton: return "radio button";
    case Role::Label: return "label";
    case Role::Image: return "image";
    case Role::Separator: return "separator";
    case Role::Menu: return "menu";
    case Role::MenuItem: return "menu item";
    }
    return "unknown";
}

namespace {
int StateNumber(State state) {
    switch (state) {
    case State::Enabled: return 8;
    case State::Sensitive: return 24;
    case State::Focusable: return 11;
    case State::Focused: return 12;
    case State::Checkable: return 41;
    case State::Checked: return 4;
    case State::Showing: return 25;
    case State::Visible: return 30;
    }
    // A state outside the switch maps to 0, which StateWords would set as bit 0.
    return 0;
}
constexpr int Active = 1;
}  // namespace

const char* StateName(State state) {
    switch (state) {
    case State::Enabled: return "enabled";
    case State::Sensitive: return "sensitive";
    case State::Focusable: return "focusable";
    case State::Focused: return "focused";
    case State::Checkable: return "checkable";
    case State::Checked: return "checked";
    case State::Showing: return "showing";
    case State::Visible: return "visible";
    }
    return "";
}

std::vector<std::uint32_t> StateWords(a11y::States states, bool active) {
    std::vector<std::uint32_t> words(2, 0);
    // Each state number names a bit across the two words: Checkable's 41 sets bit 41 % 32 = 9 of
    // word 41 / 32 = 1.
    const auto set = [&](int bit) { words[static_cast<std::size_t>(bit / 32)] |= 1u << (bit % 32); };
    // Both words start at zero and absent states add nothing, so an empty set gives {0, 0}.
    for (State s : a11y::AllStates)
        if (states.Has(s)) set(StateNumber(s));
    if (active) set(Active);
    return words;
}

std::vector<const char*> Interfaces(int node, const a11y::Node& n) {
    // The application offers Accessible and Application only. Every other node offers Accessible
    // and Component, plus Action when it has one.
    if (node == a11y::Tree::ApplicationNode) return {AccessibleInterface, ApplicationInterface};
    std::vector<const char*> interfaces{AccessibleInterface, ComponentInterface};
    if (n.hasAction) interfaces.push_back(ActionInterface);
    return interfaces;
}

}  // namespace runtime::sdl::atspi
