#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "runtime/Services.h"

namespace runtime::web {

// Plays sound files through the page's audio. The files the program
// packed with it (the English voices) are read from its file system; the
// others are fetched from beside the page, so only the voices of the
// language in use travel. The page decodes each file once and keeps it; the
// browser lets sound start only after the first tap or key, which the page
// waits for. A file that cannot be played beeps, as on the desktop.
class WebSound final : public SoundService {
public:
    // The largest sound file taken, as on the desktop.
    static constexpr std::uintmax_t MaxFileBytes = 4 * 1024 * 1024;

    WebSound(DebugOutput& debug, std::filesystem::path folder)
        : debug_(debug), folder_(std::move(folder)) {}

    void Play(std::string_view fileName) override;
    void Expect(std::span<const std::string> fileNames) override;

private:
    // Hands the file to the page to decode, unless it has it already.
    void Load(const std::string& fileName);
    void Unplayable(const std::string& fileName, const std::string& reason);

    DebugOutput& debug_;
    const std::filesystem::path folder_;
};

}  // namespace runtime::web
