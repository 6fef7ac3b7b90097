/*
 * Finds the folder holding the program's pictures and voices: the working folder when the probe
 * picture is in it, else a share folder beside the executable's folder. Each folder looked in is
 * recorded, so DescribeMissing can name them all.
 */
#include "runtime/DataFolder.h"

#include "language/Catalog.h"

#include <system_error>

namespace runtime {

namespace {

constexpr const char* Probe = "star1.bmp";

bool HoldsData(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_regular_file(folder / Probe, error);
}

}  // namespace

DataFolder FindDataFolder(const std::filesystem::path& workingFolder,
                          const std::filesystem::path& executable) {
    DataFolder data{workingFolder, false, {workingFolder}};
    if (HoldsData(workingFolder)) {
        data.found = true;
        return data;
    }
    if (!executable.empty()) {
        // For an executable at /usr/bin/x, the two parent_path calls give /usr, so the folder
        // looked in lies under /usr/share.
        const auto installed = executable.parent_path().parent_path() / "share" / "korvanda";
        data.tried.push_back(installed);
        if (HoldsData(installed)) {
            data.folder = installed;
            data.found = true;
        }
    }
    return data;
}

DataFolder FindDataFolder() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // A link that cannot be read gives an empty path, which skips the installed folder.
    return FindDataFolder(".", error ? std::filesystem::path() : executable);
}

std::string DescribeMissing(const DataFolder& data) {
    std::string text = std::string(language::Tr("no pictures or voices in")) + ' ';
    for (std::size_t i = 0; i < data.tried.size(); ++i) {
        if (i > 0) text += ' ' + std::string(language::Tr("or")) + ' ';
        std::error_code error;
        // A folder that cannot be made absolute is shown as it was tried.
        auto shown = std::filesystem::absolute(data.tried[i], error).lexically_normal();
        if (error) shown = data.tried[i];
        if (!shown.has_filename()) shown = shown.parent_path();  // "/home/ann/." is "/home/ann"
        text += shown.string();
    }
    return text;
}

}  // namespace runtime
