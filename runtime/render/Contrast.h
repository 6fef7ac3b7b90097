#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace runtime::render {

// Relative luminance of an 0xAARRGGBB pixel (sRGB, as for readability).
inline double Luminance(std::uint32_t argb) {
    const auto linear = [](std::uint32_t channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(argb >> 16 & 0xFF) + 0.7152 * linear(argb >> 8 & 0xFF) + 0.0722 * linear(argb & 0xFF);
}

// Contrast ratio of two colours, from 1 (the same) to 21 (black and white).
inline double ContrastRatio(std::uint32_t a, std::uint32_t b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace runtime::render
