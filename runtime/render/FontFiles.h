#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace runtime::render {

// Finds the file of a font family in one weight. The desktop asks
// fontconfig ("Arial" is Liberation Sans there); the browser page has the
// faces it ships in a folder of its own. One implementation is linked.
class FontFiles {
public:
    FontFiles();
    ~FontFiles();
    FontFiles(const FontFiles&) = delete;
    FontFiles& operator=(const FontFiles&) = delete;

    // Starts what the lookup needs before its first answer, where that takes
    // a while, so it overlaps other start-up work.
    void Prepare();
    // The font file, or nullopt when there is none at all.
    std::optional<std::string> Find(std::string_view family, bool bold);

private:
    std::optional<std::string> Look(const std::string& family, bool bold);

    struct Lookup;
    std::unique_ptr<Lookup> lookup_;
    std::map<std::pair<std::string, bool>, std::optional<std::string>> found_;
};

}  // namespace runtime::render
