#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "TestWindows.h"
#include "runtime/ControlTable.h"

// The high-contrast look: the runtime's own grounds, faces, edges and texts
// in black and white; the colours a window table or a program gives (fills,
// lines, pictures) kept.
namespace runtime::testing {
namespace {

constexpr std::uint32_t White = 0xFFFFFFFF, Black = 0xFF000000;
constexpr std::uint32_t PanelBlue = 0xFF8080FF, Red = 0xFFFF0000, Green = 0xFF00FF00;

namespace Ctl2 {
constexpr int Menu = 1, Exit = 2, Count = 3, Panel = 4, Group = 5, Go = 6, Operator = 7, Plus = 8,
              Line = 9, Picture = 10, Label = 11;
}

// Texts in green, so that a text drawn in its own colour shows.
const WindowDefinition& ColouredWindow() {
    using namespace table;
    static const ControlDefinition controls[] = {
        Menu(Ctl2::Menu, "FILEMENU", "&File"),
        CloseItem(Ctl2::Exit, "EXIT", Ctl2::Menu, "E&xit"),
        Display(Ctl2::Count, "COUNT", 10, 10, 40, 20, "n-3", Font("Arial", 18, true, 0x00FF00),
                true),
        Panel(Ctl2::Panel, "PANEL", 60, 4, 40, 30, 0xFF8080),  // blue
        Group(Ctl2::Group, "GROUP", 110, 4, 40, 30),
        Text(Ctl2::Go, "GO", ControlKind::Button, 10, 40, 30, 16, "+",
             Font("", 12, true, 0x00FF00)),
        OptionGroup(Ctl2::Operator, "OPERATOR", 60, 40, 60, 30),
        TextRadio(Ctl2::Plus, "OPERATOR:RADIO1", Ctl2::Operator, 64, 46, "PLUS"),
        Line(Ctl2::Line, "LINE", 130, 60, 40, 0, 0x0000FF, 4),  // red
        table::Image(Ctl2::Picture, "IMAGE", 160, 4, 20, 20),
        Text(Ctl2::Label, "STRING", ControlKind::String, 10, 74, D, D, "Hello",
             Font("", 0, false, 0x00FF00)),
    };
    static const WindowDefinition window{
        "Coloured", "", 190, 90, {"Arial", 9, false, NoColour}, true, true, false, false, controls};
    return window;
}

struct Opened {
    explicit Opened(bool highContrast, double scale = 1.0)
        : headless(CreateHeadlessRuntime({scale, {}, 1})) {
        headless.runtime->SetHighContrast(highContrast);
        window = std::make_unique<Window>(ColouredWindow(), *headless.runtime);
        window->Bind(Id(Ctl2::Count), count);
        window->Bind(Id(Ctl2::Operator), op.Span());
        window->Open();
        window->SetPictureFromMemory(Id(Ctl2::Picture), SolidBmp(20, 20, 0x00FF00));
        window->SetFill(Id(Ctl2::Group), 255);  // red, as a negative result's ground
        window->Refresh();
        Drain(*window);
    }
    std::uint32_t At(Point framePixel) { return window->Frame().At(framePixel.x, framePixel.y); }
    Rect Box(int control) const { return window->FrameRect(Id(control)); }

