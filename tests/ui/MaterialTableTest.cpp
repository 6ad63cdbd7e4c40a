// The material table: its rows from the library in metric and imperial units,
// the checks of its edit line, its OK, the material files it loads and saves
// (a broken one too), and the window with its menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>
#include <fstream>

#include "CommandFixture.h"
#include "GridTestSupport.h"
#include "UiTestSupport.h"
#include "support/TestSupport.h"
#include "ui/tables/MateriaalGeg.h"
#include "ui/tables/MaterialTable.h"
#include "ui/tables/ProfielGeg.h"

namespace {

using Mt = TMaterialTable;

// Values are in model units, whatever the library's unit system: E and G in kN/cm2, Re in N/mm2,
// Alpha in 10-6 1/K.
TMateriaal Steel(const char* name = "S235", double re = 235) {
    TMateriaal m;
    m.Name = name;
    m.E = 21000;
    m.G = 8100;
    m.Re = re;
    m.Alpha = 12;
    return m;
}

// Drives the table without a window: a TTextLine stands where the form's edit fields would be. The
// table is built on rows and library, so both must be declared before it.
class MaterialTableTest : public ::testing::Test {
protected:
    void SetUp() override { table.SetEditLine(&line); }

    TRecordingDialogs dialogs;
    TRecordingMessages messages;
    TScratchFolder folder;
    TLibrary library;
    TGridRows rows{Mt::FieldCount};
    TMaterialTable table{rows, library};
    TTextLine line{Mt::FieldCount};
};

TEST_F(MaterialTableTest, RowsShowTheLibraryInDisplayUnits) {
    // Imperial with the kip of 4.44822 kN: E and G x 2.54^2 / 4.44822 (kN/cm2 to
    // ksi), Re x 25.4^2 / 1000 / 4.44822 (N/mm2 to ksi).
    struct Case {
        int units;
        std::vector<std::string> cells;
    };
    // 21000 x 6.4516 / 4.44822 gives 30457.936 and 235 x 0.64516 / 4.44822 gives 34.084. Systems 1
    // and 5 show the same cells, and Alpha is not converted in any of them. Number cells are ten
    // characters wide with three decimals, padded on the left.
    const Case cases[] = {
        {1, {"S235", " 21000.000", "  8100.000", "   235.000", "    12.000"}},
        {5, {"S235", " 21000.000", "  8100.000", "   235.000", "    12.000"}},
        {4, {"S235", " 30457.936", " 11748.061", "    34.084", "    12.000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        library.UnitSystem = c.units;
        library.Materials.Clear();
        library.Materials.Add(Steel());
        // The rows of the round before are still in the grid here. The row count of one below
        // holds because Fill replaces them.
        table.Fill();
        ASSERT_EQ(rows.RowCount(), 1);
        std::vector<std::string> cells;
        for (int f = 0; f < Mt::FieldCount; ++f)
            cells.push_back(rows.Cell(0, f));
        EXPECT_EQ(cells, c.cells);
        EXPECT_EQ(line.Focused, Mt::Name);
    }
}

TEST_F(MaterialTableTest, UnitLabels) {
    // Systems 1, 2, 5 and 6 share the metric labels, whether forces are in kN or kg; 3 and 4 are
    // the imperial ones.
    for (int units : {1, 2, 5, 6}) {
        SCOPED_TRACE(units);
        EXPECT_STREQ(MaterialUnitLabel(Mt::E, units), "[kN/cm2]");
        EXPECT_STREQ(MaterialUnitLabel(Mt::G, units), "[kN/cm2]");
        EXPECT_STREQ(MaterialUnitLabel(Mt::Re, units), "[N/mm2]");
        EXPECT_STREQ(MaterialUnitLabel(Mt::Alpha, units), "[10-6 1/K]");
    }
    for (int units : {3, 4}) {
        SCOPED_TRACE(units);
        EXPECT_STREQ(MaterialUnitLabel(Mt::E, units), "[Kip/in2]");
        EXPECT_STREQ(MaterialUnitLabel(Mt::G, units), "[Kip/in2]");
        EXPECT_STREQ(MaterialUnitLabel(Mt::Re, units), "[Kip/in2]");
        EXPECT_STREQ(MaterialUnitLabel(Mt::Alpha, units), "[10-6 1/K]");
    }
}

TEST_F(MaterialTableTest, EachRefusedFieldTakesTheFocusAndSaysWhy) {
    const char* const Name = "A name is expected.";
    const char* const Positive = "The value must be positive.";
    const char* const Number = "A number is expected.";
    struct Case {
        std::vector<std::string> line;
        int focus;
        const char* reason;
    };
    // Every line has one fault, so the focus must land in that field. A name of blanks counts as
    // empty, "0" and "-1" are numbers but not positive, and "x" and "" are no numbers at all.
    const Case cases[] = {
        {{"", "21000", "8100", "235", "12"}, Mt::Name, Name},
        {{"  ", "21000", "8100", "235", "12"}, Mt::Name, Name},
        {{"S", "0", "8100", "235", "12"}, Mt::E, Positive},
        {{"S", "21000", "-1", "235", "12"}, Mt::G, Positive},
        {{"S", "21000", "8100", "x", "12"}, Mt::Re, Number},
        {{"S", "21000", "8100", "235", "0"}, Mt::Alpha, Positive},
        {{"S", "21000", "8100", "235", ""}, Mt::Alpha, Number},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line[0] + "|" + c.line[1] + "|" + c.line[2] + "|" + c.line[3] + "|" +
                     c.line[4]);
        // Without this the messages of earlier cases would still be in the list compared below.
        dialogs.Calls.clear();
        line.Set(c.line);
        table.Add(table.AddButton());
        EXPECT_EQ(line.Focused, c.focus);
        EXPECT_TRUE(rows.Empty());
        EXPECT_EQ(dialogs.Texts("info"), std::vector<std::string>{c.reason});
    }
}

TEST_F(MaterialTableTest, EnterWalksTheLineAndAnExistingNameComesBackIntoIt) {
    // Lower case and a trailing blank, to show what is done to the name and when.
    line.Set({"s 355 ", "21000", "8100", "355", "12"});
    // Enter in the name field puts it in upper case and steps on. The trailing blank stays in the
    // field and is dropped in the stored row.
    table.EnterPressed(Mt::Name);
    EXPECT_EQ(line.Texts[Mt::Name], "S 355 ");
    EXPECT_EQ(line.Focused, Mt::E);
    // Alpha is the last field, so Enter there adds the line to the table.
    table.EnterPressed(Mt::Alpha);
    EXPECT_EQ(Column(rows, 0), std::vector<std::string>{"S 355"});
    EXPECT_EQ(rows.Cell(0, Mt::Re), "   355.000");
    EXPECT_EQ(line.Focused, Mt::Name);
    EXPECT_EQ(line.Texts[Mt::Name], "S 355 ");

    // The same name again: its row leaves the table for the edit line.
    line.Set({"S 355", "1", "1", "1", "1"});
    table.EnterPressed(Mt::Alpha);
    EXPECT_TRUE(rows.Empty());
    EXPECT_EQ(line.Texts, (std::vector<std::string>{"S 355", " 21000.000", "  8100.000",
                                                    "   355.000", "    12.000"}));
    EXPECT_EQ(line.Focused, Mt::Name);
    // Add stores it again.
    table.Add(table.AddButton());
    EXPECT_EQ(rows.RowCount(), 1);

    // Fifteen characters are stored as their first thirteen.
    line.Set({"ABCDEFGHIJKLMNO", "1", "1", "1", "1"});
    table.Add(table.AddButton());
    // "ABCDEFGHIJKLM" was added last but stands first, because the rows are kept sorted by name.
    EXPECT_EQ(Column(rows, 0), (std::vector<std::string>{"ABCDEFGHIJKLM", "S 355"}));
}

TEST_F(MaterialTableTest, EditAndDelete) {
    library.Materials.Add(Steel("S235"));
    library.Materials.Add(Steel("S355", 355));
    library.Materials.Add(Steel("ALU", 160));
    table.Fill();
    // Sorted by name the rows are ALU, S235, S355, so the marks are on ALU and S355 and S235 is
    // left after Delete. In the order of the library, rows 0 and 2 would have been S235 and ALU.
    rows.SetMarked(0, true);
    rows.SetMarked(2, true);
    // Refused with two marks. The rows and their marks must survive the refusal, since Delete
    // works on them next.
    table.Edit();
    EXPECT_EQ(dialogs.Texts("info"), std::vector<std::string>{"You can only edit one Material"});
    EXPECT_TRUE(table.Delete());
    EXPECT_EQ(Column(rows, 0), std::vector<std::string>{"S235"});
    rows.SetMarked(0, true);
    // With one mark Edit moves the row to the edit line, out of the table. It has to be added
    // again to be kept.
    table.Edit();
    EXPECT_TRUE(rows.Empty());
    EXPECT_EQ(line.Texts[Mt::Name], "S235");
    EXPECT_EQ(line.Texts[Mt::Re], "   235.000");
}

TEST_F(MaterialTableTest, OkWritesTheMaterialsInModelUnits) {
    // In system 3 the typed E, G and Re are read as ksi. Steel with E = 29000 ksi is stored as
    // about 19994.8 kN/cm2, and Re = 36 ksi as about 248.2 N/mm2.
    library.UnitSystem = 3;
    // Set to true first, so that the false checked below can come from Store alone.
    library.Saved = true;
    line.Set({"A36", "29000", "11200", "36", "11.7"});
    table.Add(table.AddButton());
    table.Store();
    EXPECT_FALSE(library.Saved);
    ASSERT_EQ(library.Materials.Count(), 1);
    const TMateriaal& m = library.Materials[0];
    EXPECT_EQ(m.Name.str(), "A36");
    // ksi to kN/cm2: x 4.44822 / 2.54^2; to N/mm2: x 4.44822 x 1000 / 25.4^2.
    EXPECT_TRUE(Near(29000 * 4.44822 / 6.4516, m.E, 1e-9));
    EXPECT_TRUE(Near(11200 * 4.44822 / 6.4516, m.G, 1e-9));
    EXPECT_TRUE(Near(36 * 4448.22 / 645.16, m.Re, 1e-9));
    EXPECT_TRUE(Near(11.7, m.Alpha));

    rows.Clear();
    // An empty table is a valid answer: storing it empties the library and does not leave the old
    // materials in place.
    table.Store();
    EXPECT_TRUE(library.Materials.Empty());
}

TEST_F(MaterialTableTest, OkKeepsTheLibrarysValuesOfRowsLeftAsTheyWere) {
    library.UnitSystem = 4;
    library.Materials.Add(Steel("S235"));
    library.Materials.Add(Steel("S355", 355));
    table.Fill();
    // One cell of S355 is changed; S235 is left as Fill wrote it.
    rows.SetCell(1, Mt::Alpha, "    11.000");
    table.Store();
    ASSERT_EQ(library.Materials.Count(), 2);
    // Compared exactly on purpose. Read back from its cell, 34.084 ksi would turn the Re of 235
    // into about 235.0008, so each OK in imperial units would shift materials that were not
    // touched.
    EXPECT_EQ(library.Materials[0].E, 21000);
    EXPECT_EQ(library.Materials[0].Re, 235);
    // The edited row comes from its cells: 3 decimals of ksi.
    EXPECT_TRUE(Near(11, library.Materials[1].Alpha));
    // Changing Alpha makes the whole row count as edited, so E too is taken from its rounded cell.
    EXPECT_TRUE(Near(30457.936 * 4.44822 / 6.4516, library.Materials[1].E, 1e-9));
}

TEST_F(MaterialTableTest, SaveWritesTheLibraryAndLoadReadsItBack) {
    library.UnitSystem = 6;
    library.Materials.Add(Steel("S235"));
    TProfiel p;
    p.Name = "HEA 100";
    p.Shape = "I";
    p.Ax = 21.2;
    library.Sections.Add(p);
    library.Saved = false;
    // Rows not yet stored by OK are no part of the file.
    table.Fill();
    line.Set({"NEW", "1", "1", "1", "1"});
    table.Add(table.AddButton());
    // Save writes the library and not the grid, so NEW is missing when the file is read back
    // below.
    ASSERT_TRUE(table.Save("mine.mtl"));
    EXPECT_TRUE(library.Saved);

    // A second library and table with another unit system and material, so that what is found
    // after Load must come from the file.
    TLibrary other;
    other.UnitSystem = 1;
    other.Materials.Add(Steel("OTHER"));
    TGridRows otherRows{Mt::FieldCount};
    TMaterialTable otherTable{otherRows, other};
    TTextLine otherLine{Mt::FieldCount};
    otherTable.SetEditLine(&otherLine);
    otherTable.Fill();
    ASSERT_TRUE(otherTable.Load("mine.mtl"));
    EXPECT_EQ(other.UnitSystem, 6);
    EXPECT_EQ(other.FileName, "mine.mtl");
    EXPECT_TRUE(other.Saved);
    ASSERT_EQ(other.Sections.Count(), 1);
    EXPECT_EQ(other.Sections[0].Name.str(), "HEA 100");
    // Load refills the grid as well: OTHER is gone, not merged with the file's materials.
    EXPECT_EQ(Column(otherRows, 0), std::vector<std::string>{"S235"});
    EXPECT_EQ(otherRows.Cell(0, Mt::E), " 21000.000");
}

TEST_F(MaterialTableTest, ABrokenFileLeavesLibraryAndRowsAsTheyWere) {
    {
        // Binary mode keeps the written \r\n as it is on platforms that translate line ends. The
        // block closes the stream, so the text is on disk before Load reads it.
        std::ofstream out("broken.mtl", std::ios::binary);
        // The fault, "abc" in the place of Re, comes after the units and the sections have been
        // read. A loader that filled the library while reading would already have changed it by
        // then.
        out << "C:\\broken.mtl\r\nversion 2.04\r\n1\r\nSECTIONS\r\n0\r\nMATERIAL\r\n1\r\n"
               "S235           21000.0  8100.0  abc  12.0\r\n";
    }
    library.Materials.Add(Steel("KEEP"));
    library.Saved = false;
    table.Fill();
    line.Set({"TYPED", "1", "1", "1", "1"});
    // TYPED exists in the grid alone. A failed Load that refilled the grid from the library would
    // lose it.
    table.Add(table.AddButton());
    const TStatus status = table.Load("broken.mtl");
    ASSERT_FALSE(status);
    EXPECT_FALSE(status.Fault().Message.empty());
    ASSERT_EQ(library.Materials.Count(), 1);
    EXPECT_EQ(library.Materials[0].Name.str(), "KEEP");
    EXPECT_FALSE(library.Saved);
    EXPECT_EQ(Column(rows, 0), (std::vector<std::string>{"KEEP", "TYPED"}));
}

// ---- the window

class MaterialWindowTest : public CommandTest {
protected:
    TFormMateriaalGeg& Form() { return FormMateriaalGeg(); }
    void TearDown() override {
        Form().hide();
        FormProfielGeg().hide();
        Library().UnitSystem = 1;
        CommandTest::TearDown();
    }
    std::string Label(int column) {
        return Form().LabelUnits[static_cast<std::size_t>(column)]->text().toStdString();
    }
};

TEST_F(MaterialWindowTest, TheCommandShowsTheMaterialsWithTheirUnits) {
    Library().UnitSystem = 3;
    // Starts from the main window's number, so that the 212 below must have been set by the
    // command.
    HelpContextId = HelpContext::MainWindow;
    ASSERT_TRUE(window->Run("MaterialDataClick"));
    EXPECT_TRUE(Form().isVisible());
    EXPECT_EQ(HelpContextId, 212);
    EXPECT_EQ(Form().windowTitle().toStdString(), "Material Data");
    EXPECT_EQ(Label(Mt::E), "[Kip/in2]");
    EXPECT_EQ(Label(Mt::Re), "[Kip/in2]");
    EXPECT_EQ(Form().Rows.Cell(0, Mt::Re), "    34.084");
    EXPECT_TRUE(Form().Timer()->isActive());
    EXPECT_EQ(Form().FocusedField(), Mt::Name);
    const QList<QAction*> menus = Form().MenuBar->actions();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0]->text().toStdString(), "Files");
    EXPECT_EQ(Form().LoadMaterial->text().toStdString(), "Load Material");
    EXPECT_EQ(Form().SaveMaterial->text().toStdString(), "Save Material");

