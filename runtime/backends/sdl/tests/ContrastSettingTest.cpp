// What the settings portal's answers and change signals say about high
// contrast, from messages built in the test (no bus): the value however it
// is wrapped, and nothing from an error, a value of another kind or a
// setting of another name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "runtime/backends/sdl/dbus/ContrastSetting.h"

namespace runtime::sdl::dbus {
namespace {

// A method return holding `value` of D-Bus `type` inside `variants` variants.
MessagePtr Reply(int type, const void* value, int variants) {
    // Builds a method return as a settings Read might send it, with `variants` levels of wrapping,
    // to test how deep HighContrastIn unwraps.
    MessagePtr reply(dbus_message_new(DBUS_MESSAGE_TYPE_METHOD_RETURN));
    DBusMessageIter at;
    dbus_message_iter_init_append(reply.get(), &at);
    // A basic D-Bus type code is itself the one-character signature of that type.
    const std::string basic(1, static_cast<char>(type));
    // Each level opens a variant into the next, the innermost holds the value.
    std::vector<DBusMessageIter> levels(static_cast<std::size_t>(variants) + 1);
    // levels[0] appends to the message body; levels[i + 1] is the inside of the variant opened in
    // levels[i].
    levels[0] = at;
    for (int i = 0; i < variants; ++i) {
        // Outer variants declare "v" and only the innermost declares the basic type; with variants
        // 2, level 0 opens "v" into level 1, level 1 opens the basic type into level 2, and the
        // value goes into level 2.
        const std::string signature = i + 1 < variants ? "v" : basic;
        dbus_message_iter_open_container(&levels[static_cast<std::size_t>(i)], DBUS_TYPE_VARIANT, signature.c_str(),
                                         &levels[static_cast<std::size_t>(i) + 1]);
    }
    dbus_message_iter_append_basic(&levels.back(), type, value);
    // Containers close innermost first, since libdbus needs a child closed before its parent.
    for (int i = variants; i > 0; --i)
        dbus_message_iter_close_container(&levels[static_cast<std::size_t>(i) - 1], &levels[static_cast<std::size_t>(i)]);
    return reply;
}

// One reply to parse and the answer expected from it.
struct Case {
    const char* what;
    int type;
    dbus_uint32_t number;  // a boolean's or a number's value
    const char* text;      // a string's
    int variants;
    // true or false when the reply states a contrast; nullopt when it says nothing usable.
    std::optional<bool> says;
};

class HighContrastReply : public ::testing::TestWithParam<Case> {};

TEST_P(HighContrastReply, SaysWhatThePortalSays) {
    const Case& c = GetParam();
    // append_basic takes a pointer to the value, and for a string that is a pointer to the char
    // pointer, hence &c.text.
    const void* value = c.type == DBUS_TYPE_STRING ? static_cast<const void*>(&c.text) : &c.number;
    const MessagePtr reply = Reply(c.type, value, c.variants);
    EXPECT_EQ(HighContrastIn(reply.get()), c.says) << c.what;
}

// A uint32 of 1 means more contrast and any other number none, while a string or six levels of
// variants give nothing.
INSTANTIATE_TEST_SUITE_P(
    Replies, HighContrastReply,
    ::testing::Values(Case{"GNOME's key on, in two variants", DBUS_TYPE_BOOLEAN, TRUE, nullptr, 2, true},
                      Case{"GNOME's key off, in one variant", DBUS_TYPE_BOOLEAN, FALSE, nullptr, 1, false},
                      Case{"contrast 1: higher", DBUS_TYPE_UINT32, 1, nullptr, 2, true},
                      Case{"contrast 0: no preference", DBUS_TYPE_UINT32, 0, nullptr, 1, false},
                      Case{"a contrast value not known yet", DBUS_TYPE_UINT32, 2, nullptr, 2, false},
                      Case{"a value of another kind", DBUS_TYPE_STRING, 0, "HighContrast", 2, std::nullopt},
                      Case{"wrapped deeper than any portal does", DBUS_TYPE_BOOLEAN, TRUE, nullptr, 6, std::nullopt}));

// A null message, a return with no arguments and an error reply each give nullopt, not false.
TEST(HighContrastReplyOf, AnErrorOrNoReplySaysNothing) {
    EXPECT_EQ(HighContrastIn(nullptr), std::nullopt);
    const MessagePtr empty(dbus_message_new(DBUS_MESSAGE_TYPE_METHOD_RETURN));
    EXPECT_EQ(HighContrastIn(empty.get()), std::nullopt);
    const MessagePtr call(dbus_message_new_method_call("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                                                       "org.freedesktop.portal.Settings", "Read"));
    dbus_message_set_serial(call.get(), 1);
    const MessagePtr error(dbus_message_new_error(call.get(), "org.freedesktop.portal.Error.NotFound",
                                                  "Requested setting not found"));
    EXPECT_EQ(HighContrastIn(error.get()), std::nullopt);
}

TEST(HighContrastReplyOf, NoSessionBusFollowsNothing) {
    // getenv's pointer may not outlive unsetenv, so the value is copied into kept before the
    // variable is removed.
    const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const std::string kept = saved ? saved : "";
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    // With no session bus address there is no bus to follow, and Read returns null.
    EXPECT_EQ(ContrastSetting::Read([] {}), nullptr);
    // Restored only when it was set at first, so an environment without it stays without it.
    if (saved) setenv("DBUS_SESSION_BUS_ADDRESS", kept.c_str(), 1);
}

// A SettingChanged signal of `group` and `key` whose value, of D-Bus `type`,
// is in one variant, as the portal sends it.
MessagePtr Changed(const char* group, const char* key, int type, dbus_uint32_t value) {
    // The signal's arguments are group, key, then the value in one variant.
    MessagePtr signal(dbus_message_new_signal("/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings",
                                              "SettingChanged"));
    DBusMessageIter at, variant;
    dbus_message_iter_init_append(signal.get(), &at);
    // append_basic reads a string through a pointer to its char pointer, hence &group and &key.
    dbus_message_iter_append_basic(&at, DBUS_TYPE_STRING, &group);
    dbus_message_iter_append_basic(&at, DBUS_TYPE_STRING, &key);
    const std::string signature(1, static_cast<char>(type));
    dbus_message_iter_open_container(&at, DBUS_TYPE_VARIANT, signature.c_str(), &variant);
    // Booleans, uint32 and int32 are all four bytes in D-Bus, so one dbus_uint32_t serves each
    // type passed here.
    dbus_message_iter_append_basic(&variant, type, &value);
    dbus_message_iter_close_container(&at, &variant);
    return signal;
}

TEST(ContrastChangeOf, TheSettingsOfContrastAndNoOthers) {
    struct Case {
        const char* what;
        MessagePtr signal;
        // Which setting changed: 0 for the appearance group's contrast key, 1 for GNOME's
        // high-contrast key, nullopt when the signal concerns neither.
        std::optional<std::size_t> setting;
        // Whether the new value asks for more contrast.
        bool asks;
    };
    Case cases[] = {
        {"contrast raised", Changed("org.freedesktop.appearance", "contrast", DBUS_TYPE_UINT32, 1), 0, true},
        {"contrast back to none", Changed("org.freedesktop.appearance", "contrast", DBUS_TYPE_UINT32, 0), 0, false},
        {"GNOME's key on", Changed("org.gnome.desktop.a11y.interface", "high-contrast", DBUS_TYPE_BOOLEAN, TRUE), 1,
         true},
        {"another appearance setting", Changed("org.freedesktop.appearance", "color-scheme", DBUS_TYPE_UINT32, 1),
         std::nullopt, false},
        {"the key of another group", Changed("org.gnome.desktop.interface", "contrast", DBUS_TYPE_UINT32, 1),
         std::nullopt, false},
        {"our key with a value of another kind", Changed("org.freedesktop.appearance", "contrast", DBUS_TYPE_INT32, 1),
         std::nullopt, false},
    };
    for (const Case& c : cases) {
        const std::optional<ContrastChange> change = ContrastChangeIn(c.signal.get());
        // The ASSERT ends the case before an empty change could be dereferenced.
        ASSERT_EQ(change.has_value(), c.setting.has_value()) << c.what;
        if (!change) continue;
        EXPECT_EQ(change->setting, *c.setting) << c.what;
        EXPECT_EQ(change->asks, c.asks) << c.what;
    }
    // Not a signal of the portal's settings at all.
    const MessagePtr other(dbus_message_new_signal("/org/freedesktop/DBus", "org.freedesktop.DBus", "NameAcquired"));
    // A signal of another interface and member is ignored, and so is a null message.
    EXPECT_EQ(ContrastChangeIn(other.get()), std::nullopt);
    EXPECT_EQ(ContrastChangeIn(nullptr), std::nullopt);
}

}  // namespace
}  // namespace runtime::sdl::dbus
