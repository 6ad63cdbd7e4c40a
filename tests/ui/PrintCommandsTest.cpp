// The Print menu and the tool button, printed to PDF files through the print
// dialog the test answers: each command prints every time it is used in a
// session, the report with one copy after another, the drawing as lines and
// text fitted to a landscape page.
#include <QPrinterInfo>
#include <QToolBar>

#include "CommandFixture.h"
#include "PrintTestSupport.h"
#include "platform/Printer.h"

namespace {

class PrintCommands : public CommandTest {
protected:
    // Prints with `command`, the dialog choosing the PDF file `name`.
    std::string PrintTo(const char* command, const std::string& name) {
        const std::string file = Absolute(name);
        dialogs.PrintFiles.push_back(file);
        EXPECT_TRUE(window->Run(command));
        return file;
    }
    static bool NoPrinter() { return QPrinterInfo::availablePrinterNames().isEmpty(); }
};

TEST_F(PrintCommands, StructureDataIsPrintedEveryTimeWithTheResultsOnlyWhenCalculated) {
    TStructuur& s = Structure();
    Triangle(s);
    s.FileName = "hall.kvl";
    s.HeaderLines = {"Header line of the text file"};
    const std::string first = PrintTo("PrintStructuralDataClick", "first.pdf");
    EXPECT_GE(PdfPages(first), 1);
    ASSERT_TRUE(window->Run("CalculateClick"));
    const std::string second = PrintTo("PrintStructuralDataClick", "second.pdf");
    EXPECT_GE(PdfPages(second), PdfPages(first));
    EXPECT_EQ(dialogs.Texts("error"), std::vector<std::string>{});

    std::optional<std::string> before, after;
    ReadPdfText(first, before);
    ReadPdfText(second, after);
    if (!before || !after)
        return;
    EXPECT_EQ(before->rfind("Kavelorn for Windows v2.04", 0), 0u);
    EXPECT_EQ(Occurrences(*before, "hall.kvl"), 1);
    EXPECT_EQ(Occurrences(*before, "Member Data"), 1);
    // No header lines on paper, and no results before a calculation.
    EXPECT_EQ(Occurrences(*before, "Header line of the text file"), 0);
    EXPECT_EQ(Occurrences(*before, "Reaction Forces [kN] and Moments [kNm]"), 0);
    EXPECT_EQ(Occurrences(*after, "Reaction Forces [kN] and Moments [kNm]"), 1);
}

TEST_F(PrintCommands, StructureDataCopiesFollowOneAnotherInTheFile) {
    Triangle(Structure());
    const std::string one = PrintTo("PrintStructuralDataClick", "one.pdf");
    dialogs.PrintCopies = 2;
    const std::string two = PrintTo("PrintStructuralDataClick", "two.pdf");
    EXPECT_EQ(PdfPages(two), 2 * PdfPages(one));
    std::optional<std::string> text;
    ReadPdfText(two, text);
    if (!text)
        return;
    EXPECT_EQ(Occurrences(*text, "Material List"), 2);
}

TEST_F(PrintCommands, NothingIsPrintedWithoutConfirmationOrCopies) {
    Triangle(Structure());
    for (bool confirmed : {false, true}) {
        SCOPED_TRACE(confirmed);
        dialogs.Calls.clear();
        dialogs.PrintConfirmed = confirmed;
        dialogs.PrintCopies = 0;
        const std::string file = PrintTo("PrintStructuralDataClick", "none.pdf");
        EXPECT_EQ(dialogs.Kinds(), std::vector<std::string>{"print"});
        EXPECT_EQ(PdfPages(file), -1);
    }
    dialogs.PrintCopies = 1;
    dialogs.PrintConfirmed = false;
    const std::string file = PrintTo("PrintDrawingClick", "none.pdf");
    EXPECT_EQ(PdfPages(file), -1);
}

TEST_F(PrintCommands, WithoutAPrinterTheReportSaysItPrintedNothing) {
    if (!NoPrinter())
        GTEST_SKIP() << "this machine has a printer";
    Triangle(Structure());
    // Confirmed as it opened: a fresh session's printer, of which there is none.
    ASSERT_TRUE(window->Run("PrintStructuralDataClick"));
    ASSERT_EQ(dialogs.Kinds(), (std::vector<std::string>{"print", "error"}));
    EXPECT_EQ(dialogs.Texts("error")[0].rfind("Nothing was printed: there is no printer.", 0), 0u);
}

TEST_F(PrintCommands, DrawingIsDrawnOnALandscapePageAsLinesAndTextEveryTime) {
    TStructuur& s = Structure();
    Triangle(s);
    window->RedrawClick();
    const TColor colour = window->Color;
    const QImage screen = window->BackBuffer().copy();
    for (const char* name : {"drawing1.pdf", "drawing2.pdf"}) {
        SCOPED_TRACE(name);
        const std::string file = PrintTo("PrintDrawingClick", name);
        EXPECT_EQ(PdfPages(file), 1);
        // Drawn through the canvas: no bitmap of the window.
        EXPECT_FALSE(PdfHasImage(file));
        EXPECT_TRUE(PdfBytes(file).contains("/MediaBox [0 0 842.")) << "A4 landscape";
        std::optional<std::string> text;
        ReadPdfText(file, text);
        if (text) {
            // The joint numbers are text on the page.
            EXPECT_NE(text->find('1'), std::string::npos);
            EXPECT_NE(text->find('3'), std::string::npos);
        }
    }
    EXPECT_EQ(dialogs.Texts("error"), std::vector<std::string>{});
    // The window and its joint positions are as they were.
    EXPECT_TRUE(window->ToolBar()->isVisible());
    EXPECT_EQ(window->Color, colour);
    EXPECT_EQ(window->BackBuffer(), screen);
    EXPECT_EQ(PrinterChoice().pageLayout().orientation(), QPageLayout::Portrait);
}

TEST_F(PrintCommands, PrintedDrawingKeepsTheWindowsJointPositionsForTheHitTest) {
    Triangle(Structure());
    window->RedrawClick();
    std::vector<TFigurePoint> before(DrawState().Figure.begin(), DrawState().Figure.end());
    PrintTo("PrintDrawingClick", "drawing.pdf");
    std::vector<TFigurePoint> after(DrawState().Figure.begin(), DrawState().Figure.end());
    EXPECT_EQ(after, before);
}

TEST_F(PrintCommands, ToolButtonAsksForTheFileEachTimeWhenThereIsNoPrinter) {
    if (!NoPrinter())
        GTEST_SKIP() << "this machine has a printer";
    Triangle(Structure());
    window->RedrawClick();
    const std::string first = PrintTo("ToolButtonPrintClick", "window1.pdf");
    const std::string second = PrintTo("ToolButtonPrintClick", "window2.pdf");
    EXPECT_EQ(dialogs.Kinds(), (std::vector<std::string>{"print", "print"}));
    // The second dialog shows the first file instead of writing over it.
    EXPECT_EQ(dialogs.Calls[1].Text, first);
    for (const std::string& file : {first, second}) {
        EXPECT_EQ(PdfPages(file), 1) << file;
        // The window image, as the button prints it.
        EXPECT_TRUE(PdfHasImage(file)) << file;
    }
}

TEST_F(PrintCommands, PrinterSetupShowsTheSetupDialog) {
    ASSERT_TRUE(window->Run("PrinterSetupClick"));
    EXPECT_EQ(dialogs.Kinds(), std::vector<std::string>{"printersetup"});
}

} // namespace