    // Shown again in system 6, the labels are metric again.
    Form().hide();
    // The units are changed while the window is hidden; labels and cells are brought up to date
    // when it is shown.
    Library().UnitSystem = 6;
    ASSERT_TRUE(window->Run("MaterialDataClick"));
    EXPECT_EQ(Label(Mt::E), "[kN/cm2]");
    EXPECT_EQ(Label(Mt::G), "[kN/cm2]");
    EXPECT_EQ(Label(Mt::Re), "[N/mm2]");
    EXPECT_EQ(Form().Rows.Cell(0, Mt::Re), "   235.000");
}

TEST_F(MaterialWindowTest, OkChangesTheLibraryOnly) {
    Triangle(Structure());
    Structure().Saved = true;
    ASSERT_TRUE(window->Run("MaterialDataClick"));
    for (int f = 0; f < Mt::FieldCount; ++f)
        Form().SetFieldText(f, std::vector<std::string>{"s355", "21000", "8100", "355",
                                                        "12"}[static_cast<std::size_t>(f)]);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the focus can be checked on the next line
    // and the event may live on the stack. Enter also turns "s355" into "S355".
    QApplication::sendEvent(Form().Edit(Mt::Name), &press);
    EXPECT_EQ(Form().FocusedField(), Mt::E);
    Form().ButtonAddClick();
    Form().ButtonOKClick();
    EXPECT_FALSE(Form().isVisible());
    // The material M that the fixture's library holds, and the new S355.
    ASSERT_EQ(Library().Materials.Count(), 2);
    EXPECT_EQ(Library().Materials[1].Name.str(), "S355");
    EXPECT_FALSE(Library().Saved);
    // Materials belong to the library. OK marks that as changed and leaves the structure's own
    // flag alone.
    EXPECT_TRUE(Structure().Saved);
}

