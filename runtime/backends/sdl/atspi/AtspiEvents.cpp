/*
 * Turns tree changes and window activation into AT-SPI signals on the bus. SendChange looks up the
 * changed node and sends one signal for it, or two when focus is gained. SendWindowActive sends
 * two signals for the frame node. Every signal goes through Send, which builds the fixed argument
 * layout and queues the message without waiting for delivery.
 */
#include "runtime/backends/sdl/atspi/AtspiEvents.h"

#include <dbus/dbus.h>

#include <functional>

#include "runtime/backends/sdl/atspi/AtspiCodes.h"
#include "runtime/backends/sdl/atspi/DBusHandles.h"
#include "runtime/backends/sdl/atspi/MessageWriter.h"

namespace runtime::sdl::atspi {

namespace {

// One event: (detail, detail1, detail2, any data, properties), the data
// written by `data` as a variant of `dataSignature`.
void Send(DBusConnection* bus, int node, const char* interface, const char* member, const char* detail, int detail1,
          int detail2, const char* dataSignature, const std::function<void(Writer&)>& data) {
    // The signal's path names the node that changed. When libdbus has no memory for the message,
    // the event is dropped silently.
    MessagePtr signal(dbus_message_new_signal(PathOf(node).c_str(), interface, member));
    if (!signal) return;
    {
        // The writers live in this block so that every container they opened is closed before the
        // message is sent.
        Writer w(signal.get());
        w.String(detail).Int(detail1).Int(detail2);
        {
            Writer any(w, DBUS_TYPE_VARIANT, dataSignature);
            data(any);
        }
        // An empty properties array. It is opened here and closed at once by its destructor, which
        // still fills the a{sv} slot that every event carries.
        Writer properties(w, DBUS_TYPE_ARRAY, "{sv}");
    }
    dbus_connection_send(bus, signal.get(), nullptr);
}

// Fills the variant of events that have no data: an int 0, matching the "i" signature passed along
// with it.
void NoData(Writer& w) { w.Int(0); }

}  // namespace

void SendChange(DBusConnection* bus, const a11y::Change& change, const a11y::Tree& tree, const std::string& busName) {
    using Kind = a11y::Change::Kind;
    const a11y::Node* node = tree.At(change.node);
    // A change for a node that is no longer in the tree sends nothing.
    if (!node) return;
    switch (change.kind) {
    case Kind::NameChanged:
        Send(bus, change.node, ObjectEvents, "PropertyChange", "accessible-name", 0, 0, "s",
             [&](Writer& w) { w.String(node->name); });
        break;
    case Kind::StateChanged:
        // detail1 tells whether the state was turned on (1) or off (0).
        Send(bus, change.node, ObjectEvents, "StateChanged", StateName(change.state), change.on ? 1 : 0, 0, "i", NoData);
        // Only a gain of focus adds the focus event; a loss sends just the state change.
        if (change.state == a11y::State::Focused && change.on)
            Send(bus, change.node, FocusEvents, "Focus", "", 0, 0, "i", NoData);
        break;
    case Kind::ChildAdded:
    case Kind::ChildRemoved:
        // detail1 is the child's index, and the data is the child as an object reference on our
        // bus name.
        Send(bus, change.node, ObjectEvents, "ChildrenChanged", change.kind == Kind::ChildAdded ? "add" : "remove",
             change.index, 0, "(so)", [&](Writer& w) { w.Reference(busName, PathOf(change.child)); });
        break;
    }
}

void SendWindowActive(DBusConnection* bus, const a11y::Tree& tree, bool active) {
    const a11y::Node* frame = tree.At(a11y::Tree::FrameNode);
    if (!frame) return;
    // Activation is both a state change on the frame and a window event that carries the frame's
    // name.
    Send(bus, a11y::Tree::FrameNode, ObjectEvents, "StateChanged", "active", active ? 1 : 0, 0, "i", NoData);
    Send(bus, a11y::Tree::FrameNode, WindowEvents, active ? "Activate" : "Deactivate", "", 0, 0, "s",
         [&](Writer& w) { w.String(frame->name); });
}

}  // namespace runtime::sdl::atspi
