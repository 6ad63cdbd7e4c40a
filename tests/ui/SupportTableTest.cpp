// The support table: its codes and values in display units, the Add walk with
// its checks, the preset support types, its OK, and the window with its menu
// command, ending in a calculation through the supports it stored.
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
#include "ui/tables/SteunGeg.h"
#include "ui/tables/SupportTable.h"

namespace {

using S = TSupportTable;

// Drives the table object without its window: a text line stands for the edit fields and recorded
// dialogs for the message boxes. Supports go into the structure, Fill copies them to the rows, and
// Store writes the rows back. The four joints are numbered 1 to 4, so 0 and 5 serve as unknown
// joints.
class SupportTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        for (int i = 1; i <= 4; ++i)
            structure.Joints.Add(TKnoop{i, 0, double(i - 1), 0, 0});
        table.SetEditLine(&line);
    }
    // The two flags decide which directions are in use: Rx and Ry in a plane truss, also Mz in a
    // plane frame, Rx, Ry and Rz in a space truss, and all six in a space frame.
    void Type(bool is3D, bool frame) {
        structure.Is3D = is3D;
        structure.IsFrame = frame;
    }
    // The codes must hold at least six characters, in the order Rx, Ry, Rz, Mx, My, Mz, with
    // blanks for free directions. The values bypass the table, so they are given in model units: m
    // for "D" and kN/m for "S".
    static TSteun Support(int joint, const char* codes, double x = 0, double y = 0, double z = 0) {
        TSteun st;
        st.Joint = joint;
        for (std::size_t k = 0; k < 6; ++k)
            st.Codes[k] = codes[k];
        st.Values = {x, y, z};
        return st;
    }
    std::string Codes(const TSteun& st) const {
        return std::string(st.Codes.begin(), st.Codes.end());
    }

    // The order of these members matters. They are constructed in the order of declaration, and
    // the table is built from the rows, the structure and the library, so those must come first.
    // The line comes after the table and is attached in SetUp.
    TRecordingDialogs dialogs;
    TStructuur structure;
    TLibrary library;
    TGridRows rows{S::FieldCount};
    TSupportTable table{rows, structure, library};
    TTextLine line{S::FieldCount};
};

TEST_F(SupportTableTest, LeesSteunCharTakesTheCodesOfItsDirection) {
    struct Case {
        const char* text;
        bool rotation;
        bool ok;
        // The code expected after the call. It is 'x', the value set before the call, where the
        // text is refused, as a refusal must leave the argument untouched.
        char code;
    };
    // Empty text and a single blank both mean a free direction. Lower case is refused here, so an
    // edit field has to turn "r" into "R" before the text is read. A rotation takes no "S" or "D".
    const Case cases[] = {
        {"", false, true, ' '},   {" ", false, true, ' '},   {"R", false, true, 'R'},
        {"S", false, true, 'S'},  {"D", false, true, 'D'},   {"r", false, false, 'x'},
        {"F", false, false, 'x'}, {"RR", false, false, 'x'}, {"", true, true, ' '},
        {" ", true, true, ' '},   {"R", true, true, 'R'},    {"S", true, false, 'x'},
        {"D", true, false, 'x'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "' rotation " + std::to_string(c.rotation));
        char code = 'x';
        EXPECT_EQ(LeesSteunChar(c.text, c.rotation, code), c.ok);
        EXPECT_EQ(code, c.code);
    }
}

