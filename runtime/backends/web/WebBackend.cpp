// The runtime of a program running in a browser page.
#include <emscripten.h>

#include "runtime/Backend.h"
#include "runtime/backends/web/WebPlatform.h"
#include "runtime/backends/web/WebSound.h"

namespace runtime {

namespace {

// Sleeps by giving the page back to the browser: a plain sleep would spin,
// and the page would neither paint nor answer meanwhile.
class PageClock final : public Clock {
public:
    std::int32_t TimeOfDay() const override { return system_.TimeOfDay(); }
    std::chrono::steady_clock::time_point Now() const override {
        return std::chrono::steady_clock::now();
    }
    void SleepUntil(std::chrono::steady_clock::time_point deadline) override {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Now()).count();
        if (left > 0) emscripten_sleep(static_cast<unsigned>(left));
    }

private:
    SystemClock system_;
};

}  // namespace

std::unique_ptr<Runtime> CreateDesktopRuntime(std::string&,
                                              const std::filesystem::path& dataFolder) {
    auto debug = std::make_unique<StderrDebugOutput>();
    auto sound = std::make_unique<web::WebSound>(*debug, dataFolder);
    auto runtime = std::make_unique<Runtime>(std::make_unique<web::WebPlatform>(), std::move(sound),
                                             std::make_unique<PageClock>(), std::move(debug));
    runtime->pictures().SetFolder(dataFolder);
    return runtime;
}

}  // namespace runtime
