/*
 * Opens private D-Bus connections and makes short blocking calls on them. OpenBus connects and
 * turns off exit on disconnect. It then registers with the bus by sending Hello through CallWithin
 * and storing the unique name the bus returns. Any failure along the way gives nullptr.
 */
#include "runtime/backends/sdl/dbus/Bus.h"

#include <cstdlib>

namespace runtime::sdl::dbus {

MessagePtr CallWithin(DBusConnection* bus, DBusMessage* call) {
    ScopedError error;
    // A timeout or an error reply yields nullptr. The error detail is freed with the ScopedError
    // and not reported.
    return MessagePtr(dbus_connection_send_with_reply_and_block(bus, call, AnswerMilliseconds, error.get()));
}

std::optional<std::string> StringOf(DBusMessage* reply) {
    ScopedError error;
    const char* text = nullptr;
    // An empty string counts as no answer, so a Hello answered with "" makes OpenBus fail.
    if (!reply || !dbus_message_get_args(reply, error.get(), DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID) || !text ||
        !*text)
        return std::nullopt;
    return std::string(text);
}

ConnectionPtr OpenBus(const char* address) {
    ScopedError error;
    ConnectionPtr connection(dbus_connection_open_private(address, error.get()));
    if (!connection) return nullptr;
    // Otherwise libdbus would call exit when the bus goes away.
    dbus_connection_set_exit_on_disconnect(connection.get(), FALSE);
    // Hello by hand, within our time (dbus_bus_register would wait 25 s).
    MessagePtr hello(dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, "Hello"));
    if (!hello) return nullptr;
    const std::optional<std::string> name = StringOf(CallWithin(connection.get(), hello.get()).get());
    // The name returned by Hello is recorded on the connection as its unique name; without it the
    // connection is given up.
    if (!name || !dbus_bus_set_unique_name(connection.get(), name->c_str())) return nullptr;
    return connection;
}

ConnectionPtr OpenSessionBus() {
    const char* session = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!session || !*session) return nullptr;  // and no autolaunch
    return OpenBus(session);
}

}  // namespace runtime::sdl::dbus
