// The joint table: its OK writing the model, the copy and move of selected
// joints with their supports, loads and members, the exit handlers, and the
// window opened from the main window.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "CommandFixture.h"
#include "GridTestSupport.h"
#include "UiTestSupport.h"
#include "support/TestSupport.h"
#include "ui/tables/JointTable.h"
#include "ui/tables/Knoopgeg.h"

namespace {

using J = TJointTable;

// The pending copy belongs to the fixture and not to the table: Fill and Store get it passed, and
// CopyOrMoveJoints writes into it, so one test carries the same record through all three steps.
class JointTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        table.SetEditLine(&line);
    }
    void Row(int n, double x, double y = 0, double z = 0) {
        rows.Add(table.Cells(TKnoop{n, 0, x, y, z}));
    }
    void Joints(int n) {
        // Joint i stands at x = i, so its coordinate still tells which joint it was after a
        // renumbering.
        for (int i = 1; i <= n; ++i)
            structure.Joints.Add(TKnoop{i, 0, double(i), 0, 0});
    }
    void Member(int a, int b) {
        TStaaf m;
        m.Number = structure.Members.Count() + 1;
        m.Joint1 = a;
        m.Joint2 = b;
        m.SectionName = "S";
        m.MaterialName = "M";
        m.Hinge = 'B';
        m.Angle = 30;
        m.CreateParts();
        structure.Members.Add(m);
    }
    void MemberLoad(int member, double q) {
        TStaafbelast l;
        l.Member = member;
        l.LoadCase = 1;
        l.LoadType = 3;
        l.Fy1 = q;
        structure.MemberLoads.Add(l);
    }

    TRecordingDialogs dialogs;
    TStructuur structure;
    TLibrary library;
    TGridRows rows{4};
    TJointTable table{rows, structure, library};
    TTextLine line{4};
    TPendingCopy copy;
};

TEST_F(JointTableTest, MissingNumbersAskAndYesClosesTheGapsWithMembersFollowing) {
    Joints(4);
    Member(2, 4);
    structure.Saved = true;
    structure.Calculated = true;
    table.Fill(copy);
    rows.Delete(2); // joint 3
    ASSERT_EQ(Column(rows, 0), (std::vector<std::string>{"       1", "       2", "       4"}));

    dialogs.YesNoAnswers = {false};
    // Answering No makes Store return false before it has changed anything: the model, its Saved
    // flag and the rows stay.
    EXPECT_FALSE(table.Store(copy));
    EXPECT_EQ(dialogs.Texts("yesno"),
              std::vector<std::string>{"Some joints are missing. Continue anyway?"});
    EXPECT_EQ(structure.Joints.Count(), 4); // No: the model as it was
    EXPECT_EQ(rows.RowCount(), 3);
    EXPECT_TRUE(structure.Saved);

    dialogs.YesNoAnswers = {true};
    // Yes renumbers in row order: 1, 2, 4 become 1, 2, 3. Joint 4 keeps its x of 4 under the
    // number 3, and the member 2-4 must follow to 2-3, or it would point at a joint that no longer
    // exists.
    EXPECT_TRUE(table.Store(copy));
    ASSERT_EQ(structure.Joints.Count(), 3);
    EXPECT_EQ(structure.Joints[2].Number, 3);
    EXPECT_EQ(structure.Joints[2].X, 4);
    ASSERT_EQ(structure.Members.Count(), 1);
    EXPECT_EQ(structure.Members[0].Joint1, 2);
    EXPECT_EQ(structure.Members[0].Joint2, 3);
    EXPECT_TRUE(Near(2, structure.Members[0].Length)); // from x 2 to x 4
    EXPECT_FALSE(structure.Saved);
    EXPECT_FALSE(structure.Calculated);
    EXPECT_TRUE(rows.Empty());
}

TEST_F(JointTableTest, NoGapAsksNothingAndAnEmptyTableRemovesEveryJoint) {
    Joints(2);
    table.Fill(copy);
    EXPECT_TRUE(table.Store(copy));
    EXPECT_EQ(structure.Joints.Count(), 2);
    table.Fill(copy);
    // With no rows there is no numbering with a gap in it, so the model is emptied without a
    // question.
    rows.Clear();
    EXPECT_TRUE(table.Store(copy));
    EXPECT_EQ(structure.Joints.Count(), 0);
    EXPECT_TRUE(dialogs.Texts("yesno").empty());
}

