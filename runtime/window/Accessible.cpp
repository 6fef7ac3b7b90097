// The window as the desktop's accessibility tools see it: a tree of the
// application, the frame and every shown control, described anew after each
// present and handed to the platform's bridge with what changed.
#include <algorithm>
#include <cstdlib>

#include "language/Catalog.h"
#include "runtime/render/MinusSign.h"
#include "runtime/window/WindowImpl.h"

namespace runtime {

using a11y::Node;
using a11y::Role;
using a11y::State;
using a11y::Tree;
using window::ControlState;

namespace {

// Maps each control kind to the role that assistive tools announce; option groups, panels and
// groups act as containers. The return after the switch covers a value outside the listed kinds.
Role RoleOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::Button: return Role::PushButton;
    case ControlKind::Radio: return Role::RadioButton;
    case ControlKind::Display:
    case ControlKind::String:
    case ControlKind::Prompt: return Role::Label;
    case ControlKind::Image: return Role::Image;
    case ControlKind::Line:
    case ControlKind::MenuSeparator: return Role::Separator;
    case ControlKind::Menu: return Role::Menu;
    case ControlKind::MenuItem: return Role::MenuItem;
    case ControlKind::OptionGroup:
    case ControlKind::Panel:
    case ControlKind::Group: return Role::Panel;
    }
    return Role::Panel;
}

// Only these kinds get hasAction, the same kinds that Activate responds to.
bool Acts(ControlKind kind) {
    return kind == ControlKind::Button || kind == ControlKind::Radio || kind == ControlKind::MenuItem;
}

// A line's rectangle may run backwards; its bounds do not.
Rect Normalised(Rect r) {
    if (r.width < 0) r = {r.x + r.width, r.y, -r.width, r.height};
    if (r.height < 0) r = {r.x, r.y + r.height, r.width, -r.height};
    return r;
}

}  // namespace

// An explicit accessible name wins. Otherwise the name comes from what the control shows: its
// text, a display's formatted value, a menu label without its & markers, or an image's translated
// words, found by the file the image was loaded from.
std::string Window::Impl::AccessibleName(const ControlState& c) const {
    if (!c.accessibleName.empty()) return c.accessibleName;
    switch (c.Kind()) {
    case ControlKind::Radio:
        // A numeral picture is named by the number it stands for.
        return c.pictureRadio ? std::string(c.def->value) : render::WithMinusSigns(c.def->text);
    case ControlKind::Button:
    case ControlKind::String:
    case ControlKind::Prompt: return render::WithMinusSigns(c.def->text);
    case ControlKind::Display: return render::WithMinusSigns(c.shown);
    case ControlKind::Menu:
    case ControlKind::MenuItem: return window::MenuLabel(c.def->text).first;
    case ControlKind::Image: {
        const auto words = std::find_if(pictureWords.begin(), pictureWords.end(),
                                        [&](const Window::PictureWords& p) { return p.file == c.pictureName; });
        // Empty when the file has no words entry or no picture is loaded, so an image that failed
        // to load is not described.
        return words == pictureWords.end() || !c.picture ? std::string() : std::string(language::Tr(words->words));
    }
    default: return {};
    }
}

