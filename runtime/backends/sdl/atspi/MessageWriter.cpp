/*
 * Implements the chained message writer and the mapping between tree nodes and object paths. A
 * writer appends through its libdbus iterator. A writer built from a parent opens a container in
 * the parent's iterator and closes it on destruction, so nesting follows C++ scopes, and a child
 * must be gone before its parent writes on. Failure sticks: once an append or open fails, ok_
 * stays false and later calls append nothing. PathOf and NodeOfPath undo each other for the
 * application node and for positive node numbers.
 */
#include "runtime/backends/sdl/atspi/MessageWriter.h"

#include <charconv>
#include <cstring>

#include "runtime/a11y/Tree.h"

namespace runtime::sdl::atspi {

Writer::Writer(Writer& parent, int type, const char* contained) : parent_(&parent.iter_) {
    ok_ = parent.ok_ && dbus_message_iter_open_container(parent_, type, contained, &iter_);
    // Clearing parent_ keeps the destructor from closing a container that was never opened.
    if (!ok_) parent_ = nullptr;
}

Writer::~Writer() {
    if (parent_) dbus_message_iter_close_container(parent_, &iter_);
}

Writer& Writer::Basic(int type, const void* value) {
    if (ok_) ok_ = dbus_message_iter_append_basic(&iter_, type, value);
    return *this;
}

Writer& Writer::String(std::string_view text) {
    // Cuts the text at its first NUL, which a D-Bus string cannot hold. For example, "ab\0cd" is
    // sent as "ab".
    std::string safe(text.substr(0, text.find('\0')));
    // If the text is invalid anywhere, every byte of 0x80 and above becomes '?', valid multibyte
    // characters included. For example, "caf\xe9" becomes "caf?".
    if (!dbus_validate_utf8(safe.c_str(), nullptr))
        for (char& c : safe)
            if (static_cast<unsigned char>(c) >= 0x80) c = '?';
    // libdbus takes a pointer to the char pointer for a string. safe lives until this call
    // returns, which covers the append.
    const char* chars = safe.c_str();
    return Basic(DBUS_TYPE_STRING, &chars);
}

Writer& Writer::Path(const std::string& path) {
    const char* chars = path.c_str();
    return Basic(DBUS_TYPE_OBJECT_PATH, &chars);
}

Writer& Writer::Int(std::int32_t value) {
    const dbus_int32_t v = value;
    return Basic(DBUS_TYPE_INT32, &v);
}

Writer& Writer::Int16(std::int16_t value) {
    const dbus_int16_t v = value;
    return Basic(DBUS_TYPE_INT16, &v);
}

Writer& Writer::UInt(std::uint32_t value) {
    const dbus_uint32_t v = value;
    return Basic(DBUS_TYPE_UINT32, &v);
}

Writer& Writer::Bool(bool value) {
    const dbus_bool_t v = value ? TRUE : FALSE;
    return Basic(DBUS_TYPE_BOOLEAN, &v);
}

Writer& Writer::Double(double value) { return Basic(DBUS_TYPE_DOUBLE, &value); }

Writer& Writer::Reference(std::string_view bus, const std::string& path) {
    // The struct writer closes when it leaves this function, before the caller appends more.
    Writer reference(*this, DBUS_TYPE_STRUCT, nullptr);
    reference.String(bus).Path(path);
    return *this;
}

std::string PathOf(int node) {
    if (node == a11y::Tree::ApplicationNode) return std::string(ObjectRoot) + "/root";
    return std::string(ObjectRoot) + "/" + std::to_string(node);
}

std::optional<int> NodeOfPath(const char* path) {
    if (!path) return std::nullopt;
    const std::size_t root = std::strlen(ObjectRoot);
    // The prefix must be followed by a slash, so a path that only starts with ObjectRoot's text,
    // such as ObjectRoot plus "x", is not ours.
    if (std::strncmp(path, ObjectRoot, root) != 0 || path[root] != '/') return std::nullopt;
    const char* rest = path + root + 1;
    if (std::strcmp(rest, "root") == 0) return a11y::Tree::ApplicationNode;
    const char* end = rest + std::strlen(rest);
    int node = 0;
    const auto [stop, error] = std::from_chars(rest, end, node);
    // The whole rest must be a positive decimal number. For example, "12" gives 12, while "12a",
    // "0", "-3" or a number beyond the int range give none.
    if (error != std::errc() || stop != end || node <= 0) return std::nullopt;
    return node;
}

}  // namespace runtime::sdl::atspi