TEST_F(SupportTableTest, RowsShowTheCodesInUseAndTheValuesInDisplayUnits) {
    Type(true, true);
    // 5 mm prescribed in x, a spring of 1000 kN/m in y, z restrained.
    structure.Supports.Add(Support(2, "DSRR R", 0.005, 1000, 7));
    // Added after joint 2 but expected above it: the rows stand in the order of the joint numbers,
    // so joint 2 is row 1 below.
    structure.Supports.Add(Support(1, "RRRRRR"));
    struct Case {
        int units;
        bool is3D, frame;
        std::vector<std::string> second; // the row of joint 2
    };
    // 1 in = 0.0254 m; 1 kip/in = 4.44822 kN / 0.0254 m = 175.127 kN/m.
    const Case cases[] = {
        {1,
         true,
         true,
         {"       2", "D", "S", "R", "R", " ", "R", "     5.000", "    10.000", " "}},
        {3,
         true,
         true,
         {"       2", "D", "S", "R", "R", " ", "R", "     0.197", "     5.710", " "}},
        // A plane truss shows only Rx and Ry, and no z value.
        {1,
         false,
         false,
         {"       2", "D", "S", " ", " ", " ", " ", "     5.000", "    10.000", " "}},
    };
    // Fill runs again for each case on the same table and must give two rows each time, so it
    // replaces the rows and does not append. For joint 2, 0.005 m shows as 5.000 mm or 0.005 /
    // 0.0254 = 0.197 in, and 1000 kN/m as 10.000 kN/cm or 1000 / 175.127 = 5.710 kip/in. The 7 in
    // z stays hidden because an "R" direction has no value.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        library.UnitSystem = c.units;
        Type(c.is3D, c.frame);
        table.Fill();
        ASSERT_EQ(Column(rows, S::Key), (std::vector<std::string>{"       1", "       2"}));
        EXPECT_EQ(rows.Cell(0, S::Dx), " ");
        for (int f = 0; f < S::FieldCount; ++f)
            EXPECT_EQ(rows.Cell(1, f), c.second[static_cast<std::size_t>(f)]) << f;
        EXPECT_EQ(line.Focused, S::Key);
    }
}

// Enter walks through the codes in use and then through the values that "D" or "S" codes need.
// With "R" in both directions a plane truss has nothing left to ask after Ry, so the row is stored
// there and the line moves on to joint 2.
TEST_F(SupportTableTest, EnterStepsOverTheDirectionsNotInUseAndStoresTheRow) {
    struct Case {
        bool is3D, frame;
        int after; // where Enter in Ry sends the focus (-1: the row was stored)
    };
    const Case cases[] = {
        {false, false, -1}, {false, true, S::Mz}, {true, false, S::Rz}, {true, true, S::Rz}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.is3D) + std::to_string(c.frame));
        // The plane truss case stores joint 1. Left in the table, that row would come back into
        // the line at the next Enter in the joint field and overwrite the texts of the next case.
        rows.Clear();
        Type(c.is3D, c.frame);
        // "x" is valid in none of the fields. A stored row without a message therefore shows that
        // the skipped fields were blanked and not read.
        line.Set({"1", "R", "R", "x", "x", "x", "x", "x", "x", "x"});
        table.EnterPressed(S::Key);
        EXPECT_EQ(line.Focused, S::Rx);
        table.EnterPressed(S::Rx);
        EXPECT_EQ(line.Focused, S::Ry);
        table.EnterPressed(S::Ry);
        if (c.after < 0) {
            ASSERT_EQ(rows.RowCount(), 1);
            EXPECT_EQ(line.Texts[S::Key], "2");
            EXPECT_EQ(line.Focused, S::Key);
        } else {
            EXPECT_TRUE(rows.Empty());
            EXPECT_EQ(line.Focused, c.after);
        }
        // The fields of the directions not in use are blanked, the values of
        // "R" directions too.
        EXPECT_EQ(line.Texts[S::Dx], " ");
        EXPECT_EQ(line.Texts[S::Dy], " ");
        if (!c.is3D) {
            for (int f : {S::Rz, S::Dz, S::Mx, S::My})
                EXPECT_EQ(line.Texts[static_cast<std::size_t>(f)], " ") << f;
        }
        if (!c.frame) {
            for (int f : {S::Mx, S::My, S::Mz})
                EXPECT_EQ(line.Texts[static_cast<std::size_t>(f)], " ") << f;
        }
    }
    EXPECT_TRUE(dialogs.Calls.empty());
}

