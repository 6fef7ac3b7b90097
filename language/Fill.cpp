/*
 * Fills placeholders in one left-to-right pass, copying bytes and replacing "%%", "%s" and
 * "%<n>$s" as they come. Plain and positional placeholders are counted apart, so "%2$s %s" with
 * values a, b gives "b a".
 */
#include "language/Fill.h"

#include <cstddef>

namespace language {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string FillIn(std::string_view text, std::span<const std::string_view> values) {
    std::string filled;
    filled.reserve(text.size());
    std::size_t next = 0;  // the value a plain "%s" takes
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '%' || i + 1 == text.size()) {
            filled += c;
            ++i;
            continue;
        }
        if (text[i + 1] == '%') {
            filled += '%';
            i += 2;
            continue;
        }
        if (text[i + 1] == 's') {
            if (next < values.size()) {
                filled += values[next++];
            } else {
                // With more "%s" than values, "%s and %s" with only "a" gives "a and %s".
                filled += "%s";
            }
            i += 2;
            continue;
        }
        // "%<n>$s": the n-th value, counted from 1.
        std::size_t end = i + 1;
        std::size_t position = 0;
        // Digits stop once the number exceeds the count of values, so it cannot overflow. With two
        // values, "%123$s" stops at 12, finds no '$' there, and is copied as text.
        while (end < text.size() && IsDigit(text[end]) && position <= values.size()) {
            position = position * 10 + static_cast<std::size_t>(text[end] - '0');
            ++end;
        }
        if (end > i + 1 && end + 1 < text.size() && text[end] == '$' && text[end + 1] == 's' && position >= 1 &&
            position <= values.size()) {
            filled += values[position - 1];
            i = end + 2;
            continue;
        }
        filled += c;
        ++i;
    }
    return filled;
}

}  // namespace language
