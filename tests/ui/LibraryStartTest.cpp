// The default library at start: looked for in the working folder and beside
// the program, and what the user is told when neither holds it.
#include <QCoreApplication>
#include <filesystem>
#include <fstream>
#include <memory>

#include "UiTestSupport.h"
#include "support/TestSupport.h"
#include "ui/main/LibraryStart.h"
#include "ui/main/Menu.h"

namespace {

namespace fs = std::filesystem;

// The path is joined by literal concatenation, so KAVELORN_TEST_DATA has to be a string literal.
// The tests expect this file to hold one section, IPE 300, one material, S235, and unit system 2.
const fs::path StartLibrary = KAVELORN_TEST_DATA "/start_library.lbr";

class LibraryStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        fs::create_directories(program);
    }
    // The program folder lies beside the scratch folder, not inside it, so it is removed here by
    // itself.
    void TearDown() override { fs::remove_all(program); }

    // A library as it was before the start, which the start must replace.
    static TLibrary Stale() {
        // Each value differs from what a start leaves behind: unit system 4 against 2 from the
        // file or 1 when empty, Saved false against true. A field the start forgets to replace
        // therefore shows up in the checks.
        TLibrary lib;
        lib.Reset();
        lib.UnitSystem = 4;
        lib.Materials.Add(TMateriaal{"Old", 1, 1, 1, 1});
        lib.FileName = "old.lbr";
        lib.Saved = false;
        return lib;
    }

    TScratchFolder folder; // the working folder, empty
    // A sibling of the working folder, such as /tmp/abc_bin for /tmp/abc. It is computed from
    // folder and so must be declared after it.
    const fs::path program =
        folder.Path().parent_path() / (folder.Path().filename().string() + "_bin");
    TRecordingDialogs dialogs;
};

TEST_F(LibraryStartTest, FoundBesideTheProgramWhenTheWorkingFolderHasNone) {
    fs::copy_file(StartLibrary, program / "Kavelorn.lbr");
    TLibrary lib = Stale();
    LoadStartLibrary(lib, program.string());

    EXPECT_TRUE(dialogs.Calls.empty());
    ASSERT_EQ(lib.Sections.Count(), 1);
    EXPECT_EQ(lib.Sections[0].Name.str(), "IPE 300");
    EXPECT_EQ(lib.Sections[0].Ax, 53.81);
    // A count of one proves that "Old" was replaced and not joined by S235.
    ASSERT_EQ(lib.Materials.Count(), 1);
    EXPECT_EQ(lib.Materials[0].Name.str(), "S235");
    EXPECT_EQ(lib.UnitSystem, 2);
    EXPECT_TRUE(lib.Saved);
    // Found beside the program, the library keeps its full path; found in the working folder it
    // keeps the bare name.
    EXPECT_EQ(lib.FileName, (program / "Kavelorn.lbr").string());
}

TEST_F(LibraryStartTest, TheWorkingFolderComesFirst) {
    fs::copy_file(StartLibrary, program / "Kavelorn.lbr");
    // The name "Own" tells this file apart from the one with IPE 300, so the section read shows
    // which place won.
    TLibrary own;
    own.Reset();
    own.Sections.Add(TProfiel{});
    own.Sections[0].Name = "Own";
    ASSERT_TRUE(own.SaveToFile("Kavelorn.lbr").Ok());

    TLibrary lib = Stale();
    LoadStartLibrary(lib, program.string());
    EXPECT_TRUE(dialogs.Calls.empty());
    ASSERT_EQ(lib.Sections.Count(), 1);
    EXPECT_EQ(lib.Sections[0].Name.str(), "Own");
    EXPECT_EQ(lib.FileName, "Kavelorn.lbr");
}

TEST_F(LibraryStartTest, NeitherPlaceHoldsItTellsBothAndThatTheLibraryIsEmpty) {
    TLibrary lib = Stale();
    LoadStartLibrary(lib, program.string());

    // Two places are searched, but one message covers both.
    ASSERT_EQ(dialogs.Kinds(), std::vector<std::string>{"error"});
    EXPECT_EQ(dialogs.Calls[0].Text,
              "The library file Kavelorn.lbr was found neither in the working folder " +
                  fs::current_path().string() + " nor beside the program in " + program.string() +
                  ". The library is empty.");
    EXPECT_EQ(lib.Sections.Count(), 0);
    EXPECT_EQ(lib.Materials.Count(), 0);
    EXPECT_EQ(lib.UnitSystem, 1);
    EXPECT_TRUE(lib.Saved);
    EXPECT_TRUE(lib.FileName.empty());
}

TEST_F(LibraryStartTest, ProgramInTheWorkingFolderIsLookedInOnce) {
    TLibrary lib = Stale();
    // With both places the same folder, the message leaves out the part about the program.
    LoadStartLibrary(lib, fs::current_path().string());
    ASSERT_EQ(dialogs.Kinds(), std::vector<std::string>{"error"});
    EXPECT_EQ(dialogs.Calls[0].Text, "The library file Kavelorn.lbr was not found in the working "
                                     "folder " +
                                         fs::current_path().string() + ". The library is empty.");
}

TEST_F(LibraryStartTest, AnUnreadableLibrarySaysWhyAndThatTheLibraryIsEmpty) {
    std::ofstream("Kavelorn.lbr") << "x\r\nversion 2.04\r\nnot a number\r\n";
    // A good library waits in the second place. Its IPE 300 would appear in lib if the start fell
    // back on it after the fault.
    fs::copy_file(StartLibrary, program / "Kavelorn.lbr");
    TLibrary lib = Stale();
    LoadStartLibrary(lib, program.string());

    // The file found first is the one the user meant: its fault is told.
    ASSERT_EQ(dialogs.Kinds(), std::vector<std::string>{"error"});
    const std::string& text = dialogs.Calls[0].Text;
    EXPECT_NE(text.find("\"not\" is not a valid whole number"), std::string::npos) << text;
    EXPECT_NE(text.find("Kavelorn.lbr, line 3"), std::string::npos) << text;
    EXPECT_NE(text.find("The library is empty."), std::string::npos) << text;
    EXPECT_EQ(lib.Sections.Count(), 0);
    EXPECT_EQ(lib.UnitSystem, 1);
    EXPECT_TRUE(lib.FileName.empty());
}

// The main window looks beside its own program.
TEST_F(LibraryStartTest, TheMainWindowLooksBesideItsProgram) {
    const std::string programFolder = QCoreApplication::applicationDirPath().toStdString();
    // A library beside the test program would be loaded without a message, and the checks below
    // would fail for no fault of the window.
    ASSERT_FALSE(fs::exists(fs::path(programFolder) / "Kavelorn.lbr"));
    auto window = std::make_unique<TFormKavelorn>();
    ASSERT_EQ(dialogs.Kinds(), std::vector<std::string>{"error"});
    EXPECT_NE(dialogs.Calls[0].Text.find(" beside the program in " + programFolder + ". "),
              std::string::npos)
        << dialogs.Calls[0].Text;
    EXPECT_TRUE(Library().Sections.Empty());
}

} // namespace
