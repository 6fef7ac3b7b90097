#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/ControlTable.h"

#include "TestWindows.h"

namespace runtime::testing {
namespace {

TEST(Layout, DialogUnitsOfArialNineAreSane) {
    Fixture f;
    // Arial 9 points is 12 pixels at 96 DPI: its letters average 5 to 8 pixels
    // and its lines are 13 to 17 pixels high.
    const double averageWidth = f.window->DialogUnitX() * 4, height = f.window->DialogUnitY() * 8;
    EXPECT_GE(averageWidth, 5);
    EXPECT_LE(averageWidth, 8);
    EXPECT_GE(height, 13);
    EXPECT_LE(height, 17);
    EXPECT_EQ(averageWidth, std::round(averageWidth));  // whole pixels, as the platform keeps them
}

TEST(Layout, ControlsArePlacedInDialogUnits) {
    Fixture f;
    const double ux = f.window->DialogUnitX(), uy = f.window->DialogUnitY();
    const Rect go = f.window->ControlRect(Id(Ctl::Go));  // 70, 44, 30, 16
    EXPECT_EQ(go.x, std::lround(70 * ux));
    EXPECT_EQ(go.y, std::lround(44 * uy));
    EXPECT_EQ(go.width, std::lround(30 * ux));
    EXPECT_EQ(go.height, std::lround(16 * uy));
    EXPECT_EQ(f.window->ClientSize(), (Size{static_cast<int>(std::lround(210 * ux)), static_cast<int>(std::lround(90 * uy))}));
}

TEST(Layout, WindowWithoutFontUsesTheSmallerDefault) {
    Fixture sample;
    Fixture plain(1.0, PlainWindow());
    EXPECT_LE(plain.window->DialogUnitX(), sample.window->DialogUnitX());
    EXPECT_LT(plain.window->DialogUnitY(), sample.window->DialogUnitY());
    EXPECT_GT(plain.window->DialogUnitX(), 0);
}

TEST(Layout, DefaultSizesAreNatural) {
    Fixture f;
    const Rect plus = f.window->ControlRect(Id(Ctl::Plus)), minus = f.window->ControlRect(Id(Ctl::Minus));
    EXPECT_GT(plus.width, 13 + 5);  // the round mark, a gap and the text
    EXPECT_GE(plus.height, 13);
    EXPECT_GT(minus.width, plus.width);  // "MINUS" is wider than "PLUS"
    const Rect symbol = f.window->ControlRect(Id(Ctl::Symbol));
    EXPECT_GT(symbol.width, 0);
    EXPECT_GT(symbol.height, 0);
}

TEST(Layout, PictureRadioOfDefaultSizeFitsItsPicture) {
    WorkingFolder folder;
    WriteFile("0.bmp", SolidBmp(25, 28, 0xFFFFFF));
    ControlDefinition controls[2];
    controls[0].number = 1;
    controls[0].kind = ControlKind::OptionGroup;
    controls[0].width = controls[0].height = 50;
    controls[1].number = 2;
    controls[1].kind = ControlKind::Radio;
    controls[1].text = "0.bmp";
    controls[1].value = "0";
    controls[1].parent = 1;
    const WindowDefinition definition{"", "", 100, 100, {"Arial", 9, false, NoColour}, true, true, false, false, controls};
    Headless h = CreateHeadlessRuntime();
    Window window(definition, *h.runtime);
    EXPECT_EQ(window.ControlRect(ControlId{2}), (Rect{0, 0, 25 + 6, 28 + 6}));
}

// When the desktop leaves the scale to the window: the largest quarter step
// that keeps the window within three quarters of the usable screen, and below
// 1 only when 1 does not fit.
TEST(Layout, ChosenScaleFitsTheScreen) {
    const Size screens[] = {{640, 480}, {800, 600}, {1366, 768}, {1920, 1080}, {2560, 1440}, {3840, 2160}, {300, 200}};
    for (const Size screen : screens) {
        ScreenInfo info;
        info.size = screen;
        info.usable = {0, 0, screen.width, screen.height - 40};
        Headless h = CreateHeadlessRuntime({0.0, info, 1});
        Window window(SampleWindow(), *h.runtime);
        const double s = window.Scale();
        const Size frame{window.Frame().width, window.Frame().height};
        const auto fits = [&](double scale) {
            return frame.width / s * scale <= info.usable.width * 0.75 + 1 &&
                   frame.height / s * scale <= info.usable.height * 0.75 + 1;
        };
        SCOPED_TRACE(::testing::Message() << screen.width << "x" << screen.height << " scale " << s);
        EXPECT_EQ(s * 4, std::round(s * 4));
        EXPECT_GE(s, 0.5);
        if (s > 0.5) {
            EXPECT_TRUE(fits(s));
        }
        EXPECT_FALSE(fits(s + 0.25) && s < 8);
        if (s < 1) {
            EXPECT_FALSE(fits(1.0));
        }
    }
}

}  // namespace
}  // namespace runtime::testing

