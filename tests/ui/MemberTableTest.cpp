// The member table: the checks of its edit line with their messages, the
// ordering of the ends, its OK renumbering members and their loads, the
// section and material rename dialogs, and the window.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QToolButton>

#include "CommandFixture.h"
#include "GridTestSupport.h"
#include "UiTestSupport.h"
#include "support/TestSupport.h"
#include "ui/tables/MaterialChange.h"
#include "ui/tables/MemberTable.h"
#include "ui/tables/SectionChange.h"
#include "ui/tables/StaafGeg.h"

namespace {

using M = TMemberTable;

// Runs the table's logic without a window: rows, model, library and edit line are plain objects of
// the fixture, and messages go to the recorder. The model has five joints, no members, one section
// and one material, so a joint number outside 1..5 or another name has to be refused.
class MemberTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        // Joints 1..5 along x, 1 m apart.
        for (int i = 1; i <= 5; ++i)
            structure.Joints.Add(TKnoop{i, 0, double(i - 1), 0, 0});
        structure.IsFrame = true;
        TProfiel p;
        p.Name = "IPE 300";
        library.Sections.Add(p);
        TMateriaal m;
        m.Name = "S235";
        library.Materials.Add(m);
        table.SetEditLine(&line);
    }
    // A complete line.
    void Line(const char* key, const char* j1 = "1", const char* j2 = "2", const char* hinge = "0",
              const char* angle = "0", const char* section = "IPE 300",
              const char* material = "S235") {
        // The line takes its texts in field order, with section and material before hinge and
        // angle. The parameters have these pairs the other way round, so a call that passes a
        // section must give the hinge and the angle first.
        line.Set({key, j1, j2, section, material, hinge, angle});
    }
    void Row(int key, int j1, int j2) {
        TStaaf m;
        m.Number = key;
        m.Joint1 = j1;
        m.Joint2 = j2;
        m.SectionName = "IPE 300";
        m.MaterialName = "S235";
        m.Hinge = '0';
        // Goes through Cells so that the row has the padded texts the table itself makes, for
        // instance member 2 as "       2". The edit line and its checks are passed by, and the
        // numbers may have gaps.
        rows.Add(table.Cells(m));
    }
    void Load(int member, double q) {
        TStaafbelast l;
        l.Member = member;
        l.LoadCase = 1;
        l.LoadType = 3;
        l.Fy1 = q;
        structure.MemberLoads.Add(l);
    }
    std::vector<int> LoadMembers() const {
        std::vector<int> members;
        for (const TStaafbelast& l : structure.MemberLoads)
            members.push_back(l.Member);
        return members;
    }

    TRecordingDialogs dialogs;
    TStructuur structure;
    TLibrary library;
    TGridRows rows{M::FieldCount};
    // Built from the three members above it. C++ initialises members in the order of their
    // declaration, so rows, structure and library have to stay before the table.
    TMemberTable table{rows, structure, library};
    TTextLine line{M::FieldCount};
};

