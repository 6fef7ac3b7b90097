#pragma once

#include "runtime/backends/sdl/atspi/DBusHandles.h"

namespace runtime::sdl::atspi {

// A connection of our own to the desktop's accessibility bus, registered
// on it; nullptr, silently, where there is none: no session bus, no
// accessibility bus on it (nothing is started for us), or a bus that does
// not answer in time. The address comes from AT_SPI_BUS_ADDRESS, else
// from org.a11y.Bus on the session bus.
ConnectionPtr ConnectAccessibilityBus();

}  // namespace runtime::sdl::atspi
