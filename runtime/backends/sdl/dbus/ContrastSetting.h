#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "runtime/backends/sdl/dbus/BusWatcher.h"
#include "runtime/backends/sdl/dbus/Handles.h"

namespace runtime::sdl::dbus {

// The settings that ask for high contrast, in the desktop's settings portal
// (org.freedesktop.portal.Settings): the common appearance "contrast"
// (1: higher) and GNOME's accessibility "high-contrast".
struct PortalSetting {
    const char* group;
    const char* key;
};
inline constexpr std::array<PortalSetting, 2> ContrastSettings{{
    {"org.freedesktop.appearance", "contrast"},
    {"org.gnome.desktop.a11y.interface", "high-contrast"},
}};

// The desktop's wish for high contrast, read at start and followed while
// the program runs. Read is silent and cheap without a session bus or a
// running portal (the portal is not started for us, its answers are
// awaited a few hundred milliseconds at most) and follows nothing then; a
// watcher thread wakes the main loop when the portal tells a change.
class ContrastSetting {
public:
    // nullptr when no portal answered for any of the settings.
    static std::unique_ptr<ContrastSetting> Read(std::function<void()> wake);
    ~ContrastSetting();

    bool Asks() const { return asks_[0] || asks_[1]; }
    // Reads what the bus has, on the main thread after a wake: the wish
    // when it changed.
    std::optional<bool> Service();

private:
    ContrastSetting(ConnectionPtr bus, std::array<bool, 2> asks);

    ConnectionPtr bus_;
    std::array<bool, 2> asks_;
    std::unique_ptr<BusWatcher> watcher_;  // last: it stops before the connection closes
};

// What the reply to one Settings.Read says: the boolean, or for a number
// whether it is 1 (the portal's "higher contrast"), however deep in
// variants the portal wraps it; nullopt for an error or any other value.
std::optional<bool> HighContrastIn(DBusMessage* reply);

// What a SettingChanged signal says of one of ContrastSettings: its index
// and the new wish; nullopt for any other message or setting.
struct ContrastChange {
    std::size_t setting;
    bool asks;
};
std::optional<ContrastChange> ContrastChangeIn(DBusMessage* signal);

}  // namespace runtime::sdl::dbus
