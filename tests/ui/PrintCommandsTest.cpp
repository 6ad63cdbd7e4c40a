// The Print menu: the report to the printer, one job per copy, and the
// drawing on white without the tool bar; the tool button prints the window
// as it stands.
#include <QToolBar>
#include <algorithm>

#include "CommandFixture.h"

namespace {

using PrintCommands = CommandTest;

// Counts lines equal to the whole text, not lines that contain it. The cast to int lets the result
// be compared with plain literals without mixing signed and unsigned.
int Count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

TEST_F(PrintCommands, StructureDataPrintsOneWholeReportPerCopyEachAsItsOwnJob) {
    TStructuur& s = Structure();
    Triangle(s);
    s.FileName = "hall.kvl";
    s.HeaderLines = {"Header line of the text file"};
    dialogs.PrintCopies = 2;
    ASSERT_TRUE(window->Run("PrintStructuralDataClick"));
    EXPECT_EQ(dialogs.Kinds(), (std::vector<std::string>{"print", "textprinter", "textprinter"}));
    ASSERT_EQ(dialogs.PrintedJobs.size(), 2u);
    const std::vector<std::string>& lines = dialogs.PrintedLines;
    // PrintedJobs holds the running total of lines at the end of each job, not the length of that
    // job. Two equal copies of n lines give n and 2n, so the first entry is also the length of one
    // report.
    const std::size_t half = dialogs.PrintedJobs[0];
    ASSERT_EQ(dialogs.PrintedJobs[1], 2 * half);
    // Equal lengths alone would not prove equal copies, so the second half is compared with the
    // first line by line. The check above guarantees that the second half is long enough for this.
    EXPECT_TRUE(std::equal(lines.begin(), lines.begin() + static_cast<long>(half),
                           lines.begin() + static_cast<long>(half)));
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
              (std::vector<std::string>{"Kavelorn for Windows v2.04", "", "hall.kvl", ""}));
    EXPECT_EQ(Count(lines, "Member Data"), 2);
    EXPECT_EQ(Count(lines, "Material List"), 2);
    // No header lines on paper, and no results before a calculation.
    EXPECT_EQ(Count(lines, "Header line of the text file"), 0);
    EXPECT_EQ(Count(lines, "Reaction Forces [kN] and Moments [kNm]"), 0);

    ASSERT_TRUE(window->Run("CalculateClick"));
    // The recorder keeps adding over several runs. Without clearing both lists, the two earlier
    // jobs would be counted with the new one.
    dialogs.PrintedLines.clear();
    dialogs.PrintedJobs.clear();
    dialogs.PrintCopies = 1;
    ASSERT_TRUE(window->Run("PrintStructuralDataClick"));
    EXPECT_EQ(dialogs.PrintedJobs.size(), 1u);
    EXPECT_EQ(Count(dialogs.PrintedLines, "Reaction Forces [kN] and Moments [kNm]"), 1);
    // With one copy the total is the length of a single report, which must exceed the earlier one
    // because the results have been added.
    EXPECT_GT(dialogs.PrintedLines.size(), half);
}

TEST_F(PrintCommands, StructureDataPrintsNothingWithoutConfirmationOrCopies) {
    Triangle(Structure());
    // The copies are zero in both passes. In the second the dialog is confirmed, so there the
    // count alone has to stop the printing before a text printer is opened.
    for (bool confirmed : {false, true}) {
        SCOPED_TRACE(confirmed);
        // Each pass must see its own calls only, or the second would find the dialog of the first
        // as well.
        dialogs.Calls.clear();
        dialogs.PrintConfirmed = confirmed;
        dialogs.PrintCopies = 0;
        ASSERT_TRUE(window->Run("PrintStructuralDataClick"));
        EXPECT_EQ(dialogs.Kinds(), std::vector<std::string>{"print"});
        EXPECT_TRUE(dialogs.PrintedLines.empty());
    }
}

