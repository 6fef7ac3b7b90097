/*
 * Opens a path only when it names a regular file, keeping the descriptor and the identity (device,
 * inode, size, modification time) from the same fstat. A caller can later compare
 * RegularFileIdentity of the path with it to tell whether the file changed. Reads go by offset
 * from the start and never past the size seen at open.
 */
#include "runtime/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "language/Catalog.h"

namespace runtime {

namespace {

FileIdentity IdentityOf(const struct stat& info) {
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::uint64_t>(info.st_size),
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

}  // namespace

std::optional<RegularFile> RegularFile::Open(const std::string& path, std::string& error) {
    // O_NONBLOCK keeps opening a FIFO or device from blocking before fstat can refuse it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        // When fstat fails, info stays zeroed, so the reason given is "not a regular file".
        error = S_ISDIR(info.st_mode) ? language::Tr("a folder, not a file") : language::Tr("not a regular file");
        ::close(fd);
        return std::nullopt;
    }
    return RegularFile(fd, IdentityOf(info));
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) ::close(fd_);
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : fd_(other.fd_), identity_(other.identity_) {
    // The moved-from object gets -1, so its destructor closes nothing.
    other.fd_ = -1;
}

std::vector<std::uint8_t> RegularFile::ReadStart(std::size_t count) const {
    std::vector<std::uint8_t> bytes(
        static_cast<std::size_t>(std::min<std::uint64_t>(count, identity_.size)));
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n =
            ::pread(fd_, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
        // A read interrupted by a signal is retried.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

std::optional<FileIdentity> RegularFileIdentity(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return IdentityOf(info);
}

}  // namespace runtime
