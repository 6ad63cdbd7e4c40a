// The grid mechanism on the joint table's fields, without widgets: the sorted
// key column with its cells in step, the walk of Add through the edit line,
// Edit and Delete.
#include <gtest/gtest.h>

#include "GridTestSupport.h"
#include "UiTestSupport.h"
#include "ui/tables/GridRows.h"
#include "ui/tables/JointTable.h"

namespace {

// The keys go in as 100, 9, 10. Padded on the left to eight characters they sort the same as text
// and as numbers, because a blank comes before a digit; unpadded, "100" would stand before "9".
TEST(GridRows, NumberedKeysSortInNumericOrderWithTheirCellsBeside) {
    TGridRows rows(2);
    rows.Add({KeyText(100), "c"});
    rows.Add({KeyText(9), "a"});
    rows.Add({KeyText(10), "b"});
    // A key between two others lands between them, its cell on its line.
    const int at = rows.Add({KeyText(50), "x"});
    EXPECT_EQ(at, 2);
    EXPECT_EQ(Column(rows, 0),
              (std::vector<std::string>{"       9", "      10", "      50", "     100"}));
    EXPECT_EQ(Column(rows, 1), (std::vector<std::string>{"a", "b", "x", "c"}));
    EXPECT_EQ(rows.Find("      10"), 1);
    EXPECT_EQ(rows.Find("10"), -1); // whole text only
    // A number with more digits than the width is written in full.
    EXPECT_EQ(KeyText(123456789), "123456789");
    EXPECT_EQ(KeyText(7, 10), "         7");
}

// Case is ignored when names are compared, so "hea 100" and "HEA 100" count as equal and the later
// one goes below the earlier. A comparison by character code would put "hea 100" last instead.
TEST(GridRows, NamesSortAlphabeticallyAndEqualKeysKeepTheirOrder) {
    TGridRows rows(2);
    rows.Add({"IPE 300", "1"});
    rows.Add({"hea 100", "2"});
    rows.Add({"HEA 100", "3"});
    EXPECT_EQ(Column(rows, 0), (std::vector<std::string>{"hea 100", "HEA 100", "IPE 300"}));
    EXPECT_EQ(Column(rows, 1), (std::vector<std::string>{"2", "3", "1"}));
}

TEST(GridRows, MarksStayWithTheirRows) {
    TGridRows rows(1);
    rows.Add({KeyText(2)});
    rows.Add({KeyText(4)});
    rows.SetMarked(1, true); // joint 4
    // Joint 1 sorts to the top and pushes joint 4 from row 1 to row 2; the mark has to move along,
    // and back again when row 0 is deleted.
    rows.Add({KeyText(1)});
    EXPECT_EQ(rows.MarkedRows(), std::vector<int>{2});
    rows.Delete(0);
    EXPECT_EQ(rows.SingleMarked(), 1);
    EXPECT_EQ(rows.Key(1), KeyText(4));
}

TEST(GridRows, CellsReadBackAsNumbersOrZero) {
    TGridRows rows(3);
    rows.Add({KeyText(3), "    -2.500", " "});
    EXPECT_EQ(rows.IntCell(0, 0), 3);
    EXPECT_EQ(rows.RealCell(0, 1), -2.5);
    EXPECT_EQ(rows.RealCell(0, 2), 0); // blank
    EXPECT_EQ(rows.RealCell(5, 1), 0); // no such row
}

// The table keeps working on the rows and the structure it was given, as a test changes Is3D after
// construction; both must therefore be declared before it and outlive it.
class GridTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        structure.Is3D = true;
        table.SetEditLine(&line);
    }
    void AddRow(int n, double x, double y = 0, double z = 0) {
        TKnoop j{n, 0, x, y, z};
        rows.Add(table.Cells(j));
    }

    TRecordingDialogs dialogs;
    TStructuur structure;
    TLibrary library;
    TGridRows rows{4};
    TJointTable table{rows, structure, library};
    TTextLine line{4};
};

TEST_F(GridTableTest, EnterStepsToTheNextFieldWhateverItHolds) {
    line.Set({"1", "not a number", "", ""});
    // Only the field in which Enter was pressed is judged. The key "1" is good, so the focus moves
    // on to X although X holds no number.
    table.EnterPressed(TJointTable::Key);
    EXPECT_EQ(line.Focused, TJointTable::X);
    EXPECT_TRUE(rows.Empty());
    table.EnterPressed(TJointTable::X); // now X is read and refused
    EXPECT_EQ(line.Focused, TJointTable::X);
    // The refusal says why.
    EXPECT_EQ(dialogs.Texts("info"), std::vector<std::string>{"A number is expected."});
}

TEST_F(GridTableTest, EnterInTheLastFieldOfACompleteLineStoresTheRow) {
    line.Set({"1", "2.5", "-1", "3"});
    table.EnterPressed(TJointTable::Z);
    ASSERT_EQ(rows.RowCount(), 1);
    EXPECT_EQ(rows.Key(0), "       1");
    EXPECT_EQ(rows.Cell(0, TJointTable::X), "     2.500");
    EXPECT_EQ(rows.Cell(0, TJointTable::Y), "    -1.000");
    EXPECT_EQ(rows.Cell(0, TJointTable::Z), "     3.000");
    // After storing, the key field is preset to the number just stored plus one, without padding,
    // ready for the next joint.
    EXPECT_EQ(line.Texts[TJointTable::Key], "2");
    EXPECT_EQ(line.Focused, TJointTable::Key);
}

