#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "TestWindows.h"
#include "runtime/render/Contrast.h"
#include "runtime/render/Raster.h"

// The focus frame of every kind of control that takes the keyboard's focus,
// measured in the rendered frame: it must be at least two pixels wide at
// scale 1 (and grow with the scale) and stand out at least 3:1 from the
// colours beside it and from the window's ground, in both looks.
namespace runtime::testing {
namespace {

constexpr double LeastContrast = 3.0;

void MouseTo(Window& window, Point clientPixel) {
    auto& platform = static_cast<HeadlessPlatform&>(window.GetRuntime().platform());
    platform.Inject({InputEvent::Type::MouseMove, window.FrameFromClient(clientPixel), 0, false});
}

Point Centre(const Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// A picture as wide as the numeral "10" of the programs: white, 25 by 28
// pixels, with black ink in columns 4 to 20 and rows 8 to 19.
std::vector<std::uint8_t> NumeralTen() {
    constexpr int Width = 25, Height = 28, Stride = (Width * 3 + 3) & ~3;
    std::vector<std::uint8_t> bmp = SolidBmp(Width, Height, 0xFFFFFF);
    for (int y = 8; y <= 19; ++y) {
        const std::size_t row =
            54 + static_cast<std::size_t>(Height - 1 - y) * Stride;  // bottom-up
        for (int x = 4; x <= 20; ++x) std::fill_n(bmp.begin() + row + x * 3, 3, 0);
    }
    return bmp;
}

// Brings the window into a state; `highContrast` tells the look it is drawn in.
using Step = std::function<void(Window&, bool highContrast)>;

struct FocusCase {
    const char* kind;
    const WindowDefinition& (*window)();
    int control;
    Step focused;  // the control shows the focus frame
    Step without;  // the same control and state without it
    // The frame takes the place of the control's edge, which can be black
    // as well (a chosen radio in high contrast): it is the colour of the
    // control's outermost pixels, looked for from the control's edge, not
    // only where focus changed pixels.
    bool replacesTheEdge = false;
};

Step FocusOn(int control) {
    return [control](Window& w, bool) { w.SetFocus(Id(control)); };
}
Step NoFocus() {
    return [](Window& w, bool) { w.SetFocus(ControlId::None); };
}

// The radios and the button in shapor's window font (Arial 8), in which the
// numerals fill their buttons most tightly.
const FocusCase Cases[] = {
    {"chosen picture radio", PlainWindow, Ctl::Radio0, FocusOn(Ctl::Radio0), NoFocus(), true},
    {"free picture radio", PlainWindow, Ctl::Radio1, FocusOn(Ctl::Radio1), NoFocus(), true},
    {"text radio", PlainWindow, Ctl::Minus, FocusOn(Ctl::Minus), NoFocus()},
    {"push button", PlainWindow, Ctl::Go, FocusOn(Ctl::Go), NoFocus()},
    // F10 opens the menu with its first item highlighted for Enter. The mouse
    // highlights it without the frame in the calm look; in high contrast,
    // where the highlight is white, the frame is the highlight.
    {"menu item", SampleWindow, Ctl::Exit, [](Window& w, bool) { PressKey(w, Key::F10); },
     [](Window& w, bool highContrast) {
         Click(w, Id(Ctl::FileMenu));
         if (!highContrast) MouseTo(w, Centre(w.ControlRect(Id(Ctl::Exit))));
     }},
};

// One side of the frame: where it starts, counted from the edge of what
// focus changed, how wide it is, and the pixels just outside and inside it.
struct Side {
    int start = -1, width = 0;
    std::uint32_t outside = 0, inside = 0;
};

// Walks `steps` pixels from `from` in steps of `step` to the first run of
// the frame's colour.
Side Measure(const Image& focused, std::uint32_t colour, Point from, Point step, int steps) {
    const auto at = [&](int k) { return focused.At(from.x + k * step.x, from.y + k * step.y); };
    Side s;
    for (int k = 0; k < steps && s.start < 0; ++k)
        if (at(k) == colour) s.start = k;
    if (s.start < 0) return s;
    while (s.start + s.width < steps && at(s.start + s.width) == colour) ++s.width;
    s.outside = at(s.start - 1);
    s.inside = at(s.start + s.width);
    return s;
}

// The colour most of the pixels that focus changed take: the frame's.
std::uint32_t MostChanged(const Image& focused, const Image& without) {
    std::map<std::uint32_t, int> counts;
    for (std::size_t i = 0; i < focused.pixels.size(); ++i)
        if (focused.pixels[i] != without.pixels[i]) ++counts[focused.pixels[i]];
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// The smallest rectangle holding every pixel in which the two frames differ.
Rect Changed(const Image& a, const Image& b) {
    int x0 = a.width, y0 = a.height, x1 = -1, y1 = -1;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.At(x, y) != b.At(x, y)) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    return x1 < 0 ? Rect{} : Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

struct Look {
    double scale;
    bool highContrast;
};
void PrintTo(const Look& look, std::ostream* out) {
    *out << "scale " << look.scale << (look.highContrast ? ", high contrast" : ", calm");
}

class FocusFrame : public ::testing::TestWithParam<Look> {
protected:
    // A frame of the window, fresh, in the look, after `step`; `box` is where
    // `control` is drawn.
    Image Render(const WindowDefinition& window, const Step& step, int control, Rect& box) {
        Fixture f(GetParam().scale, window);
        f.headless.runtime->SetHighContrast(GetParam().highContrast);
        f.window->Refresh();
        Drain(*f.window);
        step(*f.window, GetParam().highContrast);
        Drain(*f.window);
        box = f.window->FrameRect(Id(control));
        return f.window->Frame();
    }

    WorkingFolder folder;
};

TEST_P(FocusFrame, IsWideAndStandsOutOnEveryKindOfControl) {
    for (const char* name : {"0.bmp", "1.bmp", "2.bmp"}) WriteFile(name, NumeralTen());
    const int leastWidth = static_cast<int>(std::lround(2 * GetParam().scale));
    for (const FocusCase& c : Cases) {
        SCOPED_TRACE(c.kind);
        Rect box;
        const Image focused = Render(c.window(), c.focused, c.control, box),
                    without = Render(c.window(), c.without, c.control, box);
        const Rect changed = Changed(focused, without);
        ASSERT_GT(changed.width, 0) << "no focus frame";
        const Rect frame = c.replacesTheEdge ? render::Union(changed, box) : changed;
        const std::uint32_t ground = focused.At(focused.width - 1, focused.height - 1);
        const std::uint32_t colour = c.replacesTheEdge ? focused.At(box.x, box.y + box.height / 2)
                                                       : MostChanged(focused, without);
        const int midX = frame.x + frame.width / 2, midY = frame.y + frame.height / 2;
        const int right = frame.x + frame.width - 1, bottom = frame.y + frame.height - 1;
        // From each side of the changed rectangle to its middle.
        const Side sides[] = {Measure(focused, colour, {frame.x, midY}, {1, 0}, frame.width / 2),
                              Measure(focused, colour, {right, midY}, {-1, 0}, frame.width / 2),
                              Measure(focused, colour, {midX, frame.y}, {0, 1}, frame.height / 2),
                              Measure(focused, colour, {midX, bottom}, {0, -1}, frame.height / 2)};
        EXPECT_GE(render::ContrastRatio(colour, ground), LeastContrast) << std::hex << ground;
        for (const Side& s : sides) {
            // At the edge, or inside a separating line no wider than the frame.
            EXPECT_GE(s.start, 0) << "no frame on this side";
            EXPECT_LE(s.start, leastWidth);
            EXPECT_GE(s.width, leastWidth);
            EXPECT_GE(render::ContrastRatio(colour, s.outside), LeastContrast)
                << std::hex << s.outside;
            EXPECT_GE(render::ContrastRatio(colour, s.inside), LeastContrast)
                << std::hex << s.inside;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLooks, FocusFrame,
                         ::testing::Values(Look{1.0, false}, Look{2.0, false}, Look{1.5, false},
                                           Look{1.0, true}, Look{2.0, true}),
                         [](const auto& info) {
                             return "Scale" +
                                    std::to_string(static_cast<int>(info.param.scale * 100)) +
                                    (info.param.highContrast ? "HighContrast" : "Calm");
                         });

}  // namespace
}  // namespace runtime::testing
