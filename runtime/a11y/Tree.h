#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Types.h"

// What a window is to the desktop's accessibility tools (screen readers,
// switch access): a tree of objects, each with a role, a name, states and
// its place on the screen. The window describes itself as a Tree after
// every change it presents; a backend hands it on to the desktop.
namespace runtime::a11y {

enum class Role {
    Application,
    Frame,
    Panel,
    PushButton,
    RadioButton,
    Label,
    Image,
    Separator,
    Menu,
    MenuItem,
};

enum class State : std::uint32_t {
    Enabled = 1u << 0,
    Sensitive = 1u << 1,
    Focusable = 1u << 2,
    Focused = 1u << 3,
    Checkable = 1u << 4,
    Checked = 1u << 5,
    Showing = 1u << 6,
    Visible = 1u << 7,
};

// A set of states.
class States {
public:
    constexpr States() = default;
    constexpr States(State s) : bits_(static_cast<std::uint32_t>(s)) {}
    constexpr bool Has(State s) const { return (bits_ & static_cast<std::uint32_t>(s)) != 0; }
    constexpr States& Set(State s, bool on = true) {
        if (on) bits_ |= static_cast<std::uint32_t>(s);
        else bits_ &= ~static_cast<std::uint32_t>(s);
        return *this;
    }
    constexpr std::uint32_t Bits() const { return bits_; }
    friend constexpr bool operator==(States, States) = default;

private:
    std::uint32_t bits_ = 0;
};

// Every state, in the order events about them are told.
inline constexpr State AllStates[] = {State::Enabled,   State::Sensitive, State::Focusable, State::Focused,
                                      State::Checkable, State::Checked,   State::Showing,   State::Visible};

// The one action of a button, radio or menu item: what a click does.
inline constexpr const char* ClickAction = "click";

struct Node {
    Role role = Role::Panel;
    std::string name;
    States states;
    Rect bounds;             // screen pixels at the window's scale
    int parent = -1;         // index of the parent node; -1 for the application
    std::vector<int> children;  // indices of the children shown now, in order
    bool present = false;    // in the tree now (a hidden control is not)
    bool hasAction = false;  // offers ClickAction
    int control = -1;        // index of the control in the window's table; -1 for the application and frame
};

// The nodes of one window, by index: the application, its frame, then one
// per control of the window's table in table order (the indices stay the
// same for the window's whole life, whether the control shows or not).
struct Tree {
    static constexpr int ApplicationNode = 0;
    static constexpr int FrameNode = 1;
    static constexpr int FirstControlNode = 2;

    std::vector<Node> nodes;
    Point origin;  // the window's top left on the screen when the tree was described

    const Node* At(int index) const {
        return index >= 0 && index < static_cast<int>(nodes.size()) && nodes[static_cast<std::size_t>(index)].present
                   ? &nodes[static_cast<std::size_t>(index)]
                   : nullptr;
    }
    // The place of a node among its parent's children; -1 when it has none.
    int IndexInParent(int index) const;
    // The deepest node under a screen point, starting from `from`; -1: none.
    int NodeAt(Point screen, int from = FrameNode) const;
};

// A change between two trees of the same window, as the desktop is told it.
struct Change {
    enum class Kind { NameChanged, StateChanged, ChildAdded, ChildRemoved };
    Kind kind = Kind::NameChanged;
    int node = -1;   // the node changed; for children, the parent
    State state = State::Enabled;  // StateChanged
    bool on = false;               // StateChanged: the new value
    int child = -1;  // ChildAdded/ChildRemoved: the child node
    int index = -1;  // ChildAdded/ChildRemoved: its place among the parent's children
    friend bool operator==(const Change&, const Change&) = default;
};

// What changed from `before` to `after`: first what went (children removed,
// states turned off), then what came (names, states turned on, children
// added), so that focus is lost before it is gained. Trees of different
// windows (another count of nodes) have no changes between them.
std::vector<Change> Compare(const Tree& before, const Tree& after);

}  // namespace runtime::a11y
