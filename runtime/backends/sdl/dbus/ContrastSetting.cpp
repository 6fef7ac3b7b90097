#include "runtime/backends/sdl/dbus/ContrastSetting.h"

#include <array>

#include "runtime/backends/sdl/dbus/Bus.h"

namespace runtime::sdl::dbus {

namespace {

constexpr int PortalMilliseconds = 300;

struct Setting {
    const char* group;
    const char* key;
};
constexpr std::array<Setting, 2> ContrastSettings{{
    {"org.freedesktop.appearance", "contrast"},
    {"org.gnome.desktop.a11y.interface", "high-contrast"},
}};

PendingCallPtr AskPortal(DBusConnection* bus, const Setting& setting) {
    MessagePtr call(dbus_message_new_method_call("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                                                 "org.freedesktop.portal.Settings", "Read"));
    if (!call) return nullptr;
    dbus_message_set_auto_start(call.get(), FALSE);
    if (!dbus_message_append_args(call.get(), DBUS_TYPE_STRING, &setting.group, DBUS_TYPE_STRING, &setting.key,
                                  DBUS_TYPE_INVALID))
        return nullptr;
    DBusPendingCall* pending = nullptr;
    if (!dbus_connection_send_with_reply(bus, call.get(), &pending, PortalMilliseconds) || !pending) return nullptr;
    return PendingCallPtr(pending);
}

}  // namespace

std::optional<bool> HighContrastIn(DBusMessage* reply) {
    if (!reply || dbus_message_get_type(reply) != DBUS_MESSAGE_TYPE_METHOD_RETURN) return std::nullopt;
    DBusMessageIter value;
    if (!dbus_message_iter_init(reply, &value)) return std::nullopt;
    // The portal's Read wraps the value in one variant or, as most portals
    // answer, in two.
    for (int depth = 0; dbus_message_iter_get_arg_type(&value) == DBUS_TYPE_VARIANT; ++depth) {
        if (depth == 4) return std::nullopt;
        DBusMessageIter inner;
        dbus_message_iter_recurse(&value, &inner);
        value = inner;
    }
    switch (dbus_message_iter_get_arg_type(&value)) {
    case DBUS_TYPE_BOOLEAN: {
        dbus_bool_t on = FALSE;
        dbus_message_iter_get_basic(&value, &on);
        return on != FALSE;
    }
    case DBUS_TYPE_UINT32: {
        dbus_uint32_t contrast = 0;
        dbus_message_iter_get_basic(&value, &contrast);
        return contrast == 1;
    }
    default: return std::nullopt;
    }
}

bool DesktopAsksHighContrast() {
    const ConnectionPtr bus = OpenSessionBus();
    if (!bus) return false;
    // Both questions at once, so a portal that does not answer costs one wait.
    std::array<PendingCallPtr, ContrastSettings.size()> asked;
    for (std::size_t i = 0; i < asked.size(); ++i) asked[i] = AskPortal(bus.get(), ContrastSettings[i]);
    bool asks = false;
    for (PendingCallPtr& pending : asked) {
        if (!pending) continue;
        dbus_pending_call_block(pending.get());
        const MessagePtr reply(dbus_pending_call_steal_reply(pending.get()));
        asks = asks || HighContrastIn(reply.get()).value_or(false);
    }
    return asks;
}

}  // namespace runtime::sdl::dbus
