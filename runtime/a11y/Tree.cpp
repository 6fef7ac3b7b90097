/*
 * Answers questions about one published accessibility tree and compares two trees of the same
 * window. IndexInParent and NodeAt read a Tree through At, which treats a node that is not present
 * as missing. Compare matches nodes by index, which a window keeps for its whole life, and makes
 * two passes. The first gives children removed and states turned off; the second gives names,
 * states turned on and children added. A backend can tell the list in that order.
 */
#include "runtime/a11y/Tree.h"

#include <algorithm>

namespace runtime::a11y {

// Gives -1 for an absent node, for the application (whose parent is -1), or when the parent no
// longer lists the node; with a parent's children {3, 5, 7}, node 5 gives 1.
int Tree::IndexInParent(int index) const {
    const Node* node = At(index);
    const Node* parent = node ? At(node->parent) : nullptr;
    if (!parent) return -1;
    const auto at = std::find(parent->children.begin(), parent->children.end(), index);
    return at == parent->children.end() ? -1 : static_cast<int>(at - parent->children.begin());
}

// A point outside this node's bounds ends the search here, so a child lying outside its parent's
// bounds is never reached; when no child is hit, `from` itself is the answer.
int Tree::NodeAt(Point screen, int from) const {
    const Node* node = At(from);
    if (!node || !node->bounds.Contains(screen)) return -1;
    // Later children are drawn over earlier ones: the last one hit wins.
    for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
        if (const int hit = NodeAt(screen, *child); hit >= 0) return hit;
    return from;
}

namespace {
// The index is the child's place in the old list, the place it left; with before {2, 3, 4} and
// after {2, 4}, node 3 is removed at index 1.
void ChildrenGone(const Node& before, const Node& after, int parent, std::vector<Change>& changes) {
    for (std::size_t i = 0; i < before.children.size(); ++i) {
        const int child = before.children[i];
        if (std::find(after.children.begin(), after.children.end(), child) == after.children.end())
            changes.push_back({Change::Kind::ChildRemoved, parent, State::Enabled, false, child, static_cast<int>(i)});
    }
}

// The index is the child's place in the new list.
void ChildrenCome(const Node& before, const Node& after, int parent, std::vector<Change>& changes) {
    for (std::size_t i = 0; i < after.children.size(); ++i) {
        const int child = after.children[i];
        if (std::find(before.children.begin(), before.children.end(), child) == before.children.end())
            changes.push_back({Change::Kind::ChildAdded, parent, State::Enabled, false, child, static_cast<int>(i)});
    }
}

// Reports only states whose value differs and whose new value equals `on`, so the pass with false
// and the pass with true never report the same state twice.
void StatesTurned(const Node& before, const Node& after, int node, bool on, std::vector<Change>& changes) {
    for (State s : AllStates)
        if (before.states.Has(s) != after.states.Has(s) && after.states.Has(s) == on)
            changes.push_back({Change::Kind::StateChanged, node, s, on, -1, -1});
}
}  // namespace

std::vector<Change> Compare(const Tree& before, const Tree& after) {
    std::vector<Change> changes;
    // Different node counts mean different windows, and the result is empty.
    if (before.nodes.size() != after.nodes.size()) return changes;
    // Only nodes in both trees: one that just came is told whole by its
    // parent's ChildAdded, one that went by ChildRemoved.
    const auto inBoth = [&](std::size_t i) { return before.nodes[i].present && after.nodes[i].present; };
    for (std::size_t i = 0; i < after.nodes.size(); ++i) {
        if (!inBoth(i)) continue;
        const int node = static_cast<int>(i);
        ChildrenGone(before.nodes[i], after.nodes[i], node, changes);
        StatesTurned(before.nodes[i], after.nodes[i], node, false, changes);
    }
    for (std::size_t i = 0; i < after.nodes.size(); ++i) {
        if (!inBoth(i)) continue;
        const int node = static_cast<int>(i);
        if (before.nodes[i].name != after.nodes[i].name)
            changes.push_back({Change::Kind::NameChanged, node, State::Enabled, false, -1, -1});
        StatesTurned(before.nodes[i], after.nodes[i], node, true, changes);
        ChildrenCome(before.nodes[i], after.nodes[i], node, changes);
    }
    return changes;
}

}  // namespace runtime::a11y
