/*
 * Keeps one AT-SPI connection for a window. Connect opens the bus, Register installs the object
 * and cache handlers and starts the watcher, and Embed asks the registry asynchronously for the
 * desktop that becomes the application's parent. Incoming calls reach Handle, which answers from
 * the tree copy stored by the last Publish. Publish, Withdraw and WindowActivated each queue their
 * events and then call Service to send them. Once the connection drops, Service releases
 * everything, and later calls return immediately.
 */
#include "runtime/backends/sdl/atspi/AtspiBridge.h"

#include <cstring>

#include "runtime/backends/sdl/atspi/AccessibilityBus.h"
#include "runtime/backends/sdl/atspi/AtspiEvents.h"
#include "runtime/backends/sdl/atspi/MessageWriter.h"

namespace runtime::sdl::atspi {

namespace {
constexpr const char* CachePath = "/org/a11y/atspi/cache";

// False when there is no reply or it could not be queued; callers ignore the result.
bool SendReply(DBusConnection* bus, MessagePtr reply) {
    return reply && dbus_connection_send(bus, reply.get(), nullptr);
}
}  // namespace

std::unique_ptr<AtspiBridge> AtspiBridge::Connect(Desktop desktop) {
    ConnectionPtr bus = ConnectAccessibilityBus();
    if (!bus) return nullptr;
    std::unique_ptr<AtspiBridge> bridge(new AtspiBridge(std::move(bus), std::move(desktop)));
    // A failed registration destroys the bridge here, so Service never runs without a watcher.
    if (!bridge->Register()) return nullptr;
    bridge->Embed();
    bridge->Service();
    return bridge;
}

AtspiBridge::AtspiBridge(ConnectionPtr bus, Desktop desktop) : bus_(std::move(bus)), desktop_(std::move(desktop)) {
    if (const char* name = dbus_bus_get_unique_name(bus_.get())) busName_ = name;
}

AtspiBridge::~AtspiBridge() = default;

bool AtspiBridge::Register() {
    // `this` is the user data of both handlers. The fallback on ObjectRoot catches every path
    // below it, and Handle maps each path to a node.
    static const DBusObjectPathVTable objects{nullptr, &AtspiBridge::OnObjectCall, nullptr, nullptr, nullptr, nullptr};
    static const DBusObjectPathVTable cache{nullptr, &AtspiBridge::OnCacheCall, nullptr, nullptr, nullptr, nullptr};
    if (busName_.empty() || !dbus_connection_register_fallback(bus_.get(), ObjectRoot, &objects, this) ||
        !dbus_connection_register_object_path(bus_.get(), CachePath, &cache, this))
        return false;
    int socket = -1;
    if (!dbus_connection_get_unix_fd(bus_.get(), &socket)) return false;
    watcher_ = std::make_unique<dbus::BusWatcher>(socket, desktop_.wake);
    // A watcher that fails to start fails the registration, and Connect then gives nullptr.
    return watcher_->Started();
}

// Our application becomes a child of the registry's desktop; its answer
// names the desktop, our root's parent.
void AtspiBridge::Embed() {
    MessagePtr call(dbus_message_new_method_call("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root",
                                                 "org.a11y.atspi.Socket", "Embed"));
    if (!call) return;
    Writer(call.get()).Reference(busName_, PathOf(a11y::Tree::ApplicationNode));
    DBusPendingCall* pending = nullptr;
    // No timeout: the registry may answer late, and the reply is handled whenever Service
    // dispatches it.
    if (!dbus_connection_send_with_reply(bus_.get(), call.get(), &pending, DBUS_TIMEOUT_INFINITE) || !pending) return;
    embedding_.reset(pending);
    dbus_pending_call_set_notify(pending, &AtspiBridge::OnEmbedded, this, nullptr);
}

void AtspiBridge::OnEmbedded(DBusPendingCall* pending, void* self) {
    auto& bridge = *static_cast<AtspiBridge*>(self);
    MessagePtr reply(dbus_pending_call_steal_reply(pending));
    // Error replies, or any shape other than a (so) struct, leave parent_ unchanged, so the
    // application's parent stays the null path.
    if (!reply || dbus_message_get_type(reply.get()) != DBUS_MESSAGE_TYPE_METHOD_RETURN) return;
    DBusMessageIter args, reference;
    if (!dbus_message_iter_init(reply.get(), &args) || dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_STRUCT)
        return;
    dbus_message_iter_recurse(&args, &reference);
    const char* bus = nullptr;
    const char* path = nullptr;
    if (dbus_message_iter_get_arg_type(&reference) != DBUS_TYPE_STRING) return;
    dbus_message_iter_get_basic(&reference, &bus);
    if (!dbus_message_iter_next(&reference) || dbus_message_iter_get_arg_type(&reference) != DBUS_TYPE_OBJECT_PATH)
        return;
    dbus_message_iter_get_basic(&reference, &path);
    bridge.parent_ = {bus, path};
}

void AtspiBridge::Publish(const a11y::Tree& tree, std::span<const a11y::Change> changes) {
    if (!bus_) return;
    // Copied, so calls answered later see this tree whatever the caller's tree becomes.
    tree_ = tree;
    for (const a11y::Change& change : changes) SendChange(bus_.get(), change, tree_, busName_);
    Service();
}

void AtspiBridge::Withdraw() {
    if (!bus_) return;
    // The frame goes from the application; the application stays until the
    // connection closes, which tells the registry it is gone.
    const a11y::Tree gone = tree_;
    // Cleared before Service dispatches, so calls arriving now find no object and get
    // UnknownObject. `gone` keeps the old tree for describing the removal.
    tree_ = {};
    if (gone.At(a11y::Tree::ApplicationNode))
        SendChange(bus_.get(), {a11y::Change::Kind::ChildRemoved, a11y::Tree::ApplicationNode, {}, false,
                                a11y::Tree::FrameNode, 0},
                   gone, busName_);
    Service();
}

void AtspiBridge::Service() {
    if (!bus_) return;
    dbus_connection_read_write(bus_.get(), 0);
    // Dispatching runs the handlers, OnEmbedded included, until no queued message remains.
    while (dbus_connection_dispatch(bus_.get()) == DBUS_DISPATCH_DATA_REMAINS) {
    }
    if (!dbus_connection_get_is_connected(bus_.get())) {
        // The bus went away: the window goes on without accessibility.
        watcher_.reset();
        embedding_.reset();
        bus_.reset();
        return;
    }
    // Resume receives whether messages still wait to be sent after this pass.
    watcher_->Resume(dbus_connection_has_messages_to_send(bus_.get()));
}

void AtspiBridge::WindowActivated(bool active) {
    if (!bus_) return;
    SendWindowActive(bus_.get(), tree_, active);
    Service();
}

DBusHandlerResult AtspiBridge::OnObjectCall(DBusConnection*, DBusMessage* message, void* self) {
    return static_cast<AtspiBridge*>(self)->Handle(message);
}

DBusHandlerResult AtspiBridge::Handle(DBusMessage* message) {
    if (dbus_message_get_type(message) != DBUS_MESSAGE_TYPE_METHOD_CALL) return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
    const std::optional<int> node = NodeOfPath(dbus_message_get_path(message));
    // A path that maps to no node, or to one the current tree lacks, gets UnknownObject and is
    // reported as handled, so libdbus adds no reply of its own.
    if (!node || !tree_.At(*node)) {
        SendReply(bus_.get(), MessagePtr(dbus_message_new_error(message, DBUS_ERROR_UNKNOWN_OBJECT, "no such object")));
        return DBUS_HANDLER_RESULT_HANDLED;
    }
    const Point now = desktop_.windowPosition();
    Answering answering{tree_,
                        busName_,
                        parent_,
                        {now.x - tree_.origin.x, now.y - tree_.origin.y},
                        desktop_.windowActive(),
                        applicationId_,
                        desktop_.activate};
    MessagePtr reply = Answer(message, *node, answering);
    if (!reply) return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
    SendReply(bus_.get(), std::move(reply));
    return DBUS_HANDLER_RESULT_HANDLED;
}

// The tools may ask for a cache of every object at once; ours is empty, so
// they ask each object (the tree is small).
DBusHandlerResult AtspiBridge::OnCacheCall(DBusConnection* bus, DBusMessage* message, void*) {
    if (!dbus_message_is_method_call(message, "org.a11y.atspi.Cache", "GetItems"))
        return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
    MessagePtr reply(dbus_message_new_method_return(message));
    if (reply) {
        Writer w(reply.get());
        // An empty array with the cache item signature; nothing is written into it.
        Writer none(w, DBUS_TYPE_ARRAY, "((so)(so)(so)iiassusau)");
    }
    SendReply(bus, std::move(reply));
    return DBUS_HANDLER_RESULT_HANDLED;
}

}  // namespace runtime::sdl::atspi
