/*
 * Opens a connection to the accessibility bus. An address in AT_SPI_BUS_ADDRESS wins; otherwise
 * the session bus is asked for one with auto-start off, so a service that is not running is not
 * launched. Any failure on the way yields nullptr.
 */
#include "runtime/backends/sdl/atspi/AccessibilityBus.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "runtime/backends/sdl/dbus/Bus.h"

namespace runtime::sdl::atspi {

namespace {

// org.a11y.Bus.GetAddress on the session bus, without starting the service
// when it does not run.
std::optional<std::string> AskSessionBus() {
    ConnectionPtr bus = dbus::OpenSessionBus();
    if (!bus) return std::nullopt;
    MessagePtr call(dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
    if (!call) return std::nullopt;
    dbus_message_set_auto_start(call.get(), FALSE);
    return dbus::StringOf(dbus::CallWithin(bus.get(), call.get()).get());
}

}  // namespace

ConnectionPtr ConnectAccessibilityBus() {
    // An empty variable counts as unset.
    if (const char* given = std::getenv("AT_SPI_BUS_ADDRESS"); given && *given) return dbus::OpenBus(given);
    const std::optional<std::string> address = AskSessionBus();
    return address ? dbus::OpenBus(address->c_str()) : nullptr;
}

}  // namespace runtime::sdl::atspi
