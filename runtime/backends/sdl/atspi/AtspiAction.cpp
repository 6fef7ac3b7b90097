// org.a11y.atspi.Action of buttons, radios and menu items: one action,
// "click", which the window takes as a click on the control.
#include <cstring>

#include "runtime/backends/sdl/atspi/AtspiAnswers.h"

namespace runtime::sdl::atspi {

namespace {
bool Is(const char* member, const char* name) { return std::strcmp(member, name) == 0; }
}  // namespace

MessagePtr ActionCall(DBusMessage* call, const char* member, int node, Answering& a) {
    MessagePtr reply(dbus_message_new_method_return(call));
    if (!reply) return nullptr;
    Writer w(reply.get());
    // GetActions takes no index and lists the single action, with an empty description and key
    // binding.
    if (Is(member, "GetActions")) {
        Writer actions(w, DBUS_TYPE_ARRAY, "(sss)");
        Writer click(actions, DBUS_TYPE_STRUCT, nullptr);
        click.String(a11y::ClickAction).String("").String("");
        return reply;
    }
    const bool named = Is(member, "GetName") || Is(member, "GetLocalizedName") || Is(member, "GetDescription") ||
                       Is(member, "GetKeyBinding");
    // Members outside this set give nullptr, so this interface leaves the call unanswered.
    if (!named && !Is(member, "DoAction")) return nullptr;
    dbus_int32_t index = -1;
    if (!ReadArgs(call, DBUS_TYPE_INT32, &index, DBUS_TYPE_INVALID)) return InvalidArgs(call);
    // Only index 0 exists. DoAction activates the node's control and answers true for it; any
    // other index answers false without acting.
    if (Is(member, "DoAction")) {
        if (index == 0) a.activate(a.tree.At(node)->control);
        w.Bool(index == 0);
    } else {
        const bool name = Is(member, "GetName") || Is(member, "GetLocalizedName");
        // Names give the action's name for index 0; descriptions and key bindings are always
        // empty.
        w.String(index == 0 && name ? a11y::ClickAction : "");
    }
    return reply;
}

}  // namespace runtime::sdl::atspi
