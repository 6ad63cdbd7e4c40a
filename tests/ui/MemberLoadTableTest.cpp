// The member load table: the cells each load type shows in display units, the
// Add walk with its checks against the member's length, the axes field that
// Enter passes over when it holds "G", its OK, and the window with its menu
// command, its legend and picture, ending in a calculation through its loads.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include "CommandFixture.h"
#include "GridTestSupport.h"
#include "UiTestSupport.h"
#include "support/TestSupport.h"
#include "ui/tables/MemberLoadTable.h"
#include "ui/tables/StaafBelastGeg.h"

namespace {

using T = TMemberLoadTable;

// The eight values come in the order of the table's columns: Fx1, Fy1, Fz1, a, then Fx2, Fy2, Fz2,
// b. They are copied as given, without any conversion.
TStaafbelast Load(int member, int loadCase, int type, char axes, std::array<double, 8> v) {
    TStaafbelast l;
    l.Member = member;
    l.LoadCase = loadCase;
    l.LoadType = type;
    l.Axes = axes;
    l.Fx1 = v[0];
    l.Fy1 = v[1];
    l.Fz1 = v[2];
    l.A = v[3];
    l.Fx2 = v[4];
    l.Fy2 = v[5];
    l.Fz2 = v[6];
    l.B = v[7];
    return l;
}

// Drives the table through a TTextLine, with no window. The table is built on rows, structure and
// library, which are therefore declared before it.
class MemberLoadTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        // Three members of 5 m.
        for (int i = 1; i <= 4; ++i)
            structure.Joints.Add(TKnoop{i, 0, 5.0 * (i - 1), 0, 0});
        for (int i = 1; i <= 3; ++i) {
            TStaaf m;
            m.Number = i;
            m.Joint1 = i;
            m.Joint2 = i + 1;
            // Set by hand, since nothing in this setup derives it from the joints. The checks on
            // the distances a and b compare with it.
            m.Length = 5;
            m.CreateParts();
            structure.Members.Add(std::move(m));
        }
        table.SetEditLine(&line);
    }
    // key, case, type, L/G, Fx1, Fy1, Fz1, a, Fx2, Fy2, Fz2, b
    void Line(std::vector<std::string> texts) { line.Set(std::move(texts)); }
    std::vector<std::string> Row(int row) const {
        std::vector<std::string> cells;
        for (int f = 0; f < T::FieldCount; ++f)
            cells.push_back(rows.Cell(row, f));
        return cells;
    }

    TRecordingDialogs dialogs;
    TStructuur structure;
    TLibrary library;
    TGridRows rows{T::FieldCount};
    TMemberLoadTable table{rows, structure, library};
    TTextLine line{T::FieldCount};
};

