// The SDL desktop's buses: the window's tree on the accessibility bus
// (AT-SPI2), when the desktop has one, and the desktop's wish for high
// contrast from its settings portal.
#include "runtime/backends/sdl/SdlPlatform.h"
#include "runtime/backends/sdl/atspi/AtspiBridge.h"
#include "runtime/backends/sdl/dbus/ContrastSetting.h"

namespace runtime::sdl {

// Looks for the bus only on the first call; later calls return the same bridge, or null when
// Connect gave none. Activations are queued in actions_, which WaitInput returns before any SDL
// event.
a11y::Bridge* SdlPlatform::Accessibility() {
    if (!lookedForBus_) {
        lookedForBus_ = true;
        atspi::AtspiBridge::Desktop desktop;
        desktop.wake = BusWake();
        desktop.windowPosition = [this] { return WindowPosition(); };
        desktop.windowActive = [this] {
            return window_ && (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_INPUT_FOCUS) != 0;
        };
        desktop.activate = [this](int control) {
            InputEvent action;
            action.type = InputEvent::Type::Activate;
            action.control = control;
            actions_.push_back(action);
        };
        atspi_ = atspi::AtspiBridge::Connect(std::move(desktop));
    }
    return atspi_.get();
}

// Captures the event number by value, not the platform; the pushed event makes WaitInput call
// ServiceBuses.
std::function<void()> SdlPlatform::BusWake() const {
    return [event = busEvent_] {
        SDL_Event wake{};
        wake.type = event;
        SDL_PushEvent(&wake);
    };
}

// Reads the setting when none is held yet, so a failed read is tried again on the next call; false
// while there is no setting.
bool SdlPlatform::DesktopAsksHighContrast() {
    if (!contrast_) contrast_ = dbus::ContrastSetting::Read(BusWake());
    return contrast_ && contrast_->Asks();
}

// The AT-SPI bridge is serviced first. Only a contrast answer from the setting becomes a
// LookChanged input; otherwise nullopt, and WaitInput goes on waiting.
std::optional<InputEvent> SdlPlatform::ServiceBuses() {
    if (atspi_) atspi_->Service();
    const std::optional<bool> asks = contrast_ ? contrast_->Service() : std::nullopt;
    if (!asks) return std::nullopt;
    InputEvent look;
    look.type = InputEvent::Type::LookChanged;
    look.highContrast = *asks;
    return look;
}

}  // namespace runtime::sdl
