#pragma once

#include <atomic>
#include <chrono>
#include <csignal>
#include <mutex>
#include <optional>
#include <thread>

namespace runtime::sdl {

// Turns SIGTERM, SIGINT and SIGHUP (a desktop logout, Ctrl+C, a closed
// terminal) into SDL_QUIT, so the program closes its window the normal way
// and saves its settings.
//
// The signals are blocked in the constructing thread, and so in every thread
// it starts later (SDL's audio thread included); one watcher thread takes
// them with sigwait and pushes the quit event. That way no signal lands in a
// thread that nobody wakes, and nothing runs inside a signal handler.
// Construct it before any other thread starts.
//
// A close request always ends the program: if it is still running
// `giveUpAfter` after the first signal (its main thread stuck in some long
// work), or after it could first hear a signal that came during its start,
// the watcher ends the process by that signal, without running anything of
// the program, so no file is left half written.
class SignalCloseRequests {
public:
    static constexpr std::chrono::milliseconds DefaultGiveUpAfter{1500};
    // How long a request made during the start waits for the program to
    // open its event queue before the program counts as stuck.
    static constexpr std::chrono::seconds StartUpGrace{10};

    explicit SignalCloseRequests(std::chrono::milliseconds giveUpAfter = DefaultGiveUpAfter);
    ~SignalCloseRequests();
    SignalCloseRequests(const SignalCloseRequests&) = delete;
    SignalCloseRequests& operator=(const SignalCloseRequests&) = delete;

    // Quit events go into SDL's queue only while it is open: SDL drops an
    // event pushed before it starts, and its queue must not be touched from
    // this thread while it is being set up or torn down. A request that comes
    // before (the first milliseconds of a start) is kept and pushed when the
    // queue opens, so it is never lost.
    void StartDelivering();
    void StopDelivering();

private:
    using Clock = std::chrono::steady_clock;
    void Watch();
    Clock::time_point GiveUpTime(Clock::time_point requestedAt);
    void Deliver();
    [[noreturn]] void EndProcess(int signal) const;

    const std::chrono::milliseconds giveUpAfter_;
    sigset_t signals_{};
    sigset_t previousMask_{};
    std::atomic<bool> stopping_{false};
    std::mutex delivery_;
    bool delivering_ = false;
    bool pending_ = false;
    std::optional<Clock::time_point> deliveringSince_;
    std::atomic<bool> wakeOnly_{false};
    std::thread watcher_;
};

}  // namespace runtime::sdl