    Headless headless;
    std::int16_t count = 7;
    FixedText<10> op;
    std::unique_ptr<Window> window;
};

bool Neutral(std::uint32_t p) {
    return (p >> 16 & 0xFF) == (p >> 8 & 0xFF) && (p >> 8 & 0xFF) == (p & 0xFF);
}

// How the pixels of a text's box divide: how many show a colour (not grey),
// how many are black.
struct Ink {
    int coloured = 0, black = 0;
};
Ink InkIn(Opened& o, int control) {
    Ink ink;
    const Rect r = o.Box(control);
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x) {
            const std::uint32_t p = o.At({x, y});
            ink.coloured += !Neutral(p);
            ink.black += p == Black;
        }
    return ink;
}

TEST(HighContrast, TextsAreBlackInHighContrastAndInTheirColourOtherwise) {
    for (const bool highContrast : {false, true}) {
        SCOPED_TRACE(highContrast ? "high contrast" : "calm");
        Opened o(highContrast);
        for (const int text : {Ctl2::Count, Ctl2::Go, Ctl2::Label}) {
            const Ink ink = InkIn(o, text);
            if (highContrast) {
                EXPECT_EQ(ink.coloured, 0) << "control " << text;
                EXPECT_GT(ink.black, 10) << "control " << text;
            } else {
                EXPECT_GT(ink.coloured, 10) << "control " << text;
            }
        }
    }
}

TEST(HighContrast, GroundsAndFacesAreWhiteAndEdgesBlack) {
    Opened o(true);
    const Image& frame = o.window->Frame();
    const Rect go = o.Box(Ctl2::Go), group = o.Box(Ctl2::Operator);
    const struct {
        const char* what;
        Point at;
        std::uint32_t colour;
    } probes[] = {
        {"window's ground", {frame.width - 2, frame.height - 2}, White},
        {"menu bar", {frame.width - 2, 2}, White},
        {"menu bar's lower edge",
         {frame.width - 2, o.window->FrameFromClient({0, 0}).y - 1},
         Black},
        {"button's face", {go.x + 3, go.y + go.height / 2}, White},
        {"button's left edge", {go.x, go.y + go.height / 2}, Black},
        {"button's bottom edge", {go.x + go.width / 2, go.y + go.height - 1}, Black},
        {"option group's outline", {group.x + group.width / 2, group.y}, Black},
        {"inside the option group", {group.x + group.width - 4, group.y + group.height - 4}, White},
    };
    for (const auto& p : probes) EXPECT_EQ(o.At(p.at), p.colour) << p.what;
}

TEST(HighContrast, ColoursOfTheTableAndTheProgramAndPicturesStay) {
    Opened o(true);
    const Rect panel = o.Box(Ctl2::Panel), group = o.Box(Ctl2::Group),
               picture = o.Box(Ctl2::Picture);
    const Point line = o.window->FrameFromClient(
        {o.window->ControlRect(Id(Ctl2::Line)).x + 10, o.window->ControlRect(Id(Ctl2::Line)).y});
    EXPECT_EQ(o.At({panel.x + 2, panel.y + 2}), PanelBlue);
    EXPECT_EQ(o.At({group.x + 2, group.y + 2}), Red);
    EXPECT_EQ(o.At(line), Red);
    EXPECT_EQ(o.At({picture.x + 5, picture.y + 5}), Green);
}

// Told after its window opened (as a desktop setting may come), the window
// looks exactly as one opened in the look, at every scale; and back.
TEST(HighContrast, AWindowToldLaterLooksAsIfOpenedInTheLook) {
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        for (const bool to : {true, false}) {
            Opened told(!to, scale);
            told.window->SetFocus(Id(Ctl2::Go));
            told.headless.runtime->SetHighContrast(to);
            Opened opened(to, scale);
            opened.window->SetFocus(Id(Ctl2::Go));
            EXPECT_EQ(told.window->Frame().pixels, opened.window->Frame().pixels)
                << (to ? "to high contrast" : "back");
        }
    }
}

// The desktop's setting changed while the program runs comes as input: the
// screen shows the new look even while the program only waits (as between
// the words of a spoken equation), and a look chosen at start stays
// whatever the desktop says.
TEST(HighContrast, TheDesktopsChangeReachesTheScreenAndAChosenLookStays) {
    const auto tell = [](Opened& o, bool asks) {
        InputEvent look;
        look.type = InputEvent::Type::LookChanged;
        look.highContrast = asks;
        o.headless.platform->Inject(look);
        o.window->WaitShowing(o.headless.clock->Now() + std::chrono::milliseconds(100));
        return o.headless.platform->LastFrame().pixels;
    };
    Opened normal(false), contrast(true);
    Opened o(false);
    EXPECT_EQ(tell(o, true), contrast.window->Frame().pixels) << "the desktop asks";
    EXPECT_EQ(tell(o, false), normal.window->Frame().pixels) << "the desktop stops asking";
    Opened chosen(true);
    EXPECT_EQ(tell(chosen, false), contrast.window->Frame().pixels) << "chosen at start";
}

}  // namespace
}  // namespace runtime::testing
