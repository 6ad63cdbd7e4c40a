// The table windows driven with real keys and clicks: a row taken into the
// edit line is never lost by OK, Cancel and Escape leave without a check, and
// the support table's preset icons never keep the focus.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <set>

#include "CommandFixture.h"
#include "ui/tables/JointLoadTable.h"
#include "ui/tables/JointTable.h"
#include "ui/tables/KnoopBelastGeg.h"
#include "ui/tables/Knoopgeg.h"
#include "ui/tables/MateriaalGeg.h"
#include "ui/tables/MaterialTable.h"
#include "ui/tables/MemberLoadTable.h"
#include "ui/tables/MemberTable.h"
#include "ui/tables/ProfielGeg.h"
#include "ui/tables/StaafBelastGeg.h"
#include "ui/tables/StaafGeg.h"
#include "ui/tables/SteunGeg.h"
#include "ui/tables/SupportTable.h"

namespace {

class TableEvents : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        ASSERT_TRUE(Library().LoadFromFile(KAVELORN_SOURCE_DIR "/data/Kavelorn.lbr").Ok());
        Open(std::string(KAVELORN_TEST_DATA) + "/engineer_portal.kvl");
        ASSERT_EQ(Structure().Joints.Count(), 4);
        // A member load, so that every table has a row to take out.
        TStaafbelast load;
        load.Member = 2;
        load.LoadCase = 1;
        load.LoadType = 3;
        load.Axes = 'L';
        load.Fy1 = -5;
        Structure().MemberLoads.Add(load);
        dialogs.Calls.clear();
    }
    void TearDown() override {
        for (TGridWindow* w : Tables())
            w->hide();
        CommandTest::TearDown();
    }
    static std::vector<TGridWindow*> Tables() {
        return {&FormKnoopgeg(),       &FormStaafgeg(),   &FormSteunGeg(),    &FormKnoopBelastGeg(),
                &FormStaafBelastGeg(), &FormProfielGeg(), &FormMateriaalGeg()};
    }
    // Opens a table by its menu command and waits until it takes the keys.
    void OpenTable(const char* command, QWidget& table) {
        ASSERT_TRUE(ShowFromMain(table, [&] { ASSERT_TRUE(window->Run(command)); }));
    }
    static void Key(Qt::Key key) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key);
        // The deferred focus handling of a refused field runs.
        QCoreApplication::processEvents();
    }
    static void Click(TGridWindow& table, const char* button) {
        QPushButton* b = table.Button(button);
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // A picture of what a table writes, to compare before and after.
    static std::string Model() {
        const TStructuur& s = Structure();
        std::ostringstream out;
        for (const TKnoop& j : s.Joints)
            out << "J" << j.Number << " " << j.X << " " << j.Y << "\n";
        for (const TStaaf& m : s.Members)
            out << "M" << m.Number << " " << m.Joint1 << "-" << m.Joint2 << " "
                << m.SectionName.str() << "\n";
        for (const TSteun& st : s.Supports)
            out << "S" << st.Joint << " " << std::string(st.Codes.begin(), st.Codes.end()) << "\n";
        for (const TKnoopBelast& l : s.JointLoads)
            out << "JL" << l.Joint << "/" << l.LoadCase << " " << l.Fx << "\n";
        for (const TStaafbelast& l : s.MemberLoads)
            out << "ML" << l.Member << " " << l.Fy1 << "\n";
        // The library tables store in their own (alphabetical) order.
        std::set<std::string> library;
        for (const TProfiel& p : Library().Sections)
            library.insert("P" + p.Name.str() + " " + std::to_string(p.Ax));
        for (const TMateriaal& m : Library().Materials)
            library.insert("MA" + m.Name.str() + " " + std::to_string(m.E));
        for (const std::string& line : library)
            out << line << "\n";
        return out.str();
    }
};

