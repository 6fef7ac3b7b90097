/*
 * Reads the desktop's high-contrast wish from the settings portal over the session bus and keeps
 * following it. Read asks for both ContrastSettings at once and waits for the replies. When at
 * least one answered, it subscribes to SettingChanged and starts a BusWatcher on the connection's
 * socket. After each wake, Service on the main thread drains the bus, updates asks_ from matching
 * signals and resumes the watcher. HighContrastIn and ContrastChangeIn both use HighContrastAt to
 * pull the value out of its variants.
 */
#include "runtime/backends/sdl/dbus/ContrastSetting.h"

#include <cstring>
#include <string>

#include "runtime/backends/sdl/dbus/Bus.h"

namespace runtime::sdl::dbus {

namespace {

constexpr int PortalMilliseconds = 300;
constexpr const char* PortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* SettingsInterface = "org.freedesktop.portal.Settings";

PendingCallPtr AskPortal(DBusConnection* bus, const PortalSetting& setting) {
    MessagePtr call(dbus_message_new_method_call("org.freedesktop.portal.Desktop", PortalPath, SettingsInterface, "Read"));
    if (!call) return nullptr;
    // No auto-start: a portal that is not already running is not launched, and the call just
    // fails.
    dbus_message_set_auto_start(call.get(), FALSE);
    if (!dbus_message_append_args(call.get(), DBUS_TYPE_STRING, &setting.group, DBUS_TYPE_STRING, &setting.key,
                                  DBUS_TYPE_INVALID))
        return nullptr;
    DBusPendingCall* pending = nullptr;
    // The timeout bounds each call. Both calls are sent before either is awaited, so the whole
    // wait is about one timeout.
    if (!dbus_connection_send_with_reply(bus, call.get(), &pending, PortalMilliseconds) || !pending) return nullptr;
    return PendingCallPtr(pending);
}

// The value at `value`, unwrapped from the variants the portal puts around
// it (one, or for Read as most portals answer, two).
std::optional<bool> HighContrastAt(DBusMessageIter value) {
    // Unwraps nested variants. For example, v(v(u 1)) takes two steps to reach the uint 1.
    for (int depth = 0; dbus_message_iter_get_arg_type(&value) == DBUS_TYPE_VARIANT; ++depth) {
        // More than four levels is refused, which bounds the loop on a deeply nested reply.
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
        // Only 1 counts as asking; 0 and any other number mean no.
        return contrast == 1;
    }
    default: return std::nullopt;
    }
}

// The string at `at`, moving on past it; nullptr when there is none.
const char* NextString(DBusMessageIter& at) {
    if (dbus_message_iter_get_arg_type(&at) != DBUS_TYPE_STRING) return nullptr;
    const char* text = nullptr;
    dbus_message_iter_get_basic(&at, &text);
    dbus_message_iter_next(&at);
    return text;
}

}  // namespace

std::optional<bool> HighContrastIn(DBusMessage* reply) {
    // An error reply, for example for a key the portal does not know, gives no value.
    if (!reply || dbus_message_get_type(reply) != DBUS_MESSAGE_TYPE_METHOD_RETURN) return std::nullopt;
    DBusMessageIter value;
    if (!dbus_message_iter_init(reply, &value)) return std::nullopt;
    return HighContrastAt(value);
}

std::optional<ContrastChange> ContrastChangeIn(DBusMessage* signal) {
    if (!signal || !dbus_message_is_signal(signal, SettingsInterface, "SettingChanged")) return std::nullopt;
    DBusMessageIter at;
    if (!dbus_message_iter_init(signal, &at)) return std::nullopt;
    // The signal carries the group, the key, then the value; after both reads the iterator is left
    // on the value.
    const char* group = NextString(at);
    const char* key = NextString(at);
    if (!group || !key) return std::nullopt;
    // The matched index lets Service update only that setting's wish.
    for (std::size_t i = 0; i < ContrastSettings.size(); ++i) {
        if (std::strcmp(group, ContrastSettings[i].group) != 0 || std::strcmp(key, ContrastSettings[i].key) != 0)
            continue;
        const std::optional<bool> asks = HighContrastAt(at);
        if (!asks) return std::nullopt;
        return ContrastChange{i, *asks};
    }
    return std::nullopt;
}

