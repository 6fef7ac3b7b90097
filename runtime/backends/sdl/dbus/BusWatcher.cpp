/*
 * Runs a thread that polls a bus socket together with an eventfd. When the socket is ready the
 * thread calls wake_ and then blocks until the main thread calls Resume. The eventfd carries both
 * Resume and the destructor's stop request. stop_ and wantWrite_ are atomics that the thread
 * reads.
 */
#include "runtime/backends/sdl/dbus/BusWatcher.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace runtime::sdl::dbus {

BusWatcher::BusWatcher(int socket, std::function<void()> wake) : socket_(socket), wake_(std::move(wake)) {
    control_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // Without an eventfd no thread is started, so Started reports false.
    if (control_ < 0) return;
    try {
        thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        // No thread to be had: the window stays without accessibility.
    }
}

BusWatcher::~BusWatcher() {
    // stop_ is set before signalling, so the woken thread sees it in whichever wait it is in.
    stop_ = true;
    Signal();
    if (thread_.joinable()) thread_.join();
    if (control_ >= 0) ::close(control_);
}

void BusWatcher::Resume(bool wantWrite) {
    wantWrite_ = wantWrite;
    Signal();
}

void BusWatcher::Signal() {
    if (control_ < 0) return;
    const std::uint64_t one = 1;
    // The counter only grows: a full one already wakes the watcher.
    [[maybe_unused]] const auto written = ::write(control_, &one, sizeof one);
}

bool BusWatcher::WaitForResume() {
    for (;;) {
        pollfd control{control_, POLLIN, 0};
        if (::poll(&control, 1, -1) < 0 && errno != EINTR) return false;
        std::uint64_t count = 0;
        // A successful read of the counter means a Resume or the end; stop_ tells which one.
        if (::read(control_, &count, sizeof count) == sizeof count) return !stop_;
        if (stop_) return false;
    }
}

void BusWatcher::Run() {
    while (!stop_) {
        // POLLOUT is asked for only while Resume said that data waits to be sent; otherwise a
        // writable socket would wake the loop again and again.
        pollfd fds[2] = {{socket_, static_cast<short>(POLLIN | (wantWrite_ ? POLLOUT : 0)), 0}, {control_, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // The control descriptor is checked first, so a stop or a changed wantWrite_ is taken
        // before reacting to the socket.
        if (fds[1].revents) {
            // A Resume with new wishes, or the end.
            std::uint64_t count = 0;
            [[maybe_unused]] const auto got = ::read(control_, &count, sizeof count);
            continue;
        }
        if (fds[0].revents) {
            wake_();
            // The socket is not polled again until Resume. The main thread must read it first, or
            // the same readiness would call wake_ again.
            if (!WaitForResume()) return;
        }
    }
}

}  // namespace runtime::sdl::dbus