TEST_F(JointTableTest, RowsShowDisplayUnitsAndOkStoresModelUnits) {
    library.UnitSystem = 2; // kN and mm
    structure.Is3D = true;
    structure.Joints.Add(TKnoop{1, 0, 1.5, -2, 0.25});
    table.Fill(copy);
    EXPECT_EQ(rows.Cell(0, J::X), "  1500.000");
    EXPECT_EQ(rows.Cell(0, J::Y), " -2000.000");
    EXPECT_EQ(rows.Cell(0, J::Z), "   250.000");
    // The edit line holds the last row.
    EXPECT_EQ(line.Texts,
              (std::vector<std::string>{"       1", "  1500.000", " -2000.000", "   250.000"}));
    // The cell is changed directly, past the edit line, because Store reads the rows and not the
    // line. 10 mm is stored as 0.01 m.
    rows.SetCell(0, J::X, "    10.000");
    EXPECT_TRUE(table.Store(copy));
    EXPECT_TRUE(Near(0.01, structure.Joints[0].X));
    EXPECT_TRUE(Near(0.25, structure.Joints[0].Z));
}

TEST_F(JointTableTest, AnEmptyModelPresetsTheLineAndAPlaneStructureStoresZZero) {
    structure.Is3D = false;
    structure.Joints.Add(TKnoop{1, 0, 1, 2, 7}); // z kept from a space view
    TStructuur empty;
    TJointTable fresh(rows, empty, library);
    fresh.SetEditLine(&line);
    fresh.Fill(copy);
    // For a model without joints Fill proposes number 1 at the origin; the Z field gets a single
    // blank, as it is out of use in a plane structure.
    EXPECT_EQ(line.Texts, (std::vector<std::string>{"1", "0", "0", " "}));
    EXPECT_EQ(line.Focused, J::Key);

    table.Fill(copy);
    EXPECT_EQ(rows.Cell(0, J::Z), ""); // the Z column has no items
    // After this OK the old height of 7 is gone from the model: the cell is empty and zero is
    // stored.
    EXPECT_TRUE(table.Store(copy));
    EXPECT_EQ(structure.Joints[0].Z, 0);
}

