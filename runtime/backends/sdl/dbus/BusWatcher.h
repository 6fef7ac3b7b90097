#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace runtime::sdl::dbus {

// Waits on a bus connection's socket in a thread of its own, so that the
// main loop, which sleeps in SDL_WaitEvent, needs no polling: when the
// socket has something (or can take what waits to be sent) the watcher
// calls `wake` once and rests until the main thread, having read and
// written what it could, calls Resume. All D-Bus work stays on the main
// thread; the watcher only looks at the descriptor.
class BusWatcher {
public:
    // Starts the thread; Started() tells whether it runs.
    BusWatcher(int socket, std::function<void()> wake);
    ~BusWatcher();
    BusWatcher(const BusWatcher&) = delete;
    BusWatcher& operator=(const BusWatcher&) = delete;

    bool Started() const { return thread_.joinable(); }
    // Watch again; also for the socket to take more when `wantWrite`.
    void Resume(bool wantWrite);

private:
    void Run();
    void Signal();
    // Blocks until Resume or the end; false at the end.
    bool WaitForResume();

    int socket_;
    int control_ = -1;  // an eventfd: Resume and the end
    std::function<void()> wake_;
    std::atomic<bool> wantWrite_{false};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace runtime::sdl::dbus
