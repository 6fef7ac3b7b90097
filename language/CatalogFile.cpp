/*
 * Reads a catalog file whole with POSIX calls. ReadCatalogFile opens the path without blocking,
 * checks with fstat that it is a regular file of at most MaxCatalogSize bytes, then reads up to
 * the size fstat gave. UniqueFd closes the descriptor on each return path, and Unreadable builds a
 * failed result carrying the reason that UseCatalog prints.
 */
#include "language/CatalogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

namespace language {
namespace {

// Owns the descriptor from open. A negative one from a failed open is never closed, and copying is
// deleted so the descriptor is closed once.
class UniqueFd {
public:
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd() {
        if (fd_ >= 0) ::close(fd_);
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int Get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_;
};

// The caller appends ", not a file", so a folder reads "a folder, not a file".
const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

CatalogBytes Unreadable(std::string error) {
    CatalogBytes result;
    result.status = CatalogBytes::Status::Unreadable;
    result.error = std::move(error);
    return result;
}

}  // namespace

CatalogBytes ReadCatalogFile(const std::filesystem::path& path) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer, for ever.
    const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd) {
        // A missing file returns the default CatalogBytes, whose status is Missing, so UseCatalog
        // writes no line.
        if (errno == ENOENT) return {};
        return Unreadable(std::string("cannot open: ") + std::strerror(errno));
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0)
        return Unreadable(std::string("cannot read: ") + std::strerror(errno));
    if (!S_ISREG(info.st_mode))
        return Unreadable(std::string(KindOf(info.st_mode)) + ", not a file");
    if (static_cast<std::uint64_t>(info.st_size) > MaxCatalogSize)
        return Unreadable("too big for a message catalog");

    CatalogBytes result;
    result.bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    // The file may have grown since fstat; it is read only up to the size it had.
    while (got < result.bytes.size()) {
        const ssize_t n = ::read(fd.Get(), result.bytes.data() + got, result.bytes.size() - got);
        // A read interrupted by a signal is retried, not reported.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Unreadable(std::string("cannot read: ") + std::strerror(errno));
        // The file shrank since fstat; the bytes already read are kept and the vector is trimmed
        // after the loop.
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    result.bytes.resize(got);
    result.status = CatalogBytes::Status::Read;
    return result;
}

}  // namespace language
