// The first number's beads (black) and the second's (red) stay apart for
// children who see colours differently: under the simulations of Machado,
// Oliveira and Fernandes (2009) at full severity, the beads' body colours
// differ by at least 20 in CIE lightness and 30 in CIE L*a*b* (Delta E 1976).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "Assets.h"
#include "Bmp.h"

namespace assetcheck {
namespace {

using Vec = std::array<double, 3>;
using Matrix = std::array<Vec, 3>;

Vec Times(const Matrix& m, const Vec& v) {
    Vec out{};
    for (int r = 0; r < 3; ++r) out[r] = m[r][0] * v[0] + m[r][1] * v[1] + m[r][2] * v[2];
    return out;
}

// The median of each channel over the bead's own pixels (the white ground left out).
Vec BodyColour(const Bmp& bmp) {
    std::array<std::vector<int>, 3> channels;
    for (std::uint32_t p : bmp.pixels) {
        if (p == 0xFFFFFF) continue;
        for (int k = 0; k < 3; ++k) channels[k].push_back(static_cast<int>(p >> (16 - 8 * k) & 0xFF));
    }
    Vec median{};
    for (int k = 0; k < 3; ++k) {
        auto& c = channels[k];
        std::sort(c.begin(), c.end());
        median[k] = c.empty() ? 0 : (c[(c.size() - 1) / 2] + c[c.size() / 2]) / 2.0;
    }
    return median;
}

Vec Linear(const Vec& srgb) {
    Vec out{};
    for (int k = 0; k < 3; ++k) {
        const double c = srgb[k] / 255;
        out[k] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return out;
}

// CIE L*a*b* (D65) of a linear RGB colour, clipped to the gamut first.
Vec Lab(Vec rgb) {
    for (double& c : rgb) c = std::clamp(c, 0.0, 1.0);
    const Matrix toXyz{{{0.4124, 0.3576, 0.1805}, {0.2126, 0.7152, 0.0722}, {0.0193, 0.1192, 0.9505}}};
    const Vec white{0.95047, 1.0, 1.08883};
    Vec xyz = Times(toXyz, rgb), f{};
    for (int k = 0; k < 3; ++k) {
        const double t = xyz[k] / white[k], d = 6.0 / 29;
        f[k] = t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29;
    }
    return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

struct Vision {
    const char* name;
    Matrix simulate;  // on linear RGB
};

TEST(BeadColours, FirstAndSecondNumberStayApartInEveryColourVision) {
    const auto black = ParseBmp(ReadAsset("data/beadblack.bmp"));
    const auto red = ParseBmp(ReadAsset("data/beadred.bmp"));
    ASSERT_TRUE(black) << black.error;
    ASSERT_TRUE(red) << red.error;
    const Vec first = Linear(BodyColour(*black)), second = Linear(BodyColour(*red));
    const Vision visions[] = {
        {"typical", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
        {"protan", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
        {"deutan", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
        {"tritan", {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
    };
    for (const Vision& v : visions) {
        const Vec a = Lab(Times(v.simulate, first)), b = Lab(Times(v.simulate, second));
        const double lightness = std::abs(a[0] - b[0]);
        const double deltaE = std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
        SCOPED_TRACE(std::string(v.name) + ": L* " + std::to_string(a[0]) + " and " + std::to_string(b[0]) +
                     ", Delta E " + std::to_string(deltaE));
        EXPECT_GE(lightness, 20);
        EXPECT_GE(deltaE, 30);
    }
}

}  // namespace
}  // namespace assetcheck