TEST_F(JointTableTest, LeavingAFieldRewritesItOrRefusesIt) {
    struct Case {
        int field;
        bool is3D;
        const char* text;
        bool accepted;
        const char* after;
    };
    // An accepted text comes back in the table's own form: joint numbers without leading zeros or
    // blanks, coordinates with three decimals in ten characters, or more where the number needs
    // them. A refused text stays as typed, so it can be corrected. Z in a plane structure is
    // accepted and turned into a blank.
    const Case cases[] = {
        {J::Key, true, "007", true, "7"},
        {J::Key, true, "       12", true, "12"},
        {J::Key, true, "0", false, "0"},
        {J::Key, true, "-2", false, "-2"},
        {J::Key, true, "ab", false, "ab"},
        {J::Key, true, "", false, ""},
        {J::X, true, "1.5", true, "     1.500"},
        {J::Y, true, "-12345678.25", true, "-12345678.250"},
        {J::X, true, "1.5x", false, "1.5x"},
        {J::Z, true, "2", true, "     2.000"},
        {J::Z, false, "2", true, " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        structure.Is3D = c.is3D;
        line.Texts[static_cast<std::size_t>(c.field)] = c.text;
        EXPECT_EQ(table.FieldLeft(c.field), c.accepted);
        EXPECT_EQ(line.Texts[static_cast<std::size_t>(c.field)], c.after);
    }
}

// Joints 1 to 4 along x; a support at 2, a load at 3, members 1-2 and 2-3 with
// a member load each.
class JointCopyTest : public JointTableTest {
protected:
    // The base SetUp attaches the edit line, and Fill comes last, when the joints stand in the
    // model.
    void SetUp() override {
        JointTableTest::SetUp();
        Joints(4);
        Member(1, 2);
        Member(2, 3);
        MemberLoad(1, -1);
        MemberLoad(2, -2);
        MemberLoad(2, -3);
        TSteun st;
        st.Joint = 2;
        st.Codes = {{'R', 'S', ' ', ' ', ' ', ' '}};
        st.Values[1] = 500;
        structure.Supports.Add(st);
        TKnoopBelast l;
        l.Joint = 3;
        l.LoadCase = 2;
        l.Fx = 7;
        structure.JointLoads.Add(l);
        table.Fill(copy);
    }
    bool Shift(const char* dx, const char* dy, bool doCopy, const char* dz = "0") {
        int bad = -1;
        return CopyOrMoveJoints(rows, structure.Is3D, TJointShift{dx, dy, dz, doCopy}, copy, bad);
    }
};

TEST_F(JointCopyTest, CopiedJointsBringTheirSupportsLoadsAndMembersAtOk) {
    // Rows 1 and 2 are joints 2 and 3. With 4 as the highest number their copies become 5 and 6,
    // an offset of 3. Up to OK only the rows and the pending record change; supports, loads and
    // members are added by Store.
    rows.SetMarked(1, true);
    rows.SetMarked(2, true);
    ASSERT_TRUE(Shift("5", "0", true));
    EXPECT_EQ(Column(rows, 0), (std::vector<std::string>{"       1", "       2", "       3",
                                                         "       4", "       5", "       6"}));
    EXPECT_EQ(rows.Cell(4, J::X), "     7.000"); // joint 2 at x 2 + 5
    EXPECT_EQ(rows.Cell(5, J::X), "     8.000");
    EXPECT_FALSE(rows.Marked(4));
    EXPECT_TRUE(copy.JointsCopied);
    EXPECT_EQ(copy.CopyFirstJoint, 2);
    EXPECT_EQ(copy.CopyLastJoint, 3);
    EXPECT_EQ(copy.CopyNumberOffset, 3);

    ASSERT_TRUE(table.Store(copy));
    EXPECT_EQ(structure.Joints.Count(), 6);
    ASSERT_EQ(structure.Supports.Count(), 2);
    EXPECT_EQ(structure.Supports[1].Joint, 5);
    EXPECT_EQ(structure.Supports[1].Codes[1], 'S');
    EXPECT_EQ(structure.Supports[1].Values[1], 500);
    ASSERT_EQ(structure.JointLoads.Count(), 2);
    EXPECT_EQ(structure.JointLoads[1].Joint, 6);
    EXPECT_EQ(structure.JointLoads[1].LoadCase, 2);
    // Member 2-3 is copied as 5-6 with both its loads; 1-2 has an end outside.
    ASSERT_EQ(structure.Members.Count(), 3);
    const TStaaf& m = structure.Members[2];
    EXPECT_EQ(m.Number, 3);
    EXPECT_EQ(m.Joint1, 5);
    EXPECT_EQ(m.Joint2, 6);
    EXPECT_EQ(m.SectionName.str(), "S");
    EXPECT_EQ(m.Angle, 30);
    EXPECT_TRUE(Near(1, m.Length));
    // Three member loads before, plus copies of the two on member 2; the load on member 1 is not
    // copied, as its end at joint 1 was not selected.
    ASSERT_EQ(structure.MemberLoads.Count(), 5);
    EXPECT_EQ(structure.MemberLoads[3].Member, 3);
    EXPECT_EQ(structure.MemberLoads[3].Fy1, -2);
    EXPECT_EQ(structure.MemberLoads[4].Fy1, -3);
    // Store uses the pending copy up; otherwise the next OK would add the supports, loads and
    // members again.
    EXPECT_FALSE(copy.JointsCopied);

    // A second OK without a new copy copies nothing.
    table.Fill(copy);
    ASSERT_TRUE(table.Store(copy));
    EXPECT_EQ(structure.Members.Count(), 3);
    EXPECT_EQ(structure.Supports.Count(), 2);
}

TEST_F(JointCopyTest, ASelectionWithGapsCopiesEachJointToItsOwnNewNumber) {
    rows.SetMarked(0, true); // joint 1 -> 5
    rows.SetMarked(2, true); // joint 3 -> 6
    // The new numbers follow each other, so the offset differs from joint to joint: 1 to 5 is 4, 3
    // to 6 is 3. A single offset of 4 would send the load of joint 3 to a joint 7 that does not
    // exist.
    ASSERT_TRUE(Shift("0", "2", true));
    ASSERT_TRUE(table.Store(copy));
    // The load of joint 3 goes to joint 6 and nothing lands on joint 5's
    // neighbours; joint 2's support is not copied.
    EXPECT_EQ(structure.Supports.Count(), 1);
    ASSERT_EQ(structure.JointLoads.Count(), 2);
    EXPECT_EQ(structure.JointLoads[1].Joint, 6);
    // Both members end at joint 2, which was not selected, so neither is copied.
    EXPECT_EQ(structure.Members.Count(), 2);
}

TEST_F(JointCopyTest, MovingChangesOnlyTheCellsAndKeepsNumberAndSelection) {
    rows.SetMarked(2, true);
    // A move shifts the row in place: the number stays 3, y goes from 0 to -1 and no copy is left
    // pending, so Store adds no second support.
    ASSERT_TRUE(Shift("0", "-1", false));
    EXPECT_EQ(rows.RowCount(), 4);
    EXPECT_EQ(rows.Key(2), "       3");
    EXPECT_EQ(rows.Cell(2, J::X), "     3.000");
    EXPECT_EQ(rows.Cell(2, J::Y), "    -1.000");
    EXPECT_TRUE(rows.Marked(2));
    EXPECT_FALSE(copy.JointsCopied);
    ASSERT_TRUE(table.Store(copy));
    EXPECT_EQ(structure.Joints[2].Y, -1);
    EXPECT_EQ(structure.Supports.Count(), 1);
}

TEST_F(JointCopyTest, ZeroDistancesOrAnInvalidOneDoNothing) {
    rows.SetMarked(0, true);
    EXPECT_FALSE(Shift("0", "0", true, "5")); // dz is not used in a plane structure
    int bad = -1;
    // A text that is no number also gives false, and bad then tells which one: 1 is the index of
    // dy.
    EXPECT_FALSE(CopyOrMoveJoints(rows, false, TJointShift{"1", "y", "0", true}, copy, bad));
    EXPECT_EQ(bad, 1);
    EXPECT_EQ(rows.RowCount(), 4);
    // The same distances as in the first call now count, because dz applies in space. The mark on
    // joint 1 has survived both refusals.
    structure.Is3D = true;
    EXPECT_TRUE(Shift("0", "0", true, "5"));
    EXPECT_EQ(rows.RowCount(), 5);
}

// ---- the window

class JointWindowTest : public CommandTest {
protected:
    TFormKnoopgeg& Form() { return FormKnoopgeg(); }
    // Both windows are hidden before the base class takes down what it set up, so no test starts
    // with one still open.
    void TearDown() override {
        Form().hide();
        FormKnoopCopy().hide();
        CommandTest::TearDown();
    }
    void Enter(int field) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(Form().Edit(field), &press);
    }
};