// The user's steps on the portal: the edit line is preset from the last
// joint; Tab, Tab and Enter in the Y field take joint 4 into the edit line,
// and OK must not delete it with its member and support.
TEST_F(TableEvents, JointTakenIntoTheEditLineByEnterIsKeptByOK) {
    const std::string before = Model();
    TFormKnoopgeg& joints = FormKnoopgeg();
    OpenTable("JointsClick", joints);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Return);
    ASSERT_EQ(joints.Rows.RowCount(), 3); // joint 4 is in the edit line
    Click(joints, "ButtonOK");
    EXPECT_FALSE(joints.isVisible());
    EXPECT_EQ(Model(), before);
    EXPECT_EQ(Structure().Members.Count(), 3);
    EXPECT_EQ(Structure().Supports.Count(), 2);
    EXPECT_TRUE(dialogs.Texts("info").empty());
}

// Edit takes the marked row into the line; OK stores it with what was typed
// there, once its checks pass.
TEST_F(TableEvents, AnEditedJointIsStoredByOKWithItsNewValue) {
    TFormKnoopgeg& joints = FormKnoopgeg();
    OpenTable("JointsClick", joints);
    joints.SelectRows({1});
    Click(joints, "ButtonEdit");
    ASSERT_EQ(joints.FieldText(TJointTable::Key), "       2");
    joints.Edit(TJointTable::Y)->setText("4.5");
    Click(joints, "ButtonOK");
    EXPECT_FALSE(joints.isVisible());
    ASSERT_EQ(Structure().Joints.Count(), 4);
    EXPECT_TRUE(Near(4.5, Structure().Joints.Joint(2).Y, 1e-12));
    EXPECT_EQ(Structure().Members.Count(), 3);
}

// A taken row whose edit fails its check: OK says why and stays open with
// nothing stored; Cancel then leaves the model as it was.
TEST_F(TableEvents, ATakenRowThatFailsItsCheckKeepsTheTableOpenAndCancelKeepsTheModel) {
    const std::string before = Model();
    TFormKnoopgeg& joints = FormKnoopgeg();
    OpenTable("JointsClick", joints);
    joints.SelectRows({3});
    Click(joints, "ButtonEdit");
    joints.Edit(TJointTable::X)->setText("abc");
    Click(joints, "ButtonOK");
    EXPECT_TRUE(joints.isVisible());
    EXPECT_EQ(dialogs.Texts("info").size(), 1u);
    EXPECT_EQ(joints.FocusedField(), TJointTable::X);
    EXPECT_EQ(Model(), before);
    Click(joints, "ButtonCancel");
    EXPECT_FALSE(joints.isVisible());
    EXPECT_EQ(Model(), before);
}

// Two rows taken one after the other: the first goes back when the second
// comes into the line.
TEST_F(TableEvents, ARowTakenAfterAnotherPutsTheFirstBack) {
    const std::string before = Model();
    TFormKnoopgeg& joints = FormKnoopgeg();
    OpenTable("JointsClick", joints);
    joints.SelectRows({0});
    Click(joints, "ButtonEdit");
    joints.SelectRows({1});
    Click(joints, "ButtonEdit");
    EXPECT_EQ(joints.Rows.RowCount(), 3);
    Click(joints, "ButtonOK");
    EXPECT_FALSE(joints.isVisible());
    EXPECT_EQ(Model(), before);
}

// Every table with Edit: the first row taken out and OK pressed keeps every
// record of the model.
TEST_F(TableEvents, EveryTableKeepsARowTakenByEditThroughOK) {
    const struct {
        const char* Command;
        TGridWindow* Table;
    } cases[] = {{"JointsClick", &FormKnoopgeg()},
                 {"MembersClick", &FormStaafgeg()},
                 {"SupportJointsClick", &FormSteunGeg()},
                 {"JointLoadsClick", &FormKnoopBelastGeg()},
                 {"MemberLoadsClick", &FormStaafBelastGeg()},
                 {"CrossSectionalDataClick", &FormProfielGeg()},
                 {"MaterialDataClick", &FormMateriaalGeg()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Command);
        const std::string before = Model();
        dialogs.Calls.clear();
        OpenTable(c.Command, *c.Table);
        c.Table->SelectRows({0});
        Click(*c.Table, "ButtonEdit");
        Click(*c.Table, "ButtonOK");
        EXPECT_FALSE(c.Table->isVisible());
        EXPECT_EQ(Model(), before);
        EXPECT_TRUE(dialogs.Texts("info").empty()) << dialogs.Texts("info").front();
    }
}

