#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "runtime/Types.h"
#include "runtime/a11y/Bridge.h"

namespace runtime {

class HeadlessPlatform;
class Window;

// The headless desktop's accessibility tools: they keep the tree a window
// published last and every change told, so tests can walk it, read roles,
// names, states and bounds, and perform actions as a screen reader does.
class AccessibleDesktop final : public a11y::Bridge {
public:
    explicit AccessibleDesktop(HeadlessPlatform& platform) : platform_(platform) {}

    void Publish(const a11y::Tree& tree, std::span<const a11y::Change> changes) override;
    void Withdraw() override;

    const a11y::Tree& Tree() const { return tree_; }
    const a11y::Node& At(int node) const;
    // Every node in the tree now, depth first from the application.
    std::vector<int> Walk() const;
    // The nodes of a role with this name, in the order of Walk.
    std::vector<int> Find(a11y::Role role, std::string_view name) const;
    // The node of a control of the window.
    static int NodeOf(const Window& window, ControlId control);
    // Performs a node's action: the window gets it as input, which the
    // window's next wait for input takes. False when the node has none.
    bool DoAction(int node);

    // Every change told, in order; a test may clear it.
    std::vector<a11y::Change> changes;
    int publishes = 0;

private:
    HeadlessPlatform& platform_;
    a11y::Tree tree_;
};

}  // namespace runtime
