#include "platform/Printer.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QMarginsF>
#include <QPageRanges>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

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

// What a print takes over from the session's choice, and what the choice
// keeps of a print's dialog: the printer or file, the page, colour, duplex and
// paper source. The rest of the dialog's choices belong to the one print.
void TakeSettings(QPrinter& to, const QPrinter& from) {
    to.setOutputFormat(from.outputFormat());
    if (from.outputFormat() == QPrinter::NativeFormat && !from.printerName().isEmpty())
        to.setPrinterName(from.printerName());
    to.setOutputFileName(from.outputFileName());
    to.setDocName(from.docName());
    to.setColorMode(from.colorMode());
    to.setDuplex(from.duplex());
    to.setPaperSource(from.paperSource());
    to.setCollateCopies(from.collateCopies());
    to.setFullPage(from.fullPage());
    to.setPageLayout(from.pageLayout());
}

// A fresh printer for one print, set up as the session's choice says. The
// choice itself never prints, so it never becomes active and the dialogs can
// always change it.
std::unique_ptr<QPrinter> PrinterForJob() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    TakeSettings(*printer, PrinterChoice());
    return printer;
}

// Whether page `page` (from 1) of a printout is among the pages the dialog chose.
bool PageChosen(const QPrinter& printer, int page) {
    if (printer.printRange() != QPrinter::PageRange)
        return true;
    const QPageRanges ranges = printer.pageRanges();
    return ranges.isEmpty() || ranges.contains(page);
}

std::string NoPageChosen(int pages) {
    if (pages == 1)
        return "Nothing was printed: the printout has one page, and the pages chosen leave it out.";
    return "Nothing was printed: the printout has " + std::to_string(pages) +
           " pages, and the pages chosen leave them all out.";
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

// One job on `printer`: begins, prints `pages` pages, `paint` drawing the
// k-th (from 0) on a fresh page, ends.
bool PrintJob(QPrinter& printer, int pages, const std::function<void(TPrintPages&, int)>& paint) {
    const QString file = ToFile(printer) ? printer.outputFileName() : QString();
    QPainter painter;
    if (!painter.begin(&printer)) {
        MessageRunTimeError(CannotBegin(printer));
        return false;
    }
    TJobPages job(painter, printer);
    // Each page starts from the painter's first state, also after an exception.
    struct TSaved {
        QPainter& painter;
        explicit TSaved(QPainter& p) : painter(p) { painter.save(); }
        ~TSaved() { painter.restore(); }
    };
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            job.NewPage();
        const TSaved saved(painter);
        paint(job, page); // an exception leaves through the painter's end
    }
    const bool ended = painter.end() && printer.printerState() != QPrinter::Error;
    if (!ended || (!file.isEmpty() && QFileInfo(file).size() == 0)) {
        MessageRunTimeError(CannotEnd(printer));
        return false;
    }
    return true;
}

// The pages, each a job of its own on a printer; into a file, where jobs of
// their own would overwrite one another, all in one job.
bool PrintJobs(QPrinter& printer, int jobs, int pagesPerJob,
               const std::function<void(TPrintPages&, int)>& paint) {
    if (ToFile(printer))
        return PrintJob(printer, jobs * pagesPerJob,
                        [&](TPrintPages& pages, int k) { paint(pages, k % pagesPerJob); });
    for (int j = 0; j < jobs; ++j)
        if (!PrintJob(printer, pagesPerJob, paint))
            return false;
    return true;
}

QFont FixedPitchFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSize(9);
    return font;
}

// Text laid out in pages of a printer's page in the fixed-pitch font: lines
// wider than the page go on in the next line, a form feed starts a new page.
class TTextPages final : public TTextPrinter {
public:
    explicit TTextPages(QPrinter& printer) : pageHeight_(printer.height()) {
        const QFontMetrics metrics(FixedPitchFont(), &printer);
        lineHeight_ = std::max(1, metrics.lineSpacing());
        const int advance = std::max(1, metrics.horizontalAdvance(QLatin1Char('M')));
        columns_ = printer.width() / advance;
    }

    void WriteLine(const std::string& line) override {
        std::string text = line;
        for (std::size_t ff; (ff = text.find('\f')) != std::string::npos;) {
            Put(text.substr(0, ff));
            pages_.emplace_back();
            y_ = 0;
            text.erase(0, ff + 1);
            if (text.empty())
                return;
        }
        Put(text);
    }

