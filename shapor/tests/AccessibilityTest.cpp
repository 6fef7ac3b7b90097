// The shape trainer as a screen reader and a switch reach it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shapor/Controls.h"
#include "shapor/ShapeKind.h"
#include "shapor/testing/Trainer.h"

namespace shapor {
namespace {

using runtime::AccessibleDesktop;
using runtime::a11y::Change;
using runtime::a11y::Role;
using runtime::a11y::State;

// Each test gets a fresh trainer with its window open; tools is what the headless desktop's
// accessibility tools see of it.
class ShaporAccessibility : public ::testing::Test {
protected:
    testing::Trainer trainer;
    AccessibleDesktop& tools = trainer.Tools();
    int Node(runtime::ControlId control) { return AccessibleDesktop::NodeOf(trainer.main.window, control); }
    const runtime::a11y::Node& Of(runtime::ControlId control) { return tools.At(Node(control)); }
    // Performs a node's action the way a switch or screen reader would, then pumps so the window
    // manager has handled the resulting events before anything is checked; a failed action ends
    // only this helper.
    void Act(runtime::ControlId control) {
        ASSERT_TRUE(tools.DoAction(Node(control)));
        trainer.main.thisWindow.Pump();
    }
};

TEST_F(ShaporAccessibility, OffersTheNumeralsTheOperatorRadiosAndTheFileMenu) {
    ASSERT_TRUE(trainer.opened);
    EXPECT_EQ(tools.At(runtime::a11y::Tree::ApplicationNode).name, "shapor");
    // Every number from 0 to 10 in both grids is a radio named by its numeral, with an action.
    for (int number = 0; number <= 10; ++number) {
        for (const auto& grid : {ctl::N1_RADIO, ctl::N2_RADIO}) {
            const auto& radio = Of(grid.ForNumber(number));
            EXPECT_EQ(radio.role, Role::RadioButton);
            EXPECT_EQ(radio.name, std::to_string(number));
            EXPECT_TRUE(radio.hasAction);
        }
    }
    EXPECT_EQ(tools.Find(Role::RadioButton, "PLUS"), std::vector<int>{Node(ctl::OPERATOR_RADIO1)});
    EXPECT_EQ(tools.Find(Role::RadioButton, "MINUS"), std::vector<int>{Node(ctl::OPERATOR_RADIO2)});
    // PLUS is checked because the window manager sets OPERATOR to PLUS when the window opens.
    EXPECT_TRUE(Of(ctl::OPERATOR_RADIO1).states.Has(State::Checked));
    EXPECT_EQ(Of(ctl::DRAW1).role, Role::Image);

    // The menu's items are in the tree, but show only while it is open.
    EXPECT_EQ(tools.Find(Role::Menu, "File"), std::vector<int>{Node(ctl::FILEMENU)});
    const auto& exit = Of(ctl::EXIT);
    EXPECT_EQ(exit.role, Role::MenuItem);
    EXPECT_EQ(exit.name, "Exit");
    EXPECT_EQ(exit.parent, Node(ctl::FILEMENU));
    EXPECT_FALSE(exit.states.Has(State::Showing));
}

TEST_F(ShaporAccessibility, ActionsChooseLikeClicksAndTheChangesAreTold) {
    // Cleared first, so only the changes these three actions cause are looked for.
    tools.changes.clear();
    Act(ctl::OPERATOR_RADIO2);
    Act(ctl::N1_RADIO.ForNumber(3));
    Act(ctl::N2_RADIO.ForNumber(5));

    EXPECT_EQ(trainer.main.v.OPERATOR, "MINUS");
    // Accepting N1 by an action runs DrawScene, the same as a click does.
    EXPECT_FALSE(trainer.Surface().empty());  // the three objects are drawn
    EXPECT_EQ(Of(ctl::N1_2).name, "3");
    // For 3 minus 5, SUMIT's name is the escaped prefix followed by 2.
    EXPECT_EQ(Of(ctl::SUMIT).name, "\xE2\x88\x92" "2");
    const auto told = [&](Change c) {
        return std::find(tools.changes.begin(), tools.changes.end(), c) != tools.changes.end();
    };
    EXPECT_TRUE(told({Change::Kind::StateChanged, Node(ctl::OPERATOR_RADIO1), State::Checked, false, -1, -1}));
    EXPECT_TRUE(told({Change::Kind::StateChanged, Node(ctl::OPERATOR_RADIO2), State::Checked, true, -1, -1}));
    EXPECT_TRUE(told({Change::Kind::NameChanged, Node(ctl::N1_2), State::Enabled, false, -1, -1}));
    // The symbol's name changes because the Addit run on each accepted choice rewrites it from the
    // plus set at opening.
    EXPECT_TRUE(told({Change::Kind::NameChanged, Node(ctl::OPERATORSYMBOL), State::Enabled, false, -1, -1}));
}

TEST_F(ShaporAccessibility, TheSceneIsNamedByItsKindOfObjects) {
    const auto wordsOf = [](std::string_view kind) {
        for (const KindInfo& info : Kinds)
            if (info.name == kind) return std::string(info.words);
        return std::string("no such kind");
    };
    // Several scenes, so that more than one kind is drawn.
    for (int number : {3, 5, 2, 7, 4}) {
        Act(ctl::N1_RADIO.ForNumber(number));
        EXPECT_EQ(Of(ctl::DRAW1).name, wordsOf(trainer.main.v.LocShape.Trimmed()));
    }
    // With N1 at 0, DrawScene leaves the words empty.
    Act(ctl::N1_RADIO.ForNumber(0));
    EXPECT_EQ(Of(ctl::DRAW1).name, "");  // a white surface
}

TEST_F(ShaporAccessibility, TabWalksTheFocusThroughBothGridsAndTheOperators) {
    std::vector<int> visited{Node(ctl::FirstField)};
    ASSERT_TRUE(tools.At(visited[0]).states.Has(State::Focused));
    // Three presses: the fourth entry of visited, the third Tab's target, must be FirstField
    // again.
    for (int i = 0; i < 3; ++i) {
        tools.changes.clear();
        trainer.PressKey(runtime::Key::Tab);
        // Each Tab tells exactly two changes: the old node losing focus, then the new one gaining
        // it.
        ASSERT_EQ(tools.changes.size(), 2u);
        EXPECT_EQ(tools.changes[0], (Change{Change::Kind::StateChanged, visited.back(), State::Focused, false, -1, -1}));
        EXPECT_EQ(tools.changes[1].state, State::Focused);
        EXPECT_TRUE(tools.changes[1].on);
        visited.push_back(tools.changes[1].node);
    }
    // Each group is entered at its chosen radio, and the fourth Tab comes round.
    EXPECT_EQ(visited, (std::vector<int>{Node(ctl::FirstField), Node(ctl::OPERATOR_RADIO1),
                                         Node(ctl::N2_RADIO.ForNumber(0)), Node(ctl::FirstField)}));
}

// Exit's action works even though the menu is closed and the item is not showing.
TEST_F(ShaporAccessibility, TheExitItemEndsTheProgram) {
    Act(ctl::EXIT);
    EXPECT_TRUE(trainer.main.thisWindow.Done());
}

}  // namespace
}  // namespace shapor
