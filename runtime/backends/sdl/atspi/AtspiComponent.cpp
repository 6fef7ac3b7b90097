// org.a11y.atspi.Component: where an object is on the screen. The tools ask
// in screen coordinates, or relative to the window or to the parent.
#include <cstring>

#include "runtime/backends/sdl/atspi/AtspiAnswers.h"

namespace runtime::sdl::atspi {

namespace {
bool Is(const char* member, const char* name) { return std::strcmp(member, name) == 0; }

enum CoordinateType : dbus_uint32_t { Screen = 0, WindowRelative = 1, ParentRelative = 2 };

// The top left of what coordinates of this type are measured from.
Point OriginOf(dbus_uint32_t type, int node, const Answering& a) {
    if (type == WindowRelative) {
        const Rect frame = ScreenBounds(a11y::Tree::FrameNode, a);
        return {frame.x, frame.y};
    }
    if (type == ParentRelative) {
        const Rect parent = ScreenBounds(a.tree.At(node)->parent, a);
        return {parent.x, parent.y};
    }
    return {0, 0};
}

constexpr dbus_uint32_t WidgetLayer = 3, WindowLayer = 7;
}  // namespace

MessagePtr ComponentCall(DBusMessage* call, const char* member, int node, Answering& a) {
    MessagePtr reply(dbus_message_new_method_return(call));
    if (!reply) return nullptr;
    Writer w(reply.get());
    const Rect bounds = ScreenBounds(node, a);
    if (Is(member, "GetExtents") || Is(member, "GetPosition")) {
        dbus_uint32_t type = Screen;
        if (!ReadArgs(call, DBUS_TYPE_UINT32, &type, DBUS_TYPE_INVALID)) return InvalidArgs(call);
        const Point origin = OriginOf(type, node, a);
        Writer extents(w, DBUS_TYPE_STRUCT, nullptr);
        extents.Int(bounds.x - origin.x).Int(bounds.y - origin.y);
        if (Is(member, "GetExtents")) extents.Int(bounds.width).Int(bounds.height);
    } else if (Is(member, "GetSize")) {
        Writer size(w, DBUS_TYPE_STRUCT, nullptr);
        size.Int(bounds.width).Int(bounds.height);
    } else if (Is(member, "Contains") || Is(member, "GetAccessibleAtPoint")) {
        dbus_int32_t x = 0, y = 0;
        dbus_uint32_t type = Screen;
        if (!ReadArgs(call, DBUS_TYPE_INT32, &x, DBUS_TYPE_INT32, &y, DBUS_TYPE_UINT32, &type, DBUS_TYPE_INVALID))
            return InvalidArgs(call);
        const Point origin = OriginOf(type, node, a);
        const Point screen{x + origin.x, y + origin.y};
        if (Is(member, "Contains")) {
            w.Bool(bounds.Contains(screen));
        } else {
            // The tree's bounds are as described; the point is moved back to then.
            const int hit = a.tree.NodeAt({screen.x - a.offset.x, screen.y - a.offset.y}, node);
            if (hit >= 0 && hit != node) WriteReference(w, hit, a);
            else WriteNullReference(w);
        }
    } else if (Is(member, "GetLayer")) {
        w.UInt(node == a11y::Tree::FrameNode ? WindowLayer : WidgetLayer);
    } else if (Is(member, "GetMDIZOrder")) {
        w.Int16(0);
    } else if (Is(member, "GetAlpha")) {
        w.Double(1.0);
    } else if (Is(member, "GrabFocus") || Is(member, "ScrollTo") || Is(member, "ScrollToPoint") ||
               Is(member, "SetExtents") || Is(member, "SetPosition") || Is(member, "SetSize")) {
        w.Bool(false);  // the window decides its focus, place and size itself
    } else {
        return nullptr;
    }
    return reply;
}

}  // namespace runtime::sdl::atspi
