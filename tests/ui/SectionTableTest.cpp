// The section table: its rows from the library in metric and imperial units,
// the checks of its edit line, the row that stays in the table, its OK with the
// derived values and the zero-value check, and the window.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTimer>

#include "CommandFixture.h"
#include "GridTestSupport.h"
#include "UiTestSupport.h"
#include "support/TestSupport.h"
#include "ui/tables/ProfielGeg.h"
#include "ui/tables/SectionTable.h"

namespace {

using S = TSectionTable;

// IPE 300 in model units: h 300, b 150, tw 7.1, tf 10.7, r 15 mm; A 53.8 cm2,
// Iy 8356 cm4, Iz 603.8 cm4, It 20.1 cm4, Wel 557 cm3, Wpl 628 cm3, 42.2 kg/m.
TProfiel Ipe300() {
    TProfiel p;
    p.Name = "IPE 300";
    p.Shape = "I";
    p.Fabric = "R";
    p.Ax = 53.8;
    p.H = 300;
    p.B = 150;
    p.Tw = 7.1;
    p.Tf = 10.7;
    p.R = 15;
    p.M = 42.2;
    // The member letters are one axis off the notation above: Ix holds the 8356 cm4 called Iy
    // there, and Iy holds the 603.8 cm4 called Iz. Likewise Sx takes the plastic modulus Wpl, 628
    // cm3.
    p.Ix = 8356;
    p.Wx = 557;
    p.Sx = 628;
    p.Ex = 150;
    p.Iy = 603.8;
    p.Wy = 80.5;
    p.Ey = 75;
    p.It = 20.1;
    p.Et = 10.7;
    // Sy and WebDepth are not set here. They are derived values, which Store works out from the
    // other members.
    return p;
}

// A complete line of display texts: name, shape, fabric, then the sixteen values.
std::vector<std::string> Line(const char* name, const char* shape = "I", const char* fabric = "R") {
    // The texts stand in the order of the field numbers, because tests replace one of them by
    // index, as in texts[S::Ax]. The numbers are as a user types them; a row shows 53.8 as "
    // 53.800".
    return {name,   shape, fabric, "53.8", "300",   "150",  "7.1", "10.7", "15",  "42.2",
            "8356", "557", "628",  "150",  "603.8", "80.5", "75",  "20.1", "10.7"};
}

// Tests the table without a window: the rows and the edit line are plain objects that a test reads
// and changes directly. Two recorders catch the messages: a refused field or a refused Edit ends
// up in dialogs, the zero-value check of Store in messages.
class SectionTableTest : public ::testing::Test {
protected:
    // The line is declared after the table, so it cannot be a constructor argument like rows and
    // library and is linked here, once both exist.
    void SetUp() override { table.SetEditLine(&line); }

