#include "runtime/backends/web/WebSound.h"

#include <cerrno>
#include <vector>

#include "language/Catalog.h"
#include "language/Fill.h"
#include "runtime/RegularFile.h"
#include "runtime/backends/web/Page.h"

namespace runtime::web {

void WebSound::Load(const std::string& fileName) {
    if (korvanda_sound_known(fileName.c_str())) return;
    const std::filesystem::path path =
        folder_.empty() ? std::filesystem::path(fileName) : folder_ / fileName;
    // The page's own line for a file it cannot decode, in the window's language.
    const std::string undecoded =
        "[Sound] " + language::Fill(language::Tr("cannot play %s: a beep instead"), fileName);
    std::string error;
    errno = 0;
    const auto file = RegularFile::Open(path.string(), error);
    if (!file && errno == ENOENT) {
        // Not packed with the program: the voices of other languages lie
        // beside the page.
        korvanda_sound_fetch(fileName.c_str(), undecoded.c_str());
        return;
    }
    std::vector<std::uint8_t> bytes;
    if (!file) {
        Unplayable(fileName, error);
    } else if (file->Size() > MaxFileBytes) {
        Unplayable(fileName, language::Fill(language::Tr("larger than %s MB"), std::to_string(MaxFileBytes >> 20)));
    } else {
        bytes = file->ReadStart(static_cast<std::size_t>(file->Size()));
    }
    // No bytes: the page remembers the file as one that beeps.
    korvanda_sound_decode(fileName.c_str(), bytes.data(), static_cast<int>(bytes.size()), undecoded.c_str());
}

void WebSound::Unplayable(const std::string& fileName, const std::string& reason) {
    // TRANSLATORS: the sound's file name, and why it cannot be played.
    debug_.Write("[Sound] " + language::Fill(language::Tr("cannot play %s (%s): a beep instead"), fileName, reason) +
                 "\n");
}

void WebSound::Expect(std::span<const std::string> fileNames) {
    for (const std::string& name : fileNames) Load(name);
}

void WebSound::Play(std::string_view fileName) {
    const std::string name(fileName);
    Load(name);
    korvanda_sound_play(name.c_str());
}

}  // namespace runtime::web
