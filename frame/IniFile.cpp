/*
 * Parses settings text into a vector of Line records, each keeping its bytes and ending, so
 * Serialize can rebuild the text exactly. Classify sets each line's kind, name and value once, at
 * parse time and whenever Set writes a line. Lookups walk from a section header (SectionStart) to
 * the next header (SectionEnd). Set and Remove edit the vector in place and raise changed_, which
 * nothing here lowers again.
 */
#include "frame/IniFile.h"

#include <algorithm>
#include <unordered_set>

namespace frame {
namespace {

constexpr std::size_t npos = std::string::npos;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Blanks around names and values; a stray carriage return counts as one.
std::string_view Trim(std::string_view s) {
    // Carriage returns count as blanks, so a stray "\r" inside a line is dropped from names and
    // values. An all-blank string gives an empty view.
    constexpr std::string_view blanks = " \t\r";
    const auto first = s.find_first_not_of(blanks);
    if (first == npos) return {};
    const auto last = s.find_last_not_of(blanks);
    return s.substr(first, last - first + 1);
}

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Compares byte by byte after folding only ASCII A to Z, so "Window" matches "WINDOW", but bytes
// above 127 must be equal.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Lower(x) == Lower(y); });
}

bool HasBreakOrNul(std::string_view s) {
    // The explicit length 3 keeps the NUL in the set; a view built from the literal alone would
    // stop before it.
    return s.find_first_of(std::string_view("\r\n\0", 3)) != npos;
}

}  // namespace

IniFile::Line IniFile::Classify(std::string text, std::string ending) {
    Line line{std::move(text), std::move(ending), Kind::Other, {}, {}};
    // A line with a NUL byte is not understood: kept, never matched.
    if (line.text.find('\0') != npos) return line;
    const std::string_view body = Trim(line.text);
    if (body.empty() || body.front() == ';' || body.front() == '#') return line;
    if (body.front() == '[') {
        const auto close = body.find(']');
        line.kind = Kind::Section;
        // Without a closing bracket the rest of the line is the name, so "[ab" names ab. "[ a ]"
        // gives close 4 and the name a.
        line.name = Trim(body.substr(1, close == npos ? npos : close - 1));
        return line;
    }
    const auto equals = body.find('=');
    if (equals == npos) return line;
    const std::string_view key = Trim(body.substr(0, equals));
    // A line such as "=5" has no key and stays Other. Key lines before any header are classified,
    // but no section search reaches them.
    if (key.empty()) return line;
    line.kind = Kind::Key;
    line.name = key;
    // Only the first "=" splits, so "a=b=c" has key a and value "b=c".
    line.value = Trim(body.substr(equals + 1));
    return line;
}

IniFile IniFile::Parse(std::string_view text) {
    IniFile file;
    file.byteOrderMark_ = text.starts_with(ByteOrderMark);
    if (file.byteOrderMark_) text.remove_prefix(ByteOrderMark.size());
    // Room for the few lines a save adds, so adding them moves no lines.
    file.lines_.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 32);
    // Empty text gives no lines. Text ending in a newline adds no empty last line, so Serialize
    // returns the same bytes.
    std::size_t start = 0;
    while (start < text.size()) {
        const auto newline = text.find('\n', start);
        if (newline == npos) {
            file.lines_.push_back(Classify(std::string(text.substr(start)), ""));
            break;
        }
        std::size_t end = newline;
        std::string ending = "\n";
        // The end > start check keeps an empty line from reading the previous line's newline. Only
        // a CR right before the LF becomes part of the ending.
        if (end > start && text[end - 1] == '\r') {
            --end;
            ending = "\r\n";
        }
        file.lines_.push_back(Classify(std::string(text.substr(start, end - start)), ending));
        start = newline + 1;
    }
    return file;
}

std::string IniFile::Serialize() const {
    std::size_t size = ByteOrderMark.size();
    for (const Line& line : lines_) size += line.text.size() + line.ending.size();
    std::string out;
    out.reserve(size);
    if (byteOrderMark_) out = ByteOrderMark;
    for (const Line& line : lines_) {
        out += line.text;
        out += line.ending;
    }
    return out;
}

std::size_t IniFile::SectionStart(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].kind == Kind::Section && SameName(lines_[i].name, section)) return i;
    return npos;
}

std::size_t IniFile::SectionEnd(std::size_t start) const {
    std::size_t i = start + 1;
    while (i < lines_.size() && lines_[i].kind != Kind::Section) ++i;
    return i;
}