namespace runtime::testing {
namespace {

// A separator parts two items of a drop-down; elsewhere it takes no room and
// shows nothing (a menu of one item under a separator, for instance).
TEST(Layout, SeparatorsOnlyWhereTheyPartTwoItems) {
    struct Case {
        const char* what;
        std::string items;      // 'i' an item, '-' a separator
        std::vector<int> gaps;  // room between each two items, in pixels
    };
    const Case cases[] = {
        {"before the only item", "-i", {}},
        {"between two items", "i-i", {9}},
        {"after the last item", "i-", {}},
        {"two in a row", "i--i", {9}},
        {"at both ends and between", "-i-i-", {9}},
        {"none", "ii", {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ControlDefinition> controls{table::Menu(1, "MENU", "&File")};
        int items = 0;
        for (char k : c.items)
            controls.push_back(k == '-' ? table::Separator(1) : table::CloseItem(10 + items++, "ITEM", 1, "E&xit"));
        const WindowDefinition definition{"Menu", "", 100, 50, {}, true, true, false, false, controls};
        Headless h = CreateHeadlessRuntime({});
        Window window(definition, *h.runtime);
        ASSERT_TRUE(window.Open());
        EXPECT_EQ(window.ControlRect(ControlId{10}).y, 1) << "the first item at the top of the drop-down";
        std::vector<int> gaps;
        for (int k = 1; k < items; ++k) {
            const Rect above = window.ControlRect(ControlId{10 + k - 1}), below = window.ControlRect(ControlId{10 + k});
            gaps.push_back(below.y - above.y - above.height);
        }
        EXPECT_EQ(gaps, c.gaps);
    }
}

std::vector<std::string> WordsOf(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// A prompt whose wrapped lines are more than its box holds at its size is
// drawn at the largest size of its face at which all of them fit: the last
// line is not lost below the box. A box with room keeps the size.
TEST(Layout, WrappedPromptIsDrawnSmallerUntilEveryLineFits) {
    constexpr std::string_view text =
        "Elige los numeros de arriba con el raton, o pulsa la tecla de espacio para numeros al azar";
    struct Case {
        const char* what;
        int height;  // dialog units
        bool smaller;
    };
    const Case cases[] = {{"a box with room", 120, false}, {"a box of about four lines", 36, true}};
    for (const double scale : {1.0, 1.5, 2.0}) {
        int roomy = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at scale " + std::to_string(scale));
            const std::array<ControlDefinition, 1> controls{table::Text(
                1, "PROMPT", ControlKind::Prompt, 4, 4, 60, c.height, text, table::Font("Arial", 10, true))};
            const WindowDefinition definition{"Prompt", "", 70, 130, {}, true, true, false, false, controls};
            Headless h = CreateHeadlessRuntime({scale, {}, 1});
            Window window(definition, *h.runtime);
            ASSERT_TRUE(window.Open());
            const Window::TextLines laid = window.WrappedLines(ControlId{1});
            std::vector<std::string> shown;
            for (const std::string& line : laid.lines)
                for (std::string& w : WordsOf(line)) shown.push_back(std::move(w));
            EXPECT_EQ(shown, WordsOf(text)) << "every word, in order";
            EXPECT_LT(static_cast<int>(laid.lines.size()) * laid.lineHeight, window.FrameRect(ControlId{1}).height);
            if (!c.smaller) roomy = laid.lineHeight;
            else EXPECT_LT(laid.lineHeight, roomy) << "drawn smaller than in a box with room";
        }
    }
}

}  // namespace
}  // namespace runtime::testing
