#pragma once

#include <span>
#include <string>
#include <string_view>

namespace language {

// A translated sentence with its values put in: "%s" takes the next value,
// "%2$s" the second, so a translation may name them in another order; "%%"
// is one "%". The sentences are marked c-format in the catalog, so msgfmt
// checks that a translation has the same placeholders. A placeholder
// without a value, or any other "%", stays as it is.
std::string FillIn(std::string_view text, std::span<const std::string_view> values);

template <class... Values>
std::string Fill(std::string_view text, const Values&... values) {
    const std::string_view views[] = {std::string_view(values)..., {}};
    return FillIn(text, std::span(views, sizeof...(values)));
}

}  // namespace language
