/*
 * Caches each family-and-weight lookup, hits and misses alike, so the implementation's Look runs
 * at most once per pair.
 */
#include "runtime/render/FontFiles.h"

namespace runtime::render {

std::optional<std::string> FontFiles::Find(std::string_view family, bool bold) {
    auto key = std::make_pair(std::string(family), bold);
    if (auto hit = found_.find(key); hit != found_.end()) return hit->second;
    auto path = Look(key.first, bold);
    found_.emplace(std::move(key), path);
    return path;
}

}  // namespace runtime::render
