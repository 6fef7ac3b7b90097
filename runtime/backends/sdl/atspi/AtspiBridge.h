#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/a11y/Bridge.h"
#include "runtime/backends/sdl/atspi/AtspiAnswers.h"
#include "runtime/backends/sdl/dbus/BusWatcher.h"
#include "runtime/backends/sdl/atspi/DBusHandles.h"

namespace runtime::sdl::atspi {

// The window's tree on the desktop's accessibility bus (AT-SPI2): the
// application registers with the registry, answers the tools' calls on its
// objects and sends the changes as events. Everything D-Bus happens on the
// main thread, in Publish and in Service; a watcher thread only wakes the
// main loop when the bus has something.
class AtspiBridge final : public a11y::Bridge {
public:
    // What the bridge takes from the platform.
    struct Desktop {
        std::function<void()> wake;  // from the watcher's thread: call Service on the main thread
        std::function<Point()> windowPosition;
        std::function<bool()> windowActive;
        std::function<void(int control)> activate;  // queue the control's action as input
    };

    // Connects and registers; nullptr, silently, without an accessibility bus.
    static std::unique_ptr<AtspiBridge> Connect(Desktop desktop);
    ~AtspiBridge() override;

    void Publish(const a11y::Tree& tree, std::span<const a11y::Change> changes) override;
    void Withdraw() override;
    // Reads and answers what the bus has, and writes what waits to be sent.
    // A bus that went away leaves the bridge silent.
    void Service();
    void WindowActivated(bool active);

private:
    AtspiBridge(ConnectionPtr bus, Desktop desktop);
    bool Register();
    void Embed();
    static DBusHandlerResult OnObjectCall(DBusConnection*, DBusMessage* message, void* self);
    static DBusHandlerResult OnCacheCall(DBusConnection*, DBusMessage* message, void* self);
    static void OnEmbedded(DBusPendingCall* pending, void* self);
    DBusHandlerResult Handle(DBusMessage* message);

    ConnectionPtr bus_;
    Desktop desktop_;
    std::string busName_;
    a11y::Tree tree_;
    Reference parent_;  // the registry's desktop, once it answered Embed
    std::int32_t applicationId_ = 0;
    PendingCallPtr embedding_;
    std::unique_ptr<dbus::BusWatcher> watcher_;  // last: it stops before the connection closes
};

}  // namespace runtime::sdl::atspi
