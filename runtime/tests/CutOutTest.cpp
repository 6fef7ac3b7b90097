// Pictures shown by image controls leave out their pure-white ground, so the
// box under them shows around the object, on any colour and at any scale.
#include <gtest/gtest.h>

#include "TestWindows.h"

namespace runtime::testing {
namespace {

// 20 x 20, white ground, a black 8 x 8 square in the middle with an
// almost-white dot (0xFEFEFE, the art's own white) at its centre.
std::vector<std::uint8_t> DotOnWhite() {
    std::vector<std::uint8_t> bmp = SolidBmp(20, 20, 0xFFFFFF);
    const int stride = 60;
    for (int y = 6; y < 14; ++y)
        for (int x = 6; x < 14; ++x) {
            const std::uint8_t v = (x == 9 && y == 9) ? 0xFE : 0;
            for (int k = 0; k < 3; ++k) bmp[54 + static_cast<std::size_t>(y) * stride + x * 3 + k] = v;
        }
    return bmp;
}

struct Ground {
    const char* what;
    int control;
    Colour fill;  // of the control's box, set before the picture is shown
    int box;
};

class CutOut : public ::testing::TestWithParam<double> {};

TEST_P(CutOut, GroundOfTheBoxShowsAroundTheObject) {
    WorkingFolder folder;
    WriteFile("dot.bmp", DotOnWhite());
    const Ground grounds[] = {
        {"on a coloured panel", Ctl::Picture, 0xFF8080, Ctl::Panel},
        {"on a red group", Ctl::Bead, 255, Ctl::Group},
    };
    for (const Ground& g : grounds) {
        SCOPED_TRACE(g.what);
        Fixture f(GetParam());
        f.window->SetFill(Id(g.box), g.fill);
        f.window->SetPicture(Id(g.control), "dot.bmp");
        f.window->Unhide(Id(g.control));
        const Image& frame = f.window->Frame();
        const Rect r = f.window->FrameRect(Id(g.control));
        const std::uint32_t ground = 0xFF000000 | (g.fill & 0xFF) << 16 | (g.fill & 0xFF00) | (g.fill >> 16 & 0xFF);
        int white = 0, groundSeen = 0, black = 0;
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) {
                // The art's own inside (away from its edge) may be any colour.
                const double s = GetParam();
                const bool inside = x - r.x >= 7 * s && x - r.x < 13 * s && y - r.y >= 7 * s && y - r.y < 13 * s;
                if (inside) continue;
                const std::uint32_t p = frame.At(x, y);
                // No pixel lighter than the ground in every channel: no white
                // and no pale rim.
                const bool paler = (p >> 16 & 0xFF) > (ground >> 16 & 0xFF) + 8 ||
                                   (p >> 8 & 0xFF) > (ground >> 8 & 0xFF) + 8 ||
                                   (p & 0xFF) > (ground & 0xFF) + 8;
                white += paler;
                groundSeen += p == ground;
                black += p == 0xFF000000;
            }
        EXPECT_EQ(white, 0) << "pixels of the white ground or a pale rim";
        EXPECT_GT(groundSeen, 0);
        EXPECT_GT(black, 0) << "the object itself is drawn";
        const int c = static_cast<int>(9.5 * GetParam());
        EXPECT_NE(frame.At(r.x + c, r.y + c), ground) << "white inside the art stays";
    }
}

TEST_P(CutOut, APictureHandedOverKeepsItsWhite) {
    WorkingFolder folder;
    Fixture f(GetParam());
    f.window->SetPictureFromMemory(Id(Ctl::Picture), SolidBmp(20, 20, 0xFFFFFF));
    f.window->Unhide(Id(Ctl::Picture));
    const Rect r = f.window->FrameRect(Id(Ctl::Picture));
    EXPECT_EQ(f.window->Frame().At(r.x + r.width / 2, r.y + r.height / 2), 0xFFFFFFFFu)
        << "a drawing surface's white is its own";
}

INSTANTIATE_TEST_SUITE_P(Scales, CutOut, ::testing::Values(1.0, 2.0), [](const auto& info) {
    return ScaleName(static_cast<int>(info.param));
});

}  // namespace
}  // namespace runtime::testing
