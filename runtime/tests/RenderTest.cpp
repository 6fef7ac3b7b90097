/*
 * Checks the drawn frame of the sample window at the scales 1.0, 2.0 and 1.5: its size and
 * presentation, panel fills, hidden pictures and groups, lines, displays, incremental repaint,
 * rescaling and screenshots. Each Render test builds a Fixture at the scale parameter inside a
 * fresh WorkingFolder. It reads frame pixels through the window's client-to-frame mapping, so
 * positions are given in 96-DPI client units and the same offsets hold at every scale. Tests
 * without a parameter cover display pictures and bilinear scaling directly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "TestWindows.h"
#include "runtime/PngFile.h"

namespace runtime::testing {
namespace {

constexpr std::uint32_t PanelBlue = 0xFF8080FF;  // 0xFF8080 in the programs' colour form
// The frame pixel expected wherever a SolidBmp of 0xFF0000 or the sample line is drawn.
constexpr std::uint32_t Red = 0xFFFF0000;

class Render : public ::testing::TestWithParam<double> {
protected:
    // The fixture opens its window at the parameter's scale, so every Render test runs once per
    // instantiated scale.
    Render() : f(GetParam()) {}
    // The frame pixel that shows this 96-DPI client pixel.
    std::uint32_t PixelAt(Point client) {
        const Point p = f.window->FrameFromClient(client);
        return f.window->Frame().At(p.x, p.y);
    }
    // A client point offset by dx, dy from the top-left of the control's rectangle, as PixelAt
    // expects.
    Point Inside(int control, int dx, int dy) const {
        const Rect r = f.window->ControlRect(Id(control));
        return {r.x + dx, r.y + dy};
    }
    // Declared before f, so the fresh folder is in place before the window opens and is torn down
    // only after the fixture is destroyed.
    WorkingFolder folder;
    Fixture f;
};

TEST_P(Render, FrameIsScaledAndPresentedAtOpen) {
    const Image& frame = f.window->Frame();
    // Width is the client width times the scale, rounded: a 200-unit client at 1.5 gives 300 frame
    // pixels. The height also holds the menu bar, so it only has to be larger.
    EXPECT_EQ(frame.width, std::lround(f.window->ClientSize().width * GetParam()));
    EXPECT_GT(frame.height, std::lround(f.window->ClientSize().height * GetParam()));  // and the menu bar
    // Opening already presented the frame, so the platform's last frame holds the same pixels
    // without an explicit draw.
    EXPECT_EQ(f.headless.platform->LastFrame().pixels, frame.pixels);
}

TEST_P(Render, PanelFillShowsWhereNoImageIsShown) {
    EXPECT_EQ(PixelAt(Inside(Ctl::Panel, 2, 2)), PanelBlue);
    EXPECT_EQ(PixelAt(Inside(Ctl::Picture, 10, 10)), PanelBlue);  // the image is hidden

    // Loading a picture while the control is hidden must not reveal it; only Unhide does.
    f.window->SetPictureFromMemory(Id(Ctl::Picture), SolidBmp(20, 20, 0xFF0000));
    EXPECT_EQ(PixelAt(Inside(Ctl::Picture, 10, 10)), PanelBlue);  // still hidden
    f.window->Unhide(Id(Ctl::Picture));
    EXPECT_EQ(PixelAt(Inside(Ctl::Picture, 10, 10)), Red);
    EXPECT_EQ(PixelAt(Inside(Ctl::Picture, 25, 10)), PanelBlue);  // the picture is 20 pixels wide
    f.window->Hide(Id(Ctl::Picture));
    EXPECT_EQ(PixelAt(Inside(Ctl::Picture, 10, 10)), PanelBlue);

    // SetFill of 0x00FF00 is expected to show as the frame pixel 0xFF00FF00.
    f.window->SetFill(Id(Ctl::Panel), 0x00FF00);
    EXPECT_EQ(PixelAt(Inside(Ctl::Panel, 2, 2)), 0xFF00FF00u);
}

TEST_P(Render, HiddenGroupHidesItsPictures) {
    WriteFile("bead.bmp", SolidBmp(20, 10, 0xFF0000));
    f.window->SetPicture(Id(Ctl::Bead), "bead.bmp");
    EXPECT_EQ(PixelAt(Inside(Ctl::Bead, 5, 5)), Red);
    // Hiding the group hides the bead through its parent chain, though the bead's own hidden flag
    // is untouched; unhiding the group brings it back.
    f.window->Hide(Id(Ctl::Group));
    EXPECT_NE(PixelAt(Inside(Ctl::Bead, 5, 5)), Red);
    f.window->Unhide(Id(Ctl::Group));
    EXPECT_EQ(PixelAt(Inside(Ctl::Bead, 5, 5)), Red);
}

TEST_P(Render, LineIsDrawnInItsColour) {
    const Rect line = f.window->ControlRect(Id(Ctl::Line));
    // The middle of the line's top edge is red; six client units lower must not be.
    EXPECT_EQ(PixelAt({line.x + line.width / 2, line.y}), Red);
    EXPECT_NE(PixelAt({line.x + line.width / 2, line.y + 6}), Red);  // 4 pixels wide
}

TEST_P(Render, DisplayShowsItsVariableAfterRefresh) {
    // Counts pixels of the Count display whose low byte is below 0x40, as a measure of drawn ink.
    auto darkPixels = [&] {
        const Rect r = f.window->ControlRect(Id(Ctl::Count));
        int dark = 0;
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) dark += (PixelAt({x, y}) & 0xFF) < 0x40;
        return dark;
    };
    const int zero = darkPixels();
    EXPECT_GT(zero, 0);  // "0" in black
    // Changing the bound variable alone does not redraw; Refresh applies the binding, after which
    // the display shows -10.
    f.number = -10;
    f.window->Refresh();
    EXPECT_GT(darkPixels(), zero);  // "-10" has more ink
}

// The incremental frame must equal a frame drawn in one go from the same state.
TEST_P(Render, IncrementalFrameEqualsAFullRepaint) {
    WriteFile("bead.bmp", SolidBmp(20, 10, 0x00FF00));
    const std::vector<std::uint8_t> picture = SolidBmp(20, 20, 0x0000FF);
    // The same changes go to both windows, so any difference in pixels comes only from how each
    // frame was reached.
    auto change = [&](Window& w) {
        w.SetPicture(Id(Ctl::Bead), "bead.bmp");
        w.SetPictureFromMemory(Id(Ctl::Picture), picture);
        w.Unhide(Id(Ctl::Picture));
        w.SetFill(Id(Ctl::Group), 0x0000FF);
        w.Hide(Id(Ctl::Go));
        w.SetFocus(Id(Ctl::Minus));
    };
    // Draws the first frame now, so the changes below are drawn incrementally on top of it.
    f.window->Frame();
    change(*f.window);
    f.number = 2;
    f.op = "MINUS";
    f.window->Refresh();
    // Showing and hiding Go again leaves the state as before but marks its area for repaint.
    f.window->Unhide(Id(Ctl::Go));
    f.window->Hide(Id(Ctl::Go));

    // A second window on the same runtime, bound to the same variables, draws its first frame in
    // one go from the final state.
    Window fresh(SampleWindow(), *f.headless.runtime);
    fresh.Bind(Id(Ctl::Numbers), f.number);
    fresh.Bind(Id(Ctl::Count), f.number);
    fresh.Bind(Id(Ctl::Operator), f.op.Span());
    fresh.Bind(Id(Ctl::Symbol), f.symbol.Span());
    change(fresh);
    EXPECT_EQ(f.window->Frame().pixels, fresh.Frame().pixels);

    // What was drawn before a refresh reaches the desktop with it, once the
    // window waits for input again.
    f.number = 1;
    // Refresh changes only the window's frame; once Drain has let the window handle its input, the
    // desktop's last frame must match it.
    f.window->Refresh();
    Drain(*f.window);
    EXPECT_EQ(f.headless.platform->LastFrame().pixels, f.window->Frame().pixels);
}

// A window told that its room changed is drawn anew at the new scale, as a
// window opened at that scale is, and takes clicks where it now shows.
TEST(Rescale, AWindowWhoseRoomChangedLooksAsIfOpenedAtTheNewScale) {
    // Each target scale, larger and smaller than 1.0, gets a fresh fixture opened at 1.0.
    for (const double to : {2.0, 0.75, 1.5}) {
        SCOPED_TRACE(to);
        Fixture f(1.0);
        f.number = 2;
        f.op = "MINUS";
        f.window->Refresh();
        Drain(*f.window);
        // The platform reports the new scale, then a Resized event, which the window handles by
        // rescaling when it is drained.
        f.headless.platform->SetScale(to);
        f.headless.platform->Inject({InputEvent::Type::Resized, {}, 0, false});
        Drain(*f.window);

        // Reference window opened directly at the target scale with the same variable values.
        Fixture opened(to);
        opened.number = 2;
        opened.op = "MINUS";
        opened.window->Refresh();
        Drain(*opened.window);
        EXPECT_EQ(f.window->Scale(), to);
        ASSERT_EQ(f.window->Frame().width, opened.window->Frame().width);
        ASSERT_EQ(f.window->Frame().height, opened.window->Frame().height);
        EXPECT_EQ(f.window->Frame().pixels, opened.window->Frame().pixels);
        EXPECT_EQ(f.headless.platform->LastFrame().pixels, f.window->Frame().pixels);

        // The click goes where Plus now shows; op becoming PLUS proves that hit testing follows
        // the new scale.
        Click(*f.window, Id(Ctl::Plus));
        Drain(*f.window);
        EXPECT_EQ(f.op, "PLUS");
    }
}

TEST_P(Render, ScreenshotIsAPngOfTheFrame) {
    ASSERT_TRUE(f.window->SaveScreenshot("shot.png"));
    std::ifstream in("shot.png", std::ios::binary);
    // Reads the whole file as bytes.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto image = DecodePng(bytes);
    ASSERT_TRUE(image);
    // The PNG holds the frame at its scaled size, pixel for pixel.
    EXPECT_EQ(image->pixels, f.window->Frame().pixels);
}

// Test names become x100, x200 and x150, from the scale in hundredths.
INSTANTIATE_TEST_SUITE_P(Scales, Render, ::testing::Values(1.0, 2.0, 1.5),
                         [](const auto& info) { return ScaleName(static_cast<int>(info.param * 100)); });

}  // namespace
}  // namespace runtime::testing

#include "runtime/render/Scaling.h"
#include "runtime/window/WindowImpl.h"

namespace runtime::testing {
namespace {

// Each case is a picture, a value as text, and the expected shown text. n-3 allows three
// positions, so 1000 and -100, four characters each, become ###; leading blanks are skipped and x
// parses as 0. s1 keeps one character and a lone blank trims to empty; an empty picture only trims
// trailing blanks.
TEST(DisplayPicture, FormatsNumbersAndCharacters) {
    struct Case {
        std::string_view picture, value, shown;
    };
    const Case cases[] = {
        {"n-3", "0", "0"},     {"n-3", "7", "7"},       {"N-3", "-10", "-10"}, {"n-3", "20", "20"},
        {"n-3", "999", "999"}, {"n-3", "1000", "###"},  {"n-3", "-100", "###"}, {"n-3", "  5", "5"},
        {"n-3", "x", "0"},     {"s1", "+", "+"},         {"s1", " ", ""},       {"s1", "AB", "A"},
        {"", "PLUS  ", "PLUS"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(window::FormatDisplay(c.picture, c.value), c.shown) << c.picture << " of '" << c.value << "'";
}

// A flat 3x3 image stays one colour at any size; a black and white pair stretched to 8 pixels
// keeps its ends and blends between them; an empty image stays empty.
TEST(Scaling, BilinearKeepsFlatAreasAndBlendsEdges) {
    Image flat(3, 3, 0xFF336699);
    const Image big = render::ScaleBilinear(flat, 7, 5);
    ASSERT_EQ(big.width, 7);
    ASSERT_EQ(big.height, 5);
    for (std::uint32_t p : big.pixels) EXPECT_EQ(p, 0xFF336699u);

    Image edge(2, 1, 0xFF000000);
    edge.At(1, 0) = 0xFFFFFFFF;
    const Image wide = render::ScaleBilinear(edge, 8, 1);
    EXPECT_EQ(wide.At(0, 0), 0xFF000000u);
    EXPECT_EQ(wide.At(7, 0), 0xFFFFFFFFu);
    // Low byte of a middle pixel, which a plain pixel-repeating stretch would leave at 0x00 or
    // 0xFF.
    const std::uint32_t middle = wide.At(4, 0) & 0xFF;
    EXPECT_GT(middle, 0x40u);  // smoothed, not a hard step
    EXPECT_LT(middle, 0xFFu);
    EXPECT_TRUE(render::ScaleBilinear(Image(), 4, 4).Empty());
}

}  // namespace
}  // namespace runtime::testing