TEST_F(JointWindowTest, TheJointsCommandShowsTheModelInDisplayUnits) {
    Triangle(Structure());
    Library().UnitSystem = 3; // ft
    HelpContextId = HelpContext::MainWindow;
    ASSERT_TRUE(window->Run("JointsClick"));
    EXPECT_TRUE(Form().isVisible());
    EXPECT_EQ(HelpContextId, 205);
    EXPECT_EQ(Form().windowTitle().toStdString(), "Joint Coordinates");
    EXPECT_EQ(Form().LabelUnits->text().toStdString(), "[ft]");
    ASSERT_EQ(Form().Rows.RowCount(), 3);
    // 4 m = 13.123 ft
    EXPECT_EQ(Form().Rows.Cell(1, J::X), "    13.123");
    // The view is asked through its Qt model, so this checks the text the column shows and not
    // just the one in the rows.
    EXPECT_EQ(Form().Column(J::X)->model()->index(1, J::X).data().toString().toStdString(),
              "    13.123");
    EXPECT_EQ(Form().FocusedField(), J::Key);
    EXPECT_EQ(Form().Edit(J::Key)->text().toStdString(), "       3");
    EXPECT_TRUE(Form().Timer()->isActive());
    Form().ButtonHelpClick();
    ASSERT_FALSE(dialogs.Calls.empty());
    EXPECT_EQ(dialogs.Calls.back().Context, 205);
}