TEST_F(GridTableTest, TheAddButtonValidatesTheWholeLineInTabOrder) {
    // Each refused case has a single wrong field, so the focus and the message must both point at
    // that one.
    struct Case {
        std::vector<std::string> texts;
        int focus;          // -1: stored
        const char* reason; // the message of the refusal
    };
    const char* const whole = "A whole number is expected.";
    const char* const number = "A number is expected.";
    const Case cases[] = {
        {{"0", "1", "1", "1"}, TJointTable::Key, "The number must be at least 1."},
        {{"-3", "1", "1", "1"}, TJointTable::Key, "The number must be at least 1."},
        {{"abc", "1", "1", "1"}, TJointTable::Key, whole},
        {{"", "1", "1", "1"}, TJointTable::Key, whole},
        {{"4", "1,5", "1", "1"}, TJointTable::X, number},
        {{"4", "1", "", "1"}, TJointTable::Y, number},
        {{"4", "1", "1", "z"}, TJointTable::Z, number},
        {{"4", "1", "1", "1"}, -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts[0] + "|" + c.texts[1] + "|" + c.texts[2] + "|" + c.texts[3]);
        rows.Clear();
        dialogs.Calls.clear();
        line.Set(c.texts);
        // Reset to no field, or the focus left by the case before could pass for this one's.
        line.Focused = -1;
        table.Add(table.AddButton());
        EXPECT_EQ(rows.RowCount(), c.focus < 0 ? 1 : 0);
        EXPECT_EQ(line.Focused, c.focus < 0 ? TJointTable::Key : c.focus);
        EXPECT_EQ(dialogs.Texts("info"),
                  c.reason ? std::vector<std::string>{c.reason} : std::vector<std::string>{});
    }
}

TEST_F(GridTableTest, APlaneStructureSkipsZAndStoresTheRowAfterY) {
    structure.Is3D = false;
    line.Set({"5", "1", "2", "junk"});
    // In a plane structure Y is the last field, so Enter there stores the row. The text "junk" in
    // Z does not stop it; it is replaced by a single blank and the cell stays empty.
    table.EnterPressed(TJointTable::Y);
    ASSERT_EQ(rows.RowCount(), 1);
    EXPECT_EQ(line.Texts[TJointTable::Z], " ");
    EXPECT_EQ(rows.Cell(0, TJointTable::Z), "");
    EXPECT_EQ(line.Texts[TJointTable::Key], "6");
}

TEST_F(GridTableTest, AnExistingKeyBringsItsRowIntoTheLineAndAddStoresItAgain) {
    AddRow(1, 0);
    AddRow(2, 4, 1, 2);
    AddRow(3, 8);
    line.Set({"2", "99", "99", "99"});
    // Enter on a key that exists takes the row out of the grid and into the line, over the 99s
    // typed. Until Add is pressed joint 2 stands only in the line.
    table.EnterPressed(TJointTable::Key);
    EXPECT_EQ(line.Texts,
              (std::vector<std::string>{"       2", "     4.000", "     1.000", "     2.000"}));
    EXPECT_EQ(Column(rows, 0), (std::vector<std::string>{"       1", "       3"}));
    EXPECT_EQ(rows.TopIndex(), 0); // the row index minus 1
    EXPECT_EQ(line.Focused, TJointTable::Key);
    EXPECT_TRUE(dialogs.Calls.empty()); // the joint table says nothing
    table.Add(table.AddButton());
    EXPECT_EQ(Column(rows, 0), (std::vector<std::string>{"       1", "       2", "       3"}));
    EXPECT_EQ(rows.Cell(1, TJointTable::X), "     4.000");
    // The proposal is again 2 + 1, though joint 3 exists; it is not a search for a free number.
    EXPECT_EQ(line.Texts[TJointTable::Key], "3");
}

TEST_F(GridTableTest, EditTakesExactlyOneSelectedRow) {
    for (int n = 1; n <= 5; ++n)
        AddRow(n, n);
    // No row is marked here and two are marked at the second call; both give the same message and
    // leave the rows alone.
    table.Edit();
    rows.SetMarked(1, true);
    rows.SetMarked(3, true);
    table.Edit();
    EXPECT_EQ(dialogs.Texts("info"), (std::vector<std::string>{"You can only edit one Joint",
                                                               "You can only edit one Joint"}));
    EXPECT_EQ(rows.RowCount(), 5);
    // Row 3, joint 4, is now the only one marked. It leaves the grid and the list scrolls to index
    // 3 - 1 = 2.
    rows.SetMarked(1, false);
    table.Edit();
    EXPECT_EQ(line.Texts[TJointTable::Key], "       4");
    EXPECT_EQ(rows.RowCount(), 4);
    EXPECT_EQ(rows.TopIndex(), 2);
}

TEST_F(GridTableTest, DeleteRemovesExactlyTheSelectedRows) {
    for (int n = 1; n <= 6; ++n)
        AddRow(n, n);
    EXPECT_FALSE(table.Delete());
    EXPECT_EQ(rows.RowCount(), 6);
    // Rows 0, 2 and 5 hold joints 1, 3 and 6. Each deletion shifts the rows below it up, so a loop
    // running down the old indices would hit the wrong joints.
    for (int r : {0, 2, 5})
        rows.SetMarked(r, true);
    EXPECT_TRUE(table.Delete());
    EXPECT_EQ(Column(rows, 0), (std::vector<std::string>{"       2", "       4", "       5"}));
    EXPECT_EQ(Column(rows, 1),
              (std::vector<std::string>{"     2.000", "     4.000", "     5.000"}));
}

} // namespace
