#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace language {

// Catalogs are a few kilobytes; a file far bigger is not one of ours and is
// not read into memory.
inline constexpr std::size_t MaxCatalogSize = 4 * 1024 * 1024;

struct CatalogBytes {
    enum class Status { Read, Missing, Unreadable };
    Status status = Status::Missing;
    std::vector<char> bytes;
    std::string error;  // why it was unreadable
};

// Reads a catalog file whole. A missing file is Missing, not an error. Only
// a regular file of at most MaxCatalogSize bytes is read: the name is opened
// without waiting (O_NONBLOCK), so a FIFO, socket, device or folder in its
// place is Unreadable at once, never waited on.
CatalogBytes ReadCatalogFile(const std::filesystem::path& path);

}  // namespace language
