#include "language/Catalog.h"

#include <atomic>
#include <iostream>
#include <memory>
#include <mutex>
#include <system_error>

#include "language/CatalogFile.h"
#include "language/MoFile.h"

namespace language {

namespace fs = std::filesystem;

namespace {

// The catalog Tr() answers from; none for English.
std::atomic<const MoFile*> current{nullptr};

// Every catalog once in use is kept: a text Tr() handed out points into it.
// A program puts one in use at start; only tests switch.
const MoFile* Keep(MoFile catalog) {
    static std::mutex mutex;
    static std::vector<std::unique_ptr<const MoFile>> kept;
    const std::lock_guard lock(mutex);
    kept.push_back(std::make_unique<const MoFile>(std::move(catalog)));
    return kept.back().get();
}

void SayUnusable(const std::string& name, const std::string& reason) {
    std::cerr << name << ": " << reason << "; the texts stay in English\n";
}

fs::path CatalogPath(const fs::path& folder, const std::string& language) {
    return folder / language / "LC_MESSAGES" / (std::string(TextDomain) + ".mo");
}

}  // namespace

fs::path LocaleFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return program.parent_path().parent_path() / "share" / "locale";
}

bool HasCatalog(const fs::path& folder, const std::string& language) {
    std::error_code error;
    return fs::is_regular_file(CatalogPath(folder, language), error);
}

void UseCatalog(const fs::path& folder, const std::string& language) {
    current = nullptr;
    if (language == "en") return;
    const fs::path path = CatalogPath(folder, language);
    CatalogBytes file = ReadCatalogFile(path);
    switch (file.status) {
        case CatalogBytes::Status::Missing:
            return;  // a language we have no translation for
        case CatalogBytes::Status::Unreadable:
            SayUnusable(path.string(), file.error);
            return;
        case CatalogBytes::Status::Read:
            UseCatalogBytes(std::move(file.bytes), path.string());
            return;
    }
}

bool UseCatalogBytes(std::vector<char> bytes, const std::string& name) {
    current = nullptr;
    std::string error;
    std::optional<MoFile> catalog = MoFile::Parse(std::move(bytes), error);
    if (!catalog) {
        SayUnusable(name, error);
        return false;
    }
    current = Keep(std::move(*catalog));
    return true;
}

const char* Tr(const char* text) {
    const MoFile* catalog = current;
    if (!catalog) return text;
    const std::string_view translated = catalog->Find(text);
    // Find's texts end with a NUL in the catalog's bytes.
    return translated.empty() ? text : translated.data();
}

std::string_view Tr(std::string_view text) {
    const MoFile* catalog = current;
    if (!catalog) return text;
    const std::string_view translated = catalog->Find(text);
    return translated.empty() ? text : translated;
}

}  // namespace language