// The fields set before the early return apply to hidden controls too: such a node keeps its slot,
// role and action flag but is marked not present, with no name, bounds or states.
Node Window::Impl::DescribeControl(int index, Point windowAt) const {
    const ControlState& c = controls[static_cast<std::size_t>(index)];
    Node node;
    node.control = index;
    node.present = IsShown(index);
    node.role = RoleOf(c.Kind());
    node.hasAction = Acts(c.Kind());
    if (!node.present) return node;
    node.name = AccessibleName(c);
    const Rect r = Normalised(c.frameRect);
    // The frame rectangle is placed relative to windowAt, the platform's window position.
    node.bounds = {windowAt.x + r.x, windowAt.y + r.y, r.width, r.height};
    // A menu's items show only while its drop-down is open.
    const bool showing = c.Kind() != ControlKind::MenuItem && c.Kind() != ControlKind::MenuSeparator
                             ? true
                             : c.parent == openMenu;
    node.states.Set(State::Enabled).Set(State::Sensitive).Set(State::Visible).Set(State::Showing, showing);
    if (c.Kind() == ControlKind::Button || c.Kind() == ControlKind::Radio) node.states.Set(State::Focusable);
    // Only the control holding keyboard focus is marked focused.
    node.states.Set(State::Focused, focus == index);
    if (c.Kind() == ControlKind::Radio) {
        // A radio is checked when its parent group's choice is this control; a radio without a
        // parent is never checked.
        const bool chosen = c.parent >= 0 && controls[static_cast<std::size_t>(c.parent)].choice == index;
        node.states.Set(State::Checkable).Set(State::Checked, chosen);
    }
    return node;
}

Tree Window::Impl::Describe() const {
    Tree tree;
    // Slots hold the application, the frame, then one node per control at its index plus
    // FirstControlNode, so control i and node i + FirstControlNode always refer to each other.
    tree.nodes.resize(controls.size() + Tree::FirstControlNode);
    const Point at = runtime.platform().WindowPosition();
    tree.origin = at;

    Node& application = tree.nodes[Tree::ApplicationNode];
    application.role = Role::Application;
    // The application's name falls back to the window caption when the runtime has no program
    // name.
    application.name = runtime.programName.empty() ? std::string(def.caption) : runtime.programName;
    application.present = true;
    application.children = {Tree::FrameNode};

    Node& frameNode = tree.nodes[Tree::FrameNode];
    frameNode.role = Role::Frame;
    frameNode.name = std::string(def.caption);
    frameNode.present = true;
    frameNode.parent = Tree::ApplicationNode;
    const Size size = FrameSize();
    frameNode.bounds = {at.x, at.y, size.width, size.height};
    frameNode.states.Set(State::Enabled).Set(State::Sensitive).Set(State::Visible).Set(State::Showing);

    for (int i = 0; i < static_cast<int>(controls.size()); ++i)
        tree.nodes[static_cast<std::size_t>(i + Tree::FirstControlNode)] = DescribeControl(i, at);
    // Children in table order, under their group or menu, or the frame.
    for (int i = 0; i < static_cast<int>(controls.size()); ++i) {
        // A present node's whole parent chain is shown, so the parent node it links to is present
        // as well; hidden nodes stay unlinked.
        Node& node = tree.nodes[static_cast<std::size_t>(i + Tree::FirstControlNode)];
        if (!node.present) continue;
        const int parentControl = controls[static_cast<std::size_t>(i)].parent;
        node.parent = parentControl < 0 ? Tree::FrameNode : parentControl + Tree::FirstControlNode;
        tree.nodes[static_cast<std::size_t>(node.parent)].children.push_back(i + Tree::FirstControlNode);
    }
    return tree;
}

void Window::Impl::PublishAccessible() {
    a11y::Bridge* bridge = runtime.platform().Accessibility();
    // Nothing is published without a bridge or while the window is not open.
    if (!bridge || !open) return;
    Tree now = Describe();
    // Changes are computed against the last published tree, so the bridge learns only what differs
    // since then; after a withdraw, they are computed against an empty tree.
    const std::vector<a11y::Change> changes = a11y::Compare(published, now);
    published = std::move(now);
    bridge->Publish(published, changes);
}

void Window::Impl::WithdrawAccessible() {
    // A window that never published does not make the platform look for a bus.
    if (published.nodes.empty()) return;
    if (a11y::Bridge* bridge = runtime.platform().Accessibility()) bridge->Withdraw();
    // Cleared so that a later publish starts from an empty tree and a second withdraw does
    // nothing.
    published = {};
}

}  // namespace runtime