TEST_F(JointWindowTest, EnterWalksTheFieldsAndOkWritesTheModel) {
    Structure().Clear();
    Structure().Is3D = false;
    ASSERT_TRUE(window->Run("JointsClick"));
    EXPECT_FALSE(Form().Model()->ColumnShown(J::Z));
    // The key field already holds 1, the preset for an empty model, so Enter can move on at once.
    Enter(J::Key);
    EXPECT_EQ(Form().FocusedField(), J::X);
    Form().Edit(J::X)->setText("3");
    Enter(J::X);
    Form().Edit(J::Y)->setText("4");
    Enter(J::Y);
    EXPECT_EQ(Form().Rows.RowCount(), 1);
    EXPECT_EQ(Form().Edit(J::Key)->text().toStdString(), "2");
    EXPECT_EQ(Form().FocusedField(), J::Key);
    // The proposed number is selected, so that typing replaces it.
    EXPECT_TRUE(Form().FieldTextSelected(J::Key));
    Form().ButtonOKClick();
    EXPECT_FALSE(Form().isVisible());
    ASSERT_EQ(Structure().Joints.Count(), 1);
    EXPECT_EQ(Structure().Joints[0].X, 3);
    EXPECT_EQ(Structure().Joints[0].Y, 4);
    EXPECT_FALSE(Structure().Saved);
    EXPECT_TRUE(Form().Rows.Empty());
    EXPECT_FALSE(Form().Timer()->isActive());
}

TEST_F(JointWindowTest, CancelLeavesTheModelAndTheNextShowingShowsIt) {
    Triangle(Structure());
    ASSERT_TRUE(window->Run("JointsClick"));
    Form().Edit(J::Key)->setText("9");
    // The first click stores joint 9 and proposes 10, the second stores joint 10: 3 + 2 = 5 rows.
    // Both exist only in the grid until OK, and Cancel drops them.
    Form().ButtonAddClick();
    Form().ButtonAddClick();
    EXPECT_EQ(Form().Rows.RowCount(), 5);
    Form().ButtonCancelClick();
    EXPECT_EQ(Structure().Joints.Count(), 3);
    ASSERT_TRUE(window->Run("JointsClick"));
    EXPECT_EQ(Form().Rows.RowCount(), 3);
}

TEST_F(JointWindowTest, CopyNeedsASelectionAndTheDialogCopiesTheSelectedRows) {
    Triangle(Structure());
    ASSERT_TRUE(window->Run("JointsClick"));
    Form().ButtonCopyClick();
    EXPECT_EQ(dialogs.Texts("info"),
              std::vector<std::string>{"You have no joints selected to copy or move."});
    EXPECT_FALSE(FormKnoopCopy().isVisible());

    // A selection made in the key column marks the rows.
    QListView* key = Form().Column(J::Key);
    // The selection goes through the view's selection model, as a click by the user does, so the
    // link from there to the marks in the rows is tested too.
    key->selectionModel()->select(key->model()->index(2, 0), QItemSelectionModel::Select);
    EXPECT_EQ(Form().Rows.SingleMarked(), 2);
    Form().ButtonCopyClick();
    TFormKnoopCopy& dialog = FormKnoopCopy();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.LabelUnits->text().toStdString(), "[m]");
    dialog.EditX->setText("1");
    dialog.EditY->setText("2");
    dialog.ButtonOKClick();
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(Form().Rows.RowCount(), 4);
    EXPECT_EQ(Form().Rows.Cell(3, J::X), "     5.000");
    EXPECT_EQ(Form().Rows.Cell(3, J::Y), "     5.000");
    Form().ButtonOKClick();
    EXPECT_EQ(Structure().Joints.Count(), 4);
    EXPECT_EQ(Structure().JointLoads.Count(), 2); // the load at joint 3, copied to 4
    EXPECT_EQ(Structure().JointLoads[1].Joint, 4);
}