TEST_F(MaterialWindowTest, TheMenuLoadsAndSavesMaterialFiles) {
    ASSERT_TRUE(window->Run("MaterialDataClick"));
    // Cancel and a file that is not there do nothing.
    dialogs.FileAnswers = {"", Absolute("none.mtl")};
    Form().LoadMaterial->trigger();
    Form().LoadMaterial->trigger();
    Form().SaveMaterial->trigger();
    // The full list of dialogs has no "error" in it: a missing file is passed over without a
    // message.
    ASSERT_EQ(dialogs.Kinds(), (std::vector<std::string>{"open", "open", "save"}));
    EXPECT_EQ(dialogs.Calls[0].File.Filter, "Material|*.mtl");
    EXPECT_EQ(dialogs.Calls[0].File.FileName, "standard.mtl");
    EXPECT_EQ(dialogs.Calls[0].File.DefaultExt, "mtl");
    EXPECT_EQ(dialogs.Calls[2].File.FileName, "standard.mtl");
    EXPECT_EQ(Library().Materials.Count(), 1);
    EXPECT_FALSE(std::filesystem::exists("none.mtl"));

    // Save writes the library as it is, in system 3.
    TLibrary& lib = Library();
    lib.UnitSystem = 3;
    lib.Saved = false;
    dialogs.Calls.clear();
    dialogs.FileAnswers = {Absolute("imperial.mtl")};
    Form().SaveMaterial->trigger();
    EXPECT_TRUE(lib.Saved);
    ASSERT_TRUE(std::filesystem::exists("imperial.mtl"));

    // Another library in the model; loading brings the file's back, sections too.
    lib.Reset();
    lib.Materials.Add(Steel("GONE"));
    Form().hide();
    ASSERT_TRUE(window->Run("MaterialDataClick"));
    dialogs.FileAnswers = {Absolute("imperial.mtl")};
    Form().LoadMaterial->trigger();
    EXPECT_TRUE(dialogs.Texts("error").empty());
    EXPECT_EQ(lib.UnitSystem, 3);
    EXPECT_EQ(lib.FileName, Absolute("imperial.mtl"));
    ASSERT_EQ(lib.Materials.Count(), 1);
    EXPECT_EQ(lib.Materials[0].Name.str(), "M");
    EXPECT_TRUE(Near(21000, lib.Materials[0].E, 1e-6));
    EXPECT_EQ(Column(Form().Rows, 0), std::vector<std::string>{"M"});
    EXPECT_EQ(Form().Rows.Cell(0, Mt::E), " 30457.936");
    // The window was shown with the units of the reset library. Loading has to renew the labels
    // too, or cells in ksi would stand under metric units.
    EXPECT_EQ(Label(Mt::E), "[Kip/in2]");
    ASSERT_TRUE(window->Run("CrossSectionalDataClick"));
    EXPECT_EQ(Column(FormProfielGeg().Rows, 0), std::vector<std::string>{"S"});
}

