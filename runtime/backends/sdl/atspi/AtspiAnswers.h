#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "runtime/a11y/Tree.h"
#include "runtime/backends/sdl/atspi/DBusHandles.h"
#include "runtime/backends/sdl/atspi/MessageWriter.h"

// Answers to the tools' method calls on the objects of a window's tree.
namespace runtime::sdl::atspi {

struct Reference {
    std::string bus;
    std::string path = NullPath;
};

// What answering needs besides the tree.
struct Answering {
    const a11y::Tree& tree;
    const std::string& busName;  // our unique name on the bus
    const Reference& desktop;    // the application's parent: the registry's desktop
    Point offset;                // how far the window moved since the tree was described
    bool active = false;         // the window has the keyboard focus
    std::int32_t& applicationId;  // the number the tools gave the application
    const std::function<void(int control)>& activate;  // performs a control's action
};

// The reply to a method call on node `node` (present in the tree); nullptr
// for a call we do not know (libdbus then answers UnknownMethod). Arguments
// of the wrong type get an InvalidArgs error.
MessagePtr Answer(DBusMessage* call, int node, Answering& a);

// The parts, by interface; each gives nullptr for a member it lacks.
MessagePtr AccessibleCall(DBusMessage* call, const char* member, int node, Answering& a);
MessagePtr ComponentCall(DBusMessage* call, const char* member, int node, Answering& a);
MessagePtr ActionCall(DBusMessage* call, const char* member, int node, Answering& a);
MessagePtr ApplicationCall(DBusMessage* call, const char* member, int node, Answering& a);
MessagePtr PropertiesCall(DBusMessage* call, const char* member, int node, Answering& a);

// Shared by the parts.
// A reference to a node of the tree (the null object for one not in it),
// or, for -1, the application's parent.
void WriteReference(Writer& w, int node, const Answering& a);
void WriteNullReference(Writer& w);
Rect ScreenBounds(int node, const Answering& a);
MessagePtr InvalidArgs(DBusMessage* call);
// The call's arguments, of the types given (DBUS_TYPE_INT32, &value, ...,
// DBUS_TYPE_INVALID); false when they are not what the call sends.
bool ReadArgs(DBusMessage* call, int firstType, ...);

}  // namespace runtime::sdl::atspi
