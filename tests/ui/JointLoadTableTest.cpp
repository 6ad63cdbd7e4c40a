// The joint load table: one row per joint and load case, the components that
// the structure type uses in display units, the Add walk with its checks and
// the beep for a load that exists, its OK, and the window with its menu
// command, ending in a calculation through the loads it stored.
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
#include "ui/tables/JointLoadTable.h"
#include "ui/tables/KnoopBelastGeg.h"

namespace {

using L = TJointLoadTable;

TKnoopBelast Load(int joint, int loadCase, double fx, double fy, double fz = 0, double mx = 0,
                  double my = 0, double mz = 0) {
    TKnoopBelast l;
    l.Joint = joint;
    l.LoadCase = loadCase;
    l.Fx = fx;
    l.Fy = fy;
    l.Fz = fz;
    l.Mx = mx;
    l.My = my;
    l.Mz = mz;
    return l;
}

class JointLoadTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        // Joints 1 to 4 must exist before rows are typed, since Add refuses a joint the structure
        // does not have; 0 and 5 serve as unknown numbers below.
        for (int i = 1; i <= 4; ++i)
            structure.Joints.Add(TKnoop{i, 0, double(i - 1), 0, 0});
        table.SetEditLine(&line);
    }
    // The two flags decide the components in use: a plane truss has Fx and Fy, a plane frame adds
    // Mz, a space truss has Fx, Fy and Fz, and a space frame has all six.
    void Type(bool is3D, bool frame) {
        structure.Is3D = is3D;
        structure.IsFrame = frame;
    }
    int Beeps() const {
        int n = 0;
        for (const auto& c : dialogs.Calls)
            n += c.Kind == "beep";
        return n;
    }

    TRecordingDialogs dialogs;
    TStructuur structure;
    TLibrary library;
    TGridRows rows{L::FieldCount};
    TJointLoadTable table{rows, structure, library};
    TTextLine line{L::FieldCount};
};

TEST_F(JointLoadTableTest, RowsShowTheComponentsInUseInDisplayUnits) {
    structure.JointLoads.Add(Load(3, 2, 10, -20, 30, 1, 2, 10));
    structure.JointLoads.Add(Load(3, 1, 1, 0));
    struct Case {
        int units;
        bool is3D, frame;
        std::vector<std::string> cells; // the row of case 2
    };
    // 1 kip = 4.44822 kN; 1 kip-ft = 4.44822 x 0.3048 = 1.355817 kNm;
    // 1 kN = 1000 / 9.80665 kg, and a kNm is a kgm by the same factor.
    const Case cases[] = {
        {1,
         true,
         true,
         {"       3", "2", "    10.000", "   -20.000", "    30.000", "     1.000", "     2.000",
          "    10.000"}},
        {3,
         true,
         true,
         {"       3", "2", "     2.248", "    -4.496", "     6.744", "     0.738", "     1.475",
          "     7.376"}},
        {5, false, true, {"       3", "2", "  1019.716", " -2039.432", "", "", "", "  1019.716"}},
        {1, false, false, {"       3", "2", "    10.000", "   -20.000", "", "", "", ""}},
        {1, true, false, {"       3", "2", "    10.000", "   -20.000", "    30.000", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.units) + " " + std::to_string(c.is3D) +
                     std::to_string(c.frame));
        // Units and type are set before Fill, which converts as it writes the cells: 10 kN gives
        // 10 / 4.44822 = 2.248 kip in system 3 and 10 x 1000 / 9.80665 = 1019.716 kg in system 5.
        library.UnitSystem = c.units;
        Type(c.is3D, c.frame);
        // Fill starts from an empty grid; if it only added, the second case would find four rows.
        table.Fill();
        // Both rows keyed 3, standing together in the order they were added.
        ASSERT_EQ(Column(rows, L::Key), (std::vector<std::string>{"       3", "       3"}));
        ASSERT_EQ(Column(rows, L::LoadCase), (std::vector<std::string>{"2", "1"}));
        // A component not in use must show an empty cell, not a zero, which would look like a
        // value entered.
        for (int f = 0; f < L::FieldCount; ++f)
            EXPECT_EQ(rows.Cell(0, f), c.cells[static_cast<std::size_t>(f)]) << f;
    }
}

