#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/Platform.h"
#include "runtime/backends/sdl/FramePresenter.h"
#include "runtime/backends/sdl/SdlHandles.h"
#include "runtime/backends/sdl/SignalCloseRequests.h"

namespace runtime::sdl {

namespace atspi {
class AtspiBridge;
}
namespace dbus {
class ContrastSetting;
}

// The scale asked for in KORVANDA_SCALE, when it holds a usable number.
std::optional<double> ParseScale(const char* text);

// The real desktop through SDL: one fixed-size window showing the frame the
// runtime renders, and the mouse, keyboard and window input that reaches it.
class SdlPlatform final : public Platform {
public:
    // Sets SDL's hints and the environment SDL reads. Call it before the
    // process starts any thread: another thread reading the environment
    // (fontconfig's, at its start) while a variable is added can crash.
    // Create calls it too; a second call changes nothing.
    static void PrepareProcess();
    // Starts SDL's video; nullptr and a one-line reason when there is no display.
    static std::unique_ptr<SdlPlatform> Create(std::string& error);
    ~SdlPlatform() override;

    ScreenInfo Screen() const override;
    std::vector<Rect> Screens() const override;
    double DisplayScale() const override;

    bool OpenWindow(const WindowRequest& request) override;
    void CloseWindow() override;
    void Present(const Image& frame) override;
    void PresentChanged(const Image& frame, std::span<const Rect> changed) override;

    std::optional<InputEvent> WaitInput(std::optional<std::chrono::steady_clock::time_point> deadline) override;
    void Wake() override;
    bool InputWaiting() override;

    Point WindowPosition() const override;
    void SetWindowPosition(Point topLeft) override;
    std::optional<Borders> WindowBorders() const override;
    bool IsMinimized() const override;
    bool IsMaximized() const override;
    void SetMinimized(bool minimized) override;
    void SetMaximized(bool maximized) override;

    void ShowMessage(std::string_view caption, std::string_view text) override;
    // As the desktop's settings portal tells it, on the session bus; a
    // change it tells later comes as a LookChanged input.
    bool DesktopAsksHighContrast() override;
    // The accessibility bus, looked for when the window first asks (after
    // its first frame is shown); nullptr where there is none.
    a11y::Bridge* Accessibility() override;

    SDL_Window* NativeWindow() const { return window_.get(); }

private:
    SdlPlatform();
    void SetIcon(const Image& icon);
    void FitWindowToFrame(Size frame);
    // nullopt when the event was the platform's own business.
    std::optional<InputEvent> Handle(const SDL_Event& event);
    // What a bus thread calls when its bus has something for the main thread.
    std::function<void()> BusWake() const;
    // The look the desktop asks for now, when a bus told a change of it.
    std::optional<InputEvent> ServiceBuses();
    // Asks again for a place asked for too early (see SetWindowPosition).
    void FinishPlacing();

    // Declared first: the signals are blocked before SDL starts any thread.
    SignalCloseRequests closeOnSignal_;
    SdlSubsystem video_{SDL_INIT_VIDEO | SDL_INIT_EVENTS};
    Uint32 wakeEvent_ = 0;
    std::atomic<int> wakesQueued_{0};  // Wake may be called from any thread
    Uint32 busEvent_ = 0;  // a bus (accessibility, settings) has something for the main thread
    std::deque<InputEvent> actions_;  // actions the accessibility tools performed, as input
    bool lookedForBus_ = false;

    SdlPtr<SDL_Window> window_;
    std::unique_ptr<FramePresenter> presenter_;
    Size frameSize_;
    // Screen pixels per SDL point, as the last window showed (above 1 on a
    // desktop that scales windows), and whether the window is to be laid out
    // anew for it.
    double density_ = 1.0;
    bool relayout_ = false;
    // A place asked for before the window manager told its frame's size.
    std::optional<Point> placing_;
    // The placement when the window closed, for the frame to save.
    Point lastPosition_{};
    Uint32 lastFlags_ = 0;
    // Last: their watcher threads, which push SDL events, end first.
    std::unique_ptr<dbus::ContrastSetting> contrast_;
    std::unique_ptr<atspi::AtspiBridge> atspi_;
};

}  // namespace runtime::sdl