std::unique_ptr<ContrastSetting> ContrastSetting::Read(std::function<void()> wake) {
    ConnectionPtr bus = OpenSessionBus();
    if (!bus) return nullptr;
    // Both questions at once, so a portal that does not answer costs one wait.
    std::array<PendingCallPtr, ContrastSettings.size()> asked;
    for (std::size_t i = 0; i < asked.size(); ++i) asked[i] = AskPortal(bus.get(), ContrastSettings[i]);
    std::array<bool, 2> asks{};
    bool answered = false;
    for (std::size_t i = 0; i < asked.size(); ++i) {
        if (!asked[i]) continue;
        // Blocks until the reply arrives or the timeout passes.
        dbus_pending_call_block(asked[i].get());
        const MessagePtr reply(dbus_pending_call_steal_reply(asked[i].get()));
        const std::optional<bool> value = HighContrastIn(reply.get());
        // One setting that answers is enough to go on; a setting that did not answer counts as
        // false.
        answered = answered || value.has_value();
        asks[i] = value.value_or(false);
    }
    // No answer at all means no portal, so nothing is followed.
    if (!answered) return nullptr;

    // Told of changes from now on; without a thread to wait for them, the
    // wish read now is all there is.
    std::unique_ptr<ContrastSetting> setting(new ContrastSetting(std::move(bus), asks));
    const std::string rule = std::string("type='signal',path='") + PortalPath + "',interface='" + SettingsInterface +
                             "',member='SettingChanged'";
    // The match rule is sent without waiting for its reply, so Read does not block on it.
    dbus_bus_add_match(setting->bus_.get(), rule.c_str(), nullptr);  // sent with the next flush, not awaited
    // Flushing sends the AddMatch now, before the watcher begins looking at the socket.
    dbus_connection_flush(setting->bus_.get());
    int socket = -1;
    if (dbus_connection_get_unix_fd(setting->bus_.get(), &socket)) {
        setting->watcher_ = std::make_unique<BusWatcher>(socket, std::move(wake));
        // A watcher whose thread failed to start is dropped.
        if (!setting->watcher_->Started()) setting->watcher_.reset();
    }
    // With no watcher nothing would wake Service, so the connection is closed and the value read
    // now stays fixed. Service then returns nullopt at once.
    if (!setting->watcher_) setting->bus_.reset();
    return setting;
}

ContrastSetting::ContrastSetting(ConnectionPtr bus, std::array<bool, 2> asks) : bus_(std::move(bus)), asks_(asks) {}

ContrastSetting::~ContrastSetting() = default;

std::optional<bool> ContrastSetting::Service() {
    if (!bus_) return std::nullopt;
    const bool before = Asks();
    // Does not block: it reads and writes only what the socket is ready for now.
    dbus_connection_read_write(bus_.get(), 0);
    // Every queued message is popped, so none is left to make the socket ready again. Messages
    // that are not contrast changes are dropped.
    while (const MessagePtr message{dbus_connection_pop_message(bus_.get())}) {
        if (const std::optional<ContrastChange> change = ContrastChangeIn(message.get()))
            asks_[change->setting] = change->asks;
    }
    if (dbus_connection_get_is_connected(bus_.get())) {
        // The watcher also watches for writability while messages wait to go out.
        watcher_->Resume(dbus_connection_has_messages_to_send(bus_.get()));
    } else {
        // The session ended: the look stays as it is.
        watcher_.reset();
        bus_.reset();
    }
    // Reports only a change of the combined wish. For example, one setting turning on while the
    // other is already on gives nullopt.
    if (Asks() == before) return std::nullopt;
    return Asks();
}

}  // namespace runtime::sdl::dbus