TEST_F(JointLoadTableTest, EachRefusalEndsAddInItsFieldWithItsMessage) {
    Type(true, true);
    // A text that is no number says what is expected.
    const char* const Whole = "A whole number is expected.";
    const char* const Number = "A number is expected.";
    struct Case {
        std::vector<std::string> line; // joint, case, Fx, Fy, Fz, Mx, My, Mz
        const char* message;
        int focus;
    };
    // Each line has one fault. A comma is no decimal point, and 1e999 is refused because it is
    // beyond the range of a double. In the last line -0 and 0e5 are valid numbers that are zero,
    // which makes the load empty and sends the focus back to the key.
    const Case cases[] = {
        {{"x", "1", "1", "0", "0", "0", "0", "0"}, Whole, L::Key},
        {{"", "1", "1", "0", "0", "0", "0", "0"}, Whole, L::Key},
        {{"0", "1", "1", "0", "0", "0", "0", "0"}, "Joint number not found.", L::Key},
        {{"5", "1", "1", "0", "0", "0", "0", "0"}, "Joint number not found.", L::Key},
        {{"1", "", "1", "0", "0", "0", "0", "0"}, Whole, L::LoadCase},
        {{"1", "0", "1", "0", "0", "0", "0", "0"},
         "Loadcase must be between 1 and 9.",
         L::LoadCase},
        {{"1", "10", "1", "0", "0", "0", "0", "0"},
         "Loadcase must be between 1 and 9.",
         L::LoadCase},
        {{"1", "1", "1,5", "0", "0", "0", "0", "0"}, Number, L::Fx},
        {{"1", "1", "1", "", "0", "0", "0", "0"}, Number, L::Fy},
        {{"1", "1", "1", "0", "kN", "0", "0", "0"}, Number, L::Fz},
        {{"1", "1", "1", "0", "0", "0", "0", "1e999"}, Number, L::Mz},
        {{"1", "1", "0", "0", "0", "0", "0", "0"}, "There is no Load defined.", L::Key},
        {{"1", "1", "0", "0.0", "-0", "0", "0", "0e5"}, "There is no Load defined.", L::Key},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line[0] + "|" + c.line[1] + "|" + c.line[2] + "|" + c.line[3] + "|" +
                     c.line[4] + "|" + c.line[7]);
        dialogs.Calls.clear();
        line.Set(c.line);
        table.Add(table.AddButton());
        EXPECT_EQ(dialogs.Texts("info"),
                  *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(line.Focused, c.focus);
        EXPECT_TRUE(rows.Empty());
    }
    // The beep is kept for a load that exists already; a refusal speaks through its message alone.
    EXPECT_EQ(Beeps(), 0);
}

TEST_F(JointLoadTableTest, EnterStepsOverTheComponentsNotInUse) {
    // In each walk the last entry, -1, stands for the Enter that stores the row. For a plane frame
    // Enter in Fy goes straight to Mz, past Fz, Mx and My.
    struct Case {
        bool is3D, frame;
        std::vector<int> walk; // the focus after Enter in each field, from the key on
    };
    const Case cases[] = {
        {false, false, {L::LoadCase, L::Fx, L::Fy, -1}},
        {false, true, {L::LoadCase, L::Fx, L::Fy, L::Mz, -1}},
        {true, false, {L::LoadCase, L::Fx, L::Fy, L::Fz, -1}},
        {true, true, {L::LoadCase, L::Fx, L::Fy, L::Fz, L::Mx, L::My, L::Mz, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.is3D) + std::to_string(c.frame));
        rows.Clear();
        Type(c.is3D, c.frame);
        line.Set({"2", "1", "0", "-5", "0", "0", "0", "0"});
        int field = L::Key;
        for (int next : c.walk) {
            table.EnterPressed(field);
            if (next < 0)
                break;
            EXPECT_EQ(line.Focused, next) << field;
            field = next;
        }
        ASSERT_EQ(rows.RowCount(), 1);
        EXPECT_EQ(line.Texts[L::Key], "3");
        EXPECT_EQ(line.Focused, L::Key);
        // The "0" typed in a component not in use has been replaced by a blank by the time the row
        // is stored.
        for (int f = L::Fx; f <= L::Mz; ++f)
            if (!table.ComponentInUse(f)) {
                EXPECT_EQ(line.Texts[static_cast<std::size_t>(f)], " ") << f;
            }
    }
    EXPECT_TRUE(dialogs.Calls.empty());
}