// Add checks the joint, then the codes, then the values, and stops at the first refusal with the
// focus in the field to correct. No row may be stored on the way.
TEST_F(SupportTableTest, EachRefusalEndsAddInItsFieldWithItsMessage) {
    Type(true, true);
    const char* const Whole = "A whole number is expected.";
    const char* const Number = "A number is expected.";
    const char* const Translation = "A translation code must be blank, R, S or D.";
    const char* const Rotation = "A rotation code must be blank or R.";
    struct Case {
        std::vector<std::string> line; // joint, Rx, Ry, Rz, Mx, My, Mz, Dx, Dy, Dz
        const char* message;
        int focus;
    };
    // Joint 0 and joint 5 are whole numbers but not in the structure, so they get another message
    // than "x" or an empty text. "1,5" is refused because a comma is no decimal sign. In the last
    // case the values are filled in, but without a single code there is no support.
    const Case cases[] = {
        {{"x", "R", "R", "R", "", "", "", "", "", ""}, Whole, S::Key},
        {{"", "R", "R", "R", "", "", "", "", "", ""}, Whole, S::Key},
        {{"0", "R", "R", "R", "", "", "", "", "", ""}, "Joint number not found.", S::Key},
        {{"5", "R", "R", "R", "", "", "", "", "", ""}, "Joint number not found.", S::Key},
        {{"1", "X", "R", "R", "", "", "", "", "", ""}, Translation, S::Rx},
        {{"1", "R", "r", "R", "", "", "", "", "", ""}, Translation, S::Ry},
        {{"1", "R", "R", "RD", "", "", "", "", "", ""}, Translation, S::Rz},
        {{"1", "R", "R", "R", "S", "", "", "", "", ""}, Rotation, S::Mx},
        {{"1", "R", "R", "R", "", "D", "", "", "", ""}, Rotation, S::My},
        {{"1", "R", "R", "R", "", "", "S", "", "", ""}, Rotation, S::Mz},
        // A "D" or "S" direction needs its value.
        {{"1", "D", "R", "R", "", "", "", "", "", ""}, Number, S::Dx},
        {{"1", "R", "S", "R", "", "", "", "", "1,5", ""}, Number, S::Dy},
        {{"1", "R", "R", "D", "", "", "", "", "", "abc"}, Number, S::Dz},
        {{"1", " ", "", " ", "", " ", "", "1", "1", "1"}, "There is no support defined.", S::Key},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line[0] + "|" + c.line[1] + "|" + c.line[2] + "|" + c.line[3] + "|" +
                     c.line[4] + "|" + c.line[5] + "|" + c.line[6] + "|" + c.line[7] + "|" +
                     c.line[8] + "|" + c.line[9]);
        // Each case must give exactly one message, so those of the case before have to go first.
        dialogs.Calls.clear();
        line.Set(c.line);
        table.Add(table.AddButton());
        EXPECT_EQ(dialogs.Texts("info"),
                  *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(line.Focused, c.focus);
        EXPECT_TRUE(rows.Empty());
    }
}

// Enter in the joint field looks the number up in the table. When it is found, the row leaves the
// table and replaces the whole line, including codes already typed: the "R" typed for Rx and Mz
// gives way to the stored blank.
TEST_F(SupportTableTest, AJointAlreadyInTheTableComesBackIntoTheLine) {
    Type(false, true);
    structure.Supports.Add(Support(2, "RR   R"));
    structure.Supports.Add(Support(3, " R    "));
    table.Fill();
    line.Set({"3", "R", "R", "", "", "", "R", "", "", ""});
    table.EnterPressed(S::Key);
    EXPECT_TRUE(dialogs.Calls.empty());
    EXPECT_EQ(Column(rows, S::Key), std::vector<std::string>{"       2"});
    EXPECT_EQ(line.Texts[S::Key], "       3");
    EXPECT_EQ(line.Texts[S::Rx], " ");
    EXPECT_EQ(line.Texts[S::Ry], "R");
    EXPECT_EQ(line.Texts[S::Mz], " ");
    EXPECT_EQ(line.Focused, S::Key);
    // Add stores it again, as it was.
    table.Add(table.AddButton());
    ASSERT_EQ(rows.RowCount(), 2);
    EXPECT_EQ(rows.Cell(1, S::Ry), "R");
    EXPECT_EQ(rows.Cell(1, S::Rx), " ");
}

