#pragma once

#include <span>

#include "runtime/a11y/Tree.h"

namespace runtime::a11y {

// The desktop's side of accessibility, kept by a backend: it answers the
// desktop's tools from the tree last published and tells them the changes.
// Performing an action goes back to the window as input (InputEvent
// Activate), the same path a click takes.
class Bridge {
public:
    virtual ~Bridge() = default;
    // The window's tree as just presented, and what changed since the tree
    // published before (nothing for a window's first).
    virtual void Publish(const Tree& tree, std::span<const Change> changes) = 0;
    // The window closed: its tree is gone.
    virtual void Withdraw() = 0;
};

}  // namespace runtime::a11y