TEST_F(JointLoadTableTest, ALoadThatExistsComesBackIntoTheLineWithABeep) {
    Type(false, true);
    structure.JointLoads.Add(Load(3, 1, 4, -6, 0, 0, 0, 2));
    structure.JointLoads.Add(Load(3, 2, 1, 1));
    table.Fill();
    // Joint 3 in case 2 again: the stored values replace the ones typed.
    line.Set({"3", "2", "99", "99", "", "", "", "99"});
    // The pair of joint and load case is known once the case is entered, so this Enter does the
    // look-up. The row of case 2 leaves the grid for the line, and the focus goes back to the key
    // instead of on to Fx.
    table.EnterPressed(L::LoadCase);
    EXPECT_EQ(Beeps(), 1);
    EXPECT_TRUE(dialogs.Texts("info").empty());
    EXPECT_EQ(line.Focused, L::Key);
    EXPECT_EQ(line.Texts[L::Key], "       3");
    EXPECT_EQ(line.Texts[L::LoadCase], "2");
    EXPECT_EQ(line.Texts[L::Fx], "     1.000");
    EXPECT_EQ(line.Texts[L::Mz], "     0.000");
    EXPECT_EQ(line.Texts[L::Fz], " ");
    ASSERT_EQ(rows.RowCount(), 1);
    EXPECT_EQ(rows.Cell(0, L::LoadCase), "1");
    // Enter in the key field alone does not look the pair up.
    line.Set({"3", "1", "5", "5", "", "", "", "5"});
    table.EnterPressed(L::Key);
    EXPECT_EQ(Beeps(), 1);
    EXPECT_EQ(line.Focused, L::LoadCase);
    // Case 3 is new: a third row of joint 3.
    line.Set({"3", "3", "5", "5", "", "", "", "5"});
    table.Add(table.AddButton());
    EXPECT_EQ(Beeps(), 1);
    // The row of case 2 is still out of the grid, so case 1 and the new case 3 are the ones left.
    EXPECT_EQ(Column(rows, L::LoadCase), (std::vector<std::string>{"1", "3"}));
}

TEST_F(JointLoadTableTest, OkStoresTheComponentsInUseInModelUnits) {
    Type(false, true);
    library.UnitSystem = 5;
    // In system 5 forces are typed in kg: 1000 x 9.80665 / 1000 = 9.80665 kN in the model.
    line.Set({"2", "1", "1000", "-1000", "", "", "", "1000"});
    table.Add(table.AddButton());
    // A cell of a component not in use is never read, whatever it holds.
    rows.Add({KeyText(4), "2", "0", "0", "7", "7", "7", "0"});
    // Both flags start as true, so that the reset by Store can be seen.
    structure.Saved = true;
    structure.Calculated = true;
    table.Store();
    ASSERT_EQ(structure.JointLoads.Count(), 2);
    const TKnoopBelast& a = structure.JointLoads[0];
    EXPECT_EQ(a.Joint, 2);
    EXPECT_EQ(a.LoadCase, 1);
    EXPECT_TRUE(Near(9.80665, a.Fx)); // 1000 kg
    EXPECT_TRUE(Near(-9.80665, a.Fy));
    EXPECT_TRUE(Near(9.80665, a.Mz));
    EXPECT_EQ(a.Fz, 0);
    const TKnoopBelast& b = structure.JointLoads[1];
    EXPECT_EQ(b.Joint, 4);
    EXPECT_EQ(b.Fz, 0);
    EXPECT_EQ(b.Mx, 0);
    EXPECT_EQ(b.My, 0);
    EXPECT_FALSE(structure.Saved);
    EXPECT_FALSE(structure.Calculated);
    EXPECT_TRUE(rows.Empty());
    // Joints 1 and 3 carry no load. Unlike a gap in the joint table that is normal here, so no
    // question is asked.
    EXPECT_TRUE(dialogs.Texts("yesno").empty());
}

