#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "TestWindows.h"
#include "runtime/render/Contrast.h"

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

// Brings the window into a state; `highContrast` tells the look it is drawn in.
using Step = std::function<void(Window&, bool highContrast)>;

struct FocusCase {
    const char* kind;
    Step focused;  // the control shows the focus frame
    Step without;  // the same control and state without it
};

Step FocusOn(int control) {
    return [control](Window& w, bool) { w.SetFocus(Id(control)); };
}
Step NoFocus() {
    return [](Window& w, bool) { w.SetFocus(ControlId::None); };
}

const FocusCase Cases[] = {
    {"chosen picture radio", FocusOn(Ctl::Radio0), NoFocus()},
    {"free picture radio", FocusOn(Ctl::Radio1), NoFocus()},
    {"text radio", FocusOn(Ctl::Minus), NoFocus()},
    {"push button", FocusOn(Ctl::Go), NoFocus()},
    // F10 opens the menu with its first item highlighted for Enter. The mouse
    // highlights it without the frame in the calm look; in high contrast,
    // where the highlight is white, the frame is the highlight.
    {"menu item", [](Window& w, bool) { PressKey(w, Key::F10); },
     [](Window& w, bool highContrast) {
         Click(w, Id(Ctl::FileMenu));
         if (!highContrast) MouseTo(w, Centre(w.ControlRect(Id(Ctl::Exit))));
     }},
};

// One side of the frame: its pixels from the outer edge inwards, and the
// pixels just outside and just inside them.
struct Side {
    int width = 0;
    std::uint32_t colour = 0, outside = 0, inside = 0;
};

// Walks from (x, y) in steps of (dx, dy) while the focused frame differs
// from the one without focus and keeps the colour of the first pixel.
Side Measure(const Image& focused, const Image& without, int x, int y, int dx, int dy) {
    Side s;
    s.colour = focused.At(x, y);
    s.outside = focused.At(x - dx, y - dy);
    while (x >= 0 && y >= 0 && x < focused.width && y < focused.height &&
           focused.At(x, y) == s.colour && focused.At(x, y) != without.At(x, y)) {
        ++s.width;
        x += dx;
        y += dy;
    }
    s.inside = focused.At(x, y);
    return s;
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
    // A frame of the sample window, fresh, in the look, after `step`.
    Image Render(const Step& step) {
        Fixture f(GetParam().scale);
        f.headless.runtime->SetHighContrast(GetParam().highContrast);
        f.window->Refresh();
        Drain(*f.window);
        step(*f.window, GetParam().highContrast);
        Drain(*f.window);
        return f.window->Frame();
    }

    WorkingFolder folder;
};

TEST_P(FocusFrame, IsWideAndStandsOutOnEveryKindOfControl) {
    // White numerals, as the programs' are: the frame lies on the picture.
    for (const char* name : {"0.bmp", "1.bmp", "2.bmp"})
        WriteFile(name, SolidBmp(20, 20, 0xFFFFFF));
    const int leastWidth = static_cast<int>(std::lround(2 * GetParam().scale));
    for (const FocusCase& c : Cases) {
        SCOPED_TRACE(c.kind);
        const Image focused = Render(c.focused), without = Render(c.without);
        const Rect frame = Changed(focused, without);
        ASSERT_GT(frame.width, 0) << "no focus frame";
        const std::uint32_t ground = focused.At(focused.width - 1, focused.height - 1);
        const int midX = frame.x + frame.width / 2, midY = frame.y + frame.height / 2;
        const int right = frame.x + frame.width - 1, bottom = frame.y + frame.height - 1;
        const Side sides[] = {Measure(focused, without, frame.x, midY, 1, 0),
                              Measure(focused, without, right, midY, -1, 0),
                              Measure(focused, without, midX, frame.y, 0, 1),
                              Measure(focused, without, midX, bottom, 0, -1)};
        for (const Side& s : sides) {
            EXPECT_GE(s.width, leastWidth);
            EXPECT_EQ(s.colour, sides[0].colour) << "one colour all round";
            EXPECT_GE(render::ContrastRatio(s.colour, s.outside), LeastContrast)
                << std::hex << s.outside;
            EXPECT_GE(render::ContrastRatio(s.colour, s.inside), LeastContrast)
                << std::hex << s.inside;
            EXPECT_GE(render::ContrastRatio(s.colour, ground), LeastContrast) << std::hex << ground;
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
