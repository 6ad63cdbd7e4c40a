// Every print goes through here. The session keeps one printer choice (the
// printer or the PDF file, the page, the margins) that the print and
// printer-setup dialogs change; each job prints on a fresh QPrinter set up from
// that choice, so no job inherits the state of an earlier or failed one. A job
// that cannot begin or end says why in a message box.
#pragma once

#include <functional>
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

// The session's printer choice; the dialogs configure it, jobs copy it.
QPrinter& PrinterChoice();
// Back to a fresh session's choice: the default printer, A4 portrait, default margins.
void ResetPrinterChoice();

// The print dialog on the session's choice; true when confirmed, with the
// copies asked for (at least 1).
bool AskPrint(int& copies);
// The printer-setup dialog on the session's choice.
void AskPrinterSetup();
// For the prints without a dialog of their own: true at once (one copy) when an
// existing printer is chosen. When the choice is a file, or there is no
// printer, the print dialog is shown first, so that no file is written or
// overwritten without the user naming it.
bool AskPrintUnlessPrinterChosen(int& copies);

// Prints `copies` copies, `paint` drawing one copy from a fresh page. On a
// printer each copy is a job of its own; into a file all copies go into the
// one file. True when everything was printed; otherwise a message said why.
// An exception of `paint` ends the job first and then goes on.
bool PrintCopies(int copies, bool landscape, const std::function<void(TPrintPages&)>& paint);
// The same for text written line by line.
bool PrintText(int copies, const std::function<void(TTextPrinter&)>& write);

// The line cut into pieces of at most `width` characters, each break after the
// last blank that leaves the piece at least half full; continuation pieces
// start with two blanks. A width below 8 is taken as 8.
std::vector<std::string> WrapLine(const std::string& line, int width);
