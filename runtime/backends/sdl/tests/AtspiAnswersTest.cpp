// The answers to the accessibility tools' calls, made from messages built
// in the test (no bus): what each call returns, and that calls a broken or
// hostile peer may send get an error, never a crash.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "runtime/backends/sdl/atspi/AtspiAnswers.h"
#include "runtime/backends/sdl/atspi/MessageWriter.h"

namespace runtime::sdl::atspi {
namespace {

using a11y::Role;
using a11y::State;
using a11y::Tree;

// Indices of SmallTree's nodes that the tests name; node 0 is the application root, node 1 the
// frame holding Radio and Label, and Hidden has no parent.
constexpr int Radio = 2, Label = 3, Hidden = 4;

// Node 0 lists 1 as its only child and node 1 lists Radio, then Label, so the frame's child at
// index 0 is Radio; Radio's last field, 7, is the number a DoAction on it hands to the activate
// callback.
Tree SmallTree() {
    Tree t;
    t.nodes.resize(5);
    t.origin = {100, 50};
    t.nodes[0] = {Role::Application, "abacor", {}, {}, -1, {1}, true, false, -1};
    t.nodes[1] = {Role::Frame, "Korvanda", State::Showing, {100, 50, 400, 300}, 0, {Radio, Label}, true, false, -1};
    t.nodes[Radio] = {Role::RadioButton, "3", a11y::States(State::Checked).Set(State::Focusable), {110, 60, 20, 30}, 1, {}, true, true, 7};
    // "caf\xC3" ends in a lone UTF-8 lead byte, so this name is not valid UTF-8; the last test
    // expects it to arrive as "caf?".
    t.nodes[Label] = {Role::Label, "caf\xC3", State::Showing, {200, 60, 50, 30}, 1, {}, true, false, 8};
    t.nodes[Hidden] = {Role::Image, "", {}, {}, -1, {}, false, false, 9};
    return t;
}

class Answers : public ::testing::Test {
protected:
    // Members are initialized in declaration order, so tree, bus, desktop, applicationId and
    // activate must stay above answering, which is built from them.
    Tree tree = SmallTree();
    std::string bus = ":1.7";
    Reference desktop{":1.0", "/org/a11y/atspi/accessible/root"};
    // A Set of Application.Id on the root writes through to this field, as the last test checks by
    // reading 42 here.
    std::int32_t applicationId = 0;
    std::vector<int> activated;
    // Records each control number instead of acting on a window, so tests can check both that an
    // action ran and that invalid calls ran none.
    std::function<void(int)> activate = [this](int control) { activated.push_back(control); };
    // The {5, 0} is the window's move since the tree was described, which the screen extents add
    // to each box.
    Answering answering{tree, bus, desktop, {5, 0}, false, applicationId, activate};

