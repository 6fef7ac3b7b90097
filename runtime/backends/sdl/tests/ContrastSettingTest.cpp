// What the settings portal's answers say about high contrast, from replies
// built in the test (no bus): the value however it is wrapped, and nothing
// from an error or a value of another kind.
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
    MessagePtr reply(dbus_message_new(DBUS_MESSAGE_TYPE_METHOD_RETURN));
    DBusMessageIter at;
    dbus_message_iter_init_append(reply.get(), &at);
    const std::string basic(1, static_cast<char>(type));
    // Each level opens a variant into the next, the innermost holds the value.
    std::vector<DBusMessageIter> levels(static_cast<std::size_t>(variants) + 1);
    levels[0] = at;
    for (int i = 0; i < variants; ++i) {
        const std::string signature = i + 1 < variants ? "v" : basic;
        dbus_message_iter_open_container(&levels[static_cast<std::size_t>(i)], DBUS_TYPE_VARIANT, signature.c_str(),
                                         &levels[static_cast<std::size_t>(i) + 1]);
    }
    dbus_message_iter_append_basic(&levels.back(), type, value);
    for (int i = variants; i > 0; --i)
        dbus_message_iter_close_container(&levels[static_cast<std::size_t>(i) - 1], &levels[static_cast<std::size_t>(i)]);
    return reply;
}

struct Case {
    const char* what;
    int type;
    dbus_uint32_t number;  // a boolean's or a number's value
    const char* text;      // a string's
    int variants;
    std::optional<bool> says;
};

class HighContrastReply : public ::testing::TestWithParam<Case> {};

TEST_P(HighContrastReply, SaysWhatThePortalSays) {
    const Case& c = GetParam();
    const void* value = c.type == DBUS_TYPE_STRING ? static_cast<const void*>(&c.text) : &c.number;
    const MessagePtr reply = Reply(c.type, value, c.variants);
    EXPECT_EQ(HighContrastIn(reply.get()), c.says) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Replies, HighContrastReply,
    ::testing::Values(Case{"GNOME's key on, in two variants", DBUS_TYPE_BOOLEAN, TRUE, nullptr, 2, true},
                      Case{"GNOME's key off, in one variant", DBUS_TYPE_BOOLEAN, FALSE, nullptr, 1, false},
                      Case{"contrast 1: higher", DBUS_TYPE_UINT32, 1, nullptr, 2, true},
                      Case{"contrast 0: no preference", DBUS_TYPE_UINT32, 0, nullptr, 1, false},
                      Case{"a contrast value not known yet", DBUS_TYPE_UINT32, 2, nullptr, 2, false},
                      Case{"a value of another kind", DBUS_TYPE_STRING, 0, "HighContrast", 2, std::nullopt},
                      Case{"wrapped deeper than any portal does", DBUS_TYPE_BOOLEAN, TRUE, nullptr, 6, std::nullopt}));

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

TEST(HighContrastReplyOf, NoSessionBusAsksNothing) {
    const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const std::string kept = saved ? saved : "";
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_FALSE(DesktopAsksHighContrast());
    if (saved) setenv("DBUS_SESSION_BUS_ADDRESS", kept.c_str(), 1);
}

}  // namespace
}  // namespace runtime::sdl::dbus