TEST_F(MemberLoadTableTest, EachTypeShowsItsCellsInDisplayUnits) {
    struct Case {
        int units;
        bool is3D;
        TStaafbelast load;
        std::vector<std::string> cells;
    };
    const std::string key = "         2";
    // 1 kip = 4.44822 kN, 1 kip/ft = 14.5939 kN/m, 1 kip-ft = 1.355817 kNm,
    // 1 kN = 101.9716 kg; 2 m = 6.562 ft.
    const Case cases[] = {
        {1,
         false,
         Load(2, 1, 1, 'L', {1, -10, 7, 2, 7, 7, 7, 7}),
         {key, "1", "1", "L", "    1.000", "  -10.000", "", "  2.000", "", "", "", ""}},
        {2,
         false,
         Load(2, 1, 1, 'L', {1, -10, 7, 2, 7, 7, 7, 7}),
         {key, "1", "1", "L", "    1.000", "  -10.000", "", "2000.000", "", "", "", ""}},
        {3,
         true,
         Load(2, 3, 1, 'G', {1, -10, 2, 2, 7, 7, 7, 7}),
         {key, "3", "1", "G", "    0.225", "   -2.248", "    0.450", "  6.562", "", "", "", ""}},
        // A plane moment is about z, in Fz1.
        {5,
         false,
         Load(2, 1, 2, 'L', {7, 7, 10, 1, 7, 7, 7, 7}),
         {key, "1", "2", "L", "", "", " 1019.716", "  1.000", "", "", "", ""}},
        {3,
         true,
         Load(2, 1, 2, 'L', {0, 10, 0, 1, 7, 7, 7, 7}),
         {key, "1", "2", "L", "    0.000", "    7.376", "    0.000", "  3.281", "", "", "", ""}},
        {3,
         false,
         Load(2, 1, 3, 'L', {0, -10, 7, 7, 7, 7, 7, 7}),
         {key, "1", "3", "L", "    0.000", "   -0.685", "", "", "", "", "", ""}},
        {1,
         true,
         Load(2, 1, 4, 'L', {0, -4, 1, 1.5, 7, 7, 7, 7}),
         {key, "1", "4", "L", "    0.000", "   -4.000", "    1.000", "  1.500", "", "", "", ""}},
        {1,
         false,
         Load(2, 1, 5, 'L', {0, -1, 7, 1, 0, -3, 7, 2}),
         {key, "1", "5", "L", "    0.000", "   -1.000", "", "  1.000", "    0.000", "   -3.000", "",
          "  2.000"}},
        {1,
         true,
         Load(2, 1, 5, 'L', {0, -1, 1, 1, 0, -3, 3, 2}),
         {key, "1", "5", "L", "    0.000", "   -1.000", "    1.000", "  1.000", "    0.000",
          "   -3.000", "    3.000", "  2.000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.units) + " type " + std::to_string(c.load.LoadType) +
                     (c.is3D ? " space" : " plane"));
        // The units and the choice between plane and space must be set before Fill, which uses
        // both to make the cells.
        library.UnitSystem = c.units;
        structure.Is3D = c.is3D;
        structure.MemberLoads.Clear();
        structure.MemberLoads.Add(c.load);
        table.Fill();
        ASSERT_EQ(rows.RowCount(), 1);
        EXPECT_EQ(Row(0), c.cells);
    }
}

TEST_F(MemberLoadTableTest, TenCharacterKeysSortNumericallyAndEqualKeysStayTogether) {
    // Added from high to low, so the order found below is the work of Fill.
    for (int m : {10, 9, 1, 1})
        structure.MemberLoads.Add(Load(m, 1, 1, 'L', {0, -double(m), 0, 1, 0, 0, 0, 0}));
    // The last load added, the second one on member 1, gets another distance to tell the two
    // apart.
    structure.MemberLoads[3].A = 2;
    table.Fill();
    // The keys are padded with blanks to ten characters, so that sorting them as text gives the
    // order of the numbers. Without the padding "10" would come before "9".
    EXPECT_EQ(Column(rows, T::Key),
              (std::vector<std::string>{"         1", "         1", "         9", "        10"}));
    // Two loads of member 1, case 1, type 1 at different distances: both kept.
    EXPECT_EQ(Column(rows, T::A)[0], "  1.000");
    EXPECT_EQ(Column(rows, T::A)[1], "  2.000");
}

TEST_F(MemberLoadTableTest, EachRefusalEndsAddInItsFieldWithItsMessage) {
    const char* const Whole = "A whole number is expected.";
    const char* const Number = "A number is expected.";
    const char* const Axes = "The axes must be L or G.";
    const char* const Unloaded = "A load value other than 0 is expected.";
    struct Case {
        std::vector<std::string> line;
        const char* message;
        int focus;
    };
    // Each line is stopped at the first field that fails. Member 4 is one past the last. With a =
    // 2 on a member of 5 m, 3 m are left for b, so 4 is refused. A single value other than 0 is
    // enough to count as a load, which is why Fx1 may be "0" next to an Fy1 of "-1".
    const Case cases[] = {
        {{"x", "1", "1", "L", "0", "-1", "", "1", "", "", "", ""}, Whole, T::Key},
        {{"0", "1", "1", "L", "0", "-1", "", "1", "", "", "", ""},
         "This member does not exist",
         T::Key},
        {{"4", "1", "1", "L", "0", "-1", "", "1", "", "", "", ""},
         "This member does not exist",
         T::Key},
        {{"1", "", "1", "L", "0", "-1", "", "1", "", "", "", ""}, Whole, T::LoadCase},
        {{"1", "0", "1", "L", "0", "-1", "", "1", "", "", "", ""},
         "Loadcase must be between 1 and 9.",
         T::LoadCase},
        {{"1", "10", "1", "L", "0", "-1", "", "1", "", "", "", ""},
         "Loadcase must be between 1 and 9.",
         T::LoadCase},
        {{"1", "1", "a", "L", "0", "-1", "", "1", "", "", "", ""}, Whole, T::LoadType},
        {{"1", "1", "0", "L", "0", "-1", "", "1", "", "", "", ""},
         "Load Type must be between 1 and 5.",
         T::LoadType},
        {{"1", "1", "6", "L", "0", "-1", "", "1", "", "", "", ""},
         "Load Type must be between 1 and 5.",
         T::LoadType},
        {{"1", "1", "1", "X", "0", "-1", "", "1", "", "", "", ""}, Axes, T::Lokaal},
        {{"1", "1", "1", "", "0", "-1", "", "1", "", "", "", ""}, Axes, T::Lokaal},
        {{"1", "1", "1", "L", "", "-1", "", "1", "", "", "", ""}, Number, T::Fx1},
        {{"1", "1", "1", "L", "0", "y", "", "1", "", "", "", ""}, Number, T::Fy1},
        {{"1", "1", "1", "L", "0", "-1", "", "", "", "", "", ""}, Number, T::A},
        {{"1", "1", "1", "L", "0", "-1", "", "6", "", "", "", ""},
         "The length of this member is: 5.00 [m]",
         T::A},
        {{"1", "1", "5", "L", "0", "-1", "", "2", "0", "", "", "4"}, Number, T::Fy2},
        {{"1", "1", "5", "L", "0", "-1", "", "2", "0", "-1", "", "4"},
         "The maximimum length of this load is: 3.00 [m]",
         T::B},
        // A load that would start before the first joint, or run backwards.
        {{"1", "1", "1", "L", "0", "-1", "", "-0.5", "", "", "", ""},
         "The distance a must not be negative.",
         T::A},
        {{"1", "1", "5", "L", "0", "-1", "", "3", "0", "-1", "", "-2"},
         "The length b must not be negative.",
         T::B},
        // Nothing loads the member: back to Fx1, saying why.
        {{"1", "1", "1", "L", "0", "0", "", "1", "", "", "", ""}, Unloaded, T::Fx1},
        {{"1", "1", "5", "L", "0", "0", "", "1", "0", "0", "", "1"}, Unloaded, T::Fx1},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (const std::string& t : c.line)
            trace += t + "|";
        SCOPED_TRACE(trace);
        // The messages are compared as a whole list, so those of the case before must go first.
        dialogs.Calls.clear();
        Line(c.line);
        table.Add(table.AddButton());
        EXPECT_EQ(dialogs.Texts("info"),
                  *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(line.Focused, c.focus);
        // A refused line leaves no row behind.
        EXPECT_TRUE(rows.Empty());
    }
}

TEST_F(MemberLoadTableTest, TheBoundsAreTheMembersLengthAndAreAccepted) {
    // A point load at a = 5 sits right on the end joint of the 5 m member, which is still allowed.
    Line({"3", "1", "1", "L", "0", "-1", "", "5", "", "", "", ""});
    table.Add(table.AddButton());
    // a + b = 2 + 3 is the full length, the largest b that fits. The key is typed as 3 again
    // because Add has moved it on.
    Line({"3", "1", "5", "L", "0", "-1", "", "2", "0", "-2", "", "3"});
    table.Add(table.AddButton());
    EXPECT_TRUE(dialogs.Calls.empty());
    ASSERT_EQ(rows.RowCount(), 2);
    // After Add the key goes up by one to prepare the next load. It is not checked at that moment:
    // there is no member 4, and that is told when the line is added.
    EXPECT_EQ(line.Texts[T::Key], "4");
    EXPECT_EQ(line.Focused, T::Key);
    EXPECT_EQ(rows.Cell(1, T::B), "  3.000");
}

TEST_F(MemberLoadTableTest, InMillimetresTheLengthIsInMillimetresToo) {
    library.UnitSystem = 2;
    // 6000 mm is 6 m, past the end of the member. The message gives the limit in the unit the user
    // types in.
    Line({"1", "1", "1", "L", "0", "-1", "", "6000", "", "", "", ""});
    table.Add(table.AddButton());
    EXPECT_EQ(dialogs.Texts("info"),
              std::vector<std::string>{"The length of this member is: 5000.00 [mm]"});
    dialogs.Calls.clear();
    // Type 5 with a = 3000: Enter in the last value before b steps to b unchecked.
    for (bool space : {false, true}) {
        SCOPED_TRACE(space);
        structure.Is3D = space;
        Line({"1", "1", "5", "L", "0", "-1", "0", "3000", "0", "-2", "0", "9999"});
        // The field before b depends on the structure: Fy2 in a plane, where Fz2 is passed over,
        // and Fz2 in space.
        table.EnterPressed(space ? T::Fz2 : T::Fy2);
        EXPECT_TRUE(dialogs.Calls.empty());
        EXPECT_EQ(line.Focused, T::B);
        // b is the last field, so Enter there adds the line, and that is when its length is
        // checked: 5000 - 3000 leaves 2000 mm, less than the 9999 typed.
        table.EnterPressed(T::B);
        EXPECT_EQ(dialogs.Texts("info"),
                  std::vector<std::string>{"The maximimum length of this load is: 2000.00 [mm]"});
        dialogs.Calls.clear();
    }
}

TEST_F(MemberLoadTableTest, FieldsTheTypeHasNoUseForAreEmptied) {
    struct Case {
        bool is3D;
        const char* type;
        std::vector<std::string> after; // Fx1, Fy1, Fz1, a, Fx2, Fy2, Fz2, b
    };
    // The values 1 to 8 are typed in order, so each text left in a field tells which one it was. A
    // plane moment keeps Fz1 and a; a load over the whole member, type 3, has no a. Type 5 leaves
    // the line as typed, even Fz1 and Fz2 in a plane.
    const Case cases[] = {
        {false, "3", {"1", "2", "", "", "", "", "", ""}},
        {true, "3", {"1", "2", "3", "", "", "", "", ""}},
        {false, "2", {"", "", "3", "4", "", "", "", ""}},
        {false, "1", {"1", "2", "", "4", "", "", "", ""}},
        {false, "5", {"1", "2", "3", "4", "5", "6", "7", "8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.is3D ? " space" : " plane"));
        structure.Is3D = c.is3D;
        Line({"1", "1", c.type, "L", "1", "2", "3", "4", "5", "6", "7", "8"});
        // Leaving the type field with Enter is what empties the others.
        table.EnterPressed(T::LoadType);
        EXPECT_EQ(line.Focused, T::Lokaal);
        for (int f = T::Fx1; f <= T::B; ++f)
            EXPECT_EQ(line.Texts[static_cast<std::size_t>(f)],
                      c.after[static_cast<std::size_t>(f - T::Fx1)])
                << f;
    }
}

TEST_F(MemberLoadTableTest, ATypeThreeLoadStoresZeroForWhatItDoesNotUse) {
    // The 2 typed for a and the ones after it have no meaning for type 3.
    Line({"2", "1", "3", "L", "0", "-4", "", "2", "1", "1", "", "1"});
    table.Add(table.AddButton());
    ASSERT_EQ(rows.RowCount(), 1);
    EXPECT_EQ(rows.Cell(0, T::A), "");
    EXPECT_EQ(rows.Cell(0, T::Fy2), "");
    // Store reads the blank cells as 0, so the model holds no leftovers of the typed values.
    table.Store();
    const TStaafbelast& l = structure.MemberLoads[0];
    EXPECT_EQ(l.LoadType, 3);
    EXPECT_EQ(l.Fy1, -4);
    EXPECT_EQ(l.A, 0);
    EXPECT_EQ(l.Fx2, 0);
    EXPECT_EQ(l.Fy2, 0);
    EXPECT_EQ(l.B, 0);
}

TEST_F(MemberLoadTableTest, APlaneMomentGoesInFz1) {
    // Fx1 and Fy1 are typed as well, but a moment in a plane turns about z alone. The two fives
    // are dropped and the 12 is kept.
    Line({"2", "1", "2", "L", "5", "5", "12", "1", "", "", "", ""});
    table.Add(table.AddButton());
    ASSERT_EQ(rows.RowCount(), 1);
    EXPECT_EQ(line.Texts[T::Fx1], "");
    table.Store();
    const TStaafbelast& l = structure.MemberLoads[0];
    EXPECT_EQ(l.Fx1, 0);
    EXPECT_EQ(l.Fy1, 0);
    EXPECT_EQ(l.Fz1, 12);
    EXPECT_EQ(l.A, 1);
}

TEST_F(MemberLoadTableTest, EnterPassesOverTheAxesFieldWhenItHoldsG) {
    struct Case {
        bool is3D;
        const char* type;
        const char* axes;
        int after; // the focus after Enter in the type field
        const char* shown;
    };
    // With G the focus goes straight to the first value the type uses: Fx1 for a point load, Fz1
    // for a plane moment. With L it stops at the axes. A wrong letter stops there too and is put
    // in upper case, but is not refused until the line is added.
    const Case cases[] = {
        {false, "1", "L", T::Lokaal, "L"}, {false, "1", "g", T::Fx1, "G"},
        {false, "1", "G", T::Fx1, "G"},    {false, "2", "G", T::Fz1, "G"},
        {false, "1", "l", T::Lokaal, "L"}, {false, "1", "x", T::Lokaal, "X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + c.axes);
        structure.Is3D = c.is3D;
        Line({"1", "1", c.type, c.axes, "0", "-1", "3", "1", "", "", "", ""});
        table.EnterPressed(T::LoadType);
        EXPECT_EQ(line.Focused, c.after);
        EXPECT_EQ(line.Texts[T::Lokaal], c.shown);
    }
    // "g" is stored as "G".
    Line({"1", "1", "1", "g", "0", "-1", "", "1", "", "", "", ""});
    table.Add(table.AddButton());
    ASSERT_EQ(rows.RowCount(), 1);
    EXPECT_EQ(rows.Cell(0, T::Lokaal), "G");
    table.Store();
    EXPECT_EQ(structure.MemberLoads[0].Axes, 'G');
}

TEST_F(MemberLoadTableTest, OkStoresModelUnitsAndRecomputesTheGeometry) {
    library.UnitSystem = 6; // mm and kg
    // Cells writes the numbers as it gets them, so these loads hold display values already: -1000
    // kg and 2500 mm. Store converts them to -9.80665 kN and 2.5 m.
    rows.Add(table.Cells(Load(1, 2, 1, 'L', {0, -1000, 0, 2500, 0, 0, 0, 0})));
    rows.Add(table.Cells(Load(3, 1, 3, 'G', {0, -1000, 0, 0, 0, 0, 0, 0})));
    // A wrong length on purpose. The 5 checked below shows that Store works it out again from the
    // joints.
    structure.Members[0].Length = 0;
    structure.Saved = true;
    // Results belong to the loads they were calculated with, so Store must clear this flag, just
    // as it clears Saved.
    structure.Calculated = true;
    table.Store();
    ASSERT_EQ(structure.MemberLoads.Count(), 2);
    const TStaafbelast& a = structure.MemberLoads[0];
    EXPECT_EQ(a.Member, 1);
    EXPECT_EQ(a.LoadCase, 2);
    EXPECT_EQ(a.Axes, 'L');
    EXPECT_TRUE(Near(2.5, a.A));
    EXPECT_TRUE(Near(-9.80665, a.Fy1));
    const TStaafbelast& b = structure.MemberLoads[1];
    EXPECT_EQ(b.Axes, 'G');
    EXPECT_TRUE(Near(-9.80665, b.Fy1)); // 1000 kg/m
    EXPECT_FALSE(structure.Saved);
    EXPECT_FALSE(structure.Calculated);
    EXPECT_TRUE(Near(5, structure.Members[0].Length));
    // Store also empties the grid once the loads are in the model.
    EXPECT_TRUE(rows.Empty());
    EXPECT_TRUE(dialogs.Texts("yesno").empty());
}

TEST_F(MemberLoadTableTest, EditTakesOneRowWithAllItsCellsAndDeleteTheMarkedOnes) {
    for (int m : {1, 2, 3})
        structure.MemberLoads.Add(Load(m, 1, 5, 'L', {0, -1, 0, 1, 0, -2, 0, 2}));
    table.Fill();
    rows.SetMarked(0, true);
    rows.SetMarked(1, true);
    // Two rows are marked, so Edit refuses and leaves both in place with their marks. Delete then
    // removes them, and the load on member 3 moves up to row 0.
    table.Edit();
    EXPECT_EQ(dialogs.Texts("info"), std::vector<std::string>{"You can only edit one Member"});
    EXPECT_TRUE(table.Delete());
    ASSERT_EQ(rows.RowCount(), 1);
    rows.SetMarked(0, true);
    table.Edit();
    EXPECT_TRUE(rows.Empty());
    // The cells return as they were shown, blanks and decimals included. Fz1 and Fz2 are empty
    // because the structure is plane.
    EXPECT_EQ(line.Texts,
              (std::vector<std::string>{"         3", "1", "5", "L", "    0.000", "   -1.000", "",
                                        "  1.000", "    0.000", "   -2.000", "", "  2.000"}));
}

// ---- the window

class MemberLoadWindowTest : public CommandTest {
protected:
    TFormStaafBelastGeg& Form() { return FormStaafBelastGeg(); }
    void TearDown() override {
        Form().hide();
        CommandTest::TearDown();
    }
    // Delivers the Return key to one edit field at once, so its effect can be checked right after
    // the call.
    void Enter(int field) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(Form().Edit(field), &press);
    }
};

TEST_F(MemberLoadWindowTest, TheCommandNeedsMembers) {
    TStructuur& s = Structure();
    s.Clear();
    AddJoint(s, 0, 0);
    AddJoint(s, 1, 0);
    HelpContextId = HelpContext::MainWindow;
    // Run returns true although no window opens: the command was carried out, and its answer was
    // the message.
    ASSERT_TRUE(window->Run("MemberLoadsClick"));
    EXPECT_EQ(dialogs.Texts("info"),
              std::vector<std::string>{"First enter Member data, before entering Member Loads."});
    EXPECT_FALSE(Form().isVisible());
    // A refused command must leave the help number of the main window as it was.
    EXPECT_EQ(HelpContextId, HelpContext::MainWindow);
}

TEST_F(MemberLoadWindowTest, ShowingSetsTheUnitsAndFillsTheTable) {
    TStructuur& s = Structure();
    Triangle(s);
    s.MemberLoads.Add(Load(1, 1, 1, 'L', {0, -10, 0, 2, 0, 0, 0, 0}));
    struct Case {
        int units;
        const char *force, *moment, *distance, *distributed, *a, *fy;
    };
    // The same load of -10 kN at 2 m in two systems: in kg it is -1019.716, and in mm the distance
    // is 2000.
    const Case cases[] = {{1, "[kN]", "[kNm]", "[m]", "[kN/m]", "  2.000", "  -10.000"},
                          {6, "[kg]", "[kgm]", "[mm]", "[kg/m]", "2000.000", "-1019.716"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        Library().UnitSystem = c.units;
        ASSERT_TRUE(window->Run("MemberLoadsClick"));
        EXPECT_TRUE(Form().isVisible());
        EXPECT_EQ(HelpContextId, 209);
        EXPECT_EQ(Form().windowTitle().toStdString(), "Member Loads");
        EXPECT_EQ(Form().LabelUnits1->text().toStdString(), c.force);
        EXPECT_EQ(Form().LabelUnits2->text().toStdString(), c.moment);
        EXPECT_EQ(Form().LabelUnits3->text().toStdString(), c.distance);
        EXPECT_EQ(Form().LabelUnits4->text().toStdString(), c.distributed);
        ASSERT_EQ(Form().Rows.RowCount(), 1);
        EXPECT_EQ(Form().Rows.Cell(0, T::A), c.a);
        EXPECT_EQ(Form().Rows.Cell(0, T::Fy1), c.fy);
        EXPECT_EQ(Form().FocusedField(), T::Key);
        EXPECT_TRUE(Form().Timer()->isActive());
        // Closes the window, so that the next round shows it anew with the other units.
        Form().ButtonCancelClick();
    }
    const QStringList legend = Form().Legend->text().split('\n');
    // A title, an empty line and one line for each of the five types.
    ASSERT_EQ(legend.size(), 7);
    EXPECT_EQ(legend[0].toStdString(), " Load Type");
    EXPECT_EQ(legend[1].toStdString(), "");
    EXPECT_EQ(legend[6].toStdString(),
              "5: Nonsymmetrical Trapezoidal Load F...1 from dist. ''a'' till F...2 at "
              "''a''+''b''");
}

TEST_F(MemberLoadWindowTest, TheTypeFieldShowsThePictureOfItsType) {
    Triangle(Structure());
    ASSERT_TRUE(window->Run("MemberLoadsClick"));
    // Setting the text is enough to change the picture; no Enter is needed.
    Form().SetFieldText(T::LoadType, "4");
    EXPECT_EQ(Form().ShownLoadType(), 4);
    EXPECT_EQ(Form().LabelLoadType->text().toStdString(), "4");
    EXPECT_FALSE(Form().Image1->pixmap().isNull());
    const QImage four = Form().Image1->pixmap().toImage();
    // Texts that are not a type from 1 to 5 keep the last picture. The empty text occurs while a
    // user clears the field to type another number.
    for (const char* other : {"x", "6", "0", ""}) {
        SCOPED_TRACE(other);
        Form().SetFieldText(T::LoadType, other);
        EXPECT_EQ(Form().ShownLoadType(), 4);
        EXPECT_EQ(Form().LabelLoadType->text().toStdString(), "4");
    }
    // Each type has a picture of its own.
    for (int t = 1; t <= 5; ++t)
        for (int u = t + 1; u <= 5; ++u)
            EXPECT_NE(LoadTypePicture(t).toImage(), LoadTypePicture(u).toImage()) << t << u;
    EXPECT_EQ(LoadTypePicture(4).toImage(), four);
    // The up-down controls.
    Form().SetFieldText(T::LoadType, "5");
    // 5 is the highest type, so the up button leaves it there. The load case stops in the same way
    // at 9.
    Form().UpDownLoadTypeUp->click();
    EXPECT_EQ(Form().FieldText(T::LoadType), "5");
    Form().UpDownLoadTypeDown->click();
    EXPECT_EQ(Form().FieldText(T::LoadType), "4");
    EXPECT_EQ(Form().ShownLoadType(), 4);
    Form().SetFieldText(T::LoadCase, "9");
    Form().UpDownLoadCaseUp->click();
    EXPECT_EQ(Form().FieldText(T::LoadCase), "9");
    Form().UpDownLoadCaseDown->click();
    EXPECT_EQ(Form().FieldText(T::LoadCase), "8");
}

// A cantilever of 4 m, fixed at joint 1, in millimetres: 2 kN/m over the
// whole member and a point load of 6 kN at a = 1000 mm, both downward in
// member axes. The fixed end takes Ry = 2 x 4 + 6 = 14 kN and Mz = 2 x 4 x 2
// + 6 x 1 = 22 kNm (counter-clockwise).
TEST_F(MemberLoadWindowTest, OkWritesTheLoadsThatACalculationUses) {
    TStructuur& s = Structure();
    s.Clear();
    s.Is3D = false;
    s.IsFrame = true;
    AddJoint(s, 0, 0);
    AddJoint(s, 4, 0);
    AddMember(s, 1, 2);
    AddSupport(s, 1, "RRRRRR");
    // Gives the member its length of 4 m from its joints, which the check on the distance a needs.
    s.Members.UpdateGeometry(s.Joints, s.Is3D, Library().Sections);
    // In system 2 forces stay in kN and distances are in mm, so the values of 2 and 6 are typed as
    // they are and 1 m becomes 1000.
    Library().UnitSystem = 2;
    ASSERT_TRUE(window->Run("MemberLoadsClick"));
    const auto type = [this](int field, const char* text) { Form().SetFieldText(field, text); };
    type(T::Key, "1");
    type(T::LoadCase, "1");
    type(T::LoadType, "3");
    // With L the axes field is part of the walk; a G would have made Enter in the type field skip
    // it.
    type(T::Lokaal, "L");
    type(T::Fx1, "0");
    type(T::Fy1, "-2");
    for (int f : {T::Key, T::LoadCase, T::LoadType, T::Lokaal, T::Fx1})
        Enter(f);
    EXPECT_EQ(Form().FocusedField(), T::Fy1);
    // For a type 3 load in a plane Fy1 is the last field in use, so Enter there adds the row.
    Enter(T::Fy1);
    ASSERT_EQ(Form().Rows.RowCount(), 1);
    EXPECT_EQ(Form().FieldText(T::Key), "2");
    // Add has moved the key on to 2, which is no member here. The load case, the axes and Fx1 keep
    // their texts from the first load and are not typed again.
    type(T::Key, "1");
    type(T::LoadType, "1");
    type(T::Fy1, "-6");
    type(T::A, "1000");
    Form().ButtonAddClick();
    ASSERT_EQ(Form().Rows.RowCount(), 2);
    EXPECT_TRUE(dialogs.Calls.empty());
    s.Saved = true;
    // Set to 0 to show that OK turns the view to 20 degrees.
    s.View.AngleH = 0;
    Form().ButtonOKClick();
    EXPECT_FALSE(Form().isVisible());
    EXPECT_EQ(s.View.AngleH, 20);
    EXPECT_FALSE(s.Saved);
    ASSERT_EQ(s.MemberLoads.Count(), 2);
    // Both loads are on member 1, and the point load, added second, stays second. Its 1000 mm is
    // stored as 1 m.
    EXPECT_TRUE(Near(1, s.MemberLoads[1].A));

    ASSERT_TRUE(window->Run("CalculateClick"));
    // The reactions below have a meaning only after a calculation that succeeded, so the test
    // stops here otherwise.
    ASSERT_TRUE(s.Calculated);
    // A tolerance relative to an expected 0 would itself be 0, so an absolute one is given here.
    EXPECT_TRUE(Near(0, s.Supports[0].Reactions[0], 0, 1e-9));
    EXPECT_TRUE(Near(14, s.Supports[0].Reactions[1], 1e-9));
    // Index 5 is the moment about z, after three forces and the moments about x and y.
    EXPECT_TRUE(Near(22, s.Supports[0].Reactions[5], 1e-9));
}

} // namespace
