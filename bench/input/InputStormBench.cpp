// A storm of input on the desktop (a child hammering the keyboard and the
// mouse): how long the window's loop takes to go through N events waiting
// in SDL's queue, asking before each whether more input waits, as it does
// before every present. Should grow with N, not with N squared.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include <chrono>

#include "runtime/backends/sdl/SdlPlatform.h"

namespace {

void DrainStorm(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    const auto platform = runtime::sdl::SdlPlatform::Create(error);
    if (!platform) {
        state.SkipWithError(error.c_str());
        return;
    }
    runtime::WindowRequest request;
    request.caption = "Korvanda";
    request.frameSize = {320, 240};
    platform->OpenWindow(request);
    const auto events = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < events; ++i) {
            SDL_Event key{};
            key.type = i % 2 == 0 ? SDL_KEYDOWN : SDL_KEYUP;
            key.key.windowID = SDL_GetWindowID(platform->NativeWindow());
            key.key.keysym.sym = SDLK_SPACE;
            key.key.keysym.scancode = SDL_SCANCODE_SPACE;
            SDL_PushEvent(&key);
        }
        state.ResumeTiming();
        int taken = 0;
        while (platform->InputWaiting()) {
            platform->WaitInput(std::chrono::steady_clock::now());
            ++taken;
        }
        benchmark::DoNotOptimize(taken);
    }
    state.SetItemsProcessed(state.iterations() * events);
}
BENCHMARK(DrainStorm)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