TEST_F(MaterialWindowTest, ABrokenMaterialFileIsReportedAndChangesNothing) {
    {
        std::ofstream out("broken.mtl", std::ios::binary);
        // The faulty material is the sixth line of the file, which is the line number the message
        // must give.
        out << "x\r\nversion 2.04\r\n1\r\nMATERIAL\r\n1\r\n"
               "S235           21000.0  8100.0  abc  12.0\r\n";
    }
    ASSERT_TRUE(window->Run("MaterialDataClick"));
    Form().SetFieldText(Mt::Name, "TYPED");
    Form().SetFieldText(Mt::E, "1");
    Form().SetFieldText(Mt::G, "1");
    Form().SetFieldText(Mt::Re, "1");
    Form().SetFieldText(Mt::Alpha, "1");
    Form().ButtonAddClick();
    dialogs.FileAnswers = {Absolute("broken.mtl")};
    Form().LoadMaterial->trigger();
    const std::vector<std::string> errors = dialogs.Texts("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken.mtl"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("line 6"), std::string::npos) << errors[0];
    ASSERT_EQ(Library().Materials.Count(), 1);
    EXPECT_EQ(Library().Materials[0].Name.str(), "M");
    EXPECT_EQ(Library().Sections.Count(), 1);
    EXPECT_TRUE(Library().Saved);
    // The row typed but not stored stays in the table, so the user loses no work to a bad file.
    EXPECT_EQ(Column(Form().Rows, 0), (std::vector<std::string>{"M", "TYPED"}));
}

TEST_F(MaterialWindowTest, AFailedSaveIsReported) {
    ASSERT_TRUE(window->Run("MaterialDataClick"));
    Library().Saved = false;
    // The folder does not exist, so the file cannot be created.
    const std::string name = Absolute("no such folder/standard.mtl");
    dialogs.FileAnswers = {name};
    Form().SaveMaterial->trigger();
    const std::vector<std::string> errors = dialogs.Texts("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(name), std::string::npos) << errors[0];
    // The flag may change after a successful write alone; set here, it would hide that the changes
    // are not on disk.
    EXPECT_FALSE(Library().Saved);
}

} // namespace
