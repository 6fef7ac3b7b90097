#pragma once

#include <cstdint>
#include <vector>

#include "runtime/Platform.h"

namespace runtime::web {

// A browser page: the window's frame on a canvas fitted to the viewport,
// pointer (mouse, touch, pen) and key input from the page. Waiting suspends
// the program and gives the page back to the browser until input comes or
// the deadline passes, so the page repaints and answers meanwhile.
class WebPlatform final : public Platform {
public:
    ScreenInfo Screen() const override;
    double DisplayScale() const override { return 0; }
    double ScaleToFit(Size frameAtOne) const override;

    bool ShowsWindowIcon() const override { return false; }
    bool OpenWindow(const WindowRequest& request) override;
    void CloseWindow() override;
    void Present(const Image& frame) override;
    void PresentChanged(const Image& frame, std::span<const Rect> changed) override;

    bool InputWaiting() override;
    std::optional<InputEvent> WaitInput(
        std::optional<std::chrono::steady_clock::time_point> deadline) override;
    void Wake() override;

    // A page has one place and is never minimised or maximised.
    Point WindowPosition() const override { return {}; }
    void SetWindowPosition(Point) override {}
    bool IsMinimized() const override { return false; }
    bool IsMaximized() const override { return false; }
    void SetMinimized(bool) override {}
    void SetMaximized(bool) override {}

    void ShowMessage(std::string_view caption, std::string_view text) override;
    bool DesktopAsksHighContrast() override;

private:
    struct Room {
        int width = 0, height = 0;
        double pixelRatio = 1;
    };
    static Room Viewport();
    std::optional<InputEvent> TakeQueued();
    void Show(const Image& frame, const Rect& part);

    bool open_ = false;
    bool woken_ = false;
    Size frameSize_;
    std::vector<std::uint8_t> rgba_;  // the frame in the canvas's byte order
};

}  // namespace runtime::web