// The value field counts only with a "D" or "S" code: the 77 typed beside "R" is blanked and
// stored as 0. On Store, 5 mm becomes 0.005 m, and 2.5 kN/cm becomes 2.5 * 100 = 250 kN/m.
TEST_F(SupportTableTest, AValueIsReadForDAndSOnlyAndStoredInModelUnits) {
    Type(true, false);
    line.Set({"1", "D", "R", "S", "", "", "", "5", "77", "2.5"});
    table.Add(table.AddButton());
    ASSERT_EQ(rows.RowCount(), 1);
    EXPECT_EQ(line.Texts[S::Dy], " ");
    EXPECT_EQ(rows.Cell(0, S::Dx), "     5.000");
    EXPECT_EQ(rows.Cell(0, S::Dy), " ");
    EXPECT_EQ(rows.Cell(0, S::Dz), "     2.500");
    // Both flags are set first so that the checks below can see Store clear them: changed supports
    // make the saved file and the results out of date.
    structure.Saved = true;
    structure.Calculated = true;
    table.Store();
    ASSERT_EQ(structure.Supports.Count(), 1);
    const TSteun& st = structure.Supports[0];
    EXPECT_EQ(st.Joint, 1);
    EXPECT_EQ(Codes(st), "DRS   ");
    EXPECT_TRUE(Near(0.005, st.Values[0])); // 5 mm
    EXPECT_EQ(st.Values[1], 0);
    EXPECT_TRUE(Near(250, st.Values[2])); // 2.5 kN/cm
    EXPECT_EQ(st.Reactions, (std::array<double, 6>{}));
    EXPECT_FALSE(structure.Saved);
    EXPECT_FALSE(structure.Calculated);
    // Store empties the rows, so the table needs a new Fill before it can show or store the model
    // again.
    EXPECT_TRUE(rows.Empty());
}

TEST_F(SupportTableTest, PresetsSetTheSixCodesOnly) {
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"ButtonRRR", "RRRRRR"}, {"ButtonFRR", " RRRRR"},  {"ButtonRRF", "RRR   "},
        {"ButtonFRF", " RR   "}, {"ButtonFRFR", "  R   "}, {"ButtonRFR", "R RRRR"},
        {"ButtonRFF", "R R   "}, {"ButtonFSF", " S    "},  {"ButtonSFF", "S     "},
        {"ButtonSSF", "SS    "}};
    // An assertion that ends the test, because the loop indexes the presets by the length of the
    // expected list.
    ASSERT_EQ(SupportPresets.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_STREQ(SupportPresets[i].Name, expected[i].first);
        // The "x" codes show that a preset writes its blanks too. The joint number and the values
        // must survive, and no row is stored until Add.
        line.Set({"7", "x", "x", "x", "x", "x", "x", "1", "2", "3"});
        table.Preset(SupportPresets[i]);
        std::string codes;
        for (int f = S::Rx; f <= S::Mz; ++f)
            codes += line.Texts[static_cast<std::size_t>(f)];
        EXPECT_EQ(codes, expected[i].second);
        EXPECT_EQ(line.Texts[S::Key], "7");
        EXPECT_EQ(line.Texts[S::Dx], "1");
        EXPECT_EQ(line.Texts[S::Dz], "3");
    }
    EXPECT_TRUE(rows.Empty());
}