// The key finders of the member, support and material tables by Enter.
TEST_F(TableEvents, KeysTypedAgainAndEnterKeepTheirRowsThroughOK) {
    const struct {
        const char* Command;
        TGridWindow* Table;
        const char* Key;
    } cases[] = {{"SupportJointsClick", &FormSteunGeg(), "4"},
                 {"MembersClick", &FormStaafgeg(), "3"},
                 {"MaterialDataClick", &FormMateriaalGeg(), "S235"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Command);
        const std::string before = Model();
        OpenTable(c.Command, *c.Table);
        const int rows = c.Table->Rows.RowCount();
        c.Table->FocusField(0);
        QTest::keyClicks(QApplication::focusWidget(), c.Key);
        Key(Qt::Key_Return);
        ASSERT_EQ(c.Table->Rows.RowCount(), rows - 1);
        Click(*c.Table, "ButtonOK");
        EXPECT_FALSE(c.Table->isVisible());
        EXPECT_EQ(Model(), before);
    }
}

// Cancel never checks the field it is clicked away from: the table closes at
// once, with no message, also when the field holds a text it would refuse.
// Escape does the same.
TEST_F(TableEvents, CancelAndEscapeCloseATableWithoutCheckingTheField) {
    const std::string before = Model();
    const struct {
        const char* How;
        std::function<void(TGridWindow&)> Close;
    } cases[] = {{"Cancel", [](TGridWindow& t) { Click(t, "ButtonCancel"); }},
                 {"Escape", [](TGridWindow&) { Key(Qt::Key_Escape); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.How);
        dialogs.Calls.clear();
        TFormKnoopgeg& joints = FormKnoopgeg();
        OpenTable("JointsClick", joints);
        // A row in the edit line, and a key the field would refuse.
        joints.SelectRows({0});
        Click(joints, "ButtonEdit");
        joints.FocusField(TJointTable::Key);
        QTest::keyClicks(QApplication::focusWidget(), "x");
        ASSERT_TRUE(dialogs.Calls.empty());
        c.Close(joints);
        QCoreApplication::processEvents();
        EXPECT_FALSE(joints.isVisible());
        EXPECT_TRUE(dialogs.Calls.empty()) << dialogs.Calls.front().Text;
        EXPECT_EQ(Model(), before);
    }
}

// Help, like Cancel, takes no focus: asking for help in the middle of a line
// checks nothing, and the field keeps its text and the focus.
TEST_F(TableEvents, HelpNeverChecksTheField) {
    for (TGridWindow* table : Tables()) {
        SCOPED_TRACE(table->objectName().toStdString());
        QPushButton* help = table->Button("ButtonHelp");
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->focusPolicy(), Qt::NoFocus);
    }
    TFormKnoopgeg& joints = FormKnoopgeg();
    OpenTable("JointsClick", joints);
    joints.FocusField(TJointTable::Key);
    QTest::keyClicks(QApplication::focusWidget(), "x");
    dialogs.Calls.clear();
    Click(joints, "ButtonHelp");
    EXPECT_TRUE(dialogs.Texts("info").empty());
    ASSERT_EQ(dialogs.Calls.size(), 1u);
    EXPECT_EQ(dialogs.Calls.front().Kind, "help");
    EXPECT_EQ(joints.FocusedField(), TJointTable::Key);
    Click(joints, "ButtonCancel");
}

