#pragma once

// The D-Bus handles, by their short names inside the accessibility bridge.
#include "runtime/backends/sdl/dbus/Handles.h"

namespace runtime::sdl::atspi {

using dbus::ConnectionPtr;
using dbus::MessagePtr;
using dbus::PendingCallPtr;
using dbus::ScopedError;

}  // namespace runtime::sdl::atspi