TEST_F(PrintCommands, APrinterErrorEndsTheCommandAfterClosingTheJob) {
    Triangle(Structure());
    dialogs.PrintCopies = 3;
    // The error strikes in the first of three copies. A single textprinter call shows that the
    // other copies are not tried, and the job total of 6 shows that the broken job was still
    // closed. Run answers true all the same, because the error ends inside the command.
    dialogs.FailAfterLines = 6;
    ASSERT_TRUE(window->Run("PrintStructuralDataClick"));
    EXPECT_EQ(dialogs.Kinds(), (std::vector<std::string>{"print", "textprinter", "error"}));
    EXPECT_EQ(dialogs.Texts("error"), std::vector<std::string>{"The printer is out of paper."});
    EXPECT_EQ(dialogs.PrintedJobs, std::vector<std::size_t>{6});
}

TEST_F(PrintCommands, DrawingIsPrintedOnWhiteWithoutToolBarAndEverythingComesBack) {
    TStructuur& s = Structure();
    Triangle(s);
    // The window is drawn once before its colour and size are noted, so that the comparison
    // afterwards is with a finished drawing.
    window->RedrawClick();
    const TColor colour = window->Color;
    const QSize surface = window->Surface()->size();
    dialogs.PrintCopies = 2;
    ASSERT_TRUE(window->Run("PrintDrawingClick"));
    EXPECT_EQ(dialogs.Kinds(), (std::vector<std::string>{"print", "printimage", "printimage"}));
    EXPECT_EQ(dialogs.Texts("printimage"), (std::vector<std::string>{"landscape", "landscape"}));
    ASSERT_EQ(dialogs.PrintedImages.size(), 2u);
    const QImage& image = dialogs.PrintedImages[0];
    // White from the top: no tool bar above the drawing.
    for (int x : {1, image.width() / 2, image.width() - 2})
        EXPECT_EQ(image.pixelColor(x, 1), QColor(Qt::white)) << x;
    EXPECT_EQ(window->Surface()->size(), surface);
    EXPECT_TRUE(window->ToolBar()->isVisible());
    EXPECT_EQ(window->Color, colour);
    // A restored Color does not prove that the picture was redrawn. The pixel in the back buffer
    // shows that the drawing on screen no longer has the white ground used for paper.
    EXPECT_EQ(window->BackBuffer().pixelColor(0, 0), QColor(240, 251, 255));
}

TEST_F(PrintCommands, DrawingPrintsNothingWithoutConfirmation) {
    dialogs.PrintConfirmed = false;
    ASSERT_TRUE(window->Run("PrintDrawingClick"));
    EXPECT_EQ(dialogs.Kinds(), std::vector<std::string>{"print"});
    EXPECT_TRUE(window->ToolBar()->isVisible());
}

TEST_F(PrintCommands, ToolButtonPrintsTheWindowAsItIsWithoutADialog) {
    Triangle(Structure());
    window->RedrawClick();
    ASSERT_TRUE(window->Run("ToolButtonPrintClick"));
    EXPECT_EQ(dialogs.Kinds(), std::vector<std::string>{"printimage"});
    EXPECT_EQ(dialogs.Texts("printimage"), std::vector<std::string>{""});
    // at() throws when no image was recorded, where an index would read past the end.
    const QImage& image = dialogs.PrintedImages.at(0);
    // The tool bar is in it, above the drawing on its own ground.
    EXPECT_GT(image.height(), window->Surface()->height());
    // The colour of the tool bar is not laid down here. It only has to differ from the ground of
    // the drawing and from white paper, while the second row from the bottom must show the ground.
    EXPECT_NE(image.pixelColor(1, 1), QColor(240, 251, 255));
    EXPECT_NE(image.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(1, image.height() - 2), QColor(240, 251, 255));
}

TEST_F(PrintCommands, PrinterSetupShowsTheSetupDialog) {
    ASSERT_TRUE(window->Run("PrinterSetupClick"));
    EXPECT_EQ(dialogs.Kinds(), std::vector<std::string>{"printersetup"});
}

} // namespace