TEST_F(JointWindowTest, EnterInTheCopyDialogStepsThroughTheDistancesThatApply) {
    Triangle(Structure());
    ASSERT_TRUE(window->Run("JointsClick"));
    Form().SelectRows({0});
    Form().ButtonCopyClick();
    TFormKnoopCopy& dialog = FormKnoopCopy();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.focusWidget(), dialog.EditX);
    struct Case {
        bool is3D;
        int field;
        const char* text;
        QLineEdit* next;
    };
    // In the plane the walk is X, Y and back to X; in space Z comes after Y. A text that is no
    // number holds the focus, as "1.." and the empty Z do, while Z in the plane is left without
    // being judged.
    const Case cases[] = {
        {false, 0, "1", dialog.EditY}, {false, 1, "2", dialog.EditX},
        {true, 1, "2", dialog.EditZ},  {true, 2, "3", dialog.EditX},
        {false, 2, "z", dialog.EditX}, {true, 0, "1..", dialog.EditX},
        {true, 2, "", dialog.EditZ},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The type changes while the dialog is open; the walk has to follow the structure at each
        // key press.
        Structure().Is3D = c.is3D;
        QLineEdit* field = c.field == 0 ? dialog.EditX : c.field == 1 ? dialog.EditY : dialog.EditZ;
        field->setText(c.text);
        dialog.EditKeyPress(c.field);
        EXPECT_EQ(dialog.focusWidget(), c.next);
    }
    // Cancel gives a pending copy up.
    PendingJointCopy().JointsCopied = true;
    dialog.ButtonCancelClick();
    EXPECT_FALSE(PendingJointCopy().JointsCopied);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(JointWindowTest, LeavingAFieldByTheUsersDoingRewritesItOrTakesTheFocusBack) {
    Triangle(Structure());
    ASSERT_TRUE(window->Run("JointsClick"));
    // Without an active window Qt does not give a field the keyboard focus, and leaving a field
    // would not be noticed.
    QApplication::setActiveWindow(&Form());
    QApplication::processEvents();
    Form().Edit(J::Key)->setFocus(Qt::TabFocusReason);
    Form().Edit(J::Key)->setText("007");
    Form().Edit(J::X)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(Form().FieldText(J::Key), "7");
    EXPECT_EQ(Form().FocusedField(), J::X);

    Form().Edit(J::X)->setText("1.2.3");
    // A click on Y does not get past a wrong X: the focus returns, and the text stays as typed,
    // selected for correction.
    Form().Edit(J::Y)->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), Form().Edit(J::X));
    EXPECT_TRUE(Form().FieldTextSelected(J::X));
    EXPECT_EQ(Form().FieldText(J::X), "1.2.3");
    // One refusal, one message saying why, naming the field.
    EXPECT_EQ(dialogs.Texts("info"),
              std::vector<std::string>{"X coordinate: A number is expected."});

    // Enter moves the focus itself: the field left is rewritten, never held.
    Form().Edit(J::X)->setText("2");
    Enter(J::X);
    QApplication::processEvents();
    EXPECT_EQ(Form().FieldText(J::X), "     2.000");
    EXPECT_EQ(QApplication::focusWidget(), Form().Edit(J::Y));
}

TEST_F(JointWindowTest, TheValueColumnsFollowTheKeyColumnsScrolling) {
    Structure().Clear();
    for (int i = 0; i < 200; ++i)
        AddJoint(Structure(), i, 0);
    ASSERT_TRUE(window->Run("JointsClick"));
    // The window is kept small so that 200 rows give a scroll range well above 50.
    Form().resize(500, 300);
    QApplication::processEvents();
    QScrollBar* keyBar = Form().Column(J::Key)->verticalScrollBar();
    ASSERT_GT(keyBar->maximum(), 50);
    keyBar->setValue(50);
    // The timer's handler is called directly, so the test does not have to wait for the timer to
    // fire. After it the three value columns must stand where the key column does.
    Form().TimerTimer();
    for (int c = 1; c < 4; ++c)
        EXPECT_EQ(Form().Column(c)->verticalScrollBar()->value(), 50) << c;
    // A disabled value column takes no scrolling or selection from the user, which leaves the key
    // column in charge.
    EXPECT_FALSE(Form().Column(J::X)->isEnabled());

    // A row added at the end is scrolled into view, the value columns along.
    Form().SetFieldText(J::Key, "300");
    Form().ButtonAddClick();
    QApplication::processEvents();
    EXPECT_EQ(keyBar->value(), keyBar->maximum());
    EXPECT_GT(keyBar->value(), 100);
    EXPECT_EQ(Form().Column(J::Y)->verticalScrollBar()->value(), keyBar->value());
}

} // namespace