TEST_F(MemberTableTest, EachRefusedFieldShowsItsMessageAndTakesTheFocus) {
    struct Case {
        std::vector<std::string> line; // key, begin, end, section, material, hinge, angle
        bool frame;
        const char* message;
        int focus;
    };
    // The degree sign is the single byte B0, not UTF-8. A hex escape swallows all hex digits that
    // follow it, so the blank after the first one is needed: without it the a of "and" would
    // become part of the escape.
    const char* angleError = "Angle error: must be between -360\xB0 and 360\xB0";
    // A line has a single fault, so the message and the focus can be tied to one check. Joints 0
    // and 6 lie just outside 1..5, "ipe 300" shows that Add compares names with their case, and
    // 1.5 is refused although it is within the range, because the angle has to be a whole number.
    const Case cases[] = {
        {{"x", "1", "2", "IPE 300", "S235", "0", "0"}, true, "Member number not found", M::Key},
        {{"", "1", "2", "IPE 300", "S235", "0", "0"}, true, "Member number not found", M::Key},
        {{"1", "0", "2", "IPE 300", "S235", "0", "0"}, true, "Joint 1 not found", M::Begin},
        {{"1", "6", "2", "IPE 300", "S235", "0", "0"}, true, "Joint 1 not found", M::Begin},
        {{"1", "1", "6", "IPE 300", "S235", "0", "0"}, true, "Joint 2 not found", M::End},
        {{"1", "1", "b", "IPE 300", "S235", "0", "0"}, true, "Joint 2 not found", M::End},
        {{"1", "3", "3", "IPE 300", "S235", "0", "0"},
         true,
         "Begin and end joint are the same joint",
         M::End},
        {{"1", "1", "2", "", "S235", "0", "0"}, true, "Section not found", M::Section},
        {{"1", "1", "2", "IPE 30", "S235", "0", "0"}, true, "Section not found", M::Section},
        {{"1", "1", "2", "ipe 300", "S235", "0", "0"}, true, "Section not found", M::Section},
        {{"1", "1", "2", "IPE 300", "", "0", "0"}, true, "Material not found", M::Material},
        {{"1", "1", "2", "IPE 300", "S355", "0", "0"}, true, "Material not found", M::Material},
        {{"1", "1", "2", "IPE 300", "S235", "X", "0"},
         true,
         "Hinge must be: 0, 2, B or E",
         M::Hinge},
        {{"1", "1", "2", "IPE 300", "S235", "B", "0"},
         false,
         "All members have hinges in a truss",
         M::Hinge},
        {{"1", "1", "2", "IPE 300", "S235", "2", "0"},
         false,
         "All members have hinges in a truss",
         M::Hinge},
        {{"1", "1", "2", "IPE 300", "S235", "0", "365"}, true, angleError, M::Angle},
        {{"1", "1", "2", "IPE 300", "S235", "0", "-361"}, true, angleError, M::Angle},
        {{"1", "1", "2", "IPE 300", "S235", "0", "1.5"}, true, angleError, M::Angle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        SCOPED_TRACE(c.line[0] + "|" + c.line[1] + "|" + c.line[2] + "|" + c.line[3] + "|" +
                     c.line[4] + "|" + c.line[5] + "|" + c.line[6]);
        dialogs.Calls.clear();
        structure.IsFrame = c.frame;
        line.Set(c.line);
        table.Add(table.AddButton());
        EXPECT_EQ(dialogs.Texts("info"), std::vector<std::string>{c.message});
        EXPECT_EQ(line.Focused, c.focus);
        EXPECT_TRUE(rows.Empty());
    }
    // The truss refusal leaves "0" in the hinge field.
    EXPECT_EQ(line.Texts[M::Hinge], "0");
}

TEST_F(MemberTableTest, AcceptedLinesAndWhatTheirRowsHold) {
    struct Case {
        std::vector<std::string> line;
        bool frame;
        std::vector<std::string> cells;
    };
    // The cells are padded on the left: key and joints to 8 characters, the angle to 4, so 360
    // becomes " 360" and -360 fills its cell. Both ends of the angle range are accepted.
    const Case cases[] = {
        {{"1", "1", "2", "IPE 300", "S235", "B", "360"},
         true,
         {"       1", "       1", "       2", "IPE 300", "S235", "B", " 360"}},
        {{"2", "1", "2", "IPE 300", "S235", "0", "-360"},
         true,
         {"       2", "       1", "       2", "IPE 300", "S235", "0", "-360"}},
        // A truss takes any other hinge text as "0", without a message.
        {{"3", "1", "2", "IPE 300", "S235", "X", "45"},
         false,
         {"       3", "       1", "       2", "IPE 300", "S235", "0", "  45"}},
        // From joint 5 to joint 2, where 2 lies first: stored 2 to 5, B becomes E.
        {{"4", "5", "2", "IPE 300", "S235", "B", "0"},
         true,
         {"       4", "       2", "       5", "IPE 300", "S235", "E", "   0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line[0]);
        structure.IsFrame = c.frame;
        line.Set(c.line);
        table.Add(table.AddButton());
        const int row = rows.Find(c.cells[0]);
        ASSERT_GE(row, 0);
        for (int col = 0; col < M::FieldCount; ++col)
            EXPECT_EQ(rows.Cell(row, col), c.cells[static_cast<std::size_t>(col)]) << col;
        // After an accepted line the key steps on by one, without padding: key 1 leaves "2" ready
        // for the next member.
        EXPECT_EQ(line.Texts[M::Key], std::to_string(std::stoi(c.line[0]) + 1));
        EXPECT_EQ(line.Focused, M::Key);
    }
    EXPECT_TRUE(dialogs.Calls.empty());
}

TEST_F(MemberTableTest, EnterTurnsTheTextToUpperCaseAndStepsOn) {
    Line("1", "1", "2", "0", "0", "ipe 300", "s235");
    table.EnterPressed(M::Key);
    EXPECT_EQ(line.Focused, M::Begin);
    table.EnterPressed(M::Section);
    EXPECT_EQ(line.Texts[M::Section], "IPE 300");
    EXPECT_EQ(line.Focused, M::Material);
    EXPECT_TRUE(dialogs.Calls.empty());
    table.EnterPressed(M::Material);
    table.EnterPressed(M::Hinge);
    // Enter on the last field adds the row as the Add button does. That works here because section
    // and material were turned to upper case on the way; Add refuses "ipe 300".
    table.EnterPressed(M::Angle);
    EXPECT_EQ(rows.RowCount(), 1);
    EXPECT_EQ(rows.Cell(0, M::Material), "S235");
}

// Entering a known number is a way to edit: its row leaves the table and its cells replace what
// the line held, here the joints 4 and 5. Until Add is pressed the table no longer holds the
// member, which is why the row count falls from 2 to 1.
TEST_F(MemberTableTest, AnExistingNumberComesIntoTheLineWithItsMessage) {
    Row(1, 1, 2);
    Row(2, 2, 3);
    Line("2", "4", "5");
    table.EnterPressed(M::Key);
    EXPECT_EQ(dialogs.Texts("info"), std::vector<std::string>{"Member already exists"});
    // The line takes the cell texts with their padding, so Add has to accept a key with leading
    // blanks.
    EXPECT_EQ(line.Texts[M::Key], "       2");
    EXPECT_EQ(line.Texts[M::Begin], "       2");
    EXPECT_EQ(line.Texts[M::End], "       3");
    EXPECT_EQ(line.Focused, M::Key);
    EXPECT_EQ(rows.RowCount(), 1);
    // Add stores it again.
    table.Add(table.AddButton());
    EXPECT_EQ(rows.RowCount(), 2);
    EXPECT_EQ(rows.Cell(1, M::End), "       3");
}

TEST_F(MemberTableTest, LeesScharnierTakesTheFourCodesOnly) {
    struct Case {
        const char* text;
        bool ok;
        char hinge;
    };
    const Case cases[] = {{"0", true, '0'},   {"2", true, '2'},  {"B", true, 'B'},
                          {"E", true, 'E'},   {"b", false, '0'}, {"", false, '0'},
                          {"BE", false, '0'}, {"1", false, '0'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts as a character that is none of the codes, so the test sees that the out parameter
        // is set to '0' on a refusal too.
        char hinge = 'x';
        EXPECT_EQ(LeesScharnier(c.text, hinge), c.ok);
        EXPECT_EQ(hinge, c.hinge);
    }
}

TEST_F(MemberTableTest, OkNumbersTheMembersAndTheirLoadsFollow) {
    Row(1, 1, 2);
    Row(2, 2, 3);
    Row(5, 3, 4);
    // The loads are out of order, member 5 has two, and 3 and 4 have no row. The value is the
    // negated old number, so -5 still marks a load of old member 5 after it has moved to 3.
    for (int m : {2, 5, 3, 4, 5, 1})
        Load(m, -m);
    structure.Saved = true;
    structure.Calculated = true;

    // With No, Store returns before it changes anything: rows, loads and the Saved flag stay, and
    // the same table can be stored again below.
    dialogs.YesNoAnswers = {false};
    EXPECT_FALSE(table.Store());
    EXPECT_EQ(dialogs.Texts("yesno"),
              std::vector<std::string>{"Some members are missing. Continue anyway?"});
    EXPECT_EQ(LoadMembers(), (std::vector<int>{2, 5, 3, 4, 5, 1}));
    EXPECT_EQ(rows.RowCount(), 3);
    EXPECT_TRUE(structure.Saved);

    dialogs.YesNoAnswers = {true};
    EXPECT_TRUE(table.Store());
    ASSERT_EQ(structure.Members.Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(structure.Members[i].Number, i + 1);
    EXPECT_EQ(structure.Members[2].Joint1, 3);
    // Loads of 2 stay on 2, those of 5 move to 3, those of 3 and 4 are gone;
    // the order stays.
    EXPECT_EQ(LoadMembers(), (std::vector<int>{2, 3, 3, 1}));
    EXPECT_EQ(structure.MemberLoads[1].Fy1, -5);
    EXPECT_FALSE(structure.Saved);
    EXPECT_FALSE(structure.Calculated);
    EXPECT_TRUE(Near(1, structure.Members[0].Length));
    EXPECT_TRUE(rows.Empty());
}

TEST_F(MemberTableTest, TwoGapsCloseAndTheLoadsFollow) {
    Row(1, 1, 2);
    Row(3, 2, 3);
    Row(5, 3, 4);
    // Here 3 becomes 2 and 5 becomes 3, so a new number equals an old one. A load must be
    // renumbered once, by its old number: turning 5 into 3 first and then 3 into 2 would put both
    // loads on member 2.
    Load(3, -1);
    Load(5, -2);
    dialogs.DefaultYesNo = true;
    ASSERT_TRUE(table.Store());
    EXPECT_EQ(LoadMembers(), (std::vector<int>{2, 3}));
}

TEST_F(MemberTableTest, OkReadsTheCellsOfEachRow) {
    // Put in as cells, not through Add, since Add would refuse the unknown section name and the
    // junk joint; Store converts the cells without these checks. This row also has its joints in
    // reverse order and an empty hinge.
    rows.Add({KeyText(1), "       2", "       1", "ABCDEFGHIJKLMNOP", "S235", "", "  15"});
    rows.Add({KeyText(2), "junk", "       3", "IPE 300", "S235", "E", "  -5"});
    ASSERT_TRUE(table.Store());
    const TStaaf& a = structure.Members[0];
    EXPECT_EQ(a.SectionName.str(), "ABCDEFGHIJKLM"); // cut to 13
    EXPECT_EQ(a.Hinge, '0');                         // empty cell
    EXPECT_EQ(a.Angle, 15);
    // The geometry puts the joint with the smaller coordinates first.
    EXPECT_EQ(a.Joint1, 1);
    EXPECT_EQ(a.Joint2, 2);
    EXPECT_EQ(structure.Members[1].Joint1, 0); // not a number: 0
    EXPECT_EQ(structure.Members[1].Angle, -5);
    EXPECT_TRUE(dialogs.Texts("yesno").empty());
}

TEST_F(MemberTableTest, RenameReplacesEveryCellWithTheOldNameOnly) {
    rows.Add({KeyText(1), "", "", "IPE 300", "S235"});
    rows.Add({KeyText(2), "", "", " IPE 300 ", "S235"});
    rows.Add({KeyText(3), "", "", "ipe 300", "S235"});
    rows.Add({KeyText(4), "", "", "HEA 100", "S235"});
    // Blanks at the ends are ignored in both the cell and the old name, but case counts: " IPE 300
    // " matches and "ipe 300" does not, which gives 2. The new name is written as passed, without
    // a turn to upper case.
    EXPECT_EQ(ReplaceName(rows, M::Section, "IPE 300  ", "hea 200"), 2);
    EXPECT_EQ(Column(rows, M::Section),
              (std::vector<std::string>{"hea 200", "hea 200", "ipe 300", "HEA 100"}));
    EXPECT_EQ(ReplaceName(rows, M::Material, "S235", "S355"), 4);
}

TEST_F(MemberTableTest, ShowPresetsTheLineForAnEmptyModel) {
    line.Set({"7", "7", "7", "x", "y", "B", "90"});
    table.Fill();
    EXPECT_EQ(line.Texts, (std::vector<std::string>{"1", "1", "2", "", "", "0", "0"}));
    TStaaf m;
    m.Number = 1;
    m.Joint1 = 1;
    m.Joint2 = 2;
    m.Hinge = '0';
    structure.Members.Add(m);
    line.Set({"7", "7", "7", "x", "y", "B", "90"});
    table.Fill();
    // With members the number and the joints keep their texts.
    EXPECT_EQ(line.Texts, (std::vector<std::string>{"7", "7", "7", "", "", "0", "0"}));
    EXPECT_EQ(rows.RowCount(), 1);
}

// ---- the windows

class MemberWindowTest : public CommandTest {
protected:
    // The tests reach one lasting form through this call: a text set by one call is read back by
    // the next. A test must therefore not leave it visible.
    TFormStaafgeg& Form() { return FormStaafgeg(); }
    void TearDown() override {
        Form().hide();
        FormSectionChange().hide();
        FormMaterialChange().hide();
        CommandTest::TearDown();
    }
    // sendEvent runs the handler before it returns, so a test can check the result on the next
    // line without an event loop. It does not take ownership, so the event may live on the stack.
    void Enter(QWidget* target) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    }
    void AddSection(const char* name) {
        TProfiel p;
        p.Name = name;
        Library().Sections.Add(p);
    }
};

TEST_F(MemberWindowTest, TheMembersCommandNeedsJoints) {
    Structure().Clear();
    HelpContextId = HelpContext::MainWindow;
    // Run is true even though the command refuses to open the window, so its result does not tell
    // whether a form is shown.
    ASSERT_TRUE(window->Run("MembersClick"));
    EXPECT_EQ(dialogs.Texts("info"),
              std::vector<std::string>{"First enter Joint data, before entering Members."});
    EXPECT_FALSE(Form().isVisible());
    EXPECT_EQ(HelpContextId, HelpContext::MainWindow);
}

TEST_F(MemberWindowTest, ShowingFillsTheTableAndTheLibraryLists) {
    Triangle(Structure());
    AddSection("HEA 100");
    ASSERT_TRUE(window->Run("MembersClick"));
    EXPECT_TRUE(Form().isVisible());
    EXPECT_EQ(HelpContextId, 206);
    EXPECT_EQ(Form().windowTitle().toStdString(), "Member Data");
    EXPECT_EQ(Form().Rows.RowCount(), 3);
    EXPECT_EQ(Form().Rows.Cell(2, M::Section), "S");
    QComboBox* sections = Form().Combo(M::Section);
    ASSERT_EQ(sections->count(), 2);
    EXPECT_EQ(sections->itemText(1).toStdString(), "HEA 100");
    EXPECT_EQ(Form().Combo(M::Material)->count(), 1);
    // A QComboBox selects its first item when its empty list is filled, so the form has to clear
    // the texts; otherwise a section would stand here as if it had been chosen.
    EXPECT_EQ(Form().FieldText(M::Section), "");
    EXPECT_EQ(Form().FieldText(M::Material), "");
    EXPECT_EQ(Form().FieldText(M::Hinge), "0");
    EXPECT_EQ(Form().FieldText(M::Angle), "0");
    EXPECT_EQ(Form().FocusedField(), M::Key);
}

TEST_F(MemberWindowTest, EnterInTheComboFieldsWalksTheLineAndOkWritesTheModel) {
    Triangle(Structure());
    // The joints stay, so the window opens, and with no members the line is preset with key 1 and
    // joints 1 and 2. That is why the test can start at the section field.
    Structure().Members.Clear();
    Structure().IsFrame = true;
    ASSERT_TRUE(window->Run("MembersClick"));
    EXPECT_EQ(Form().FieldText(M::Key), "1");
    Form().SetFieldText(M::Section, "s");
    Form().SetFieldText(M::Material, "m");
    Enter(Form().Edit(M::Section));
    EXPECT_EQ(Form().FieldText(M::Section), "S");
    EXPECT_EQ(Form().FocusedField(), M::Material);
    Enter(Form().Edit(M::Material));
    Form().SetFieldText(M::Hinge, "e");
    Enter(Form().Edit(M::Hinge));
    EXPECT_EQ(Form().FocusedField(), M::Angle);
    Form().UpDownHoekUp->click();
    Form().UpDownHoekUp->click();
    Enter(Form().Edit(M::Angle));
    ASSERT_EQ(Form().Rows.RowCount(), 1);
    EXPECT_EQ(Form().Rows.Cell(0, M::Hinge), "E");
    EXPECT_EQ(Form().Rows.Cell(0, M::Angle), "  10");
    EXPECT_EQ(Form().FieldText(M::Key), "2");
    Form().ButtonOKClick();
    EXPECT_FALSE(Form().isVisible());
    ASSERT_EQ(Structure().Members.Count(), 1);
    EXPECT_EQ(Structure().Members[0].Hinge, 'E');
    EXPECT_EQ(Structure().Members[0].Angle, 10);
    EXPECT_TRUE(Near(4, Structure().Members[0].Length));
    EXPECT_FALSE(Structure().Saved);
}

TEST_F(MemberWindowTest, TheUpDownControlStepsByFiveWithinItsRange) {
    Triangle(Structure());
    ASSERT_TRUE(window->Run("MembersClick"));
    struct Case {
        const char* text;
        int step;
        const char* after;
    };
    // 355 + 5 reaches 360, a step from 360 stays there, and -358 - 5 = -363 is held at -360. Text
    // that is no number counts as 0, so "abc" gives 5.
    const Case cases[] = {
        {"0", 5, "5"}, {"355", 5, "360"}, {"360", 5, "360"}, {"-358", -5, "-360"}, {"abc", 5, "5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Form().SetFieldText(M::Angle, c.text);
        Form().UpDownHoekClick(c.step);
        EXPECT_EQ(Form().FieldText(M::Angle), c.after);
    }
}

TEST_F(MemberWindowTest, DeleteAndEditWorkOnTheKeyColumnsSelection) {
    Triangle(Structure());
    ASSERT_TRUE(window->Run("MembersClick"));
    Form().SelectRows({0, 2});
    EXPECT_EQ(Form().Column(M::Key)->selectionModel()->selectedIndexes().size(), 2);
    // Edit refuses two rows and leaves the selection as it was, so Delete below still works on
    // rows 0 and 2.
    Form().ButtonEditClick();
    EXPECT_EQ(dialogs.Texts("info"), std::vector<std::string>{"You can only edit one Member"});
    // Both rows have to go by the places they had when selected. Once row 0 is out, old row 2 lies
    // at 1, so deleting by stale indexes from the top would miss it.
    Form().ButtonDeleteClick();
    EXPECT_EQ(Column(Form().Rows, 0), std::vector<std::string>{"       2"});
    EXPECT_EQ(Form().FocusedField(), M::Key);
    EXPECT_TRUE(Form().FieldTextSelected(M::Key));
}

TEST_F(MemberWindowTest, ADoubleClickOnTheKeyColumnEditsTheSelectedRow) {
    Triangle(Structure());
    ASSERT_TRUE(window->Run("MembersClick"));
    QListView* key = Form().Column(M::Key);
    // doubleClicked is emitted by hand and selects nothing, while the edit goes by the selection,
    // so the row is selected first.
    key->selectionModel()->select(key->model()->index(1, 0), QItemSelectionModel::Select);
    emit key->doubleClicked(key->model()->index(1, 0));
    EXPECT_TRUE(dialogs.Calls.empty());
    EXPECT_EQ(Form().FieldText(M::Key), "       2");
    EXPECT_EQ(Form().FieldText(M::Section), "S");
    EXPECT_EQ(Form().FieldText(M::Hinge), "0");
    EXPECT_EQ(Form().Rows.RowCount(), 2);
}

TEST_F(MemberWindowTest, TheSectionDialogRenamesInTheTableAndTheModelFollowsAtOk) {
    Triangle(Structure());
    AddSection("HEA 100");
    ASSERT_TRUE(window->Run("MembersClick"));
    // The dialog takes its old name from the section field of the line, so the field is set before
    // the dialog opens.
    Form().SetFieldText(M::Section, "S");
    Form().ButtonSectionChangeClick();
    TFormSectionChange& dialog = FormSectionChange();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Change Sections");
    EXPECT_EQ(dialog.ComboProfielOld()->currentText().toStdString(), "S");
    EXPECT_EQ(dialog.ComboProfielNew()->currentText().toStdString(), "");
    EXPECT_EQ(dialog.ComboProfielNew()->count(), 2);
    dialog.ComboProfielNew()->setEditText("hea 100");
    Enter(dialog.ComboProfielNew()->lineEdit());
    EXPECT_EQ(dialog.ComboProfielNew()->currentText().toStdString(), "HEA 100");
    dialog.ButtonOKClick();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Column(Form().Rows, M::Section),
              (std::vector<std::string>{"HEA 100", "HEA 100", "HEA 100"}));
    // The line held the old name "S", so it is renamed with the rows; a member added next would
    // otherwise bring the old name back.
    EXPECT_EQ(Form().FieldText(M::Section), "HEA 100");
    EXPECT_EQ(Structure().Members[0].SectionName.str(), "S"); // not before OK
    Form().ButtonOKClick();
    EXPECT_EQ(Structure().Members[0].SectionName.str(), "HEA 100");
    EXPECT_EQ(Structure().Members[2].SectionName.str(), "HEA 100");
}

TEST_F(MemberWindowTest, TheMaterialDialogRenamesTheMaterialColumn) {
    Triangle(Structure());
    ASSERT_TRUE(window->Run("MembersClick"));
    Form().ButtonMateriaalChangeClick();
    TFormMaterialChange& dialog = FormMaterialChange();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Change Material");
    EXPECT_EQ(dialog.ComboMateriaalOld()->count(), 1);
    dialog.ComboMateriaalOld()->setEditText("M");
    dialog.ComboMateriaalNew()->setEditText("S355");
    dialog.ButtonOKClick();
    EXPECT_EQ(Column(Form().Rows, M::Material), (std::vector<std::string>{"S355", "S355", "S355"}));
    EXPECT_EQ(Column(Form().Rows, M::Section), (std::vector<std::string>{"S", "S", "S"}));
    // Cancel of the table gives the rename up with the rest.
    Form().ButtonCancelClick();
    EXPECT_EQ(Structure().Members[0].MaterialName.str(), "M");
}

} // namespace
