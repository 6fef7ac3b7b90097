#pragma once

#include <dbus/dbus.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Writing D-Bus messages value by value, and the object paths of our tree.
namespace runtime::sdl::atspi {

// Appends to a message, or to a container opened in another writer, which
// it closes when it goes. A writer whose container could not be opened (no
// memory) appends nothing.
class Writer {
public:
    explicit Writer(DBusMessage* message) { dbus_message_iter_init_append(message, &iter_); }
    Writer(Writer& parent, int type, const char* contained);
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Text that is not UTF-8 (which libdbus would refuse) is sent with its
    // other bytes as '?'.
    Writer& String(std::string_view text);
    Writer& Path(const std::string& path);
    Writer& Int(std::int32_t value);
    Writer& Int16(std::int16_t value);
    Writer& UInt(std::uint32_t value);
    Writer& Bool(bool value);
    Writer& Double(double value);
    // An object reference (so): a bus name and an object path.
    Writer& Reference(std::string_view bus, const std::string& path);

private:
    Writer& Basic(int type, const void* value);
    DBusMessageIter iter_{};
    DBusMessageIter* parent_ = nullptr;
    bool ok_ = true;
};

// Our objects: the application at .../root, every other node at .../<index>.
inline constexpr const char* ObjectRoot = "/org/a11y/atspi/accessible";
inline constexpr const char* NullPath = "/org/a11y/atspi/null";
std::string PathOf(int node);
// The node an object path names; none for a path that is not ours.
std::optional<int> NodeOfPath(const char* path);

}  // namespace runtime::sdl::atspi