    const std::vector<std::vector<std::string>>& Pages() const { return pages_; }

    // Draws page `page` from the top of the printable area.
    void Draw(QPainter& painter, std::size_t page) const {
        painter.setFont(FixedPitchFont());
        painter.setPen(Qt::black);
        const int ascent = painter.fontMetrics().ascent();
        int y = 0;
        for (const std::string& piece : pages_[page]) {
            painter.drawText(0, y + ascent, FromAnsi(piece));
            y += lineHeight_;
        }
    }

private:
    void Put(const std::string& text) {
        for (const std::string& piece : WrapLine(text, columns_)) {
            if (y_ > 0 && y_ + lineHeight_ > pageHeight_) {
                pages_.emplace_back();
                y_ = 0;
            }
            pages_.back().push_back(piece);
            y_ += lineHeight_;
        }
    }

    int pageHeight_;
    int lineHeight_ = 12;
    int columns_ = 80;
    int y_ = 0;
    std::vector<std::vector<std::string>> pages_{1};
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

TPrintJob::TPrintJob() = default;
TPrintJob::~TPrintJob() = default;
TPrintJob::TPrintJob(TPrintJob&&) noexcept = default;
TPrintJob& TPrintJob::operator=(TPrintJob&&) noexcept = default;

bool AskPrint(TPrintJob& job) {
    job.Printer = PrinterForJob();
    job.Printer->setCopyCount(1);
    job.Copies = 1;
    if (!Dialogs().Print(*job.Printer, job.Copies))
        return false;
    TakeSettings(PrinterChoice(), *job.Printer);
    return true;
}

void AskPrinterSetup() {
    Dialogs().PrinterSetup(PrinterChoice());
}

bool AskPrintUnlessPrinterChosen(TPrintJob& job) {
    if (ExistingPrinterChosen(PrinterChoice())) {
        job.Printer = PrinterForJob();
        job.Copies = 1;
        return true;
    }
    return AskPrint(job);
}

namespace {

// The job's printer ready to print: every copy is printed by us, so the
// printer itself prints one.
QPrinter& ReadyPrinter(TPrintJob& job, bool landscape) {
    if (!job.Printer)
        job.Printer = PrinterForJob();
    job.Printer->setCopyCount(1);
    if (landscape)
        job.Printer->setPageOrientation(QPageLayout::Landscape);
    return *job.Printer;
}

} // namespace

bool PrintCopies(TPrintJob& job, bool landscape, const std::function<void(TPrintPages&)>& paint) {
    if (job.Copies < 1)
        return false;
    QPrinter& printer = ReadyPrinter(job, landscape);
    if (!PageChosen(printer, 1)) {
        MessageRunTimeError(NoPageChosen(1));
        return false;
    }
    return PrintJobs(printer, job.Copies, 1, [&](TPrintPages& pages, int) { paint(pages); });
}

bool PrintText(TPrintJob& job, const std::function<void(TTextPrinter&)>& write) {
    if (job.Copies < 1)
        return false;
    QPrinter& printer = ReadyPrinter(job, false);
    TTextPages text(printer);
    // What was written before an error is printed, then the error goes on.
    std::exception_ptr failure;
    try {
        write(text);
    } catch (...) {
        failure = std::current_exception();
    }
    std::vector<std::size_t> chosen;
    for (std::size_t page = 0; page < text.Pages().size(); ++page)
        if (PageChosen(printer, static_cast<int>(page) + 1))
            chosen.push_back(page);
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::reverse(chosen.begin(), chosen.end());
    bool printed = false;
    if (chosen.empty()) {
        MessageRunTimeError(NoPageChosen(static_cast<int>(text.Pages().size())));
    } else {
        const int count = static_cast<int>(chosen.size());
        const bool collated = printer.collateCopies() || job.Copies == 1;
        // Not collated: every page as often as there are copies, in one job.
        printed = collated ? PrintJobs(printer, job.Copies, count,
                                       [&](TPrintPages& pages, int k) {
                                           text.Draw(pages.Painter(), chosen[k]);
                                       })
                           : PrintJob(printer, count * job.Copies, [&](TPrintPages& pages, int k) {
                                 text.Draw(pages.Painter(), chosen[k / job.Copies]);
                             });
    }
    if (failure)
        std::rethrow_exception(failure);
    return printed;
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
