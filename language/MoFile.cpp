#include "language/MoFile.h"

#include <algorithm>
#include <cstdint>

namespace language {
namespace {

constexpr std::uint32_t Magic = 0x950412de;
constexpr std::uint32_t SwappedMagic = 0xde120495;
// Magic, revision, count, the offsets of both tables, the hash table's size
// and offset: seven 32-bit words.
constexpr std::size_t HeaderSize = 7 * 4;
// Each table entry is a length and an offset.
constexpr std::uint64_t EntrySize = 2 * 4;
// Begins the reasons of a file that is a catalog but a broken one.
constexpr std::string_view Damaged = "a damaged message catalog: ";

// The 32-bit words of the file, in its byte order.
class Words {
public:
    Words(const std::vector<char>& bytes, bool bigEndian) : bytes_(bytes), bigEndian_(bigEndian) {}

    // `at` + 4 must lie inside the bytes.
    std::uint32_t At(std::uint64_t at) const {
        std::uint32_t word = 0;
        for (int i = 0; i < 4; ++i) {
            const auto byte = static_cast<std::uint8_t>(bytes_[at + static_cast<unsigned>(i)]);
            const int shift = bigEndian_ ? 8 * (3 - i) : 8 * i;
            word |= static_cast<std::uint32_t>(byte) << shift;
        }
        return word;
    }

private:
    const std::vector<char>& bytes_;
    bool bigEndian_;
};

// String `i` of the table at `table`, up to its first NUL (a plural entry
// holds more forms after it, a singular lookup uses the first); nullopt and
// the reason when it does not lie inside the bytes with a NUL at its end.
std::optional<std::string_view> StringAt(const std::vector<char>& bytes, const Words& words,
                                         std::uint64_t table, std::uint32_t i,
                                         const char* tableName, std::string& error) {
    const std::uint64_t length = words.At(table + i * EntrySize);
    const std::uint64_t offset = words.At(table + i * EntrySize + 4);
    if (offset + length >= bytes.size()) {
        error = std::string(Damaged) + "string " + std::to_string(i) + " of the " + tableName +
                " ends past the end of the file";
        return std::nullopt;
    }
    if (bytes[offset + length] != '\0') {
        error = std::string(Damaged) + "string " + std::to_string(i) + " of the " + tableName +
                " does not end with a NUL";
        return std::nullopt;
    }
    const char* start = bytes.data() + offset;
    return std::string_view(start, std::char_traits<char>::length(start));
}

// The hash table is not used here, but one that other readers of the file
// would run past or loop in for ever marks the file as damaged: it must lie
// inside the bytes, name only strings that exist (slot i + 1 for string i,
// 0 for none) and keep a slot empty, where a search for a missing text ends.
bool HashTableIsSound(const Words& words, std::uint64_t fileSize, std::uint32_t count,
                      std::string& error) {
    const std::uint64_t slots = words.At(20);
    const std::uint64_t table = words.At(24);
    if (slots == 0) return true;
    if (table + slots * 4 > fileSize) {
        error = std::string(Damaged) + "its hash table ends past the end of the file";
        return false;
    }
    bool empty = false;
    for (std::uint64_t i = 0; i < slots; ++i) {
        const std::uint32_t slot = words.At(table + i * 4);
        if (slot > count) {
            error = std::string(Damaged) + "its hash table names string " +
                    std::to_string(slot - 1) + " of " + std::to_string(count);
            return false;
        }
        empty = empty || slot == 0;
    }
    if (!empty) error = std::string(Damaged) + "its hash table has no empty slot";
    return empty;
}

}  // namespace

std::optional<MoFile> MoFile::Parse(std::vector<char> bytes, std::string& error) {
    if (bytes.size() < HeaderSize) {
        error = "too short for a message catalog";
        return std::nullopt;
    }
    const std::uint32_t magic = Words(bytes, false).At(0);
    if (magic != Magic && magic != SwappedMagic) {
        error = "not a message catalog";
        return std::nullopt;
    }
    const Words words(bytes, magic == SwappedMagic);
    // Minor revisions only add tables after the header that we do not use.
    const std::uint32_t revision = words.At(4);
    if (revision >> 16 != 0) {
        error = "a message catalog of revision " + std::to_string(revision >> 16) + "." +
                std::to_string(revision & 0xffff) + ", which is not read here";
        return std::nullopt;
    }
    const std::uint32_t count = words.At(8);
    const std::uint64_t originals = words.At(12);
    const std::uint64_t translations = words.At(16);
    for (const std::uint64_t table : {originals, translations}) {
        if (table + count * EntrySize > bytes.size()) {
            error = std::string(Damaged) + "its table of " + std::to_string(count) +
                    " strings at " + std::to_string(table) + " ends past the end of the file";
            return std::nullopt;
        }
    }

    if (!HashTableIsSound(words, bytes.size(), count, error)) return std::nullopt;

    std::vector<Entry> index;
    index.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto text = StringAt(bytes, words, originals, i, "texts", error);
        if (!text) return std::nullopt;
        const auto translation = StringAt(bytes, words, translations, i, "translations", error);
        if (!translation) return std::nullopt;
        // The empty text holds the header; an empty translation is none.
        if (!text->empty() && !translation->empty()) index.emplace_back(*text, *translation);
    }
    // Of texts given twice, the first counts.
    std::stable_sort(index.begin(), index.end(),
                     [](const Entry& a, const Entry& b) { return a.first < b.first; });
    return MoFile(std::move(bytes), std::move(index));
}

std::string_view MoFile::Find(std::string_view text) const {
    const auto it =
        std::lower_bound(index_.begin(), index_.end(), text,
                         [](const Entry& e, std::string_view t) { return e.first < t; });
    return it != index_.end() && it->first == text ? it->second : std::string_view();
}

}  // namespace language
