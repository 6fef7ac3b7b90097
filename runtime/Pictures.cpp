#include "runtime/Pictures.h"

#include <algorithm>

#include "language/Catalog.h"
#include "language/Fill.h"
#include "runtime/PngFile.h"
#include "runtime/pictures/Decoders.h"

namespace runtime {

namespace {

// A compressed picture file is never larger than its pixels; a larger one
// is not read into memory at all.
constexpr std::uint64_t MaxFileBytes = 64 * 1024 * 1024;
constexpr std::size_t HeaderBytes = 64;

bool IsBmp(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}

// The bytes of the picture in the file: a bitmap's rows as its header gives
// them (padding after them is not read), any other format whole. nullopt
// when the file cannot hold the picture it claims to be.
std::optional<std::vector<std::uint8_t>> PictureBytes(const RegularFile& file) {
    const std::vector<std::uint8_t> start = file.ReadStart(HeaderBytes);
    std::uint64_t used = file.Size();
    if (IsBmp(start)) {
        const auto bmpUsed = pictures::BmpBytesUsed(start, file.Size());
        if (!bmpUsed) return std::nullopt;
        used = *bmpUsed;
    }
    if (used > MaxFileBytes) return std::nullopt;
    std::vector<std::uint8_t> bytes = file.ReadStart(static_cast<std::size_t>(used));
    if (bytes.size() != used) return std::nullopt;
    return bytes;
}

// The format is told by the content, not by the name.
std::optional<Image> Decode(std::span<const std::uint8_t> bytes, std::int64_t maxPixels = pictures::MaxPixels) {
    if (IsBmp(bytes)) return pictures::DecodeBmpFile(bytes, maxPixels);
    if (bytes.size() >= 4 && bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 1 && bytes[3] == 0)
        return pictures::DecodeIco(bytes, maxPixels);
    return DecodePng(bytes, maxPixels);
}

std::size_t BytesOf(const Image& image) {
    return image.pixels.size() * sizeof(std::uint32_t);
}

}  // namespace

void PictureLibrary::AddBuiltIn(std::span<const EmbeddedFile> files) {
    for (const EmbeddedFile& f : files) {
        builtIn_[std::string(f.name)] = f.bytes;
        cache_.erase(std::string(f.name));
    }
}

std::shared_ptr<const Image> PictureLibrary::LoadCutOut(std::string_view name) {
    std::shared_ptr<const Image> source = Load(name);
    if (!source) return nullptr;
    auto hit = cutOuts_.find(name);
    if (hit == cutOuts_.end()) hit = cutOuts_.emplace(std::string(name), CutOut{}).first;
    CutOut& cut = hit->second;
    if (cut.from.lock() != source) {  // first use, or the file changed
        Image copy = *source;
        for (std::uint32_t& pixel : copy.pixels)
            if (pixel == 0xFFFFFFFF) pixel = 0x00FFFFFF;
        cut = {source, std::make_shared<const Image>(std::move(copy))};
    }
    return cut.picture;
}

std::shared_ptr<const Image> PictureLibrary::Load(std::string_view name) {
    if (name.empty()) return nullptr;
    const std::string path =
        folder_.empty() ? std::string(name) : (folder_ / name).string();
    if (auto hit = cache_.find(name); hit != cache_.end()) {
        Entry& entry = hit->second;
        // A damaged file is tried again only once it has changed.
        if (entry.picture || RegularFileIdentity(path) == entry.file) {
            entry.lastUse = ++uses_;
            return entry.picture;
        }
        cache_.erase(hit);
    }

    Entry entry;
    if (auto builtIn = builtIn_.find(name); builtIn != builtIn_.end()) {
        if (auto decoded = Decode(builtIn->second))
            entry.picture = std::make_shared<const Image>(std::move(*decoded));
    } else {
        std::string error;
        const auto file = RegularFile::Open(path, error);
        if (!file) {
            // Misses are not remembered: a file that appears later is found then.
            ReportUnshown(name, error);
            return nullptr;
        }
        entry.file = file->Identity();
        MakeRoom(MaxFilePixels * sizeof(std::uint32_t));
        const std::size_t left = DecodedBytesBudget - std::min(DecodedBytesBudget, FileBytesHeld());
        const auto maxPixels = std::min<std::int64_t>(MaxFilePixels, static_cast<std::int64_t>(left / sizeof(std::uint32_t)));
        if (const auto bytes = PictureBytes(*file))
            if (auto decoded = Decode(*bytes, maxPixels))
                entry.picture = std::make_shared<const Image>(std::move(*decoded));
        if (!entry.picture)
            ReportUnshown(name, maxPixels < MaxFilePixels
                                    ? language::Fill(language::Tr("damaged, or larger than what is left of the %s MB "
                                                                  "all pictures may take"),
                                                     std::to_string(DecodedBytesBudget >> 20))
                                    : language::Tr("damaged, or larger than 1024 x 1024 pixels"));
    }
    entry.lastUse = ++uses_;
    auto picture = entry.picture;
    cache_.insert_or_assign(std::string(name), std::move(entry));
    DropUnusedBeyondBudget();
    return picture;
}

// Oldest first, pictures only the cache holds go once they add up to more
// than the budget; built-in pictures are small and stay.
void PictureLibrary::DropUnusedBeyondBudget() {
    auto unused = [this](const auto& entry) {
        return entry.second.picture && entry.second.picture.use_count() == 1 &&
               !builtIn_.contains(entry.first);
    };
    for (;;) {
        std::size_t bytes = 0;
        auto oldest = cache_.end();
        for (auto it = cache_.begin(); it != cache_.end(); ++it) {
            if (!unused(*it)) continue;
            bytes += BytesOf(*it->second.picture);
            if (oldest == cache_.end() || it->second.lastUse < oldest->second.lastUse) oldest = it;
        }
        if (bytes <= UnusedBytesKept) return;
        cache_.erase(oldest);
    }
}

std::size_t PictureLibrary::FileBytesHeld() const {
    std::size_t bytes = 0;
    for (const auto& [name, entry] : cache_)
        if (entry.picture && !builtIn_.contains(name)) bytes += BytesOf(*entry.picture);
    for (const auto& [name, cut] : cutOuts_)
        if (cut.picture && !builtIn_.contains(name)) bytes += BytesOf(*cut.picture);
    return bytes;
}

void PictureLibrary::MakeRoom(std::size_t bytes) {
    for (;;) {
        if (FileBytesHeld() + bytes <= DecodedBytesBudget) return;
        auto oldest = cache_.end();
        for (auto it = cache_.begin(); it != cache_.end(); ++it) {
            const Entry& entry = it->second;
            if (!entry.picture || entry.picture.use_count() > 1 || builtIn_.contains(it->first)) continue;
            if (const auto cut = cutOuts_.find(it->first); cut != cutOuts_.end() && cut->second.picture.use_count() > 1)
                continue;  // its cut-out is shown
            if (oldest == cache_.end() || entry.lastUse < oldest->second.lastUse) oldest = it;
        }
        if (oldest == cache_.end()) return;  // everything held is shown
        cutOuts_.erase(oldest->first);
        cache_.erase(oldest);
    }
}

void PictureLibrary::ReportUnshown(std::string_view name, std::string_view reason) {
    if (reported_ || debug_ == nullptr) return;
    reported_ = true;
    // The folder as a path anyone can find, without a trailing slash.
    std::error_code ec;
    std::string folder = std::filesystem::absolute(folder_.empty() ? "." : folder_, ec).lexically_normal().string();
    if (ec) folder = folder_.string();
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    // TRANSLATORS: the picture's file name, its folder, and why it cannot be shown.
    const char* sentence = language::Tr("cannot show %s from %s (%s): pictures that cannot be read are left out");
    // The tag stays English, as a word to search the log for.
    debug_->Write("[Pictures] " + language::Fill(sentence, name, folder, reason) + "\n");
}

void PictureLibrary::ForgetFiles() {
    std::erase_if(cache_, [this](const auto& entry) { return !builtIn_.contains(entry.first); });
}

std::optional<Image> PictureLibrary::DecodeBmp(std::span<const std::uint8_t> bytes) {
    return pictures::DecodeBmpFile(bytes);
}

}  // namespace runtime
