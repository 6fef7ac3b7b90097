// The SDL desktop's accessibility: the window's tree on the AT-SPI2 bus,
// when the desktop has one, and the desktop's wish for high contrast.
#include "runtime/backends/sdl/SdlPlatform.h"
#include "runtime/backends/sdl/atspi/AtspiBridge.h"
#include "runtime/backends/sdl/dbus/ContrastSetting.h"

namespace runtime::sdl {

a11y::Bridge* SdlPlatform::Accessibility() {
    if (!lookedForBus_) {
        lookedForBus_ = true;
        atspi::AtspiBridge::Desktop desktop;
        desktop.wake = [event = busEvent_] {
            SDL_Event wake{};
            wake.type = event;
            SDL_PushEvent(&wake);
        };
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

bool SdlPlatform::DesktopAsksHighContrast() { return dbus::DesktopAsksHighContrast(); }

}  // namespace runtime::sdl
