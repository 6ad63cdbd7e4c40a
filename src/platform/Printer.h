// Every print goes through here. The session keeps one printer choice (the
// printer or the PDF file, the page, the margins) that the printer-setup
// dialog changes and each print starts from. A print gets a fresh printer of
// its own, set up from that choice; the print dialog runs on that printer, so
// that everything chosen there (page range, copies, collation, duplex, paper
// source and the printer's own options) is what the job prints with, and the
// choice then remembers the printer, the file and the page for the next print.
// A job that cannot begin or end says why in a message box.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPainter;
class QPrinter;
class QRect;

// Page margins of a fresh session, millimetres.
constexpr double DefaultPrintMarginMm = 15;

// A text channel on a print job, in a fixed-pitch font: lines that are wider
// than the page go on in the next line; a form feed starts a new page.
class TTextPrinter {
public:
    virtual ~TTextPrinter() = default;
    virtual void WriteLine(const std::string& line) = 0;
};

// The pages of one copy: the painter's origin is the top left of the printable
// area (inside the margins).
class TPrintPages {
public:
    virtual ~TPrintPages() = default;
    virtual QPainter& Painter() = 0;
    virtual QPrinter& Printer() = 0;
    // The printable area in device pixels, from (0, 0).
    virtual QRect Page() const = 0;
    virtual void NewPage() = 0;
};

// The session's printer choice; prints start from it.
QPrinter& PrinterChoice();
// Back to a fresh session's choice: the default printer, A4 portrait, default margins.
void ResetPrinterChoice();

// One print: its own printer, as the print dialog left it, and the copies asked for.
struct TPrintJob {
    TPrintJob();
    ~TPrintJob();
    TPrintJob(TPrintJob&&) noexcept;
    TPrintJob& operator=(TPrintJob&&) noexcept;
    std::unique_ptr<QPrinter> Printer;
    int Copies = 1;
};

// The print dialog on a fresh printer for `job`; true when confirmed, with the
// copies asked for (below 1: the prints print nothing).
bool AskPrint(TPrintJob& job);
// The printer-setup dialog on the session's choice.
void AskPrinterSetup();
// For the prints without a dialog of their own: true at once (one copy) when an
// existing printer is chosen. When the choice is a file, or there is no
// printer, the print dialog is shown first, so that no file is written or
// overwritten without the user naming it.
bool AskPrintUnlessPrinterChosen(TPrintJob& job);

// Prints the job's copies of a one-page printout, `paint` drawing it on a
// fresh page. On a printer each copy is a job of its own; into a file all
// copies go into the one file. A page range that leaves the page out prints
// nothing and says so. True when everything was printed; otherwise a message
// said why. An exception of `paint` ends the job first and then goes on.
bool PrintCopies(TPrintJob& job, bool landscape, const std::function<void(TPrintPages&)>& paint);
// Text written line by line, laid out in pages first: only the pages of the
// dialog's range are printed, in reverse when asked, the copies collated (each
// copy a job of its own on a printer) or not (each page as often as there are
// copies, in one job).
// An exception of `write` prints what was written before it and then goes on.
bool PrintText(TPrintJob& job, const std::function<void(TTextPrinter&)>& write);

// The line cut into pieces of at most `width` characters, each break after the
// last blank that leaves the piece at least half full; continuation pieces
// start with two blanks. A width below 8 is taken as 8.
std::vector<std::string> WrapLine(const std::string& line, int width);