// The preset holds "RRR   ", three translations. Rz is not in use in a plane frame, so Add drops
// it and the model gets "RR    ", with Mz left free.
TEST_F(SupportTableTest, AFixedHingeInAPlaneFrameHoldsTheTranslationsOnly) {
    Type(false, true);
    line.Set({"2", "", "", "", "", "", "", "", "", ""});
    table.Preset(SupportPresets[2]); // "Fixed Hinge"
    table.Add(table.AddButton());
    table.Store();
    ASSERT_EQ(structure.Supports.Count(), 1);
    EXPECT_EQ(Codes(structure.Supports[0]), "RR    ");
}

TEST_F(SupportTableTest, ASpaceFrameSupportKeepsItsCodesAndAPlaneTrussStoresTwo) {
    Type(true, true);
    structure.Supports.Add(Support(1, "RRRRRR"));
    structure.Supports.Add(Support(3, "SRD R ", 100, 0, 0.002));
    table.Fill();
    table.Store();
    EXPECT_EQ(Codes(structure.Supports[0]), "RRRRRR");
    EXPECT_EQ(Codes(structure.Supports[1]), "SRD R ");
    EXPECT_TRUE(Near(100, structure.Supports[1].Values[0]));
    EXPECT_TRUE(Near(0.002, structure.Supports[1].Values[2]));

    // The same supports are now read as those of a plane truss. Fill shows Rx and Ry only, and
    // Store writes back just what is shown, so "SRD R " becomes "SR    " and its z value 0. The
    // model no longer holds the dropped codes afterwards.
    Type(false, false);
    table.Fill();
    EXPECT_EQ(rows.Cell(1, S::Rz), " ");
    EXPECT_EQ(rows.Cell(1, S::Dz), " ");
    table.Store();
    EXPECT_EQ(Codes(structure.Supports[0]), "RR    ");
    EXPECT_EQ(Codes(structure.Supports[1]), "SR    ");
    EXPECT_TRUE(Near(100, structure.Supports[1].Values[0]));
    EXPECT_EQ(structure.Supports[1].Values[2], 0);
}

// Edit moves one marked row out of the table into the line. With two marked it gives a message and
// changes nothing, and the marks stay for Delete.
TEST_F(SupportTableTest, EditTakesOneRowAndDeleteTheMarkedOnes) {
    Type(false, true);
    for (int j : {1, 2, 3})
        structure.Supports.Add(Support(j, "RRRRRR"));
    table.Fill();
    rows.SetMarked(0, true);
    rows.SetMarked(2, true);
    table.Edit();
    EXPECT_EQ(dialogs.Texts("info"), std::vector<std::string>{"You can only edit one Joint"});
    EXPECT_EQ(rows.RowCount(), 3);
    EXPECT_TRUE(table.Delete());
    EXPECT_EQ(Column(rows, S::Key), std::vector<std::string>{"       2"});
    // After the deletion the row of joint 2 has moved up to index 0.
    rows.SetMarked(0, true);
    table.Edit();
    EXPECT_TRUE(rows.Empty());
    EXPECT_EQ(line.Texts[S::Key], "       2");
    EXPECT_EQ(line.Texts[S::Mz], "R");
    // Not in use in a plane structure.
    EXPECT_EQ(line.Texts[S::Rz], " ");
    EXPECT_EQ(line.Texts[S::Mx], " ");
    EXPECT_EQ(line.Texts[S::Dz], " ");
}

// ---- the window

class SupportWindowTest : public CommandTest {
protected:
    // Tests set a field through one call and read it through the next, so each call has to give
    // the same window.
    TFormSteunGeg& Form() { return FormSteunGeg(); }
    // Hiding the window also stops its timer and empties its table, so a test that ended early on
    // a failed assertion leaves nothing behind for the next one.
    void TearDown() override {
        Form().hide();
        CommandTest::TearDown();
    }
    // The event goes straight to the given field, whichever has the focus, and sendEvent handles
    // it before returning, so the checks can follow at once.
    void Enter(int field) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(Form().Edit(field), &press);
    }
    // The key code is the same for each character, because a line edit inserts the text of the
    // event and not its key.
    void Type(int field, const char* text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString::fromLatin1(text));
        QApplication::sendEvent(Form().Edit(field), &press);
    }
};

