#pragma once

#include <dbus/dbus.h>

#include <memory>
#include <string>

// Owning handles of libdbus objects, and its error in a scope.
namespace runtime::sdl::dbus {

struct CloseConnection {
    // A private connection is closed before its last reference goes.
    void operator()(DBusConnection* c) const {
        dbus_connection_close(c);
        dbus_connection_unref(c);
    }
};
using ConnectionPtr = std::unique_ptr<DBusConnection, CloseConnection>;

struct UnrefMessage {
    void operator()(DBusMessage* m) const { dbus_message_unref(m); }
};
using MessagePtr = std::unique_ptr<DBusMessage, UnrefMessage>;

struct CancelPendingCall {
    void operator()(DBusPendingCall* p) const {
        dbus_pending_call_cancel(p);
        dbus_pending_call_unref(p);
    }
};
using PendingCallPtr = std::unique_ptr<DBusPendingCall, CancelPendingCall>;

class ScopedError {
public:
    ScopedError() { dbus_error_init(&error_); }
    ~ScopedError() { dbus_error_free(&error_); }
    ScopedError(const ScopedError&) = delete;
    ScopedError& operator=(const ScopedError&) = delete;
    DBusError* get() { return &error_; }
    bool IsSet() const { return dbus_error_is_set(&error_); }

private:
    DBusError error_;
};

}  // namespace runtime::sdl::dbus
