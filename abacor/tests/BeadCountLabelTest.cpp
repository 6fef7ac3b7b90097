// The white counts beside the bead columns read on the window: their digits
// stand out from what lies right around them by at least 3 : 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "abacor/Controls.h"
#include "abacor/tests/Session.h"
#include "runtime/render/Contrast.h"

namespace abacor::testing {
namespace {

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// The contrast between a label's digits and what lies within `ring` pixels
// around them, each taken at its median lightness. The digits' pixels are
// those of its box lighter than the window: nothing but the white digits is.
double DigitContrast(const runtime::Image& frame, const runtime::Rect& box, int ring) {
    const double window = runtime::render::Luminance(0xFFF0F0F0);
    const auto in = [](const runtime::Rect& r, int x, int y) {
        return x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height;
    };
    const runtime::Rect whole{0, 0, frame.width, frame.height};
    const auto digit = [&](int x, int y) {
        return in(box, x, y) && in(whole, x, y) && runtime::render::Luminance(frame.At(x, y)) > window + 0.01;
    };
    const auto inside = [&](int x, int y) { return in(whole, x, y); };
    std::vector<double> digits, around;
    for (int y = box.y - ring; y < box.y + box.height + ring; ++y)
        for (int x = box.x - ring; x < box.x + box.width + ring; ++x) {
            if (!inside(x, y)) continue;
            const double lightness = runtime::render::Luminance(frame.At(x, y));
            if (digit(x, y)) {
                digits.push_back(lightness);
                continue;
            }
            bool near = false;
            for (int dy = -ring; dy <= ring && !near; ++dy)
                for (int dx = -ring; dx <= ring && !near; ++dx) near = digit(x + dx, y + dy);
            if (near) around.push_back(lightness);
        }
    if (digits.empty() || around.empty()) return 0;
    return (Median(digits) + 0.05) / (Median(around) + 0.05);
}

TEST(BeadCountLabels, WhiteDigitsReadOnTheWindowAtEveryScale) {
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        Workspace workspace;
        runtime::HeadlessOptions options;
        options.scale = scale;
        Session session(options);
        session.Click(ctl::N1_RADIO(8));  // 7
        session.Click(ctl::N2_RADIO(6));  // 5
        const runtime::Image& frame = session.Window().Frame();
        for (const runtime::ControlId label : {ctl::N1_3, ctl::N2_3, ctl::SUMIT_2}) {
            const double contrast =
                DigitContrast(frame, session.Window().FrameRect(label), static_cast<int>(2 * scale));
            EXPECT_GE(contrast, 3.0) << "label " << static_cast<int>(label);
            std::printf("label %d at scale %.1f: contrast %.1f : 1\n", static_cast<int>(label), scale, contrast);
        }
    }
}

}  // namespace
}  // namespace abacor::testing