TEST_F(JointLoadTableTest, EditTakesOneRowAndDeleteTheMarkedOnes) {
    Type(true, true);
    for (int j : {1, 2, 3})
        structure.JointLoads.Add(Load(j, 1, j, 0));
    table.Fill();
    rows.SetMarked(1, true);
    rows.SetMarked(2, true);
    // With two rows marked Edit only gives its message. It leaves the marks standing, so the
    // Delete that follows removes joints 2 and 3.
    table.Edit();
    EXPECT_EQ(dialogs.Texts("info"), std::vector<std::string>{"You can only edit one Joint"});
    EXPECT_TRUE(table.Delete());
    EXPECT_EQ(Column(rows, L::Key), std::vector<std::string>{"       1"});
    rows.SetMarked(0, true);
    table.Edit();
    EXPECT_TRUE(rows.Empty());
    EXPECT_EQ(line.Texts[L::Fx], "     1.000");
    EXPECT_EQ(line.Texts[L::My], "     0.000");
}

// ---- the window

class JointLoadWindowTest : public CommandTest {
protected:
    // FormKnoopBelastGeg() hands out one form that is used again from call to call, so TearDown
    // hides it before the next test opens it.
    TFormKnoopBelastGeg& Form() { return FormKnoopBelastGeg(); }
    void TearDown() override {
        Form().hide();
        CommandTest::TearDown();
    }
    void Enter(int field) {
        // The key press goes to the edit field as a Qt event and not through a call to the table,
        // so the window's own handling is tested too. sendEvent returns after the event has been
        // handled.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(Form().Edit(field), &press);
    }
};

TEST_F(JointLoadWindowTest, TheCommandNeedsJoints) {
    Structure().Clear();
    // A known number is put in first; the refused command must leave it as it was.
    HelpContextId = HelpContext::MainWindow;
    ASSERT_TRUE(window->Run("JointLoadsClick"));
    EXPECT_EQ(dialogs.Texts("info"),
              std::vector<std::string>{"First enter Joint data, before entering Joint Loads."});
    EXPECT_FALSE(Form().isVisible());
    EXPECT_EQ(HelpContextId, HelpContext::MainWindow);
}

