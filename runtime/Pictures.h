#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/EmbeddedFile.h"
#include "runtime/Image.h"
#include "runtime/RegularFile.h"
#include "runtime/Services.h"

namespace runtime {

// Pictures by name: pictures built into the program first, then the file of
// that name in the data folder (the working folder unless told another). A
// missing or damaged picture is "no picture" (nullptr), never an error that
// stops anything.
//
// Each file is decoded once and the one copy is shared by every control
// that shows it. Only regular files are read, a picture file above
// MaxFilePixels counts as damaged whatever its format or name, all decoded
// picture files together stay within DecodedBytesBudget (the pictures shown
// first get it first), and a damaged file is not read again until it
// changes, so no folder can make showing a window slow or large. The first
// picture file that cannot be shown is reported in one line, naming the
// folder; others are left out quietly.
class PictureLibrary {
public:
    // Decoded pictures that no control shows any more are kept up to this
    // many bytes, so a picture shown again is not decoded again.
    static constexpr std::size_t UnusedBytesKept = 32 * 1024 * 1024;
    // No control shows more than this even at the largest scale (a picture
    // box of a window is a few hundred pixels across at scale 8).
    static constexpr std::int64_t MaxFilePixels = 1024 * 1024;
    // For all decoded picture files and their cut-outs together.
    static constexpr std::size_t DecodedBytesBudget = 64 * 1024 * 1024;

    // Where the one line about a picture that cannot be shown goes; none: nowhere.
    void SetDebugOutput(DebugOutput* debug) { debug_ = debug; }

    void AddBuiltIn(std::span<const EmbeddedFile> files);
    // Where picture files are read from; empty: the working folder.
    void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    const std::filesystem::path& Folder() const { return folder_; }

    // Decoded picture, cached after the first use; nullptr when missing or damaged.
    std::shared_ptr<const Image> Load(std::string_view name);
    // The picture with its pure-white ground (0xFFFFFF) left out, as image
    // controls show pictures: a box of any colour shows around the object.
    // White inside the art is drawn a shade off (0xFEFEFE) and stays.
    std::shared_ptr<const Image> LoadCutOut(std::string_view name);
    // Forgets cached files of the working folder (built-in pictures stay).
    void ForgetFiles();

    // Decodes a bitmap file image held in memory; nullopt when it is not one.
    static std::optional<Image> DecodeBmp(std::span<const std::uint8_t> bytes);

private:
    struct Entry {
        std::shared_ptr<const Image> picture;  // nullptr: the file is damaged
        FileIdentity file;                     // what was read, for a damaged one
        std::uint64_t lastUse = 0;
    };
    void DropUnusedBeyondBudget();
    // Bytes of decoded picture files and their cut-outs held now.
    std::size_t FileBytesHeld() const;
    // Drops unused pictures, oldest first, until `bytes` more fit in the budget.
    void MakeRoom(std::size_t bytes);
    void ReportUnshown(std::string_view name, std::string_view reason);

    std::map<std::string, std::span<const unsigned char>, std::less<>> builtIn_;
    std::map<std::string, Entry, std::less<>> cache_;
    struct CutOut {
        std::weak_ptr<const Image> from;
        std::shared_ptr<const Image> picture;
    };
    std::map<std::string, CutOut, std::less<>> cutOuts_;
    std::uint64_t uses_ = 0;
    std::filesystem::path folder_;
    DebugOutput* debug_ = nullptr;
    bool reported_ = false;
};

}  // namespace runtime