// Print > Drawing with the diagrams' values of a portal frame: every value
// lies on the page, none covers another, and they keep a size that reads.
TEST_F(PrintCommands, TheDiagramValuesOnThePageStayInsideAndApart) {
    ASSERT_TRUE(Library().LoadFromFile(KAVELORN_SOURCE_DIR "/data/Kavelorn.lbr").Ok());
    Open(KAVELORN_TEST_DATA "/engineer_portal.kvl");
    TStructuur& s = Structure();
    ASSERT_TRUE(window->Run("CalculateClick"));
    ASSERT_TRUE(s.Calculated);
    for (TStaaf& m : s.Members)
        m.NtmSelected = true;
    s.View.ShowNTM = true;
    s.View.ShowNTMValues = true;
    s.View.NTMFactor = 3; // the diagrams reach beyond the structure's fit
    window->resize(1280, 900);
    window->RedrawClick();
    const std::string file = PrintTo("PrintDrawingClick", "values.pdf");
    EXPECT_EQ(dialogs.Texts("error"), std::vector<std::string>{});
    std::optional<std::vector<TPdfWord>> words;
    double width = 0, height = 0;
    ReadPdfWords(file, words, width, height);
    if (!words)
        return;
    const QRegularExpression value(QStringLiteral("^-?[0-9]+\\.[0-9]{2}$"));
    std::vector<TPdfWord> values;
    for (const TPdfWord& w : *words)
        if (value.match(QString::fromStdString(w.Text)).hasMatch())
            values.push_back(w);
    ASSERT_GE(values.size(), 20u);
    // 15 mm margins: 42.5 points.
    const double margin = 42.5 - 0.5;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const TPdfWord& a = values[i];
        SCOPED_TRACE(a.Text);
        EXPECT_GE(a.XMin, margin);
        EXPECT_GE(a.YMin, margin);
        EXPECT_LE(a.XMax, width - margin);
        EXPECT_LE(a.YMax, height - margin);
        EXPECT_GE(a.YMax - a.YMin, 5.0) << "points high";
        for (std::size_t j = 0; j < i; ++j) {
            const TPdfWord& b = values[j];
            const bool overlap = a.XMin < b.XMax - 0.2 && b.XMin < a.XMax - 0.2 &&
                                 a.YMin < b.YMax - 0.2 && b.YMin < a.YMax - 0.2;
            EXPECT_FALSE(overlap) << a.Text << " (" << a.XMin << ", " << a.YMin << ", " << a.XMax
                                  << ", " << a.YMax << ") over " << b.Text << " (" << b.XMin << ", "
                                  << b.YMin << ", " << b.XMax << ", " << b.YMax << ")";
        }
    }
}
