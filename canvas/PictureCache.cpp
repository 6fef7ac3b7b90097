/*
 * Keeps pictures read from files so that drawing an unchanged file again costs one stat instead of
 * a read and a parse. Find stats the name, looks for an entry with the same device and inode,
 * drops it if its stamp differs and moves a hit to the front. On a miss the caller reads the file
 * and passes the bytes and Find's stamp to Keep, which caches only settled files within the size
 * limits. Each LoadedPicture works out its opaque runs and inked box on demand, for one mask at a
 * time.
 */
#include "canvas/PictureCache.h"

#include <sys/stat.h>

#include <utility>

namespace canvas::bitmap {

namespace {

bool Same(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// Time stamps may be as coarse as two seconds: a file changed later than
// that before it was read may change again with the same stamps.
constexpr std::time_t SettledSeconds = 3;

// Example: a file modified at second 100 is not settled when checked at second 103, since 103 <
// 103 fails, and is settled from second 104. If the clock cannot be read, the file counts as not
// settled, so the picture is returned but not cached.
bool Settled(const FileStamp& stamp) {
    timespec now{};
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0) return false;
    return stamp.modified.tv_sec + SettledSeconds < now.tv_sec;
}

}  // namespace

FileStamp FileStamp::Of(const struct stat& info) {
    // st_mtim and st_ctim are the POSIX nanosecond stamps. A chmod changes st_ctim even when the
    // contents and the modification time stay the same.
    return {info.st_dev, info.st_ino, static_cast<std::int64_t>(info.st_size), info.st_mtim, info.st_ctim};
}

bool FileStamp::operator==(const FileStamp& other) const {
    return device == other.device && inode == other.inode && size == other.size && Same(modified, other.modified) &&
           Same(changed, other.changed);
}

// reading_ is parsed from bytes_ after the move, which depends on bytes_ being declared before
// reading_, because the parsed picture points into these bytes.
LoadedPicture::LoadedPicture(canvas::Bytes bytes, const FileStamp& stamp)
    : bytes_(std::move(bytes)), reading_(Read(bytes_)), stamp_(stamp) {}

const OpaqueRuns& LoadedPicture::RunsFor(std::int32_t mask) {
    // Only one mask's runs are held. They are found again when none are held yet or when the mask
    // differs from the one they were found for.
    if (runs_.rowStart.empty() || runsMask_ != mask) {
        runs_ = FindOpaqueRuns(reading_.picture, mask);
        runsMask_ = mask;
    }
    return runs_;
}

const Box& LoadedPicture::InkFor(std::int32_t mask) {
    if (inkMask_ != mask) {
        ink_ = InkedBox(reading_.picture, mask);
        inkMask_ = mask;
    }
    return ink_;
}

std::shared_ptr<LoadedPicture> PictureCache::Find(const std::string& name, FileStamp& stamp) {
    // Cleared first, so an early return leaves a zero stamp, which Keep refuses to cache.
    stamp = {};
    struct stat info {};
    // stat follows symlinks, so a link to a device or a FIFO is refused here as not regular.
    if (::stat(name.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
    stamp = FileStamp::Of(info);
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        // Entries are matched by device and inode, not by name. A file renamed over this name has
        // a new inode and misses.
        if ((*entry)->Stamp().device != stamp.device || (*entry)->Stamp().inode != stamp.inode) continue;
        if (!((*entry)->Stamp() == stamp)) {
            // Same file but a different size or time stamp: the entry is dropped so the caller
            // reads the file again.
            entries_.erase(entry);  // changed: read again
            return nullptr;
        }
        // Moves the hit to the front without copying, keeping the list ordered most recently used
        // first.
        entries_.splice(entries_.begin(), entries_, entry);
        return entries_.front();
    }
    return nullptr;
}

std::shared_ptr<LoadedPicture> PictureCache::Keep(canvas::Bytes bytes, const FileStamp& stamp) {
    auto picture = std::make_shared<LoadedPicture>(std::move(bytes), stamp);
    // A zero inode marks a stamp that Find could not take or that CachedPicture cleared.
    if (stamp.inode == 0 || !Settled(stamp) || picture->Size() > MaxBytes) return picture;
    entries_.push_front(picture);
    std::size_t total = 0, count = 0;
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        total += (*entry)->Size();
        // The new picture stays, since it is first and within MaxBytes. Example with the 32 MiB
        // limit: sizes of 20, 10 and 5 MiB give totals of 20, 30 and 35, so the 5 MiB entry is
        // dropped. Because total still counts the dropped sizes, every older entry is dropped too.
        if (++count > MaxPictures || total > MaxBytes)
            entry = entries_.erase(entry);
        else
            ++entry;
    }
    return picture;
}

}  // namespace canvas::bitmap