std::optional<std::string> IniFile::Find(std::string_view section, std::string_view key) const {
    const auto start = SectionStart(section);
    if (start == npos) return std::nullopt;
    const auto end = SectionEnd(start);
    // The first matching key line in the section wins; later duplicates are ignored here and by
    // Entries.
    for (std::size_t i = start + 1; i < end; ++i)
        if (lines_[i].kind == Kind::Key && SameName(lines_[i].name, key))
            return lines_[i].value.substr(0, MaxValueLength);
    return std::nullopt;
}

std::string IniFile::Get(std::string_view section, std::string_view key,
                         std::string_view fallback) const {
    if (auto value = Find(section, key)) return std::move(*value);
    return std::string(fallback.substr(0, MaxValueLength));
}

std::vector<std::pair<std::string, std::string>> IniFile::Entries(std::string_view section) const {
    std::vector<std::pair<std::string, std::string>> entries;
    const auto start = SectionStart(section);
    if (start == npos) return entries;
    const auto end = SectionEnd(start);
    std::unordered_set<std::string> seen;
    for (std::size_t i = start + 1; i < end; ++i) {
        const Line& line = lines_[i];
        if (line.kind != Kind::Key) continue;
        // Names are folded the same way SameName compares them, so "Width" after "width" is
        // skipped.
        std::string folded = line.name;
        for (char& c : folded) c = Lower(c);
        if (seen.insert(std::move(folded)).second)
            entries.emplace_back(line.name, line.value.substr(0, MaxValueLength));
    }
    return entries;
}

bool IniFile::HasSection(std::string_view section) const {
    return SectionStart(section) != npos;
}

// New lines follow the file's own habit: CRLF when its first line has one.
std::string IniFile::NewLineEnding() const {
    return !lines_.empty() && lines_.front().ending == "\r\n" ? "\r\n" : "\n";
}

// A file whose last line has no ending gets one before anything is added.
void IniFile::EndLastLine() {
    if (!lines_.empty() && lines_.back().ending.empty()) lines_.back().ending = NewLineEnding();
}

bool IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    const std::string_view name = Trim(key);
    const std::string_view sectionName = Trim(section);
    // These checks make the written line classify back as this key of this section. A leading "[",
    // ";" or "#" would read as a header or comment, and "]" would end the header early.
    if (name.empty() || sectionName.empty() || HasBreakOrNul(name) || HasBreakOrNul(sectionName) ||
        HasBreakOrNul(value) || name.find('=') != npos || name.front() == '[' ||
        name.front() == ';' || name.front() == '#' || sectionName.find(']') != npos)
        return false;
    const std::string text = std::string(name) + "=" + std::string(Trim(value));

    auto start = SectionStart(sectionName);
    // A new section is appended at the end of the file, after the last line is given an ending.
    if (start == npos) {
        EndLastLine();
        const std::string ending = NewLineEnding();
        // A blank line between sections, as people write them.
        if (!lines_.empty() && !Trim(lines_.back().text).empty())
            lines_.push_back(Classify("", ending));
        lines_.push_back(Classify("[" + std::string(sectionName) + "]", ending));
        lines_.push_back(Classify(text, ending));
        changed_ = true;
        return true;
    }
    const auto end = SectionEnd(start);
    for (std::size_t i = start + 1; i < end; ++i) {
        if (lines_[i].kind == Kind::Key && SameName(lines_[i].name, name)) {
            // Rewriting the same text leaves changed_ alone. A key differing only in case is
            // rewritten with the caller's spelling.
            if (lines_[i].text != text) {
                lines_[i] = Classify(text, lines_[i].ending);
                changed_ = true;
            }
            return true;
        }
    }
    // After the section's last non-blank line, so blank lines before the
    // next section stay where they are.
    std::size_t at = end;
    while (at > start + 1 && Trim(lines_[at - 1].text).empty()) --at;
    std::string ending = NewLineEnding();
    // Here at is at least start + 1, so lines_[at - 1] is the last non-blank line or the header
    // itself. If it ended the file without an ending, it gets one before the new line.
    if (lines_[at - 1].ending.empty()) lines_[at - 1].ending = ending;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), Classify(text, ending));
    changed_ = true;
    return true;
}

void IniFile::Remove(std::string_view section, std::string_view key) {
    const auto start = SectionStart(section);
    if (start == npos) return;
    const auto end = SectionEnd(start);
    const auto first = lines_.begin() + static_cast<std::ptrdiff_t>(start + 1);
    const auto last = lines_.begin() + static_cast<std::ptrdiff_t>(end);
    // remove_if moves kept lines forward only within the section, so lines outside it stay in
    // place. An unchanged end means nothing matched.
    const auto kept =
        std::remove_if(first, last, [&](const Line& l) { return l.kind == Kind::Key && SameName(l.name, key); });
    if (kept == last) return;
    lines_.erase(kept, last);
    changed_ = true;
}

}  // namespace frame
