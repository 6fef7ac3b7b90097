/*
 * Resamples an Image bilinearly to a new size, computing only a wanted window of the result. Each
 * output pixel centre is mapped back into the source and mixes its four neighbours. Mix
 * interpolates every channel when all four are opaque. MixByCover weights colours by alpha so
 * transparent neighbours lend no colour.
 */
#include "runtime/render/Scaling.h"

#include <algorithm>
#include <cmath>

namespace runtime::render {

namespace {

// Four opaque neighbours, weighted by where the sample falls between them.
std::uint32_t Mix(std::uint32_t p00, std::uint32_t p01, std::uint32_t p10, std::uint32_t p11, double wx, double wy) {
    std::uint32_t result = 0;
    // Alpha is interpolated like the colours, and stays 255 because all four inputs are opaque.
    for (int shift = 0; shift < 32; shift += 8) {
        const double top = (p00 >> shift & 0xFF) * (1 - wx) + (p01 >> shift & 0xFF) * wx;
        const double bottom = (p10 >> shift & 0xFF) * (1 - wx) + (p11 >> shift & 0xFF) * wx;
        result |= static_cast<std::uint32_t>(top * (1 - wy) + bottom * wy + 0.5) << shift;
    }
    return result;
}

// Neighbours some of which are see-through: each colour counts as much as
// it covers, so the colour of a left-out ground never tints an edge.
std::uint32_t MixByCover(std::uint32_t p00, std::uint32_t p01, std::uint32_t p10, std::uint32_t p11, double wx,
                         double wy) {
    const std::uint32_t p[] = {p00, p01, p10, p11};
    const double w[] = {(1 - wx) * (1 - wy), wx * (1 - wy), (1 - wx) * wy, wx * wy};
    double cover = 0, channel[3] = {};
    for (int i = 0; i < 4; ++i) {
        const double a = w[i] * (p[i] >> 24);
        cover += a;
        for (int k = 0; k < 3; ++k) channel[k] += a * (p[i] >> (8 * k) & 0xFF);
    }
    if (cover <= 0) return 0;
    // Alpha is the weighted mean, and colours are divided by cover. Halfway between opaque red and
    // transparent black, cover is 127.5, which gives alpha 128 with red still 255.
    std::uint32_t result = static_cast<std::uint32_t>(cover + 0.5) << 24;
    for (int k = 0; k < 3; ++k) result |= static_cast<std::uint32_t>(channel[k] / cover + 0.5) << (8 * k);
    return result;
}

}  // namespace

Image ScaleBilinear(const Image& src, int width, int height) {
    return ScaleBilinear(src, width, height, {0, 0, width, height});
}

Image ScaleBilinear(const Image& src, int width, int height, const Rect& wanted) {
    if (src.Empty() || width <= 0 || height <= 0) return {};
    // The window is clamped to the output size; nothing left after clamping gives an empty image.
    const int left = std::clamp(wanted.x, 0, width), firstRow = std::clamp(wanted.y, 0, height);
    const int right = std::clamp(wanted.x + wanted.width, left, width);
    const int endRow = std::clamp(wanted.y + wanted.height, firstRow, height);
    if (left == right || firstRow == endRow) return {};
    Image out(right - left, endRow - firstRow, 0);
    const double sx = static_cast<double>(src.width) / width, sy = static_cast<double>(src.height) / height;
    for (int y = firstRow; y < endRow; ++y) {
        // Centres map as (y + 0.5) * scale - 0.5. Doubling 2 rows to 4 sends row 0 to -0.25,
        // clamped to 0, and row 1 to 0.25, which weights source rows 0.75 and 0.25.
        const double fy = std::clamp((y + 0.5) * sy - 0.5, 0.0, src.height - 1.0);
        const int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, src.height - 1);
        const double wy = fy - y0;
        for (int x = left; x < right; ++x) {
            const double fx = std::clamp((x + 0.5) * sx - 0.5, 0.0, src.width - 1.0);
            const int x0 = static_cast<int>(fx), x1 = std::min(x0 + 1, src.width - 1);
            const double wx = fx - x0;
            const std::uint32_t p00 = src.At(x0, y0), p01 = src.At(x1, y0), p10 = src.At(x0, y1), p11 = src.At(x1, y1);
            // The AND of the four alpha bytes is 0xFF only when every neighbour is opaque.
            out.At(x - left, y - firstRow) = (p00 & p01 & p10 & p11) >> 24 == 0xFF
                                                 ? Mix(p00, p01, p10, p11, wx, wy)
                                                 : MixByCover(p00, p01, p10, p11, wx, wy);
        }
    }
    return out;
}

}  // namespace runtime::render
