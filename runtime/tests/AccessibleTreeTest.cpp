// The window's accessibility tree: what each kind of control is to a screen
// reader, what is told when the tree changes, and when the tree goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWindows.h"
#include "runtime/a11y/Tree.h"

namespace runtime::testing {
namespace {

using a11y::Change;
using a11y::Node;
using a11y::Role;
using a11y::State;
using a11y::States;
using a11y::Tree;

// Maps a control number to its node index in the platform's accessible tree, through the fixture's
// window and the control's Id.
int NodeOf(Fixture& f, int control) { return AccessibleDesktop::NodeOf(*f.window, Id(control)); }

TEST(AccessibleTree, EachKindOfControlHasItsRoleNameAndAction) {
    WorkingFolder folder;
    WriteFile("bead.bmp", SolidBmp(8, 8, 0x000000));
    Fixture f;
    const Window::PictureWords words[] = {{"bead.bmp", "bead"}};
    f.window->DescribePictures(words);
    f.window->SetPicture(Id(Ctl::Bead), "bead.bmp");
    f.window->Unhide(Id(Ctl::Picture));
    // Only the bead picture is given words above, so this picture's node is expected to have an
    // empty name.
    f.window->SetPicture(Id(Ctl::Picture), "unknown.bmp");  // no words for it
    f.symbol = "-";
    // Refresh then Drain before reading the tree, so the nodes reflect the pictures, unhiding and
    // symbol set above.
    f.window->Refresh();
    Drain(*f.window);
    const AccessibleDesktop& tools = f.headless.platform->accessible;

    struct Case {
        int control;
        Role role;
        std::string name;
        bool action;
    };
    // Panels, the group, the separator and the unnamed picture get empty names, and only the menu
    // item, radios and push button report an action; the Bead's name "bead" comes from
    // DescribePictures.
    const Case cases[] = {
        {Ctl::FileMenu, Role::Menu, "File", false},
        {Ctl::Exit, Role::MenuItem, "Exit", true},
        {Ctl::Numbers, Role::Panel, "", false},
        {Ctl::Radio2, Role::RadioButton, "2", true},
        {Ctl::Minus, Role::RadioButton, "MINUS", true},
        {Ctl::Go, Role::PushButton, "+", true},
        {Ctl::Count, Role::Label, "0", false},
        {Ctl::Symbol, Role::Label, "\xE2\x88\x92", false},
        {Ctl::Panel, Role::Panel, "", false},
        {Ctl::Picture, Role::Image, "", false},
        {Ctl::Group, Role::Panel, "", false},
        {Ctl::Bead, Role::Image, "bead", false},
        {Ctl::Line, Role::Separator, "", false},
        {Ctl::Label, Role::Label, "Hello", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        const Node& node = tools.At(NodeOf(f, c.control));
        EXPECT_EQ(node.role, c.role);
        EXPECT_EQ(node.name, c.name);
        EXPECT_EQ(node.hasAction, c.action);
        // A width of at least one pixel shows each listed control was laid out, including the
        // picture made visible by Unhide.
        EXPECT_GE(node.bounds.width, 1);
    }
    // Bead is nested under Group in the tree, while Go hangs directly under the frame node.
    EXPECT_EQ(tools.At(NodeOf(f, Ctl::Bead)).parent, NodeOf(f, Ctl::Group));
    EXPECT_EQ(tools.At(NodeOf(f, Ctl::Go)).parent, Tree::FrameNode);
    // The separator at the top of the drop-down.
    EXPECT_EQ(tools.At(NodeOf(f, Ctl::FileMenu)).children.size(), 2u);
}

TEST(AccessibleTree, AMenusItemsShowWhileItIsOpen) {
    Fixture f;
    AccessibleDesktop& tools = f.headless.platform->accessible;
    // Exit's node is looked up once, before the menu opens, and the same index is expected to
    // carry the new state after the click.
    const int exit = NodeOf(f, Ctl::Exit);
    ASSERT_FALSE(tools.At(exit).states.Has(State::Showing));
    Click(*f.window, Id(Ctl::FileMenu));
    Drain(*f.window);
    EXPECT_TRUE(tools.At(exit).states.Has(State::Showing));
    // The last change told must be Exit becoming Showing; the two trailing fields stay -1 as in
    // every change in this document that is not about a child.
    EXPECT_EQ(tools.changes.back(), (Change{Change::Kind::StateChanged, exit, State::Showing, true, -1, -1}));
}

TEST(AccessibleTree, GoesWithItsWindowAndIsNotDescribedWhileClosed) {
    // Closing alone must empty the walk; Refresh and Drain afterwards must not raise the publish
    // count, so a closed window is never described again.
    auto f = std::make_unique<Fixture>();
    AccessibleDesktop& tools = f->headless.platform->accessible;
    ASSERT_FALSE(tools.Walk().empty());
    f->window->Close();
    EXPECT_TRUE(tools.Walk().empty());
    const int publishes = tools.publishes;
    f->window->Refresh();
    Drain(*f->window);
    EXPECT_EQ(tools.publishes, publishes);
}

// Two nodes under a frame: a change between two trees is told in the order
// a screen reader needs.
Tree TwoButtons(std::string name, States first, States second, std::vector<int> children = {2, 3}) {
    // Node 1 holds the children, node 2 takes the name and first states, node 3 the second states;
    // for example children {2} leaves node 3 marked not present.
    Tree t;
    t.nodes.resize(4);
    for (Node& n : t.nodes) n.present = true;
    t.nodes[1].children = children;
    t.nodes[2].name = std::move(name);
    t.nodes[2].states = first;
    t.nodes[3].states = second;
    t.nodes[3].present = std::find(children.begin(), children.end(), 3) != children.end();
    return t;
}

// Compare tells losses before gains: focus leaving node 3 precedes it arriving on node 2, and a
// removed child precedes a name change; two states gained together come Focused then Checked.
TEST(AccessibleChanges, AreToldGoneFirstThenCome) {
    const States focused = State::Focused, checked = State::Checked;
    struct Case {
        const char* what;
        Tree before, after;
        std::vector<Change> told;
    };
    // Child rows name child 3 at index 1 under parent 1, its position in {2, 3}; an empty before
    // tree, as from another window, yields no changes at all.
    const Case cases[] = {
        {"nothing", TwoButtons("a", {}, {}), TwoButtons("a", {}, {}), {}},
        {"a name", TwoButtons("a", {}, {}), TwoButtons("b", {}, {}), {{Change::Kind::NameChanged, 2, State::Enabled, false, -1, -1}}},
        {"focus moving back", TwoButtons("a", {}, focused), TwoButtons("a", focused, {}),
         {{Change::Kind::StateChanged, 3, State::Focused, false, -1, -1},
          {Change::Kind::StateChanged, 2, State::Focused, true, -1, -1}}},
        {"two states at once", TwoButtons("a", {}, {}), TwoButtons("a", States(focused).Set(State::Checked), {}),
         {{Change::Kind::StateChanged, 2, State::Focused, true, -1, -1},
          {Change::Kind::StateChanged, 2, State::Checked, true, -1, -1}}},
        {"a child shown", TwoButtons("a", {}, {}, {2}), TwoButtons("a", {}, checked, {2, 3}),
         {{Change::Kind::ChildAdded, 1, State::Enabled, false, 3, 1}}},
        {"a child hidden", TwoButtons("a", {}, checked, {2, 3}), TwoButtons("b", {}, {}, {2}),
         {{Change::Kind::ChildRemoved, 1, State::Enabled, false, 3, 1},
          {Change::Kind::NameChanged, 2, State::Enabled, false, -1, -1}}},
        {"another window", Tree{}, TwoButtons("a", focused, {}), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(a11y::Compare(c.before, c.after), c.told) << c.what;
}

TEST(AccessibleTree, FindsTheDeepestNodeUnderAPoint) {
    Fixture f;
    const AccessibleDesktop& tools = f.headless.platform->accessible;
    const Rect bead = tools.At(NodeOf(f, Ctl::Bead)).bounds;
    // A point just inside Bead's bounds also lies inside Group, so this checks the deepest node
    // wins.
    EXPECT_EQ(tools.Tree().NodeAt({bead.x + 1, bead.y + 1}), NodeOf(f, Ctl::Bead));
    const Rect radio = tools.At(NodeOf(f, Ctl::Radio1)).bounds;
    EXPECT_EQ(tools.Tree().NodeAt({radio.x + radio.width / 2, radio.y + radio.height / 2}), NodeOf(f, Ctl::Radio1));
    const Rect frame = tools.At(Tree::FrameNode).bounds;
    // One pixel left of the frame is outside every node, which NodeAt reports as -1.
    EXPECT_EQ(tools.Tree().NodeAt({frame.x - 1, frame.y}), -1);
    // Radio1's index in its parent is expected to be 1, counting from zero.
    EXPECT_EQ(tools.Tree().IndexInParent(NodeOf(f, Ctl::Radio1)), 1);
}

}  // namespace
}  // namespace runtime::testing
