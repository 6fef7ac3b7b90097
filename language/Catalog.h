#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace language {

// The message catalog of every text a child or parent reads: the window
// texts and the one-line messages. Without a catalog in use (English, C, a
// language we have no translation for, a damaged catalog) each text is its
// own translation.
inline constexpr const char* TextDomain = "korvanda";

// Where the catalogs are: share/locale beside the executable's folder, as
// installed (bin/../share/locale) and in the build tree, where the programs
// lie one folder below it.
std::filesystem::path LocaleFolder();

// Whether `folder` holds the catalog of `language`, as
// <folder>/<language>/LC_MESSAGES/korvanda.mo.
bool HasCatalog(const std::filesystem::path& folder, const std::string& language);

// Answers Tr() from the catalog of `language` in `folder`, or with the texts
// themselves for English or a language without a catalog. The catalog is
// read by our own reader, whatever locales the machine has, and its texts
// are handed out as they are (our catalogs are UTF-8). A catalog that cannot
// be read or is damaged gives one line on standard error, naming the file
// and what is wrong, and English. Call it at start, before threads that
// translate run; texts handed out earlier stay valid.
void UseCatalog(const std::filesystem::path& folder, const std::string& language);

// Answers Tr() from a catalog whose bytes the program already has (a .mo
// file's contents); `name` names it in the line about a damaged one. Returns
// whether the catalog is in use; otherwise Tr() answers in English.
bool UseCatalogBytes(std::vector<char> bytes, const std::string& name);

// The translation of `text`, or `text` itself.
const char* Tr(const char* text);

// The translation of a text held by a view: a view of the catalog's text
// (which lives as long as the program), or `text` itself.
std::string_view Tr(std::string_view text);

// Marks a text for the catalog where it is not translated on the spot
// (window tables); the table's user translates it.
constexpr std::string_view N_(std::string_view text) {
    return text;
}

}  // namespace language