TEST_F(SupportWindowTest, TheCommandNeedsJoints) {
    Structure().Clear();
    // Set beforehand to show that the refused command leaves the help context alone. Run still
    // returns true, as the command was found and carried out up to its message.
    HelpContextId = HelpContext::MainWindow;
    ASSERT_TRUE(window->Run("SupportJointsClick"));
    EXPECT_EQ(dialogs.Texts("info"),
              std::vector<std::string>{"First enter Joint data, before entering Supports."});
    EXPECT_FALSE(Form().isVisible());
    EXPECT_EQ(HelpContextId, HelpContext::MainWindow);
}

TEST_F(SupportWindowTest, ShowingFillsTheTableWithTheUnitsOfTheSystem) {
    Triangle(Structure());
    // The window is hidden at the end of each pass, so the second showing has to take its unit
    // labels and rows afresh.
    for (int units : {1, 4}) {
        SCOPED_TRACE(units);
        Library().UnitSystem = units;
        ASSERT_TRUE(window->Run("SupportJointsClick"));
        EXPECT_TRUE(Form().isVisible());
        EXPECT_EQ(HelpContextId, 207);
        EXPECT_EQ(Form().windowTitle().toStdString(), "Support Joints");
        EXPECT_EQ(Form().LabelUnits1->text().toStdString(), units == 1 ? "[mm]" : "[in]");
        EXPECT_EQ(Form().LabelUnits2->text().toStdString(), units == 1 ? "[kN/cm]" : "[Kip/in]");
        ASSERT_EQ(Form().Rows.RowCount(), 2);
        EXPECT_EQ(Form().Rows.Cell(1, S::Ry), "R");
        EXPECT_EQ(Form().FocusedField(), S::Key);
        EXPECT_TRUE(Form().Timer()->isActive());
        Form().hide();
    }
    EXPECT_FALSE(Form().Timer()->isActive());
    EXPECT_TRUE(Form().Rows.Empty());
}

TEST_F(SupportWindowTest, TheToolBarPresetsTheCodesAndTypingIsUpperCase) {
    Triangle(Structure());
    ASSERT_TRUE(window->Run("SupportJointsClick"));
    QToolButton* hinge = Form().PresetButton("ButtonRRF");
    ASSERT_NE(hinge, nullptr);
    EXPECT_EQ(hinge->toolTip().toStdString(), "Fixed Hinge");
    EXPECT_FALSE(hinge->icon().isNull());
    hinge->click();
    EXPECT_EQ(Form().FieldText(S::Rx), "R");
    EXPECT_EQ(Form().FieldText(S::Mx), " ");
    // The preset before put "R" in Rz. This one has to blank it, not only write its own two codes.
    Form().PresetButton("ButtonSSF")->click();
    EXPECT_EQ(Form().FieldText(S::Rx), "S");
    EXPECT_EQ(Form().FieldText(S::Rz), " ");
    EXPECT_EQ(Form().PresetButton("ButtonFRFR")->toolTip().toStdString(), "");

    // The field holds one character, so the "S" of the preset must go before a typed one can
    // enter.
    Form().Edit(S::Rx)->clear();
    Type(S::Rx, "d");
    EXPECT_EQ(Form().FieldText(S::Rx), "D");
    Type(S::Rx, "r"); // one character only
    EXPECT_EQ(Form().FieldText(S::Rx), "D");
}

TEST_F(SupportWindowTest, CancelLeavesTheModelAsItWas) {
    Triangle(Structure());
    ASSERT_TRUE(window->Run("SupportJointsClick"));
    // Both supports of the triangle are deleted, but from the rows only. The model changes at OK,
    // so Cancel has nothing to restore.
    Form().SelectRows({0, 1});
    Form().ButtonDeleteClick();
    EXPECT_TRUE(Form().Rows.Empty());
    Form().ButtonCancelClick();
    EXPECT_FALSE(Form().isVisible());
    EXPECT_EQ(Structure().Supports.Count(), 2);
}

