#pragma once

#include <optional>

#include "runtime/backends/sdl/dbus/Handles.h"

namespace runtime::sdl::dbus {

// Whether the desktop's settings ask for high contrast, as its settings
// portal tells them: the common appearance setting "contrast" (1: higher)
// or GNOME's accessibility "high-contrast". False without a session bus or
// a running portal; the portal is not started for us, and its answers are
// awaited a few hundred milliseconds at most.
bool DesktopAsksHighContrast();

// What the reply to one Settings.Read says: the boolean, or for a number
// whether it is 1 (the portal's "higher contrast"), however deep in
// variants the portal wraps it; nullopt for an error or any other value.
std::optional<bool> HighContrastIn(DBusMessage* reply);

}  // namespace runtime::sdl::dbus
