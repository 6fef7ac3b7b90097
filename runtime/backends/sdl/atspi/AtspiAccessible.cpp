// org.a11y.atspi.Accessible: where an object stands in the tree, its role
// and its states.
#include <cstring>

#include "runtime/backends/sdl/atspi/AtspiAnswers.h"
#include "runtime/backends/sdl/atspi/AtspiCodes.h"

namespace runtime::sdl::atspi {

namespace {

// Exact match on the D-Bus member name; `member` must not be null.
bool Is(const char* member, const char* name) { return std::strcmp(member, name) == 0; }

constexpr dbus_uint32_t MemberOf = 5;  // AT-SPI's relation type

// A radio button is a member of its group: every radio button of its
// group, itself included, as the tools count "3 of 11". Other objects
// stand in no relation.
void WriteRelations(Writer& w, const a11y::Node& n, Answering& a) {
    // The array is opened before the role check, so objects with no relation still answer with an
    // empty set.
    Writer relations(w, DBUS_TYPE_ARRAY, "(ua(so))");
    // A parent numbered FrameNode or lower is no group, so a radio button placed directly in it
    // gets no relation.
    const a11y::Node* group = n.parent > a11y::Tree::FrameNode ? a.tree.At(n.parent) : nullptr;
    if (n.role != a11y::Role::RadioButton || !group) return;
    Writer relation(relations, DBUS_TYPE_STRUCT, nullptr);
    relation.UInt(MemberOf);
    Writer members(relation, DBUS_TYPE_ARRAY, "(so)");
    // Every radio sibling is listed, the button itself among them, in the parent's child order;
    // siblings of other roles are skipped.
    for (int sibling : group->children) {
        const a11y::Node* s = a.tree.At(sibling);
        if (s && s->role == a11y::Role::RadioButton) WriteReference(members, sibling, a);
    }
}

}  // namespace

MessagePtr AccessibleCall(DBusMessage* call, const char* member, int node, Answering& a) {
    // Dereferenced without a check: the caller must pass a node that is present in the tree.
    const a11y::Node& n = *a.tree.At(node);
    MessagePtr reply(dbus_message_new_method_return(call));
    if (!reply) return nullptr;
    Writer w(reply.get());
    if (Is(member, "GetChildAtIndex")) {
        dbus_int32_t index = 0;
        if (!ReadArgs(call, DBUS_TYPE_INT32, &index, DBUS_TYPE_INVALID)) return InvalidArgs(call);
        // An index out of range answers the null object rather than an error.
        if (index >= 0 && static_cast<std::size_t>(index) < n.children.size())
            WriteReference(w, n.children[static_cast<std::size_t>(index)], a);
        else
            WriteNullReference(w);
    } else if (Is(member, "GetChildren")) {
        Writer children(w, DBUS_TYPE_ARRAY, "(so)");
        for (int child : n.children) WriteReference(children, child, a);
    } else if (Is(member, "GetIndexInParent")) {
        // The application has no parent in the tree, so its index is -1.
        w.Int(node == a11y::Tree::ApplicationNode ? -1 : a.tree.IndexInParent(node));
    } else if (Is(member, "GetRelationSet")) {
        WriteRelations(w, n, a);
    } else if (Is(member, "GetRole")) {
        w.UInt(RoleNumber(n.role));
    } else if (Is(member, "GetRoleName") || Is(member, "GetLocalizedRoleName")) {
        w.String(RoleName(n.role));
    } else if (Is(member, "GetState")) {
        Writer words(w, DBUS_TYPE_ARRAY, "u");
        // Only the frame can carry the active bit, and only while the window has the keyboard
        // focus.
        for (std::uint32_t word : StateWords(n.states, node == a11y::Tree::FrameNode && a.active)) words.UInt(word);
    } else if (Is(member, "GetAttributes")) {
        Writer attributes(w, DBUS_TYPE_ARRAY, "{ss}");
        Writer toolkit(attributes, DBUS_TYPE_DICT_ENTRY, nullptr);
        toolkit.String("toolkit").String("korvanda");
    } else if (Is(member, "GetApplication")) {
        WriteReference(w, a11y::Tree::ApplicationNode, a);
    } else if (Is(member, "GetInterfaces")) {
        Writer names(w, DBUS_TYPE_ARRAY, "s");
        for (const char* name : Interfaces(node, n)) names.String(name);
    } else {
        // An unknown member gives nullptr and drops the prepared reply, so Answer can try the
        // other interfaces.
        return nullptr;
    }
    return reply;
}

}  // namespace runtime::sdl::atspi
