// The Print menu's report and drawing, the printer setup, and the tool
// button that prints the window as it stands. The printing itself, with its
// dialogs and its messages when nothing could be printed, is platform/Printer's.
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <cmath>
#include <string>
#include <string_view>

#include "drawing/grafisch.h"
#include "model/Kern.h"
#include "output/Report.h"
#include "platform/Printer.h"
#include "platform/QPainterCanvas.h"
#include "ui/main/Menu.h"

namespace {

// The report's lines to the printer.
class TPrinterSink final : public TLineSink {
public:
    explicit TPrinterSink(TTextPrinter& printer) : printer_(printer) {}
    void WriteLine(std::string_view line) override { printer_.WriteLine(std::string(line)); }

private:
    TTextPrinter& printer_;
};

// The client area: what lies below the menu bar, tool bar included when shown.
QImage ClientImage(TFormKavelorn& form) {
    QRect client = form.rect();
    if (form.menuBar() != nullptr && form.menuBar()->isVisible())
        client.setTop(form.menuBar()->geometry().bottom() + 1);
    return form.grab(client).toImage();
}

// Screen pixels per inch; a drawing pixel on paper is as large.
constexpr double DrawingPixelsPerInch = 96;

// The structure drawn on the page as the window draws it, on white and fitted
// to the page: lines and text go to the printer at its own resolution. The
// window's zoom and pan hold (the pan in proportion to the page), and the
// window's joint positions are left alone for its hit test.
void PaintDrawingPage(TPrintPages& pages, int32_t windowWidth) {
    QPainter& painter = pages.Painter();
    const double dotsPerPixel = pages.Printer().resolution() / DrawingPixelsPerInch;
    const QRect page = pages.Page();
    const auto width = static_cast<int32_t>(std::floor(page.width() / dotsPerPixel));
    const auto height = static_cast<int32_t>(std::floor(page.height() / dotsPerPixel));
    painter.scale(dotsPerPixel, dotsPerPixel);
    TQPainterCanvas canvas(painter);
    canvas.SetDeviceScale(dotsPerPixel);
    canvas.Brush.Color = RGBColor(255, 255, 255);
    canvas.FillRect({0, 0, width, height});

    TDrawState state;
    state.Paper = true;
    state.ZoomFactor = DrawState().ZoomFactor;
    const double panScale = windowWidth > 0 ? static_cast<double>(width) / windowWidth : 1.0;
    state.Pan = {static_cast<int32_t>(std::lround(DrawState().Pan.X * panScale)),
                 static_cast<int32_t>(std::lround(DrawState().Pan.Y * panScale))};
    DrawStructure(canvas, width, height, Structure(), Library(), state, SelectedJoint1,
                  SelectedJoint2);
}

// The image as large as the page takes it, with its proportions.
void PaintImagePage(TPrintPages& pages, const QImage& image) {
    if (image.isNull())
        return;
    QSize size = image.size();
    size.scale(pages.Page().size(), Qt::KeepAspectRatio);
    pages.Painter().drawImage(QRect(QPoint(0, 0), size), image);
}

} // namespace

void TFormKavelorn::PrintStructuralDataClick() {
    TPrintJob job;
    if (!AskPrint(job))
        return;
    PrintText(job, [](TTextPrinter& printer) {
        TPrinterSink sink(printer);
        // The printout carries no header lines; the text file does.
        WritePrintedReport(sink, Structure(), Library());
    });
}

void TFormKavelorn::PrintDrawingClick() {
    TPrintJob job;
    if (!AskPrint(job))
        return;
    const int32_t windowWidth = Surface()->width();
    PrintCopies(job, true,
                [windowWidth](TPrintPages& pages) { PaintDrawingPage(pages, windowWidth); });
}

void TFormKavelorn::ToolButtonPrintClick() {
    TPrintJob job;
    if (!AskPrintUnlessPrinterChosen(job))
        return;
    const QImage image = ClientImage(*this);
    PrintCopies(job, false, [&image](TPrintPages& pages) { PaintImagePage(pages, image); });
}

void TFormKavelorn::PrinterSetupClick() {
    AskPrinterSetup();
}