// A bar of 4 m along x, pinned at joint 1; joint 2 runs on rollers in y and
// is held in x by a spring of 525 kN/cm = 52500 kN/m, as stiff as the bar
// (EA / L = 210000 / 4). 10 kN in x at joint 2 is shared equally: the bar
// takes 5 kN in tension, the spring 5 kN, and joint 2 moves 5 / 52500 m.
TEST_F(SupportWindowTest, OkStoresTheSupportsAndACalculationUsesThem) {
    TStructuur& s = Structure();
    s.Clear();
    AddJoint(s, 0, 0);
    AddJoint(s, 4, 0);
    AddMember(s, 1, 2);
    TKnoopBelast load;
    load.Joint = 2;
    load.LoadCase = 1;
    load.Fx = 10;
    s.JointLoads.Add(load);
    s.Saved = true;
    ASSERT_TRUE(window->Run("SupportJointsClick"));
    Form().SetFieldText(S::Key, "1");
    // The preset gives three codes, but in this plane truss Enter in Ry is the last step: the row
    // of joint 1 is stored and the joint number steps to 2.
    Form().PresetButton("ButtonRRF")->click();
    Enter(S::Key);
    Enter(S::Rx);
    Enter(S::Ry);
    ASSERT_EQ(Form().Rows.RowCount(), 1);
    EXPECT_EQ(Form().FieldText(S::Key), "2");
    Form().SetFieldText(S::Rx, "S");
    Form().SetFieldText(S::Ry, "R");
    Form().SetFieldText(S::Dx, "525");
    // The walk now has one stop more: "S" in x asks for Dx after the codes, while "R" in y asks
    // for no value, so Enter in Dx stores the row.
    Enter(S::Key);
    Enter(S::Rx);
    EXPECT_EQ(Form().FocusedField(), S::Ry);
    Enter(S::Ry);
    EXPECT_EQ(Form().FocusedField(), S::Dx);
    Enter(S::Dx);
    ASSERT_EQ(Form().Rows.RowCount(), 2);
    EXPECT_EQ(Form().Rows.Cell(1, S::Dx), "   525.000");
    // Any angle other than the default 20 would do; it shows that OK resets the view.
    s.View.AngleH = 35;
    Form().ButtonOKClick();
    EXPECT_FALSE(Form().isVisible());
    EXPECT_EQ(s.View.AngleH, 20); // redrawn with the view reset
    EXPECT_FALSE(s.Saved);
    ASSERT_EQ(s.Supports.Count(), 2);
    // 525 kN/cm * 100 = 52500 kN/m.
    EXPECT_TRUE(Near(52500, s.Supports[1].Values[0]));

    ASSERT_TRUE(window->Run("CalculateClick"));
    ASSERT_TRUE(s.Calculated);
    // The two reactions of -5 kN balance the load of 10 kN. The first comes through the bar and
    // the second from the spring.
    EXPECT_TRUE(Near(-5, s.Supports[0].Reactions[0], 1e-9));
    EXPECT_TRUE(Near(-5, s.Supports[1].Reactions[0], 1e-9));
    EXPECT_TRUE(Near(0, s.Supports[1].Reactions[1], 0, 1e-9));
    // Only the size of the end force is checked, not its sign convention.
    EXPECT_TRUE(Near(5, std::fabs(s.Members[0].EndForces[0]), 1e-9));
    // SeqOf counts from 1 and the displacements from 0, with DofPerJoint values for each joint, x
    // first. With two per joint, joint 2 in second place starts at (2 - 1) * 2 = 2.
    const std::size_t x2 = static_cast<std::size_t>((s.Joints.SeqOf(2) - 1) * s.DofPerJoint);
    EXPECT_TRUE(Near(5.0 / 52500, s.Displacements.at(x2), 1e-9));
}

} // namespace