    TRecordingDialogs dialogs;
    TRecordingMessages messages;
    TLibrary library;
    TGridRows rows{S::FieldCount};
    // Built from rows and library, so these two must stay declared above it: members are
    // constructed in the order of declaration.
    TSectionTable table{rows, library};
    TTextLine line{S::FieldCount};
};

TEST_F(SectionTableTest, RowsShowTheLibraryInDisplayUnits) {
    // Imperial: area / 2.54^2, lengths / 25.4, second moments / 2.54^4, moduli
    // / 2.54^3, mass x 0.3048 / 0.45359237 (kg/m to lb/ft).
    struct Case {
        // 1 and 6 are metric and give the same cells; 3 is imperial.
        int units;
        std::vector<std::string> cells;
    };
    const Case cases[] = {
        {1,
         {"IPE 300", "I", "R", "    53.800", "   300.000", "   150.000", "     7.100", "    10.700",
          "    15.000", "    42.200", "  8356.000", "   557.000", "   628.000", "   150.000",
          "   603.800", "    80.500", "    75.000", "    20.100", "    10.700"}},
        {6,
         {"IPE 300", "I", "R", "    53.800", "   300.000", "   150.000", "     7.100", "    10.700",
          "    15.000", "    42.200", "  8356.000", "   557.000", "   628.000", "   150.000",
          "   603.800", "    80.500", "    75.000", "    20.100", "    10.700"}},
        {3,
         {"IPE 300", "I", "R", "     8.339", "    11.811", "     5.906", "     0.280", "     0.421",
          "     0.591", "    28.357", "   200.754", "    33.990", "    38.323", "     5.906",
          "    14.506", "     4.912", "     2.953", "     0.483", "     0.421"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        library.UnitSystem = c.units;
        library.Sections.Clear();
        library.Sections.Add(Ipe300());
        // From the second pass on, the table still has the row of the pass before. Fill must leave
        // one row, not add to it.
        table.Fill();
        ASSERT_EQ(rows.RowCount(), 1);
        EXPECT_EQ(Column(rows, 0), std::vector<std::string>{"IPE 300"});
        std::vector<std::string> cells;
        for (int f = 0; f < S::FieldCount; ++f)
            cells.push_back(rows.Cell(0, f));
        // Comparing texts rather than numbers also checks the layout of ten characters with three
        // decimals, and the rounding: 150 / 25.4 = 5.9055 must show as "     5.906".
        EXPECT_EQ(cells, c.cells);
        EXPECT_EQ(line.Focused, S::Name);
    }
}

TEST_F(SectionTableTest, UnitLabelsFollowTheUnitSystem) {
    struct Case {
        int column;
        const char* metric;
        const char* imperial;
    };
    // The superscript two is the single byte B2 here, as in Windows-1252. The window tests check
    // the same label after its conversion to Unicode. A field without a unit gives an empty text,
    // not a null pointer, which EXPECT_STREQ would tell apart.
    const Case cases[] = {
        {S::Name, "", ""},         {S::Shape, "", ""},        {S::Ax, "[cm\xB2]", "[in\xB2]"},
        {S::H, "[mm]", "[in]"},    {S::R, "[mm]", "[in]"},    {S::M, "[kg/m]", "[lb/ft]"},
        {S::Ix, "[cm4]", "[in4]"}, {S::Wx, "[cm3]", "[in3]"}, {S::Sx, "[cm3]", "[in3]"},
        {S::Ex, "[mm]", "[in]"},   {S::It, "[cm4]", "[in4]"}, {S::Et, "[mm]", "[in]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        // Unit systems 3 and 4 are the imperial ones; 1, 2, 5 and 6 are metric.
        for (int units : {1, 2, 5, 6})
            EXPECT_STREQ(SectionUnitLabel(c.column, units), c.metric) << units;
        for (int units : {3, 4})
            EXPECT_STREQ(SectionUnitLabel(c.column, units), c.imperial) << units;
    }
}

TEST_F(SectionTableTest, EachRefusedFieldTakesTheFocusAndSaysWhy) {
    const char* const Name = "A name is expected.";
    const char* const Shape = "The shape must be one of I, U, L, T, R, C and F.";
    const char* const Fabric = "The fabric must be R or W.";
    const char* const Positive = "The value must be positive.";
    const char* const Number = "A number is expected.";
    struct Case {
        int field;
        const char* text;
        const char* reason;
    };
    // A lower-case "i" or "w" is refused because Add does not change case; that is the work of
    // EnterPressed. An empty value counts as no number rather than as zero, and so does "1,5" with
    // its decimal comma. A radius of zero is refused here, although Store accepts one that comes
    // from the library.
    const Case cases[] = {
        {S::Name, "", Name},        {S::Name, "   ", Name},       {S::Shape, "", Shape},
        {S::Shape, "i", Shape},     {S::Shape, "X", Shape},       {S::Fabric, "w", Fabric},
        {S::Fabric, "", Fabric},    {S::Fabric, "X", Fabric},     {S::Ax, "0", Positive},
        {S::H, "-300", Positive},   {S::R, "0", Positive},        {S::M, "abc", Number},
        {S::Ix, "", Number},        {S::Sx, "1,5", Number},       {S::Ey, "0", Positive},
        {S::Et, "-1", Positive},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " '" + c.text + "'");
        // The line starts out valid and gets one wrong text, so the focus and the reason can only
        // come from that field.
        std::vector<std::string> texts = Line("HEA 100");
        texts[static_cast<std::size_t>(c.field)] = c.text;
        // The recorder keeps its calls from one case to the next; without this the comparison with
        // a single reason would fail from the second case on.
        dialogs.Calls.clear();
        line.Set(texts);
        table.Add(table.AddButton());
        EXPECT_EQ(line.Focused, c.field);
        // The rows are not cleared between cases, so this also shows that no earlier case stored
        // anything.
        EXPECT_TRUE(rows.Empty());
        EXPECT_EQ(dialogs.Texts("info"), std::vector<std::string>{c.reason});
    }
}

TEST_F(SectionTableTest, EnterStepsThroughTheLineAndTheLastFieldStoresTheRow) {
    line.Set(Line("hea 100"));
    // Enter on the name also rewrites the field in capitals, so the line and the later row key
    // agree.
    table.EnterPressed(S::Name);
    EXPECT_EQ(line.Texts[S::Name], "HEA 100");
    EXPECT_EQ(line.Focused, S::Shape);
    // The next field follows from the argument, not from where the focus is: it was on Shape, and
    // Ax still leads to H.
    table.EnterPressed(S::Ax);
    EXPECT_EQ(line.Focused, S::H);
    EXPECT_TRUE(rows.Empty());
    // Et is the last field, so Enter does the work of the Add button here: it checks the line and
    // stores the row.
    table.EnterPressed(S::Et);
    ASSERT_EQ(rows.RowCount(), 1);
    EXPECT_EQ(rows.Key(0), "HEA 100");
    EXPECT_EQ(rows.Cell(0, S::Ax), "    53.800");
    EXPECT_EQ(rows.Cell(0, S::Et), "    10.700");
    // The name field gets the focus; the fields keep their texts.
    EXPECT_EQ(line.Focused, S::Name);
    EXPECT_EQ(line.Texts[S::Name], "HEA 100");
    // Still as typed. The formatted "  8356.000" exists in the row only.
    EXPECT_EQ(line.Texts[S::Ix], "8356");
}

TEST_F(SectionTableTest, ShapeAndFabricTakeTheFirstCharacter) {
    // Enter turns a lower-case letter to upper case before Add reads it.
    line.Set(Line("A", "ipe", "rolled"));
    // Without these two calls Add would refuse the line, as a lower-case shape or fabric is an
    // error there.
    table.EnterPressed(S::Shape);
    table.EnterPressed(S::Fabric);
    table.Add(table.AddButton());
    ASSERT_EQ(rows.RowCount(), 1);
    // Only the first character is kept: "ipe" ends up as "I" and "rolled" as "R".
    EXPECT_EQ(rows.Cell(0, S::Shape), "I");
    EXPECT_EQ(rows.Cell(0, S::Fabric), "R");
    // Leaving the field, by contrast, wants the whole text to be one letter.
    EXPECT_FALSE(S::ShapeText("IPE"));
    EXPECT_FALSE(S::ShapeText("i"));
    for (const char* s : {"I", "U", "L", "T", "R", "C", "F"})
        EXPECT_TRUE(S::ShapeText(s)) << s;
    EXPECT_TRUE(S::FabricText("W"));
    EXPECT_TRUE(S::FabricText("R"));
    EXPECT_FALSE(S::FabricText("w"));
    EXPECT_FALSE(S::FabricText("RW"));
}

TEST_F(SectionTableTest, ANameIsTrimmedAndCutAndItsRowReplacedNeverDoubled) {
    line.Set(Line("  ABCDEFGHIJKLMNO  "));
    table.Add(table.AddButton());
    // The blanks go first and then the name is cut to 13 characters: the 15 letters A to O become
    // A to M.
    EXPECT_EQ(Column(rows, 0), std::vector<std::string>{"ABCDEFGHIJKLM"});
    line.Set(Line("B"));
    table.Add(table.AddButton());
    // This name differs from the first only after the 13th character. Once cut it is the same key,
    // so the row must be replaced.
    std::vector<std::string> texts = Line("ABCDEFGHIJKLMXY");
    texts[S::Ax] = "99";
    line.Set(texts);
    table.Add(table.AddButton());
    // Still two rows, and the new area of 99 in the next check shows that the later line won.
    EXPECT_EQ(Column(rows, 0), (std::vector<std::string>{"ABCDEFGHIJKLM", "B"}));
    EXPECT_EQ(rows.Cell(0, S::Ax), "    99.000");
}

TEST_F(SectionTableTest, TheKeyFinderAndEditCopyTheRowAndLeaveItInTheTable) {
    library.Sections.Add(Ipe300());
    TProfiel other = Ipe300();
    other.Name = "HEA 100";
    library.Sections.Add(other);
    table.Fill();
    // The table sorts by name, so the row numbers below do not follow the order in which the
    // library was filled.
    ASSERT_EQ(Column(rows, 0), (std::vector<std::string>{"HEA 100", "IPE 300"}));

    // The whole name has to match; the beginning of an existing name is not enough.
    EXPECT_FALSE(table.ProfielBestaatAl("IPE 30"));
    // More than a question: on a match it also copies the row into the edit line, in the format of
    // the cells.
    EXPECT_TRUE(table.ProfielBestaatAl("IPE 300"));
    EXPECT_EQ(line.Texts[S::Name], "IPE 300");
    EXPECT_EQ(line.Texts[S::Iy], "   603.800");
    EXPECT_EQ(line.Texts[S::Et], "    10.700");
    EXPECT_EQ(rows.RowCount(), 2);

    // Overwrites the line, so that the name found after Edit must come from the marked row.
    line.Set(Line("X"));
    rows.SetMarked(0, true);
    table.Edit();
    EXPECT_EQ(line.Texts[S::Name], "HEA 100");
    EXPECT_EQ(line.Focused, S::Name);
    EXPECT_EQ(rows.RowCount(), 2);
    // Row 0 is still marked after the first Edit, so this makes two marked rows, which Edit
    // refuses.
    rows.SetMarked(1, true);
    table.Edit();
    EXPECT_EQ(dialogs.Texts("info"), std::vector<std::string>{"You can only edit one Section."});
}

TEST_F(SectionTableTest, OkWritesTheLibraryInModelUnitsWithTheDerivedValues) {
    // From here on the typed texts count as inches and pounds, and Store has to convert them back.
    library.UnitSystem = 3;
    // Set beforehand so that the change to false by Store can be seen.
    library.Saved = true;
    // Typed in inches: h 12, d 6, tw 0.25, tf 0.5, r 0.5 in; A 10 in2.
    line.Set({"W12", "I", "W", "10", "12", "6", "0.25", "0.5", "0.5", "30", "200", "33", "38", "6",
              "15", "5", "3", "0.5", "0.5"});
    table.Add(table.AddButton());
    ASSERT_EQ(rows.RowCount(), 1);
    EXPECT_TRUE(table.Store());
    EXPECT_FALSE(library.Saved);
    EXPECT_TRUE(messages.All().empty());
    ASSERT_EQ(library.Sections.Count(), 1);
    const TProfiel& p = library.Sections[0];
    EXPECT_EQ(p.Name.str(), "W12");
    EXPECT_EQ(p.Shape.str(), "I");
    EXPECT_EQ(p.Fabric.str(), "W");
    // The tolerance can be this tight because the typed values have no more than two decimals, so
    // the three decimals of a cell lose nothing.
    EXPECT_TRUE(Near(64.516, p.Ax, 1e-9)); // 10 x 2.54^2 cm2
    EXPECT_TRUE(Near(304.8, p.H, 1e-9));   // 12 x 25.4 mm
    EXPECT_TRUE(Near(12.7, p.Tf, 1e-9));
    EXPECT_TRUE(Near(200 * 41.62314256, p.Ix, 1e-9)); // x 2.54^4 cm4
    EXPECT_TRUE(Near(33 * 16.387064, p.Wx, 1e-9));    // x 2.54^3 cm3
    EXPECT_TRUE(Near(30 * 0.45359237 / 0.3048, p.M, 1e-9));
    // I shape: Sy = (tw^2 (h - 2 tf) / 8 + b^2 2 tf / 8) / 1000, web h - 2 tf - 2 r, in mm.
    const double tw = 6.35, h = 304.8, tf = 12.7, b = 152.4, r = 12.7;
    // In numbers: (6.35^2 x 279.4 / 8 + 152.4^2 x 25.4 / 8) / 1000 = (1408.3 + 73741.8) / 1000 =
    // 75.15 cm3. The web is 304.8 - 25.4 - 25.4 = 254 mm.
    EXPECT_TRUE(Near((tw * tw * (h - 2 * tf) / 8 + b * b * 2 * tf / 8) / 1000, p.Sy, 1e-9));
    EXPECT_TRUE(Near(h - 2 * tf - 2 * r, p.WebDepth, 1e-9));
    // Holds whether or not Store empties the table; what counts is that no row is left marked as
    // wrong.
    EXPECT_TRUE(rows.Empty() || rows.MarkedCount() == 0);
}

TEST_F(SectionTableTest, OkKeepsTheLibrarysValuesOfRowsLeftAsTheyWere) {
    // In inches a torsion constant of 0.01 cm4 shows as 0.000 in4 (0.00024): from
    // the cell it would come back as zero and fail the check.
    library.UnitSystem = 3;
    TProfiel thin = Ipe300();
    thin.Name = "THIN";
    thin.It = 0.01;
    library.Sections.Add(Ipe300());
    library.Sections.Add(thin);
    table.Fill();
    ASSERT_EQ(rows.Cell(1, S::It), "     0.000");
    // One row edited: it is read from its cells.
    rows.SetCell(0, S::Ax, "    10.000");
    EXPECT_TRUE(table.Store());
    EXPECT_TRUE(messages.Infos.empty());
    ASSERT_EQ(library.Sections.Count(), 2);
    EXPECT_EQ(library.Sections[0].Name.str(), "IPE 300");
    EXPECT_TRUE(Near(64.516, library.Sections[0].Ax, 1e-9));
    // The price of reading from cells: 7.1 mm shows as 0.280 in and comes back as 7.112 mm.
    EXPECT_TRUE(Near(0.280 * 25.4, library.Sections[0].Tw, 1e-9)); // the cell's 3 decimals
    EXPECT_EQ(library.Sections[1].Name.str(), "THIN");
    // Compared exactly, without a tolerance: an untouched row must keep the library's own value,
    // not one converted to inches and back.
    EXPECT_EQ(library.Sections[1].It, 0.01);
    EXPECT_EQ(library.Sections[1].Tw, 7.1);
}

TEST_F(SectionTableTest, DerivedValuesOfEachShape) {
    // h 200, b 100, tw 6, tf 9, r 12 mm, ey 25 mm, Sx 220 cm3: worked by hand.
    struct Case {
        const char* shape;
        double sy;  // cm3
        double web; // mm
    };
    const Case cases[] = {
        {"I", (36.0 * 182 / 8 + 10000.0 * 18 / 8) / 1000, 200 - 18 - 24},
        {"U", 25.0 * 9 * 2 * 25 / 2 / 1000, 200 - 18 - 24},
        {"L", 25.0 * 9 * 25 / 2 / 1000, 200 - 9 - 12},
        {"R", (44.0 * 44 * 9 + 200.0 * 6 * 47) / 1000, 200 - 27},
        {"C", 220, 200 - 18},
        {"T", (36.0 * 182 / 8 + 10000.0 * 9 / 8) / 1000, 200 - 9 - 12},
        {"F", 10000.0 * 200 / 8 / 1000, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        rows.Clear();
        line.Set({"P", c.shape, "R", "10", "200", "100", "6", "9", "12", "10", "100", "100", "220",
                  "10", "10", "10", "25", "10", "10"});
        table.Add(table.AddButton());
        ASSERT_EQ(rows.RowCount(), 1);
        ASSERT_TRUE(table.Store());
        // Store replaces the library's list by the rows of the table, so index 0 is the section of
        // this case and not one from an earlier pass.
        const TProfiel& p = library.Sections[0];
        EXPECT_TRUE(Near(c.sy, p.Sy, 1e-12));
        EXPECT_TRUE(Near(c.web, p.WebDepth, 1e-12));
    }
}

TEST_F(SectionTableTest, OkKeepsTheTableOpenOnASectionWithAZeroValue) {
    TProfiel bad = Ipe300();
    bad.Name = "BAD";
    bad.It = 0;
    TProfiel noR = Ipe300();
    noR.Name = "NO R";
    noR.R = 0; // r is not tested
    library.Sections.Add(Ipe300());
    library.Sections.Add(bad);
    library.Sections.Add(noR);
    library.Saved = true;
    table.Fill();
    ASSERT_EQ(Column(rows, 0), (std::vector<std::string>{"BAD", "IPE 300", "NO R"}));
    EXPECT_FALSE(table.Store());
    // One message, for BAD only: NO R passes in spite of its zero radius.
    EXPECT_EQ(messages.Infos, std::vector<std::string>{"Section BAD contains zero values."});
    // Only the row at fault is marked, so the user can find it.
    EXPECT_EQ(rows.MarkedRows(), std::vector<int>{0});
    // Stored all the same, in table order; the rows stay for the correction.
    ASSERT_EQ(library.Sections.Count(), 3);
    EXPECT_EQ(library.Sections[0].Name.str(), "BAD");
    EXPECT_FALSE(library.Saved);
    EXPECT_EQ(rows.RowCount(), 3);

    // Corrected, OK goes through.
    messages.Infos.clear();
    // The correction is made in the row itself. The other two rows are untouched and keep their
    // library values, including the zero radius.
    rows.SetCell(0, S::It, "     1.000");
    EXPECT_TRUE(table.Store());
    EXPECT_TRUE(messages.Infos.empty());
    EXPECT_TRUE(Near(1, library.Sections[0].It));
}

TEST_F(SectionTableTest, DeleteRemovesTheMarkedRowsAndAnEmptyTableEmptiesTheLibrary) {
    library.Sections.Add(Ipe300());
    TProfiel other = Ipe300();
    other.Name = "HEA 100";
    library.Sections.Add(other);
    table.Fill();
    rows.SetMarked(0, true);
    rows.SetMarked(1, true);
    EXPECT_TRUE(table.Delete());
    EXPECT_TRUE(rows.Empty());
    // An empty table is a valid result, not an error: Store succeeds and leaves no sections.
    EXPECT_TRUE(table.Store());
    EXPECT_TRUE(library.Sections.Empty());
}

// ---- the window

class SectionWindowTest : public CommandTest {
protected:
    TFormProfielGeg& Form() { return FormProfielGeg(); }
    void SetUp() override {
        // The base class comes first, because it provides the section that is completed below.
        CommandTest::SetUp();
        // The fixture's section complete: every value above zero.
        TProfiel& s = Library().Sections[0];
        // OK checks the sections of the whole table, so a zero left here would keep the window
        // open in tests that expect it to close.
        s.Ex = 50;
        s.Ey = 50;
        s.Et = 9;
    }
    void TearDown() override {
        // A test may end with the form open or with another unit system. Both are put back before
        // the base class cleans up.
        Form().hide();
        Library().UnitSystem = 1;
        CommandTest::TearDown();
    }
    void Enter(int field) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // sendEvent delivers the key at once and returns after it is handled, so a test can check
        // the result on the next line without running the event loop. The field does not need the
        // focus for it.
        QApplication::sendEvent(Form().Edit(field), &press);
    }
    std::string Label(int column) {
        return Form().LabelUnits[static_cast<std::size_t>(column)]->text().toStdString();
    }
};

// A name with characters outside Windows-1252 shows them as the '?' it will
// be stored with, and says so once.
TEST_F(SectionWindowTest, ANameOutsideTheCharacterSetIsShownAsStoredAndTold) {
    ASSERT_TRUE(window->Run("CrossSectionalDataClick"));
    dialogs.Calls.clear();
    Form().Edit(S::Name)->setText(QString::fromUtf8("HEΩ 100"));
    Enter(S::Name);
    EXPECT_EQ(Form().FieldText(S::Name), "HE? 100");
    EXPECT_EQ(dialogs.Texts("info"),
              std::vector<std::string>{"Some characters of the field \"Section Name\" are not in "
                                       "the Windows-1252 character set; they are stored as \"?\"."});
    EXPECT_EQ(Form().FocusedField(), S::Shape);
    // Enter further on reads the name again: no second message.
    dialogs.Calls.clear();
    // The name field now holds a real "?", which is in the character set, so reading it again
    // finds nothing to replace.
    Enter(S::Shape);
    EXPECT_TRUE(dialogs.Texts("info").empty());
}

TEST_F(SectionWindowTest, TheCommandShowsTheLibrarysSectionsWithTheirUnits) {
    Library().Sections.Add(Ipe300());
    Library().UnitSystem = 4;
    // Starts from another help context, so that the 211 below must have been set by the command.
    HelpContextId = HelpContext::MainWindow;
    ASSERT_TRUE(window->Run("CrossSectionalDataClick"));
    EXPECT_TRUE(Form().isVisible());
    EXPECT_EQ(HelpContextId, 211);
    EXPECT_EQ(Form().windowTitle().toStdString(), "Cross-sections");
    EXPECT_EQ(Column(Form().Rows, 0), (std::vector<std::string>{"IPE 300", "S"}));
    EXPECT_EQ(Form().Rows.Cell(0, S::H), "    11.811");
    EXPECT_EQ(Label(S::Ax), "[in\u00B2]");
    EXPECT_EQ(Label(S::M), "[lb/ft]");
    EXPECT_TRUE(Form().Timer()->isActive());
    EXPECT_EQ(Form().FocusedField(), S::Name);
    // Ten columns are shown; all nineteen fields are there.
    EXPECT_FALSE(Form().Column(S::M)->isHidden());
    EXPECT_TRUE(Form().Column(S::Ix)->isHidden());
    EXPECT_FALSE(Form().Edit(S::Et)->isHidden());
    // As many entries as there are letters the checks accept: seven shapes and two fabrics.
    EXPECT_EQ(Form().Combo(S::Shape)->count(), 7);
    EXPECT_EQ(Form().Combo(S::Fabric)->count(), 2);

    // The second run must refresh both the labels and the cells for the new unit system, not just
    // show the form again.
    Form().hide();
    Library().UnitSystem = 2;
    ASSERT_TRUE(window->Run("CrossSectionalDataClick"));
    EXPECT_EQ(Label(S::Ax), "[cm\u00B2]");
    EXPECT_EQ(Label(S::Wy), "[cm3]");
    EXPECT_EQ(Form().Rows.Cell(0, S::H), "   300.000");
}

TEST_F(SectionWindowTest, OkChangesTheLibraryOnlyAndCancelNothing) {
    Triangle(Structure());
    // Both flags are set to true so that the checks at the end would notice if OK touched the
    // structure.
    Structure().Saved = true;
    Structure().Calculated = true;
    ASSERT_TRUE(window->Run("CrossSectionalDataClick"));
    std::vector<std::string> texts = Line("hea 100");
    for (int f = 0; f < S::FieldCount; ++f)
        Form().SetFieldText(f, texts[static_cast<std::size_t>(f)]);
    Enter(S::Name);
    EXPECT_EQ(Form().FieldText(S::Name), "HEA 100");
    EXPECT_EQ(Form().FocusedField(), S::Shape);
    Form().ButtonAddClick();
    ASSERT_EQ(Form().Rows.RowCount(), 2);
    // The added row exists in the form only; the library gets nothing before OK.
    Form().ButtonCancelClick();
    EXPECT_EQ(Library().Sections.Count(), 1);
    EXPECT_TRUE(Library().Saved);

    ASSERT_TRUE(window->Run("CrossSectionalDataClick"));
    // Opening the form fills it from the library again, so the row that was cancelled is gone.
    EXPECT_EQ(Form().Rows.RowCount(), 1);
    for (int f = 0; f < S::FieldCount; ++f)
        Form().SetFieldText(f, texts[static_cast<std::size_t>(f)]);
    // Enter is not pressed this time, so the name is put in capitals directly.
    Form().SetFieldText(S::Name, "HEA 100");
    Form().ButtonAddClick();
    Form().ButtonOKClick();
    EXPECT_FALSE(Form().isVisible());
    ASSERT_EQ(Library().Sections.Count(), 2);
    EXPECT_EQ(Library().Sections[0].Name.str(), "HEA 100");
    EXPECT_FALSE(Library().Saved);
    EXPECT_TRUE(Structure().Saved);
    EXPECT_TRUE(Structure().Calculated);
    EXPECT_EQ(Structure().Members.Count(), 3);
}

TEST_F(SectionWindowTest, OkWithAZeroValueStaysOpenWithTheRowSelected) {
    TProfiel bad = Ipe300();
    bad.It = 0;
    Library().Sections.Add(bad);
    ASSERT_TRUE(window->Run("CrossSectionalDataClick"));
    Form().ButtonOKClick();
    EXPECT_TRUE(Form().isVisible());
    EXPECT_EQ(dialogs.Texts("info"),
              std::vector<std::string>{"Section IPE 300 contains zero values."});
    const auto selected = Form().Column(0)->selectionModel()->selectedIndexes();
    ASSERT_EQ(selected.size(), 1);
    // IPE 300 sorts before the fixture's section S, so the faulty section is in row 0.
    EXPECT_EQ(selected[0].row(), 0);
    EXPECT_EQ(Library().Sections.Count(), 2);
}

TEST_F(SectionWindowTest, AClickOnTheKeyColumnEditsAndTwoSelectedRowsAreRefused) {
    Library().Sections.Add(Ipe300());
    ASSERT_TRUE(window->Run("CrossSectionalDataClick"));
    QListView* key = Form().Column(0);
    // A real click selects the row and then sends the signal. Both steps are done by hand here,
    // because Edit works on the selected rows.
    key->selectionModel()->select(key->model()->index(0, 0), QItemSelectionModel::Select);
    emit key->clicked(key->model()->index(0, 0));
    EXPECT_EQ(Form().FieldText(S::Name), "IPE 300");
    EXPECT_EQ(Form().FieldText(S::Iy), "   603.800");
    EXPECT_EQ(Form().Rows.RowCount(), 2);
    EXPECT_TRUE(dialogs.Calls.empty());
    Form().SelectRows({0, 1});
    emit key->clicked(key->model()->index(1, 0));
    EXPECT_EQ(dialogs.Texts("info"), std::vector<std::string>{"You can only edit one Section."});

    // The Edit button says the same and puts the focus on the name field.
    Form().SetFieldText(S::Name, "X");
    // The focus is moved away from the name first, so that its return can be seen.
    Form().FocusField(S::Ax);
    Form().Button("ButtonEdit")->click();
    // The recorder was not cleared, so the first message is the one from the click and the second
    // the one from the button.
    EXPECT_EQ(dialogs.Texts("info"), (std::vector<std::string>{"You can only edit one Section.",
                                                               "You can only edit one Section."}));
    EXPECT_EQ(Form().FocusedField(), S::Name);
    EXPECT_TRUE(Form().FieldTextSelected(S::Name));

    // Both rows are still selected after the refused edits, so Delete empties the table.
    Form().ButtonDeleteClick();
    EXPECT_TRUE(Form().Rows.Empty());
    EXPECT_EQ(Form().FocusedField(), S::Name);
}

TEST_F(SectionWindowTest, LeavingTheFieldsByTheUser) {
    Library().Sections.Add(Ipe300());
    ASSERT_TRUE(window->Run("CrossSectionalDataClick"));
    // Qt gives the keyboard focus only to widgets of the active window. Without this the focus
    // changes below would not reach the fields.
    QApplication::setActiveWindow(&Form());
    QApplication::processEvents();
    // An existing name typed and left loads its section; the row stays.
    Form().Edit(S::Name)->setFocus(Qt::TabFocusReason);
    // Lower case and a trailing blank must not prevent the match with "IPE 300".
    Form().Edit(S::Name)->setText("ipe 300 ");
    Form().Edit(S::Shape)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(Form().FieldText(S::Name), "IPE 300");
    EXPECT_EQ(Form().FieldText(S::Ix), "  8356.000");
    EXPECT_EQ(Form().Rows.RowCount(), 2);
    EXPECT_EQ(Form().FocusedField(), S::Shape);

    struct Case {
        int field;
        const char* text;
        bool held;
    };
    // The order matters: a held field does not let the focus go, so each group ends with an
    // accepted letter. Without "C" the shape field would still hold "i" when the test moves on to
    // the fabric.
    const Case cases[] = {
        {S::Shape, "IPE", true}, {S::Shape, "i", true},   {S::Shape, "C", false},
        {S::Fabric, "w", true},  {S::Fabric, "W", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        Form().Edit(c.field)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // Cleared after the focus has arrived, so only messages caused by leaving the field are
        // counted.
        dialogs.Calls.clear();
        Form().Edit(c.field)->setText(c.text);
        Form().Edit(S::Ax)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // The form's own idea of the focused field and Qt's focus widget are checked separately,
        // since both must agree on whether the field was held.
        EXPECT_EQ(Form().FocusedField(), c.held ? c.field : S::Ax);
        EXPECT_EQ(QApplication::focusWidget() == Form().Edit(S::Ax), !c.held);
        // A held field says why, once.
        const std::string reason = c.field == S::Shape
                                       ? "The shape must be one of I, U, L, T, R, C and F."
                                       : "The fabric must be R or W.";
        EXPECT_EQ(dialogs.Texts("info"),
                  c.held ? std::vector<std::string>{reason} : std::vector<std::string>{});
    }
}

} // namespace
