#pragma once

#include <string>

#include "runtime/a11y/Tree.h"

typedef struct DBusConnection DBusConnection;

// The signals that tell the tools what changed: object:property-change
// (accessible-name), object:state-changed:<state>, object:children-changed,
// focus, and window:activate / deactivate.
namespace runtime::sdl::atspi {

// Queues the signals of one change (a focus gained sends the focus event too).
void SendChange(DBusConnection* bus, const a11y::Change& change, const a11y::Tree& tree, const std::string& busName);
// The window gained or lost the keyboard focus.
void SendWindowActive(DBusConnection* bus, const a11y::Tree& tree, bool active);

}  // namespace runtime::sdl::atspi