TEST_F(JointLoadWindowTest, ShowingFillsTheTableWithTheUnitsAndColumnsOfTheStructure) {
    Triangle(Structure());
    struct Case {
        int units;
        const char *force, *moment, *fy;
    };
    const Case cases[] = {{2, "[kN]", "[kNm]", "   -20.000"},
                          {4, "[Kip]", "[Kip-ft]", "    -4.496"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        // The library is switched while the window is closed; the next showing has to fill the
        // labels and cells anew. -20 kN is -20 / 4.44822 = -4.496 kip.
        Library().UnitSystem = c.units;
        ASSERT_TRUE(window->Run("JointLoadsClick"));
        EXPECT_TRUE(Form().isVisible());
        EXPECT_EQ(HelpContextId, 208);
        EXPECT_EQ(Form().windowTitle().toStdString(), "Joint Loads");
        EXPECT_EQ(Form().LabelUnits1->text().toStdString(), c.force);
        EXPECT_EQ(Form().LabelUnits2->text().toStdString(), c.moment);
        ASSERT_EQ(Form().Rows.RowCount(), 1);
        EXPECT_EQ(Form().Rows.Cell(0, L::Fy), c.fy);
        // A plane truss: Fx and Fy only.
        EXPECT_TRUE(Form().Model()->ColumnShown(L::Fy));
        for (int f : {L::Fz, L::Mx, L::My, L::Mz})
            EXPECT_FALSE(Form().Model()->ColumnShown(f)) << f;
        EXPECT_EQ(Form().FocusedField(), L::Key);
        EXPECT_TRUE(Form().Timer()->isActive());
        Form().ButtonCancelClick();
    }
}

TEST_F(JointLoadWindowTest, TheLoadCaseUpDownStaysWithinOneToNine) {
    Triangle(Structure());
    ASSERT_TRUE(window->Run("JointLoadsClick"));
    struct Case {
        const char* text;
        int step;
        const char* after;
    };
    // Steps are held at 1 and 9. An empty field counts as 0, so one step up gives 1.
    const Case cases[] = {
        {"1", 1, "2"}, {"9", 1, "9"}, {"1", -1, "1"}, {"", 1, "1"}, {"5", -1, "4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Form().SetFieldText(L::LoadCase, c.text);
        (c.step > 0 ? Form().UpDownLoadcaseUp : Form().UpDownLoadcaseDown)->click();
        EXPECT_EQ(Form().FieldText(L::LoadCase), c.after);
    }
}

// The triangle of the fixture with its load at joint 3 replaced by (20, -20)
// kN through the table. Joint 3: x: -0.8 N13 + 20 = 0, N13 = 25 kN; y: -0.6
// N13 - N23 - 20 = 0, N23 = -35 kN; joint 2 on its roller: N12 = 0 and Ry2 =
// 35 kN; joint 1: Rx1 = -20 kN, Ry1 = 20 - 35 = -15 kN.
TEST_F(JointLoadWindowTest, TheDuplicateBeepsAndOkWritesLoadsThatACalculationUses) {
    TStructuur& s = Structure();
    Triangle(s);
    ASSERT_TRUE(window->Run("JointLoadsClick"));
    Form().SetFieldText(L::Key, "3");
    Form().SetFieldText(L::LoadCase, "1");
    Enter(L::Key);
    // The first Enter only moves on to the load case; this second one finds joint 3, case 1 and
    // takes its row into the line. It is the triangle's only load, so the grid is empty.
    Enter(L::LoadCase);
    EXPECT_EQ(Beeps(), 1);
    EXPECT_TRUE(Form().Rows.Empty());
    EXPECT_EQ(Form().FieldText(L::Fx), "    10.000");
    EXPECT_EQ(Form().FocusedField(), L::Key);
    // Only Fx is typed over; Fy stays at the stored -20 kN.
    Form().SetFieldText(L::Fx, "20");
    Form().ButtonAddClick();
    ASSERT_EQ(Form().Rows.RowCount(), 1);
    // The proposal is 3 + 1, though the triangle has three joints; whether a joint exists is
    // checked when the line is added.
    EXPECT_EQ(Form().FieldText(L::Key), "4");
    s.Saved = true;
    // OK sets the viewing angle back to 20, so another value is put in first.
    s.View.AngleV = 45;
    Form().ButtonOKClick();
    EXPECT_FALSE(Form().isVisible());
    EXPECT_EQ(s.View.AngleV, 20);
    EXPECT_FALSE(s.Saved);
    ASSERT_EQ(s.JointLoads.Count(), 1);
    EXPECT_EQ(s.JointLoads[0].Fx, 20);

    ASSERT_TRUE(window->Run("CalculateClick"));
    ASSERT_TRUE(s.Calculated);
    // Members 3, 2 and 1 run from 1 to 3, 2 to 3 and 1 to 2. Element 6 of the end forces is
    // compared with the axial force, tension positive.
    EXPECT_TRUE(Near(25, s.Members.Member(3).EndForces[6], 1e-9));
    EXPECT_TRUE(Near(-35, s.Members.Member(2).EndForces[6], 1e-9));
    // With zero expected a relative tolerance has nothing to scale, so the bound goes in as the
    // fourth argument.
    EXPECT_TRUE(Near(0, s.Members.Member(1).EndForces[6], 0, 1e-9));
    // The reactions balance the load: -20 + 20 = 0 in x, and -15 + 35 - 20 = 0 in y.
    EXPECT_TRUE(Near(-20, s.Supports[0].Reactions[0], 1e-9));
    EXPECT_TRUE(Near(-15, s.Supports[0].Reactions[1], 1e-9));
    EXPECT_TRUE(Near(35, s.Supports[1].Reactions[1], 1e-9));
}

} // namespace
