/*
 * Routes a method call on one tree node to the interface handlers, and supplies the helpers they
 * share for references, bounds, argument reading and errors.
 */
#include "runtime/backends/sdl/atspi/AtspiAnswers.h"

#include <cstdarg>
#include <cstring>

#include "runtime/backends/sdl/atspi/AtspiCodes.h"

namespace runtime::sdl::atspi {

void WriteReference(Writer& w, int node, const Answering& a) {
    // Checked before the tree lookup. Until Embed is answered, the desktop reference holds
    // NullPath.
    if (node < 0) {  // the application's parent
        w.Reference(a.desktop.bus, a.desktop.path);
        return;
    }
    if (!a.tree.At(node)) {
        WriteNullReference(w);
        return;
    }
    w.Reference(a.busName, PathOf(node));
}

void WriteNullReference(Writer& w) { w.Reference("", NullPath); }

Rect ScreenBounds(int node, const Answering& a) {
    const a11y::Node* n = a.tree.At(node);
    if (!n) return {};
    // Tree bounds shifted by the window's movement: x 10 with an offset of 200 reports x 210.
    return {n->bounds.x + a.offset.x, n->bounds.y + a.offset.y, n->bounds.width, n->bounds.height};
}

MessagePtr InvalidArgs(DBusMessage* call) {
    return MessagePtr(dbus_message_new_error(call, DBUS_ERROR_INVALID_ARGS, "arguments of the wrong type"));
}

bool ReadArgs(DBusMessage* call, int firstType, ...) {
    // The error detail is discarded; callers learn only that reading failed.
    ScopedError error;
    va_list args;
    va_start(args, firstType);
    const bool read = dbus_message_get_args_valist(call, error.get(), firstType, args);
    va_end(args);
    return read;
}

MessagePtr Answer(DBusMessage* call, int node, Answering& a) {
    const char* interface = dbus_message_get_interface(call);
    const char* member = dbus_message_get_member(call);
    if (!member) return nullptr;
    // A call without an interface name matches every interface, so the handlers are tried in order
    // and the first non-null reply wins.
    const auto is = [&](const char* name) { return !interface || std::strcmp(interface, name) == 0; };
    const a11y::Node& n = *a.tree.At(node);
    MessagePtr reply;
    if (is(DBUS_INTERFACE_PROPERTIES)) reply = PropertiesCall(call, member, node, a);
    if (!reply && is(AccessibleInterface)) reply = AccessibleCall(call, member, node, a);
    // Component is offered to every node but the application, Action only to nodes with an action,
    // and Application only to the application node, matching what Interfaces lists.
    if (!reply && node != a11y::Tree::ApplicationNode && is(ComponentInterface))
        reply = ComponentCall(call, member, node, a);
    if (!reply && n.hasAction && is(ActionInterface)) reply = ActionCall(call, member, node, a);
    if (!reply && node == a11y::Tree::ApplicationNode && is(ApplicationInterface))
        reply = ApplicationCall(call, member, node, a);
    return reply;
}

}  // namespace runtime::sdl::atspi
