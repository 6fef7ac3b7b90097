// A minus drawn as an operator or a sign is as long and as thick as the plus
// of the same face, while the value the program keeps is still "-".
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "TestWindows.h"
#include "runtime/ControlTable.h"

namespace runtime::testing {
namespace {

// A horizontal bar: its length (the run of dark pixels from the left of the
// box in its middle row) and thickness (the rows about as long around it).
struct Bar {
    int length = 0, thickness = 0, row = -1;
};

// The first run of dark pixels of a row of the box, from its left.
int FirstRun(const Image& frame, const Rect& box, int y) {
    const auto dark = [&](int x) { return (frame.At(x, y) & 0xFF) < 128; };
    int x = box.x;
    while (x < box.x + box.width && !dark(x)) ++x;
    int run = 0;
    while (x < box.x + box.width && dark(x)) ++x, ++run;
    return run;
}

// The bar in row `row`, or (row < 0) in the row where the first run is longest.
Bar BarAt(const Image& frame, const Rect& box, int row) {
    if (row < 0) {
        int longest = 0;
        for (int y = box.y; y < box.y + box.height; ++y)
            if (const int run = FirstRun(frame, box, y); run > longest) longest = run, row = y;
        if (row < 0) return {};
    }
    Bar bar{FirstRun(frame, box, row), 0, row};
    const auto full = [&](int y) { return FirstRun(frame, box, y) >= bar.length - 1; };
    for (int y = row; y >= box.y && full(y); --y) ++bar.thickness;
    for (int y = row + 1; y < box.y + box.height && full(y); ++y) ++bar.thickness;
    return bar;
}

struct Drawn {
    const char* what;
    ControlKind kind;
    std::string_view picture;  // displays
    int points;
    const char* text;
};

// The bar drawn for `text`, in the given row or in its longest row.
Bar BarOf(Drawn d, const char* text, double scale, int row = -1) {
    if (std::string_view(text) == "+") d.picture = "s1";  // a number display would show it as 0
    const FontSpec font{"Arial", d.points, true};
    const std::array<ControlDefinition, 1> controls{
        d.kind == ControlKind::Button ? table::Text(1, "SHOWN", ControlKind::Button, 4, 4, 60, 40, text, font)
                                      : table::Display(1, "SHOWN", 4, 4, 120, 60, d.picture, font, true)};
    const WindowDefinition definition{"Minus", "", 130, 70, {}, true, true, false, false, controls};
    Headless h = CreateHeadlessRuntime({scale, {}, 1});
    Window window(definition, *h.runtime);
    FixedText<4> value;
    value = text;
    if (d.kind == ControlKind::Display) window.Bind(ControlId{1}, value.Span());
    EXPECT_TRUE(window.Open());
    Rect box = window.FrameRect(ControlId{1});
    if (d.kind == ControlKind::Button) {  // inside the button's bevelled edge
        const int edge = static_cast<int>(3 * scale);
        box = {box.x + edge, box.y + edge, box.width - 2 * edge, box.height - 2 * edge};
    }
    const Bar bar = BarAt(window.Frame(), box, row);
    EXPECT_EQ(value.Str(), std::string(text)) << "the kept value is unchanged";
    return bar;
}

class MinusSign : public ::testing::TestWithParam<double> {};

TEST_P(MinusSign, BarIsAsLongAndThickAsThePlus) {
    const Drawn cases[] = {
        {"a push button's minus", ControlKind::Button, "", 36, "-"},
        {"an operator display", ControlKind::Display, "s1", 48, "-"},
        {"the sign of a negative number", ControlKind::Display, "N-3", 60, "-7"},
        {"the sign of -10", ControlKind::Display, "N-3", 60, "-10"},
    };
    for (const Drawn& d : cases) {
        SCOPED_TRACE(d.what);
        const Bar plus = BarOf(d, "+", GetParam());
        // The minus stands where the plus's bar does, a number's sign too.
        const Bar minus = BarOf(d, d.text, GetParam(), plus.row);
        ASSERT_GT(plus.length, 0);
        EXPECT_GE(minus.length, plus.length - 1) << "minus " << minus.length << " px, plus " << plus.length;
        EXPECT_LE(minus.length, plus.length + 1);
        EXPECT_NEAR(minus.thickness, plus.thickness, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, MinusSign, ::testing::Values(1.0, 2.0), [](const auto& info) {
    return ScaleName(static_cast<int>(info.param));
});

}  // namespace
}  // namespace runtime::testing
