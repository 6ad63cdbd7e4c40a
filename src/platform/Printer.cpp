#include "platform/Printer.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QMarginsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

#include "platform/Ansi.h"
#include "platform/Dialogs.h"

namespace {

std::unique_ptr<QPrinter> FreshChoice() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(QStringLiteral("Kavelorn"));
    // Qt's own default leaves a few millimetres, too little to hold or file a sheet.
    printer->setPageMargins(QMarginsF(DefaultPrintMarginMm, DefaultPrintMarginMm,
                                      DefaultPrintMarginMm, DefaultPrintMarginMm),
                            QPageLayout::Millimeter);
    return printer;
}

// Made when first needed, after the application exists.
std::unique_ptr<QPrinter> choice;

// Without any printer Qt starts on PDF output with no file: that is no choice yet.
bool ToFile(const QPrinter& printer) {
    return !printer.outputFileName().isEmpty();
}

bool ExistingPrinterChosen(const QPrinter& printer) {
    return !ToFile(printer) && printer.outputFormat() == QPrinter::NativeFormat &&
           !printer.printerName().isEmpty() &&
           !QPrinterInfo::printerInfo(printer.printerName()).isNull();
}

// A printer for one job, set up as the session's choice says. The choice
// itself never prints, so it never becomes active and the dialogs can always
// change it.
std::unique_ptr<QPrinter> JobPrinter(bool landscape) {
    const QPrinter& choice = PrinterChoice();
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(choice.outputFormat());
    if (choice.outputFormat() == QPrinter::NativeFormat && !choice.printerName().isEmpty())
        printer->setPrinterName(choice.printerName());
    printer->setOutputFileName(choice.outputFileName());
    printer->setDocName(choice.docName());
    printer->setColorMode(choice.colorMode());
    printer->setDuplex(choice.duplex());
    printer->setFullPage(choice.fullPage());
    printer->setPageLayout(choice.pageLayout());
    if (landscape)
        printer->setPageOrientation(QPageLayout::Landscape);
    return printer;
}

std::string CannotBegin(const QPrinter& printer) {
    if (ToFile(printer))
        return "Nothing was printed: the file " + ToAnsi(printer.outputFileName()) +
               " cannot be written.";
    if (printer.outputFormat() == QPrinter::PdfFormat || printer.printerName().isEmpty())
        return "Nothing was printed: there is no printer. Choose printing to a PDF file in the "
               "print dialog.";
    return "Nothing was printed: the printer " + ToAnsi(printer.printerName()) +
           " is not available.";
}

std::string CannotEnd(const QPrinter& printer) {
    if (ToFile(printer))
        return "The printing was not finished: the file " + ToAnsi(printer.outputFileName()) +
               " could not be written.";
    return "The printing was not finished: the printer " + ToAnsi(printer.printerName()) +
           " reported an error.";
}

class TJobPages final : public TPrintPages {
public:
    TJobPages(QPainter& painter, QPrinter& printer) : painter_(painter), printer_(printer) {}
    QPainter& Painter() override { return painter_; }
    QPrinter& Printer() override { return printer_; }
    QRect Page() const override { return QRect(0, 0, printer_.width(), printer_.height()); }
    void NewPage() override { printer_.newPage(); }

private:
    QPainter& painter_;
    QPrinter& printer_;
};

// One job: begins, prints `perJob` copies each from a fresh page, ends.
bool PrintJob(int perJob, bool landscape, const std::function<void(TPrintPages&)>& paint) {
    std::unique_ptr<QPrinter> printer = JobPrinter(landscape);
    const QString file = ToFile(*printer) ? printer->outputFileName() : QString();
    QPainter painter;
    if (!painter.begin(printer.get())) {
        MessageRunTimeError(CannotBegin(*printer));
        return false;
    }
    TJobPages pages(painter, *printer);
    // Each copy starts from the painter's first state, also after an exception.
    struct TSaved {
        QPainter& painter;
        explicit TSaved(QPainter& p) : painter(p) { painter.save(); }
        ~TSaved() { painter.restore(); }
    };
    for (int copy = 0; copy < perJob; ++copy) {
        if (copy > 0)
            pages.NewPage();
        const TSaved saved(painter);
        paint(pages); // an exception leaves through the painter's end
    }
    const bool ended = painter.end() && printer->printerState() != QPrinter::Error;
    if (!ended || (!file.isEmpty() && QFileInfo(file).size() == 0)) {
        MessageRunTimeError(CannotEnd(*printer));
        return false;
    }
    return true;
}

