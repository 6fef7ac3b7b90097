// The desktop's font files, through fontconfig.
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <pthread.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "runtime/render/FontFiles.h"

namespace runtime::render {

struct FontFiles::Lookup {
    std::thread configurationLoader;

    void AwaitConfiguration() {
        if (configurationLoader.joinable()) configurationLoader.join();
    }
    ~Lookup() {
        AwaitConfiguration();
        // Fontconfig gives back its caches, unless cairo still holds some of
        // them (the title bars a Wayland desktop draws into the window):
        // fontconfig aborts when they are finished under it.
        if (void* cairo = dlopen("libcairo.so.2", RTLD_LAZY | RTLD_NOLOAD)) {
            dlclose(cairo);
            return;
        }
        FcFini();
    }
};

FontFiles::FontFiles() : lookup_(std::make_unique<Lookup>()) {}
FontFiles::~FontFiles() = default;

void FontFiles::Prepare() {
    if (lookup_->configurationLoader.joinable()) return;
    // The thread starts with every signal blocked, so that none is delivered to it.
    sigset_t all, previous;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    lookup_->configurationLoader = std::thread([] { FcInit(); });
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

std::optional<std::string> FontFiles::Look(const std::string& family, bool bold) {
    lookup_->AwaitConfiguration();
    std::optional<std::string> path;
    if (FcPattern* pattern = FcPatternCreate()) {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
                path = reinterpret_cast<const char*>(file);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    if (path) return path;
    // Without fontconfig's help, the usual places of the Arial-compatible face.
    for (const char* candidate :
         {bold ? "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"
               : "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
          bold ? "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"
               : "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
          "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
        std::error_code ec;
        if (std::filesystem::exists(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

}  // namespace runtime::render
