// The Print menu's report and drawing, the printer setup, and the tool
// button that prints the window as it stands.
#include <QImage>
#include <QLayout>
#include <QMenuBar>
#include <QToolBar>
#include <memory>
#include <string>
#include <string_view>

#include "model/Kern.h"
#include "output/Report.h"
#include "platform/Dialogs.h"
#include "ui/main/Menu.h"

namespace {

// The report's lines to one print job.
class TPrinterSink final : public TLineSink {
public:
    explicit TPrinterSink(TTextPrinter& printer) : printer_(printer) {}
    void WriteLine(std::string_view line) override { printer_.WriteLine(std::string(line)); }

private:
    TTextPrinter& printer_;
};

// Ends the job however the writing ends, so that an error leaves no job open.
class TPrintJob {
public:
    TPrintJob() : printer_(Dialogs().OpenTextPrinter()) {}
    ~TPrintJob() {
        if (printer_)
            printer_->Close();
    }
    TPrintJob(const TPrintJob&) = delete;
    TPrintJob& operator=(const TPrintJob&) = delete;
    TTextPrinter& Printer() { return *printer_; }

private:
    std::unique_ptr<TTextPrinter> printer_;
};

// The client area: what lies below the menu bar, tool bar included when shown.
QImage ClientImage(TFormKavelorn& form) {
    QRect client = form.rect();
    if (form.menuBar() != nullptr && form.menuBar()->isVisible())
        client.setTop(form.menuBar()->geometry().bottom() + 1);
    return form.grab(client).toImage();
}

} // namespace

void TFormKavelorn::PrintStructuralDataClick() {
    int copies = 1;
    if (!Dialogs().Print(copies))
        return;
    if (copies < 1)
        return;
    for (int copy = 0; copy < copies; ++copy) {
        TPrintJob job;
        TPrinterSink sink(job.Printer());
        // The printout carries no header lines; the text file does.
        WritePrintedReport(sink, Structure(), Library());
    }
}

void TFormKavelorn::PrintDrawingClick() {
    int copies = 1;
    if (!Dialogs().Print(copies))
        return;
    // On white and without the tool bar; both come back however printing ends.
    struct TRestore {
        TFormKavelorn& form;
        TColor color;
        ~TRestore() {
            form.ToolBar()->show();
            form.Color = color;
            if (form.layout() != nullptr)
                form.layout()->activate();
            form.FormPaint();
        }
    } restore{*this, Color};
    Color = RGBColor(255, 255, 255);
    ToolBar()->hide();
    if (layout() != nullptr)
        layout()->activate();
    FormPaint();
    const QImage image = ClientImage(*this);
    for (int copy = 0; copy < copies; ++copy)
        Dialogs().PrintImage(image, true);
}

void TFormKavelorn::ToolButtonPrintClick() {
    Dialogs().PrintImage(ClientImage(*this), false);
}

void TFormKavelorn::PrinterSetupClick() {
    Dialogs().PrinterSetup();
}
