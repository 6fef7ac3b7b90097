#include "runtime/backends/sdl/atspi/AccessibilityBus.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace runtime::sdl::atspi {

namespace {

// How long a bus that does not answer may keep the window waiting, once.
constexpr int AnswerMilliseconds = 500;

MessagePtr CallWithin(DBusConnection* bus, DBusMessage* call) {
    ScopedError error;
    return MessagePtr(dbus_connection_send_with_reply_and_block(bus, call, AnswerMilliseconds, error.get()));
}

// The string a reply holds, if it holds one.
std::optional<std::string> StringOf(DBusMessage* reply) {
    ScopedError error;
    const char* text = nullptr;
    if (!reply || !dbus_message_get_args(reply, error.get(), DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID) || !text ||
        !*text)
        return std::nullopt;
    return std::string(text);
}

ConnectionPtr Open(const char* address) {
    ScopedError error;
    ConnectionPtr connection(dbus_connection_open_private(address, error.get()));
    if (!connection) return nullptr;
    // A bus that goes away ends our accessibility, not the program.
    dbus_connection_set_exit_on_disconnect(connection.get(), FALSE);
    // Hello by hand, within our time (dbus_bus_register would wait 25 s).
    MessagePtr hello(dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, "Hello"));
    if (!hello) return nullptr;
    const std::optional<std::string> name = StringOf(CallWithin(connection.get(), hello.get()).get());
    if (!name || !dbus_bus_set_unique_name(connection.get(), name->c_str())) return nullptr;
    return connection;
}

// org.a11y.Bus.GetAddress on the session bus, without starting the service
// when it does not run.
std::optional<std::string> AskSessionBus() {
    const char* session = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!session || !*session) return std::nullopt;  // and no autolaunch
    ConnectionPtr bus = Open(session);
    if (!bus) return std::nullopt;
    MessagePtr call(dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
    if (!call) return std::nullopt;
    dbus_message_set_auto_start(call.get(), FALSE);
    return StringOf(CallWithin(bus.get(), call.get()).get());
}

}  // namespace

ConnectionPtr ConnectAccessibilityBus() {
    if (const char* given = std::getenv("AT_SPI_BUS_ADDRESS"); given && *given) return Open(given);
    const std::optional<std::string> address = AskSessionBus();
    return address ? Open(address->c_str()) : nullptr;
}

}  // namespace runtime::sdl::atspi
