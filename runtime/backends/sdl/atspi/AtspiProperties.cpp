// org.freedesktop.DBus.Properties of our objects, and the methods of
// org.a11y.atspi.Application.
#include <cstring>
#include <functional>
#include <string_view>

#include "runtime/backends/sdl/atspi/AtspiAnswers.h"
#include "runtime/backends/sdl/atspi/AtspiCodes.h"

namespace runtime::sdl::atspi {

namespace {
// A null first argument is no match, rather than being passed to strcmp.
bool Is(const char* a, const char* b) { return a && std::strcmp(a, b) == 0; }

// One readable property: the interface and name it answers to, the D-Bus signature of its variant,
// and the function that writes its value for a node.
struct Property {
    const char* interface;
    const char* name;
    const char* signature;
    std::function<void(Writer&, int node, const Answering&)> write;
};

// Built once on first use and shared by Get and GetAll. GetAll writes the entries of an interface
// in this order.
const std::vector<Property>& Properties() {
    static const std::vector<Property> properties{
        {AccessibleInterface, "Name", "s", [](Writer& w, int node, const Answering& a) { w.String(a.tree.At(node)->name); }},
        {AccessibleInterface, "Description", "s", [](Writer& w, int, const Answering&) { w.String(""); }},
        {AccessibleInterface, "Parent", "(so)",
         [](Writer& w, int node, const Answering& a) { WriteReference(w, a.tree.At(node)->parent, a); }},
        {AccessibleInterface, "ChildCount", "i",
         [](Writer& w, int node, const Answering& a) { w.Int(static_cast<std::int32_t>(a.tree.At(node)->children.size())); }},
        {AccessibleInterface, "Locale", "s", [](Writer& w, int, const Answering&) { w.String(""); }},
        {AccessibleInterface, "AccessibleId", "s", [](Writer& w, int, const Answering&) { w.String(""); }},
        {AccessibleInterface, "HelpText", "s", [](Writer& w, int, const Answering&) { w.String(""); }},
        {ActionInterface, "NActions", "i", [](Writer& w, int, const Answering&) { w.Int(1); }},
        {ApplicationInterface, "ToolkitName", "s", [](Writer& w, int, const Answering&) { w.String("korvanda"); }},
        {ApplicationInterface, "Version", "s", [](Writer& w, int, const Answering&) { w.String("0.1"); }},
        {ApplicationInterface, "AtspiVersion", "s", [](Writer& w, int, const Answering&) { w.String("2.1"); }},
        {ApplicationInterface, "Id", "i", [](Writer& w, int, const Answering& a) { w.Int(a.applicationId); }},
    };
    return properties;
}

// Whether the node offers the interface at all.
bool Offers(int node, const Answering& a, const char* interface) {
    // A property matches only when the node lists its interface. For example, NActions is refused
    // for a node whose list lacks ActionInterface.
    for (const char* offered : Interfaces(node, *a.tree.At(node)))
        if (Is(offered, interface)) return true;
    return false;
}

MessagePtr Get(DBusMessage* call, int node, Answering& a) {
    const char* interface = nullptr;
    const char* name = nullptr;
    // Both arguments must be strings; a call with other argument types gets an InvalidArgs reply.
    if (!ReadArgs(call, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID))
        return InvalidArgs(call);
    for (const Property& p : Properties()) {
        // Offers is checked only after the interface and name match, so the node's interface list
        // is walked only for a candidate property.
        if (!Is(p.interface, interface) || !Is(p.name, name) || !Offers(node, a, interface)) continue;
        MessagePtr reply(dbus_message_new_method_return(call));
        if (!reply) return nullptr;
        Writer w(reply.get());
        // The variant is opened with the property's own signature, and its write function must
        // append a value of that type.
        Writer value(w, DBUS_TYPE_VARIANT, p.signature);
        p.write(value, node, a);
        return reply;
    }
    // Reached when no entry matched or the node does not offer the interface; both cases answer
    // UnknownProperty.
    return MessagePtr(dbus_message_new_error(call, DBUS_ERROR_UNKNOWN_PROPERTY, "no such property"));
}

MessagePtr GetAll(DBusMessage* call, int node, Answering& a) {
    const char* interface = nullptr;
    if (!ReadArgs(call, DBUS_TYPE_STRING, &interface, DBUS_TYPE_INVALID)) return InvalidArgs(call);
    MessagePtr reply(dbus_message_new_method_return(call));
    if (!reply) return nullptr;
    Writer w(reply.get());
    // The array is opened before the Offers check, so a node that lacks the interface still gets
    // an empty dictionary rather than an error.
    Writer all(w, DBUS_TYPE_ARRAY, "{sv}");
    // The writers close the empty array as they go out of scope.
    if (!Offers(node, a, interface)) return reply;
    for (const Property& p : Properties()) {
        if (!Is(p.interface, interface)) continue;
        Writer entry(all, DBUS_TYPE_DICT_ENTRY, nullptr);
        entry.String(p.name);
        Writer value(entry, DBUS_TYPE_VARIANT, p.signature);
        p.write(value, node, a);
    }
    return reply;
}

// Only the application's Id may be set, by the tools.
MessagePtr Set(DBusMessage* call, int node, Answering& a) {
    DBusMessageIter args;
    const char* interface = nullptr;
    const char* name = nullptr;
    // The arguments are walked with an iterator because the value is a variant, and its contents
    // must be entered with recurse.
    if (!dbus_message_iter_init(call, &args) || dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_STRING)
        return InvalidArgs(call);
    dbus_message_iter_get_basic(&args, &interface);
    if (!dbus_message_iter_next(&args) || dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_STRING)
        return InvalidArgs(call);
    dbus_message_iter_get_basic(&args, &name);
    DBusMessageIter value;
    if (!dbus_message_iter_next(&args) || dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_VARIANT)
        return InvalidArgs(call);
    dbus_message_iter_recurse(&args, &value);
    // Type errors in the first three arguments are reported before the read-only check. Any
    // property other than Id on the application node is read-only.
    if (node != a11y::Tree::ApplicationNode || !Is(interface, ApplicationInterface) || !Is(name, "Id"))
        return MessagePtr(dbus_message_new_error(call, DBUS_ERROR_PROPERTY_READ_ONLY, "read-only property"));
    // The value inside the variant must be an int32. For example, a uint32 id gets InvalidArgs; it
    // is not converted.
    if (dbus_message_iter_get_arg_type(&value) != DBUS_TYPE_INT32) return InvalidArgs(call);
    dbus_int32_t id = 0;
    dbus_message_iter_get_basic(&value, &id);
    // Later Get and GetAll calls for Id write back this value.
    a.applicationId = id;
    // An empty method return acknowledges the Set.
    return MessagePtr(dbus_message_new_method_return(call));
}
}  // namespace

// An unknown member returns nullptr, as in ApplicationCall, and the caller answers it.
MessagePtr PropertiesCall(DBusMessage* call, const char* member, int node, Answering& a) {
    if (Is(member, "Get")) return Get(call, node, a);
    if (Is(member, "GetAll")) return GetAll(call, node, a);
    if (Is(member, "Set")) return Set(call, node, a);
    return nullptr;
}

MessagePtr ApplicationCall(DBusMessage* call, const char* member, int, Answering&) {
    MessagePtr reply(dbus_message_new_method_return(call));
    if (!reply) return nullptr;
    Writer w(reply.get());
    if (Is(member, "GetLocale")) {
        // The locale is answered with an empty string.
        w.String("");
    } else if (Is(member, "GetApplicationBusAddress")) {
        w.String("");  // no bus of our own: the tools talk over the accessibility bus
    } else if (Is(member, "RegisterEventListener") || Is(member, "DeregisterEventListener")) {
        // Every event is sent anyway: they are few.
    } else {
        // Unknown members yield nullptr, and the reply already created is freed by its handle.
        return nullptr;
    }
    return reply;
}

}  // namespace runtime::sdl::atspi
