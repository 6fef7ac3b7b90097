#pragma once

#include <optional>
#include <string>

#include "runtime/backends/sdl/dbus/Handles.h"

namespace runtime::sdl::dbus {

// How long a bus that does not answer may keep the program waiting, once.
inline constexpr int AnswerMilliseconds = 500;

// A private connection to the bus at `address`, said hello to within
// AnswerMilliseconds; nullptr when it cannot be had. A bus that goes away
// later ends what uses it, never the program.
ConnectionPtr OpenBus(const char* address);
// The desktop session's bus, from DBUS_SESSION_BUS_ADDRESS only (never
// started for us); nullptr without one.
ConnectionPtr OpenSessionBus();

// Sends `call` and waits AnswerMilliseconds at most for its reply.
MessagePtr CallWithin(DBusConnection* bus, DBusMessage* call);
// The string a reply holds, if it holds a non-empty one.
std::optional<std::string> StringOf(DBusMessage* reply);

}  // namespace runtime::sdl::dbus
