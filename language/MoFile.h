#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace language {

// A compiled message catalog (.mo) in either byte order, checked whole
// before any use: the header, both string tables, every string and the hash
// table must lie inside the bytes, and every string must end with a NUL
// there. The texts are looked up in a sorted index of our own, not through
// the file's hash table.
class MoFile {
public:
    // The catalog in `bytes`, or nullopt and what is wrong with them in
    // `error` ("string 3 of the translations ends past the end of the file").
    static std::optional<MoFile> Parse(std::vector<char> bytes, std::string& error);

    MoFile(MoFile&&) = default;
    MoFile& operator=(MoFile&&) = default;
    // The index points into the bytes, so a copy would point into another's.
    MoFile(const MoFile&) = delete;
    MoFile& operator=(const MoFile&) = delete;

    // The translation of `text`, followed by a NUL in the catalog's bytes;
    // empty when the catalog has none. The header (the translation of the
    // empty text) is no translation.
    std::string_view Find(std::string_view text) const;

    // How many texts it translates.
    std::size_t Count() const { return index_.size(); }

private:
    using Entry = std::pair<std::string_view, std::string_view>;  // text, translation
    MoFile(std::vector<char> bytes, std::vector<Entry> index)
        : bytes_(std::move(bytes)), index_(std::move(index)) {}

    std::vector<char> bytes_;   // a moved vector keeps its buffer, so the views stay valid
    std::vector<Entry> index_;  // sorted by text, views into bytes_
};

}  // namespace language
