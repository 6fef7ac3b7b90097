/*
 * Keeps the last tree a window published for tests to read, adding every change it is told to
 * `changes` and counting each publish. At, Walk and Find read that stored copy. DoAction turns a
 * node's action into an Activate input on the headless platform, so the window sees it only at its
 * next wait for input.
 */
#include "runtime/backends/headless/AccessibleDesktop.h"

#include <cassert>

#include "runtime/backends/headless/Headless.h"

namespace runtime {

void AccessibleDesktop::Publish(const a11y::Tree& tree, std::span<const a11y::Change> told) {
    tree_ = tree;
    changes.insert(changes.end(), told.begin(), told.end());
    ++publishes;
}

// Only the tree is emptied: At then finds nothing and Walk returns nothing, while `changes` and
// `publishes` keep their values.
void AccessibleDesktop::Withdraw() { tree_ = {}; }

const a11y::Node& AccessibleDesktop::At(int node) const {
    const a11y::Node* found = tree_.At(node);
    assert(found && "no such node in the tree");
    return *found;
}

// Children are pushed in reverse so that the first child is popped first, which gives a pre-order
// in the children's order; only the children listed as shown are visited.
std::vector<int> AccessibleDesktop::Walk() const {
    std::vector<int> order;
    std::vector<int> stack;
    if (tree_.At(a11y::Tree::ApplicationNode)) stack.push_back(a11y::Tree::ApplicationNode);
    while (!stack.empty()) {
        const int node = stack.back();
        stack.pop_back();
        order.push_back(node);
        const auto& children = tree_.nodes[static_cast<std::size_t>(node)].children;
        for (auto child = children.rbegin(); child != children.rend(); ++child) stack.push_back(*child);
    }
    return order;
}

std::vector<int> AccessibleDesktop::Find(a11y::Role role, std::string_view name) const {
    std::vector<int> found;
    for (int node : Walk()) {
        const a11y::Node& n = tree_.nodes[static_cast<std::size_t>(node)];
        if (n.role == role && n.name == name) found.push_back(node);
    }
    return found;
}

// The node index is the control's place in the definition's table plus FirstControlNode; the
// control at table index 2 is node 4. The result is -1 when no control has that number.
int AccessibleDesktop::NodeOf(const Window& window, ControlId control) {
    const auto& controls = window.Definition().controls;
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].number == ToInt(control)) return static_cast<int>(i) + a11y::Tree::FirstControlNode;
    return -1;
}

// Returns false for an absent node or one without an action; otherwise the node's control index
// goes into the input.
bool AccessibleDesktop::DoAction(int node) {
    const a11y::Node* n = tree_.At(node);
    if (!n || !n->hasAction) return false;
    InputEvent activate;
    activate.type = InputEvent::Type::Activate;
    activate.control = n->control;
    platform_.Inject(activate);
    return true;
}

}  // namespace runtime
