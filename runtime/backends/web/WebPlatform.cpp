/*
 * Draws the program's frames on the page's canvas and turns page events into the program's input.
 * Present and PresentChanged convert 0xAARRGGBB pixels, for the whole frame or for changed
 * rectangles, into an RGBA buffer that OpenWindow sizes, and reopen the canvas when the frame's
 * size changes. WaitInput drains queued events and otherwise suspends in the page until input
 * arrives, Wake is called or the deadline passes.
 */
#include "runtime/backends/web/WebPlatform.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/backends/web/Page.h"
#include "runtime/backends/web/PageInput.h"

namespace runtime::web {

namespace {
// As the desktop allows: beyond these a scale is a broken report.
constexpr double MinScale = 0.25, MaxScale = 8.0;

bool HoldsWholeImage(const Image& image) {
    return !image.Empty() &&
           image.pixels.size() >= static_cast<std::size_t>(image.width) * image.height;
}
}  // namespace

WebPlatform::Room WebPlatform::Viewport() {
    // The third value is the pixel ratio in thousandths, so 1500 means 1.5. Each value is raised
    // to at least 1, so no size or ratio is ever zero.
    std::int32_t room[3] = {0, 0, 1000};
    korvanda_page_room(room);
    return {std::max(1, room[0]), std::max(1, room[1]), std::max(1, room[2]) / 1000.0};
}

ScreenInfo WebPlatform::Screen() const {
    const Room room = Viewport();
    ScreenInfo info;
    info.size = {room.width, room.height};
    info.usable = {0, 0, room.width, room.height};
    info.dotsPerInch = static_cast<int>(std::lround(96 * room.pixelRatio));
    return info;
}

// A 640x480 frame in a 1280x720 viewport fits at min(2, 1.5) = 1.5, and a zero-sized frame gives
// 0.
double WebPlatform::ScaleToFit(Size frameAtOne) const {
    if (frameAtOne.width <= 0 || frameAtOne.height <= 0) return 0;
    const Room room = Viewport();
    const double fit = std::min(static_cast<double>(room.width) / frameAtOne.width,
                                static_cast<double>(room.height) / frameAtOne.height);
    return std::clamp(fit, MinScale, MaxScale);
}

bool WebPlatform::OpenWindow(const WindowRequest& request) {
    const Size frame = request.frameSize;
    if (frame.width <= 0 || frame.height <= 0) return false;
    frameSize_ = frame;
    rgba_.assign(static_cast<std::size_t>(frame.width) * frame.height * 4, 0xFF);
    korvanda_page_open(frame.width, frame.height);
    open_ = true;
    return true;
}

void WebPlatform::CloseWindow() {
    if (!open_) return;
    open_ = false;
    korvanda_page_close();
}

void WebPlatform::Show(const Image& frame, const Rect& part) {
    const int x0 = std::max(part.x, 0), y0 = std::max(part.y, 0);
    const int x1 = std::min(part.x + part.width, frame.width),
              y1 = std::min(part.y + part.height, frame.height);
    if (x0 >= x1 || y0 >= y1) return;
    // 0xAARRGGBB to the canvas's R, G, B, A bytes, opaque.
    for (int y = y0; y < y1; ++y) {
        const std::uint32_t* from = frame.pixels.data() + static_cast<std::size_t>(y) * frame.width;
        // Indexing by frame.width is valid because callers only reach here with a frame the size
        // of frameSize_, which is what rgba_ was sized for.
        std::uint8_t* to = rgba_.data() + (static_cast<std::size_t>(y) * frame.width + x0) * 4;
        for (int x = x0; x < x1; ++x, to += 4) {
            const std::uint32_t p = from[x];
            // 0x80112233 becomes the bytes 0x11, 0x22, 0x33, 0xFF, so the source alpha is dropped.
            to[0] = static_cast<std::uint8_t>(p >> 16);
            to[1] = static_cast<std::uint8_t>(p >> 8);
            to[2] = static_cast<std::uint8_t>(p);
            to[3] = 0xFF;
        }
    }
    korvanda_page_show(rgba_.data(), frame.width, x0, y0, x1 - x0, y1 - y0);
}

void WebPlatform::Present(const Image& frame) {
    if (!open_ || !HoldsWholeImage(frame)) return;
    const Size size{frame.width, frame.height};
    if (size != frameSize_) {
        frameSize_ = size;
        rgba_.assign(static_cast<std::size_t>(size.width) * size.height * 4, 0xFF);
        korvanda_page_open(size.width, size.height);
    }
    Show(frame, {0, 0, size.width, size.height});
}

void WebPlatform::PresentChanged(const Image& frame, std::span<const Rect> changed) {
    if (!open_ || !HoldsWholeImage(frame)) return;
    if (Size{frame.width, frame.height} != frameSize_) return Present(frame);
    for (const Rect& part : changed) Show(frame, part);
}

std::optional<InputEvent> WebPlatform::TakeQueued() {
    static_assert(sizeof(PageEvent) == 7 * sizeof(std::int32_t), "page.js writes seven integers");
    PageEvent event;
    // Events that Translate drops are skipped, so one unknown page event does not hide the input
    // queued after it.
    while (korvanda_page_take(reinterpret_cast<std::int32_t*>(&event))) {
        if (auto input = Translate(event)) return input;
    }
    return std::nullopt;
}

bool WebPlatform::InputWaiting() {
    return korvanda_page_waiting() != 0;
}

std::optional<InputEvent> WebPlatform::WaitInput(
    std::optional<std::chrono::steady_clock::time_point> deadline) {
    using namespace std::chrono;
    for (;;) {
        if (auto input = TakeQueued()) return input;
        // Queued input takes priority over a Wake, and clearing the flag makes one Wake end
        // exactly one wait.
        if (woken_) {
            woken_ = false;
            return std::nullopt;
        }
        int wait = -1;
        if (deadline) {
            const auto left = ceil<milliseconds>(*deadline - steady_clock::now()).count();
            if (left <= 0) return std::nullopt;
            // A wait of -1 has no deadline. A remainder of 2.3 ms rounds up to 3 so the wait does
            // not end before the deadline, and long waits are capped to fit an int.
            wait = static_cast<int>(std::min<long long>(left, 1 << 30));
        }
        korvanda_page_wait(wait);
    }
}

void WebPlatform::Wake() {
    woken_ = true;
    korvanda_page_wake();
}

bool WebPlatform::DesktopAsksHighContrast() { return korvanda_page_high_contrast() != 0; }

void WebPlatform::ShowMessage(std::string_view caption, std::string_view text) {
    // The views need not end in a null byte, so each is copied; the temporaries live until the
    // call returns.
    korvanda_page_message(std::string(caption).c_str(), std::string(text).c_str());
}

}  // namespace runtime::web