QFont FixedPitchFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSize(9);
    return font;
}

class TPagedText final : public TTextPrinter {
public:
    explicit TPagedText(TPrintPages& pages) : pages_(pages) {
        QPainter& painter = pages_.Painter();
        painter.setFont(FixedPitchFont());
        painter.setPen(Qt::black);
        const QFontMetrics metrics = painter.fontMetrics();
        lineHeight_ = std::max(1, metrics.lineSpacing());
        ascent_ = metrics.ascent();
        const int advance = std::max(1, metrics.horizontalAdvance(QLatin1Char('M')));
        columns_ = pages_.Page().width() / advance;
    }

    void WriteLine(const std::string& line) override {
        std::string text = line;
        // A form feed starts a new page, as the report asks for.
        for (std::size_t ff; (ff = text.find('\f')) != std::string::npos;) {
            Put(text.substr(0, ff));
            NewPage();
            text.erase(0, ff + 1);
            if (text.empty())
                return;
        }
        Put(text);
    }

private:
    void Put(const std::string& text) {
        for (const std::string& piece : WrapLine(text, columns_)) {
            if (y_ > 0 && y_ + lineHeight_ > pages_.Page().height())
                NewPage();
            pages_.Painter().drawText(0, y_ + ascent_, FromAnsi(piece));
            y_ += lineHeight_;
        }
    }
    void NewPage() {
        pages_.NewPage();
        y_ = 0;
    }

    TPrintPages& pages_;
    int lineHeight_ = 12;
    int ascent_ = 10;
    int columns_ = 80;
    int y_ = 0;
};

} // namespace

QPrinter& PrinterChoice() {
    if (!choice)
        choice = FreshChoice();
    return *choice;
}

void ResetPrinterChoice() {
    choice.reset();
}

bool AskPrint(int& copies) {
    QPrinter& choice = PrinterChoice();
    choice.setCopyCount(1);
    copies = 1;
    if (!Dialogs().Print(choice, copies))
        return false;
    // Each copy is printed by us, so the printer itself prints one.
    choice.setCopyCount(1);
    return true;
}

void AskPrinterSetup() {
    Dialogs().PrinterSetup(PrinterChoice());
}

bool AskPrintUnlessPrinterChosen(int& copies) {
    copies = 1;
    if (ExistingPrinterChosen(PrinterChoice()))
        return true;
    return AskPrint(copies) && copies >= 1;
}

bool PrintCopies(int copies, bool landscape, const std::function<void(TPrintPages&)>& paint) {
    if (copies < 1)
        return false;
    // Copies as jobs of their own would each overwrite the file.
    if (ToFile(PrinterChoice()))
        return PrintJob(copies, landscape, paint);
    for (int copy = 0; copy < copies; ++copy)
        if (!PrintJob(1, landscape, paint))
            return false;
    return true;
}

bool PrintText(int copies, const std::function<void(TTextPrinter&)>& write) {
    return PrintCopies(copies, false, [&](TPrintPages& pages) {
        TPagedText text(pages);
        write(text);
    });
}

std::vector<std::string> WrapLine(const std::string& line, int width) {
    const std::size_t columns = static_cast<std::size_t>(std::max(width, 8));
    std::vector<std::string> pieces;
    std::string rest = line;
    std::string indent;
    while (indent.size() + rest.size() > columns) {
        const std::size_t room = columns - indent.size();
        std::size_t cut = rest.rfind(' ', room);
        const bool atBlank = cut != std::string::npos && cut >= room / 2;
        if (!atBlank)
            cut = room;
        pieces.push_back(indent + rest.substr(0, cut));
        rest.erase(0, cut);
        if (atBlank) {
            const std::size_t text = rest.find_first_not_of(' ');
            rest.erase(0, text == std::string::npos ? rest.size() : text);
        }
        indent = "  ";
        if (rest.empty())
            return pieces;
    }
    pieces.push_back(indent + rest);
    return pieces;
}
