// The one place that prints: a fresh printer for every job from the session's
// choice, printed here to PDF files through the print dialog the test answers.
#include <QMarginsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <filesystem>

#include "PrintTestSupport.h"
#include "UiTestSupport.h"
#include "platform/Printer.h"
#include "support/TestSupport.h"

namespace {

class PrinterTest : public ::testing::Test {
protected:
    void SetUp() override { TestApplication(); }

    std::string File(const std::string& name) const { return (folder.Path() / name).string(); }

    // The print dialog answered with a PDF file.
    int ChooseFile(const std::string& name) {
        dialogs.PrintFiles.push_back(File(name));
        int copies = 0;
        EXPECT_TRUE(AskPrint(copies));
        return copies;
    }

    static bool PrintLines(const std::vector<std::string>& lines, int copies = 1) {
        return PrintText(copies, [&](TTextPrinter& p) {
            for (const std::string& line : lines)
                p.WriteLine(line);
        });
    }

    TScratchFolder folder;
    TRecordingDialogs dialogs;
};

TEST_F(PrinterTest, AFreshSessionHasMarginsOfFifteenMillimetres) {
    const QMarginsF margins = PrinterChoice().pageLayout().margins(QPageLayout::Millimeter);
    EXPECT_NEAR(margins.left(), 15, 0.01);
    EXPECT_NEAR(margins.top(), 15, 0.01);
    EXPECT_NEAR(margins.right(), 15, 0.01);
    EXPECT_NEAR(margins.bottom(), 15, 0.01);
}

TEST_F(PrinterTest, EveryJobIsPrintedAlsoTheSecondAndThirdInOneSession) {
    for (const char* name : {"one.pdf", "two.pdf", "three.pdf"}) {
        SCOPED_TRACE(name);
        ChooseFile(name);
        EXPECT_TRUE(PrintLines({"Kavelorn for Windows v2.04", "", name}));
        EXPECT_EQ(PdfPages(File(name)), 1);
    }
    EXPECT_EQ(dialogs.Kinds(), (std::vector<std::string>{"print", "print", "print"}));
    // The dialog opens on the file chosen last.
    EXPECT_EQ(dialogs.Calls[1].Text, File("one.pdf"));
}

TEST_F(PrinterTest, TextBreaksPagesWhenFullAndAtFormFeeds) {
    ChooseFile("ff.pdf");
    EXPECT_TRUE(PrintLines({"first page", "\f", "after the form feed"}));
    EXPECT_EQ(PdfPages(File("ff.pdf")), 2);

    ChooseFile("long.pdf");
    std::vector<std::string> lines;
    for (int i = 0; i < 400; ++i)
        lines.push_back("line " + std::to_string(i));
    EXPECT_TRUE(PrintLines(lines));
    // About 70 lines of 9 points go on an A4 page inside the margins.
    EXPECT_GE(PdfPages(File("long.pdf")), 5);
    EXPECT_LE(PdfPages(File("long.pdf")), 8);
}

TEST_F(PrinterTest, CopiesIntoAFileAllGoIntoThatFileEachFromANewPage) {
    ChooseFile("copies.pdf");
    EXPECT_TRUE(PrintLines({"one copy"}, 3));
    EXPECT_EQ(PdfPages(File("copies.pdf")), 3);
    std::optional<std::string> text;
    ReadPdfText(File("copies.pdf"), text);
    if (!text)
        return;
    EXPECT_EQ(Occurrences(*text, "one copy"), 3);
}

TEST_F(PrinterTest, ALineWiderThanThePageGoesOnInTheNextLine) {
    std::string line;
    for (int i = 1; i <= 40; ++i)
        line += "word" + std::to_string(100 + i) + " ";
    ChooseFile("wide.pdf");
    EXPECT_TRUE(PrintLines({line}));
    std::optional<std::string> text;
    ReadPdfText(File("wide.pdf"), text);
    if (!text)
        return;
    // 400 characters at about 94 to the line: five lines, every word on the page.
    EXPECT_EQ(Occurrences(*text, "word101"), 1);
    EXPECT_EQ(Occurrences(*text, "word140"), 1);
    std::size_t longest = 0;
    for (std::size_t at = 0, next; at < text->size(); at = next + 1) {
        next = text->find('\n', at);
        if (next == std::string::npos)
            next = text->size();
        longest = std::max(longest, next - at);
    }
    EXPECT_LE(longest, 100u);
}

TEST_F(PrinterTest, WrapCutsAfterABlankOrWithinAWordWithoutOne) {
    struct Case {
        std::string line;
        int width;
        std::vector<std::string> pieces;
    } const cases[] = {
        {"", 10, {""}},
        {"fits in ten", 11, {"fits in ten"}},
        {"alpha beta gamma", 10, {"alpha beta", "  gamma"}},
        {"abcdefghijklmnop", 8, {"abcdefgh", "  ijklmn", "  op"}},
        // A blank early in the piece would leave it too short: cut in the word.
        {"a bcdefghijkl", 8, {"a bcdefg", "  hijkl"}},
        {"tiny width", 3, {"tiny", "  width"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(WrapLine(c.line, c.width), c.pieces);
    }
}

TEST_F(PrinterTest, AFileThatCannotBeWrittenIsNamedAndNothingCountsAsPrinted) {
    const std::string file = File("no such folder/out.pdf");
    dialogs.PrintFiles.push_back(file);
    int copies = 0;
    ASSERT_TRUE(AskPrint(copies));
    EXPECT_FALSE(PrintLines({"text"}));
    EXPECT_EQ(dialogs.Texts("error"), std::vector<std::string>{"Nothing was printed: the file " +
                                                               file + " cannot be written."});
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(PrinterTest, WithoutAPrinterThePrintSaysSoAndTheNextPrintToAFileIsWritten) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    // The dialog confirmed without choosing a file: the printer of a fresh session.
    int copies = 0;
    ASSERT_TRUE(AskPrint(copies));
    EXPECT_FALSE(PrintLines({"text"}));
    EXPECT_EQ(dialogs.Texts("error"),
              std::vector<std::string>{"Nothing was printed: there is no printer. Choose "
                                       "printing to a PDF file in the print dialog."});
    // The failed job leaves nothing behind: a file chosen next is written.
    ChooseFile("after.pdf");
    EXPECT_TRUE(PrintLines({"text"}));
    EXPECT_EQ(PdfPages(File("after.pdf")), 1);
    EXPECT_EQ(dialogs.Texts("error").size(), 1u);
}

TEST_F(PrinterTest, APrintWithoutADialogAsksWhenTheChoiceIsAFileOrThereIsNoPrinter) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    int copies = 0;
    dialogs.PrintFiles.push_back(File("first.pdf"));
    dialogs.PrintCopies = 2;
    EXPECT_TRUE(AskPrintUnlessPrinterChosen(copies));
    EXPECT_EQ(copies, 2);
    dialogs.PrintFiles.push_back(File("second.pdf"));
    EXPECT_TRUE(AskPrintUnlessPrinterChosen(copies));
    ASSERT_EQ(dialogs.Kinds(), (std::vector<std::string>{"print", "print"}));
    // The second time the dialog shows the file, so that it is not overwritten unasked.
    EXPECT_EQ(dialogs.Calls[1].Text, File("first.pdf"));

    dialogs.PrintConfirmed = false;
    EXPECT_FALSE(AskPrintUnlessPrinterChosen(copies));
}

TEST_F(PrinterTest, ALandscapeJobLeavesTheChoiceAsItWas) {
    ChooseFile("wide.pdf");
    PrinterChoice().setPageOrientation(QPageLayout::Portrait);
    QSize page;
    EXPECT_TRUE(PrintCopies(1, true, [&](TPrintPages& pages) {
        page = pages.Page().size();
        pages.Painter().drawLine(0, 0, 100, 100);
    }));
    EXPECT_GT(page.width(), page.height());
    EXPECT_EQ(PrinterChoice().pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(PdfPages(File("wide.pdf")), 1);
}

TEST_F(PrinterTest, AnErrorWhilePaintingEndsTheJobAndGoesOn) {
    ChooseFile("broken.pdf");
    EXPECT_THROW(PrintCopies(1, false,
                             [](TPrintPages& pages) {
                                 pages.Painter().drawLine(0, 0, 10, 10);
                                 throw std::runtime_error("out of paper");
                             }),
                 std::runtime_error);
    // The next job prints as usual.
    ChooseFile("after.pdf");
    EXPECT_TRUE(PrintLines({"after the error"}));
    EXPECT_EQ(PdfPages(File("after.pdf")), 1);
}

} // namespace
