// The printer channels, printed to a PDF file in place of a printer.
#include <QFile>
#include <QImage>
#include <QPrinter>

#include "UiTestSupport.h"
#include "platform/Printer.h"
#include "support/TestSupport.h"

namespace {

// Counts the page objects in the raw bytes of the file. Each pattern includes the character after
// Page, because a bare search would also hit the /Type /Pages node of the page tree. A file that
// cannot be opened gives -1, which differs from a file without pages.
int PageCount(const QString& pdf) {
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray data = file.readAll();
    return static_cast<int>(data.count("/Type /Page\n") + data.count("/Type /Page\r") +
                            data.count("/Type /Page ") + data.count("/Type /Page/") +
                            data.count("/Type /Page>"));
}

class PrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The application has to exist before the first use of Printer(), since QPrinter needs
        // one.
        TestApplication();
        pdf = QString::fromStdString((folder.Path() / "out.pdf").string());
        Printer().setOutputFormat(QPrinter::PdfFormat);
        Printer().setOutputFileName(pdf);
    }
    // The printer is shared and outlives the test, so the path into the scratch folder is taken
    // out again.
    void TearDown() override { Printer().setOutputFileName(QString()); }
    TScratchFolder folder;
    QString pdf;
};

TEST_F(PrinterTest, TextChannelIsOneJobThatBreaksPagesWhenFullAndAtFormFeeds) {
    {
        auto channel = TQtDialogs().OpenTextPrinter();
        channel->WriteLine("Kavelorn for Windows v2.04");
        channel->WriteLine("");
        channel->WriteLine("Joint  X [m]   Y [m]  \xB0");
        // These few lines fit on one page, so the second page can only come from the form feed.
        channel->WriteLine("\f");
        channel->WriteLine("after the form feed");
        channel->Close();
    }
    EXPECT_EQ(PageCount(pdf), 2);

    {
        auto channel = TQtDialogs().OpenTextPrinter();
        // No form feed here: the breaks must come from full pages. More than two pages also tells
        // this job from the previous one in the same file.
        for (int i = 0; i < 400; ++i)
            channel->WriteLine("line " + std::to_string(i));
    } // closing ends the job also without Close
    EXPECT_GT(PageCount(pdf), 2);
}

TEST_F(PrinterTest, WindowImageIsPrintedAndTheOrientationRestored) {
    // Portrait is set beforehand so that a turned page left behind by PrintImage would show.
    Printer().setPageOrientation(QPageLayout::Portrait);
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    TQtDialogs().PrintImage(image, true);
    EXPECT_EQ(PageCount(pdf), 1);
    EXPECT_EQ(Printer().pageLayout().orientation(), QPageLayout::Portrait);
}

} // namespace
