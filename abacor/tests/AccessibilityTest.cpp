// The bead trainer as a screen reader and a switch reach it: the tree the
// headless desktop's tools see, actions performed through it, and the
// changes they are told.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "abacor/Controls.h"
#include "abacor/tests/Session.h"
#include "language/Catalog.h"

namespace abacor::testing {
namespace {

using runtime::AccessibleDesktop;
using runtime::a11y::Change;
using runtime::a11y::Role;
using runtime::a11y::State;
using runtime::a11y::Tree;

// The trainer's minus button, operator display and negative results use this sign, not the ASCII
// hyphen, so names are compared with these bytes.
const std::string Minus = "\xE2\x88\x92";  // U+2212, read "minus"

// Reads one session's window through the headless desktop's accessibility tools, as a screen
// reader would.
struct Reader {
    Session& session;
    AccessibleDesktop& tools() { return session.headless.platform->accessible; }
    int Node(runtime::ControlId control) { return AccessibleDesktop::NodeOf(session.Window(), control); }
    const runtime::a11y::Node& Of(runtime::ControlId control) { return tools().At(Node(control)); }
    // Walk visits nodes in reading order, so the names come back in that order, filtered to one
    // role.
    std::vector<std::string> Names(Role role) {
        std::vector<std::string> names;
        for (int n : tools().Walk())
            if (tools().Tree().nodes[static_cast<std::size_t>(n)].role == role)
                names.push_back(tools().Tree().nodes[static_cast<std::size_t>(n)].name);
        return names;
    }
    // Collects every node with the Focused state, so a test can check that exactly one has it.
    std::vector<int> Focused() {
        std::vector<int> focused;
        for (int n : tools().Walk())
            if (tools().At(n).states.Has(State::Focused)) focused.push_back(n);
        return focused;
    }
    // Searches the whole change log regardless of order, so tests clear the log first to leave out
    // earlier changes.
    bool Told(Change change) {
        const auto& told = tools().changes;
        return std::find(told.begin(), told.end(), change) != told.end();
    }
};

// The last two fields hold a child node and its index for ChildAdded; a state change leaves them
// at -1.
Change StateTurned(int node, State state, bool on) { return {Change::Kind::StateChanged, node, state, on, -1, -1}; }

TEST(AccessibleTree, NamesTheApplicationItsFrameAndEveryControlAsShown) {
    Workspace workspace;
    Session session;
    Reader reader{session};
    const auto& tree = reader.tools().Tree();
    EXPECT_EQ(tree.nodes[Tree::ApplicationNode].role, Role::Application);
    EXPECT_EQ(tree.nodes[Tree::ApplicationNode].name, "abacor");
    EXPECT_EQ(tree.nodes[Tree::ApplicationNode].children, std::vector<int>{Tree::FrameNode});
    EXPECT_EQ(tree.nodes[Tree::FrameNode].role, Role::Frame);
    EXPECT_EQ(tree.nodes[Tree::FrameNode].name, "Korvanda");

    // Two grids of numerals, each inside its own group, in reading order.
    const std::vector<std::string> numerals{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    std::vector<std::string> both = numerals;
    both.insert(both.end(), numerals.begin(), numerals.end());
    EXPECT_EQ(reader.Names(Role::RadioButton), both);
    // Radio k shows the numeral k - 1: k runs 1 to 11 for "0" to "10", and each grid's radios hang
    // under that grid's group.
    for (int k = 1; k <= 11; ++k) {
        EXPECT_EQ(reader.Of(ctl::N1_RADIO(k)).parent, reader.Node(ctl::N1));
        EXPECT_EQ(reader.Of(ctl::N2_RADIO(k)).parent, reader.Node(ctl::N2));
    }
    EXPECT_EQ(reader.Names(Role::PushButton), (std::vector<std::string>{"+", Minus, "="}));
    // The prompt is read as it is written; the pictures and beads of no
    // problem yet are hidden, so not there.
    const auto labels = reader.Names(Role::Label);
    EXPECT_NE(std::find(labels.begin(), labels.end(),
                        "Use mouse to choose numbers above, or use the spacebar for random numbers"),
              labels.end());
    // No problem has been posed yet, so no image is shown and none appears in the tree.
    EXPECT_TRUE(reader.Names(Role::Image).empty());
}

// At scale 2 with the window moved to 300, 120, every node's bounds must be the window position
// plus the control's rectangle in the frame.
TEST(AccessibleTree, StatesAndBoundsFollowTheWindow) {
    Workspace workspace;
    runtime::HeadlessOptions at2x;
    at2x.scale = 2;
    Session session(at2x);
    Reader reader{session};
    session.headless.platform->SetWindowPosition({300, 120});
    session.Click(ctl::N2_RADIO(2));  // a present, so the tree is described again

    const runtime::Point window = session.headless.platform->WindowPosition();
    for (runtime::ControlId id : {ctl::N1_RADIO(4), ctl::PLUSB, ctl::N1_2, ctl::PROMPT1}) {
        const runtime::Rect drawn = session.Window().FrameRect(id);
        EXPECT_EQ(reader.Of(id).bounds,
                  (runtime::Rect{window.x + drawn.x, window.y + drawn.y, drawn.width, drawn.height}))
            << ToInt(id);
    }
    const auto& radio = reader.Of(ctl::N2_RADIO(2));
    for (State s : {State::Enabled, State::Sensitive, State::Showing, State::Visible, State::Focusable,
                    State::Checkable, State::Checked, State::Focused})
        EXPECT_TRUE(radio.states.Has(s)) << static_cast<int>(s);
    EXPECT_TRUE(radio.hasAction);
    EXPECT_FALSE(reader.Of(ctl::N2_RADIO(3)).states.Has(State::Checked));
    const auto& display = reader.Of(ctl::N1_2);
    EXPECT_FALSE(display.states.Has(State::Focusable));
    EXPECT_FALSE(display.hasAction);
    // A display has no action, so asking for one is refused.
    EXPECT_FALSE(reader.tools().DoAction(reader.Node(ctl::N1_2)));
}

TEST(AccessibleActions, NumeralThreeActsAsAClickAndItsChangesAreTold) {
    Workspace workspace;
    Session session;
    Reader reader{session};
    const int zero = reader.Node(ctl::N1_RADIO(1)), three = reader.Node(ctl::N1_RADIO(4));
    ASSERT_EQ(reader.tools().At(three).name, "3");
    ASSERT_TRUE(reader.tools().At(zero).states.Has(State::Checked));
    reader.tools().changes.clear();

    // DoAction only asks; the click takes effect when the window handles its events, hence the
    // Pump.
    ASSERT_TRUE(reader.tools().DoAction(three));
    session.Pump();

    EXPECT_EQ(session.Vars().N1, 3);
    EXPECT_EQ(session.Sounds(), std::vector<std::string>{"3.wav"});  // what a click says
    EXPECT_EQ(reader.Of(ctl::N1_2).name, "3");
    // The Change is compared as a whole, so the fields a name change does not use must match what
    // the tools record: Enabled, false, -1, -1.
    EXPECT_TRUE(reader.Told({Change::Kind::NameChanged, reader.Node(ctl::N1_2), State::Enabled, false, -1, -1}));
    EXPECT_TRUE(reader.tools().At(three).states.Has(State::Checked));
    EXPECT_FALSE(reader.tools().At(zero).states.Has(State::Checked));
    EXPECT_TRUE(reader.Told(StateTurned(zero, State::Checked, false)));
    EXPECT_TRUE(reader.Told(StateTurned(three, State::Checked, true)));

    // Three pictures and three black beads came into the tree, named in words.
    int beads = 0;
    for (const auto& name : reader.Names(Role::Image)) beads += name == "black bead";
    // N1 = 3 puts three black beads in the first column and three in the result, since the second
    // operand is still 0.
    EXPECT_EQ(beads, 3 * 2);  // the first operand's column and the result's
    EXPECT_EQ(reader.Of(ctl::IMAGE1(1)).name, reader.Of(ctl::IMAGE3(3)).name);
    EXPECT_FALSE(reader.Of(ctl::IMAGE1(1)).name.empty());
    const int column = reader.Node(ctl::GROUP1);
    EXPECT_TRUE(reader.Told({Change::Kind::ChildAdded, column, State::Enabled, false, reader.Node(ctl::BEAD1(1)), 0}));
}

TEST(AccessibleActions, ANegativeResultIsReadWithTheMinusSign) {
    Workspace workspace;
    Session session;
    Reader reader{session};
    // 3 - 7 = -4: radio 4 is "3" and radio 8 is "7".
    for (runtime::ControlId id : {ctl::N1_RADIO(4), ctl::N2_RADIO(8), ctl::MINUSB}) {
        reader.tools().DoAction(reader.Node(id));
        session.Pump();
    }
    // Both the result and the operator are named with U+2212, so a screen reader says "minus".
    EXPECT_EQ(reader.Of(ctl::SUMIT).name, Minus + "4");
    EXPECT_EQ(reader.Of(ctl::OPERATORSYMBOL).name, Minus);
    EXPECT_EQ(reader.Of(ctl::N2_2).name, "7");
}

TEST(AccessibleActions, AnActionOnAControlHiddenMeanwhileDoesNothing) {
    Workspace workspace;
    Session session;
    Reader reader{session};
    // The action is accepted while the radio is still shown.
    ASSERT_TRUE(reader.tools().DoAction(reader.Node(ctl::N1_RADIO(6))));
    // Hiding the grid before the Pump means that, when the action is handled, its control no
    // longer shows, so N1 stays 0 and nothing is said.
    session.Window().Hide(ctl::N1);  // the whole grid, before the window takes the action
    session.Pump();
    EXPECT_EQ(session.Vars().N1, 0);
    EXPECT_TRUE(session.Sounds().empty());
}

TEST(AccessibleFocus, TabMovesTheFocusAndTellsIt) {
    Workspace workspace;
    Session session;
    Reader reader{session};
    // Focus starts on FirstField, and only there.
    const int first = reader.Node(ctl::FirstField);
    ASSERT_EQ(reader.Focused(), std::vector<int>{first});
    reader.tools().changes.clear();

    session.Press(runtime::Key::Tab);

    const std::vector<int> focused = reader.Focused();
    ASSERT_EQ(focused.size(), 1u);
    EXPECT_NE(focused[0], first);
    EXPECT_TRUE(reader.tools().At(focused[0]).states.Has(State::Focusable));
    // Lost, then gained: a screen reader speaks the control that has it.
    EXPECT_EQ(reader.tools().changes,
              (std::vector<Change>{StateTurned(first, State::Focused, false), StateTurned(focused[0], State::Focused, true)}));
}

TEST(AccessibleNames, ImagesAreNamedInTheDesktopsLanguage) {
    Workspace workspace;
    // The catalog is switched before the Session is built, so the bead's name is taken from the
    // German catalog.
    language::UseCatalog(KORVANDA_LOCALE_DIR, "de");
    {
        // The inner scope closes the session before English is restored, so later tests start in
        // English.
        Session session;
        Reader reader{session};
        // Radio 2 is "1", which puts one bead in the first column.
        reader.tools().DoAction(reader.Node(ctl::N1_RADIO(2)));
        session.Pump();
        EXPECT_EQ(reader.Of(ctl::BEAD1(1)).name, "schwarze Perle");
    }
    language::UseCatalog(KORVANDA_LOCALE_DIR, "en");
}

}  // namespace
}  // namespace abacor::testing