    // A call of `member` on `node`, its arguments written by `args`.
    MessagePtr Call(int node, const char* interface, const char* member,
                    const std::function<void(Writer&)>& args = [](Writer&) {}) {
        // The call is addressed to the program's own bus name and to the node's path, as a tool
        // would address it.
        MessagePtr call(dbus_message_new_method_call(bus.c_str(), PathOf(node).c_str(), interface, member));
        // libdbus numbers a message only when it sends it, so a call built here would otherwise
        // carry serial 0.
        dbus_message_set_serial(call.get(), 1);  // as a call that came over a bus
        Writer w(call.get());
        args(w);
        // Answer returns null where the node does not take the call, which several tests expect
        // instead of an error reply.
        return Answer(call.get(), node, answering);
    }
    static std::string ErrorOf(const MessagePtr& reply) {
        // Both a missing reply and a normal return give "", so a successful call compares equal to
        // the empty string.
        if (!reply || dbus_message_get_type(reply.get()) != DBUS_MESSAGE_TYPE_ERROR) return "";
        return dbus_message_get_error_name(reply.get());
    }
    // "none" keeps a missing reply apart from a reply with an empty signature.
    static std::string Signature(const MessagePtr& reply) { return reply ? dbus_message_get_signature(reply.get()) : "none"; }
    // The path of a reply that is one object reference.
    static std::string ReferencePath(const MessagePtr& reply) {
        DBusMessageIter args, ref;
        // A reference is a struct of bus name and path; the bus name is skipped to reach the path,
        // and anything that is not a struct gives "".
        if (!reply || !dbus_message_iter_init(reply.get(), &args) || dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_STRUCT)
            return "";
        dbus_message_iter_recurse(&args, &ref);
        dbus_message_iter_next(&ref);
        const char* path = nullptr;
        dbus_message_iter_get_basic(&ref, &path);
        return path;
    }
};

// Only "root" names node 0; a numeric 0, a negative, trailing characters, an empty or missing
// number, a number too large for an int, a deeper path and a null pointer all give no node.
TEST(ObjectPaths, NameOnlyOurNodes) {
    struct Case {
        const char* path;
        std::optional<int> node;
    };
    const Case cases[] = {
        {"/org/a11y/atspi/accessible/root", 0},
        {"/org/a11y/atspi/accessible/5", 5},
        {"/org/a11y/atspi/accessible/0", std::nullopt},
        {"/org/a11y/atspi/accessible/-1", std::nullopt},
        {"/org/a11y/atspi/accessible/5x", std::nullopt},
        {"/org/a11y/atspi/accessible/", std::nullopt},
        {"/org/a11y/atspi/accessible", std::nullopt},
        {"/org/a11y/atspi/accessibleX/5", std::nullopt},
        {"/org/a11y/atspi/accessible/99999999999999", std::nullopt},
        {"/org/a11y/atspi/accessible/root/2", std::nullopt},
        {nullptr, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(NodeOfPath(c.path), c.node) << (c.path ? c.path : "null");
    // PathOf and NodeOfPath must round-trip, node 0 included through its "root" name.
    for (int node : {0, 1, 42}) EXPECT_EQ(NodeOfPath(PathOf(node).c_str()), node);
}

TEST_F(Answers, WalkTheTreeByReferences) {
    EXPECT_EQ(ReferencePath(Call(1, "org.a11y.atspi.Accessible", "GetChildAtIndex", [](Writer& w) { w.Int(0); })),
              PathOf(Radio));
    // 2 is one past the frame's two children, -1 lies below zero and 1 << 30 far past the end;
    // each gets the null reference rather than an error.
    for (int outside : {2, -1, 1 << 30})
        EXPECT_EQ(ReferencePath(Call(1, "org.a11y.atspi.Accessible", "GetChildAtIndex", [&](Writer& w) { w.Int(outside); })),
                  NullPath);
    // GetChildren answers with an array of (bus name, path) references.
    EXPECT_EQ(Signature(Call(1, "org.a11y.atspi.Accessible", "GetChildren")), "a(so)");
    // From any node, GetApplication leads to the root, node 0.
    EXPECT_EQ(ReferencePath(Call(Radio, "org.a11y.atspi.Accessible", "GetApplication")), PathOf(0));
}

TEST_F(Answers, StatesAndExtentsAreAsTheToolsCountThem) {
    MessagePtr state = Call(Radio, "org.a11y.atspi.Accessible", "GetState");
    ASSERT_EQ(Signature(state), "au");
    DBusMessageIter args, words;
    dbus_message_iter_init(state.get(), &args);
    dbus_message_iter_recurse(&args, &words);
    // Only the first 32-bit word of the state set is read; both checked and focusable fall in it.
    dbus_uint32_t low = 0;
    dbus_message_iter_get_basic(&words, &low);
    EXPECT_EQ(low, (1u << 4) | (1u << 11));  // checked, focusable

    // The window moved 5 pixels right since the tree was described.
    struct Case {
        dbus_uint32_t coordinates;
        std::vector<dbus_int32_t> extents;
    };
    // Coordinate type 0 adds the 5-pixel move to Radio's box, 110 + 5 = 115 with y unchanged;
    // types 1 and 2 subtract the origin {100, 50}, which is also the frame's corner, so both give
    // 110 - 100 = 10 and 60 - 50 = 10.
    for (const Case& c : {Case{0, {115, 60, 20, 30}}, Case{1, {10, 10, 20, 30}}, Case{2, {10, 10, 20, 30}}}) {
        MessagePtr reply = Call(Radio, "org.a11y.atspi.Component", "GetExtents", [&](Writer& w) { w.UInt(c.coordinates); });
        ASSERT_EQ(Signature(reply), "(iiii)");
        DBusMessageIter box, value;
        dbus_message_iter_init(reply.get(), &box);
        dbus_message_iter_recurse(&box, &value);
        std::vector<dbus_int32_t> got;
        // The struct always has a first value, so a do-while reads it and then each following one,
        // four integers in order.
        do {
            dbus_int32_t v = 0;
            dbus_message_iter_get_basic(&value, &v);
            got.push_back(v);
        } while (dbus_message_iter_next(&value));
        EXPECT_EQ(got, c.extents) << c.coordinates;
    }
}

TEST_F(Answers, ActionsGoToTheWindowOnlyWhenValid) {
    // Action 0 of the radio button answers with a boolean and passes Radio's control number 7 to
    // activate.
    EXPECT_EQ(Signature(Call(Radio, "org.a11y.atspi.Action", "DoAction", [](Writer& w) { w.Int(0); })), "b");
    EXPECT_EQ(activated, std::vector<int>{7});
    // An index past the one action, a string index and a missing index must not reach activate;
    // the check below confirms the list still holds only 7.
    Call(Radio, "org.a11y.atspi.Action", "DoAction", [](Writer& w) { w.Int(3); });
    Call(Radio, "org.a11y.atspi.Action", "DoAction", [](Writer& w) { w.String("0"); });
    Call(Radio, "org.a11y.atspi.Action", "DoAction");
    // Label has no actions, so its node does not take the call and the reply is null rather than
    // an error.
    EXPECT_EQ(Call(Label, "org.a11y.atspi.Action", "DoAction", [](Writer& w) { w.Int(0); }), nullptr);  // no actions
    EXPECT_EQ(activated, std::vector<int>{7});
}

TEST_F(Answers, CallsOfTheWrongShapeGetErrors) {
    struct Case {
        const char* what;
        int node;
        const char* interface;
        const char* member;
        std::function<void(Writer&)> args;
        std::string error;
    };
    const Case cases[] = {
        {"a string for an index", 1, "org.a11y.atspi.Accessible", "GetChildAtIndex", [](Writer& w) { w.String("x"); },
         DBUS_ERROR_INVALID_ARGS},
        {"no point", Radio, "org.a11y.atspi.Component", "GetAccessibleAtPoint", [](Writer&) {}, DBUS_ERROR_INVALID_ARGS},
        {"Get without a name", 1, DBUS_INTERFACE_PROPERTIES, "Get", [](Writer& w) { w.String("org.a11y.atspi.Accessible"); },
         DBUS_ERROR_INVALID_ARGS},
        {"a property of an interface the object lacks", Label, DBUS_INTERFACE_PROPERTIES, "Get",
         [](Writer& w) { w.String("org.a11y.atspi.Application").String("Id"); }, DBUS_ERROR_UNKNOWN_PROPERTY},
        {"setting a name", 1, DBUS_INTERFACE_PROPERTIES, "Set",
         [](Writer& w) {
             w.String("org.a11y.atspi.Accessible").String("Name");
             Writer v(w, DBUS_TYPE_VARIANT, "s");
             v.String("x");
         },
         DBUS_ERROR_PROPERTY_READ_ONLY},
        {"an Id that is no number", 0, DBUS_INTERFACE_PROPERTIES, "Set",
         [](Writer& w) {
             w.String("org.a11y.atspi.Application").String("Id");
             Writer v(w, DBUS_TYPE_VARIANT, "s");
             v.String("x");
         },
         DBUS_ERROR_INVALID_ARGS},
        {"Set without a value", 0, DBUS_INTERFACE_PROPERTIES, "Set",
         [](Writer& w) { w.String("org.a11y.atspi.Application").String("Id"); }, DBUS_ERROR_INVALID_ARGS},
    };
    // Each case must come back as the named D-Bus error, never as a normal reply.
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(Call(c.node, c.interface, c.member, c.args)), c.error) << c.what;
    // An unknown method gets no reply here, not an error reply.
    EXPECT_EQ(Call(Radio, "org.a11y.atspi.Accessible", "NoSuchMethod"), nullptr);
    // The root takes no Component calls, so GetExtents on node 0 goes unanswered.
    EXPECT_EQ(Call(0, "org.a11y.atspi.Component", "GetExtents", [](Writer& w) { w.UInt(0); }), nullptr);
}

TEST_F(Answers, TheApplicationTakesItsIdAndANameThatIsNoUtf8IsSentSafely) {
    const MessagePtr set = Call(0, DBUS_INTERFACE_PROPERTIES, "Set", [](Writer& w) {
        w.String("org.a11y.atspi.Application").String("Id");
        // The Id arrives as an int32 inside a variant, the shape a property Set carries.
        Writer v(w, DBUS_TYPE_VARIANT, "i");
        v.Int(42);
    });
    EXPECT_EQ(ErrorOf(set), "");
    EXPECT_EQ(applicationId, 42);

    // Get wraps its value in a variant, so the text is read one level in.
    const MessagePtr name = Call(Label, DBUS_INTERFACE_PROPERTIES, "Get", [](Writer& w) {
        w.String("org.a11y.atspi.Accessible").String("Name");
    });
    DBusMessageIter args, value;
    ASSERT_TRUE(dbus_message_iter_init(name.get(), &args));
    dbus_message_iter_recurse(&args, &value);
    const char* text = nullptr;
    dbus_message_iter_get_basic(&value, &text);
    // The byte that does not form valid UTF-8 is replaced by '?', since D-Bus strings must be
    // valid UTF-8.
    EXPECT_STREQ(text, "caf?");
}

}  // namespace
}  // namespace runtime::sdl::atspi
