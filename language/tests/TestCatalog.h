#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace language {

// A small message catalog laid out as msgfmt lays one out: the header, the
// table of texts, the table of translations, the hash table, then the
// strings, each with its NUL. Its words can be overwritten afterwards to
// damage it.
class TestCatalog {
public:
    using Texts = std::vector<std::pair<std::string, std::string>>;  // text, translation

    TestCatalog(const Texts& texts, bool bigEndian, std::uint32_t hashSlots = 0)
        : bigEndian_(bigEndian) {
        const auto count = static_cast<std::uint32_t>(texts.size());
        const std::uint32_t originals = 28, translations = originals + 8 * count;
        const std::uint32_t hash = translations + 8 * count;
        bytes_.resize(hash + 4 * hashSlots);
        std::size_t at = 0;
        for (std::uint32_t word :
             {0x950412deu, 0u, count, originals, translations, hashSlots, hash}) {
            SetWord(at, word);
            at += 4;
        }
        for (std::uint32_t i = 0; i < count; ++i) {
            AddString(originals + 8 * i, texts[i].first);
            AddString(translations + 8 * i, texts[i].second);
        }
        // Each text in the slot after its number (wrapping), as a hash would place it.
        for (std::uint32_t i = 0; i < count && hashSlots > 0; ++i)
            SetWord(hash + 4 * ((i + 1) % hashSlots), i + 1);
    }

    void SetWord(std::size_t at, std::uint32_t word) {
        for (int i = 0; i < 4; ++i) {
            const int shift = bigEndian_ ? 8 * (3 - i) : 8 * i;
            bytes_[at + static_cast<std::size_t>(i)] = static_cast<char>(word >> shift);
        }
    }

    std::vector<char>& Bytes() { return bytes_; }

private:
    void AddString(std::size_t entry, const std::string& text) {
        SetWord(entry, static_cast<std::uint32_t>(text.size()));
        SetWord(entry + 4, static_cast<std::uint32_t>(bytes_.size()));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        bytes_.push_back('\0');
    }

    bool bigEndian_;
    std::vector<char> bytes_;
};

}  // namespace language