// An empty field the record needs is refused with its name, whichever field
// of the record it is.
TEST_F(TableEvents, AnEmptyFieldIsRefusedByName) {
    const struct {
        const char* Command;
        TGridWindow* Table;
        std::vector<std::string> Line;
        const char* Message;
        int Field;
    } cases[] = {
        // The portal is a plane frame: Fx, Fy and Mz are in use.
        {"JointLoadsClick",
         &FormKnoopBelastGeg(),
         {"3", "1", "5", "0", " ", " ", " ", ""},
         "Mz: A number is expected.",
         TJointLoadTable::Mz},
        {"JointLoadsClick",
         &FormKnoopBelastGeg(),
         {"3", "1", "", "-2", " ", " ", " ", "0"},
         "Fx: A number is expected.",
         TJointLoadTable::Fx},
        {"MemberLoadsClick",
         &FormStaafBelastGeg(),
         {"1", "1", "1", "L", "", "-3", "", "1", "", "", "", ""},
         "Fx1: A number is expected.",
         TMemberLoadTable::Fx1},
        {"MemberLoadsClick",
         &FormStaafBelastGeg(),
         {"1", "1", "1", "L", "0", "", "", "1", "", "", "", ""},
         "Fy1: A number is expected.",
         TMemberLoadTable::Fy1},
        {"JointsClick",
         &FormKnoopgeg(),
         {"7", "1", ""},
         "Y coordinate: A number is expected.",
         TJointTable::Y},
        {"JointsClick",
         &FormKnoopgeg(),
         {"", "1", "2"},
         "Joint Number: A whole number is expected.",
         TJointTable::Key},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        OpenTable(c.Command, *c.Table);
        for (std::size_t f = 0; f < c.Line.size(); ++f)
            c.Table->SetFieldText(static_cast<int>(f), c.Line[f]);
        dialogs.Calls.clear();
        Click(*c.Table, "ButtonAdd");
        // The field left for the Add button may say the same once more (a
        // real message box takes one only).
        const std::vector<std::string> shown = dialogs.Texts("info");
        ASSERT_FALSE(shown.empty());
        for (const std::string& text : shown)
            EXPECT_EQ(text, c.Message);
        EXPECT_EQ(c.Table->FocusedField(), c.Field);
        Click(*c.Table, "ButtonCancel");
    }
}

// A click on a preset icon leaves the focus in the field; Enter there goes on
// with the line as if the icon had not been clicked.
TEST_F(TableEvents, ThePresetIconsNeverTakeTheFocus) {
    TFormSteunGeg& supports = FormSteunGeg();
    OpenTable("SupportJointsClick", supports);
    const int rows = supports.Rows.RowCount();
    supports.FocusField(TSupportTable::Key);
    QTest::keyClicks(QApplication::focusWidget(), "2");
    Key(Qt::Key_Return);
    ASSERT_EQ(supports.FocusedField(), TSupportTable::Rx);
    QToolButton* hinge = supports.PresetButton("ButtonRRF"); // "Fixed Hinge"
    ASSERT_NE(hinge, nullptr);
    QTest::mouseClick(hinge, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), supports.Edit(TSupportTable::Rx));
    EXPECT_EQ(supports.FieldText(TSupportTable::Ry), "R");
    // Rx, Ry, then Mz of the plane frame: the third Enter stores the row.
    Key(Qt::Key_Return);
    Key(Qt::Key_Return);
    EXPECT_EQ(supports.Rows.RowCount(), rows);
    Key(Qt::Key_Return);
    EXPECT_EQ(supports.Rows.RowCount(), rows + 1);
    EXPECT_EQ(supports.FieldText(TSupportTable::Key), "3");
    EXPECT_EQ(supports.FocusedField(), TSupportTable::Key);
    for (QToolButton* b : supports.findChildren<QToolButton*>())
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << b->objectName().toStdString();
}

} // namespace
