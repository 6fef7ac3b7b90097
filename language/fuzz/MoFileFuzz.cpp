// Any bytes as a message catalog: reading never touches a byte outside
// them, the header is never a translation, and every translation found ends
// with a NUL (Tr hands it out as a C string).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "language/MoFile.h"

namespace {

void CheckTranslation(std::string_view translation) {
    if (!translation.empty() && translation.data()[translation.size()] != '\0') std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* const begin = reinterpret_cast<const char*>(data);
    std::string error;
    const auto catalog = language::MoFile::Parse(std::vector<char>(begin, begin + size), error);
    if (!catalog) {
        if (error.empty()) std::abort();
        return 0;
    }
    // Each text takes two table entries of 8 bytes.
    if (catalog->Count() > size / 16) std::abort();
    if (!catalog->Find("").empty()) std::abort();
    for (const char* text : {"&File", "E&xit", "PLUS", "MINUS", "cannot open the window"})
        CheckTranslation(catalog->Find(text));
    // Texts from the input itself, so that lookups also hit.
    for (std::size_t at = 0; at + 1 < size && at < 4096; at += 97) {
        const std::string_view rest(begin + at, size - at);
        CheckTranslation(catalog->Find(rest.substr(0, rest.find('\0'))));
    }
    return 0;
}
