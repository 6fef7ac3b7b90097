#include "runtime/backends/sdl/SignalCloseRequests.h"

#include <SDL.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>

namespace runtime::sdl {

namespace {

void PushQuit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

}  // namespace

SignalCloseRequests::SignalCloseRequests(std::chrono::milliseconds giveUpAfter)
    : giveUpAfter_(giveUpAfter) {
    sigemptyset(&signals_);
    sigaddset(&signals_, SIGTERM);
    sigaddset(&signals_, SIGINT);
    sigaddset(&signals_, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &signals_, &previousMask_);
    watcher_ = std::thread([this] { Watch(); });
}

SignalCloseRequests::~SignalCloseRequests() {
    // Wake the watcher with one of its own signals; it sees the flag and ends.
    stopping_ = true;
    pthread_kill(watcher_.native_handle(), SIGTERM);
    watcher_.join();
    pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}

void SignalCloseRequests::Watch() {
    std::optional<Clock::time_point> requestedAt;
    std::optional<Clock::time_point> giveUpAt;
    int firstSignal = 0;
    for (;;) {
        if (requestedAt) giveUpAt = GiveUpTime(*requestedAt);
        int signal = 0;
        if (!giveUpAt) {
            if (sigwait(&signals_, &signal) != 0) continue;
        } else {
            const auto left =
                std::chrono::duration_cast<std::chrono::nanoseconds>(*giveUpAt - Clock::now());
            if (left.count() <= 0) {
                if (stopping_) return;
                EndProcess(firstSignal);
            }
            const timespec wait{static_cast<time_t>(left.count() / 1'000'000'000),
                                static_cast<long>(left.count() % 1'000'000'000)};
            signal = sigtimedwait(&signals_, nullptr, &wait);
            if (signal < 0) continue;  // the time is up, or a stray wake-up: looked at above
        }
        if (stopping_) return;
        if (wakeOnly_.exchange(false)) continue;  // the time to give up was moved
        if (!requestedAt) {
            requestedAt = Clock::now();
            firstSignal = signal;
        }
        Deliver();
    }
}

// The program has giveUpAfter_ to answer once it can hear the request; a
// request made while it still starts waits for the start, within a bound,
// so a start slowed down by a busy machine is not taken for a stuck program.
SignalCloseRequests::Clock::time_point SignalCloseRequests::GiveUpTime(Clock::time_point requestedAt) {
    const std::lock_guard lock(delivery_);
    if (!deliveringSince_) return requestedAt + StartUpGrace;
    return std::max(requestedAt, *deliveringSince_) + giveUpAfter_;
}

void SignalCloseRequests::StartDelivering() {
    const std::lock_guard lock(delivery_);
    delivering_ = true;
    deliveringSince_ = Clock::now();
    if (pending_) {
        pending_ = false;
        PushQuit();
        // The watcher waits for the start's bound; it looks at its time again.
        wakeOnly_ = true;
        pthread_kill(watcher_.native_handle(), SIGTERM);
    }
}

void SignalCloseRequests::StopDelivering() {
    const std::lock_guard lock(delivery_);
    delivering_ = false;
}

void SignalCloseRequests::Deliver() {
    const std::lock_guard lock(delivery_);
    if (!delivering_) {
        pending_ = true;
        return;
    }
    PushQuit();
}

void SignalCloseRequests::EndProcess(int signal) const {
    char line[160];
    const int length = std::snprintf(
        line, sizeof line, "%s: still busy %lld ms after the request to close; ended\n",
        program_invocation_short_name, static_cast<long long>(giveUpAfter_.count()));
    if (length > 0) (void)!write(STDERR_FILENO, line, static_cast<std::size_t>(length));
    // Ended by the signal itself, as if nobody had taken it, so whoever sent
    // it sees what happened.
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    _exit(128 + signal);
}

}  // namespace runtime::sdl
