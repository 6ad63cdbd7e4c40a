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
    void ChooseFile(const std::string& name) {
        dialogs.PrintFiles.push_back(File(name));
        EXPECT_TRUE(AskPrint(job));
    }

    bool PrintLines(const std::vector<std::string>& lines, int copies = 1) {
        job.Copies = copies;
        return PrintText(job, [&](TTextPrinter& p) {
            for (const std::string& line : lines)
                p.WriteLine(line);
        });
    }

    TScratchFolder folder;
    TRecordingDialogs dialogs;
    TPrintJob job;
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
    ASSERT_TRUE(AskPrint(job));
    EXPECT_FALSE(PrintLines({"text"}));
    EXPECT_EQ(dialogs.Texts("error"), std::vector<std::string>{"Nothing was printed: the file " +
                                                               file + " cannot be written."});
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(PrinterTest, WithoutAPrinterThePrintSaysSoAndTheNextPrintToAFileIsWritten) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    // The dialog confirmed without choosing a file: the printer of a fresh session.
    ASSERT_TRUE(AskPrint(job));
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
    dialogs.PrintFiles.push_back(File("first.pdf"));
    dialogs.PrintCopies = 2;
    EXPECT_TRUE(AskPrintUnlessPrinterChosen(job));
    EXPECT_EQ(job.Copies, 2);
    dialogs.PrintFiles.push_back(File("second.pdf"));
    EXPECT_TRUE(AskPrintUnlessPrinterChosen(job));
    ASSERT_EQ(dialogs.Kinds(), (std::vector<std::string>{"print", "print"}));
    // The second time the dialog shows the file, so that it is not overwritten unasked.
    EXPECT_EQ(dialogs.Calls[1].Text, File("first.pdf"));

    dialogs.PrintConfirmed = false;
    EXPECT_FALSE(AskPrintUnlessPrinterChosen(job));
}

TEST_F(PrinterTest, ALandscapeJobLeavesTheChoiceAsItWas) {
    ChooseFile("wide.pdf");
    PrinterChoice().setPageOrientation(QPageLayout::Portrait);
    QSize page;
    EXPECT_TRUE(PrintCopies(job, true, [&](TPrintPages& pages) {
        page = pages.Page().size();
        pages.Painter().drawLine(0, 0, 100, 100);
    }));
    EXPECT_GT(page.width(), page.height());
    EXPECT_EQ(PrinterChoice().pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(PdfPages(File("wide.pdf")), 1);
}

TEST_F(PrinterTest, AnErrorWhilePaintingEndsTheJobAndGoesOn) {
    ChooseFile("broken.pdf");
    EXPECT_THROW(PrintCopies(job, false,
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

// What the print dialog chose on its printer is what the job prints with:
// the pages of its range, in reverse or not, the copies collated or not, the
// paper source. (A PDF file has no duplex: Qt keeps it only for a printer.)
TEST_F(PrinterTest, ThePrintDialogsChoicesArePrinted) {
    struct Case {
        const char* name;
        bool collate;
        bool reverse;
        std::vector<std::string> order;
    } cases[] = {
        {"collated.pdf", true, false, {"page two", "page three", "page two", "page three"}},
        {"reversed.pdf", true, true, {"page three", "page two", "page three", "page two"}},
        {"uncollated.pdf", false, false, {"page two", "page two", "page three", "page three"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.PrintCopies = 2;
        dialogs.PrintChoices = [&c](QPrinter& printer) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(2, 3);
            printer.setCollateCopies(c.collate);
            printer.setPageOrder(c.reverse ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
            printer.setPaperSource(QPrinter::Envelope);
        };
        ChooseFile(c.name);
        ASSERT_EQ(job.Copies, 2);
        EXPECT_EQ(job.Printer->paperSource(), QPrinter::Envelope);
        EXPECT_TRUE(PrintText(job, [](TTextPrinter& p) {
            for (const char* page : {"page one", "page two", "page three", "page four"})
                p.WriteLine(std::string(page) + "\f");
        }));
        EXPECT_EQ(PdfPages(File(c.name)), 4);
        std::optional<std::string> text;
        ReadPdfText(File(c.name), text);
        if (!text)
            return;
        // pdftotext ends every page with a form feed.
        std::vector<std::string> order;
        for (std::size_t at = 0, ff; (ff = text->find('\f', at)) != std::string::npos;
             at = ff + 1) {
            const std::string page = text->substr(at, ff - at);
            order.push_back(page.substr(0, page.find_last_not_of(" \n") + 1));
        }
        EXPECT_EQ(order, c.order);
    }
    EXPECT_EQ(dialogs.Texts("error"), std::vector<std::string>{});
    // The session keeps the file and the paper source for the next print, not the range.
    EXPECT_EQ(PrinterChoice().outputFileName().toStdString(), File("uncollated.pdf"));
    EXPECT_EQ(PrinterChoice().paperSource(), QPrinter::Envelope);
    EXPECT_NE(PrinterChoice().printRange(), QPrinter::PageRange);
}

// A range that leaves out every page of the printout prints nothing and says so.
TEST_F(PrinterTest, ARangeBeyondThePrintoutPrintsNothing) {
    dialogs.PrintChoices = [](QPrinter& printer) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(3, 5);
    };
    ChooseFile("text.pdf");
    EXPECT_FALSE(PrintLines({"one page\f", "two pages"}));
    EXPECT_FALSE(std::filesystem::exists(File("text.pdf")));
    ChooseFile("drawing.pdf");
    EXPECT_FALSE(PrintCopies(job, true,
                             [](TPrintPages& pages) { pages.Painter().drawLine(0, 0, 100, 100); }));
    EXPECT_FALSE(std::filesystem::exists(File("drawing.pdf")));
    EXPECT_EQ(dialogs.Texts("error"),
              (std::vector<std::string>{
                  "Nothing was printed: the printout has 2 pages, and the pages chosen leave them "
                  "all out.",
                  "Nothing was printed: the printout has one page, and the pages chosen leave it "
                  "out."}));
}

} // namespace
