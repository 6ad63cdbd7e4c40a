#include "platform/Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/Ansi.h"
#include "platform/Printer.h"

namespace {
TQtDialogs qtDialogs;
TDialogs* current = &qtDialogs;
QWidget* parentWindow = nullptr;
std::function<void(int32_t)> helpViewer;

QString Title() {
    return QStringLiteral("Kavelorn");
}

// The two common file dialogs keep their folder between commands.
QString lastOpenFolder;
QString lastSaveFolder;

QString AskFile(bool save, const TFileDialogSettings& settings, QString& folder) {
    QFileDialog dialog(DialogParent());
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The reading commands check themselves whether the typed file exists.
    dialog.setFileMode(QFileDialog::AnyFile);
    // The writing commands ask about an existing file themselves (Save not for
    // the structure's own file): the dialog must not ask a second time.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(QString::fromStdString(QtFilter(settings.Filter)));
    dialog.setDefaultSuffix(FromAnsi(settings.DefaultExt));
    if (!folder.isEmpty())
        dialog.setDirectory(folder);
    if (!settings.FileName.empty()) {
        const QFileInfo proposed(FromFileName(settings.FileName));
        if (proposed.path() != QStringLiteral("."))
            dialog.setDirectory(proposed.absolutePath());
        dialog.selectFile(proposed.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    folder = dialog.directory().absolutePath();
    return dialog.selectedFiles().first();
}

QFont FixedPitchFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSize(9);
    return font;
}

class TQtTextPrinter final : public TTextPrinter {
public:
    TQtTextPrinter() : painter_(&Printer()) {
        painter_.setFont(FixedPitchFont());
        lineHeight_ = painter_.fontMetrics().lineSpacing();
        page_ = painter_.viewport().height();
    }
    ~TQtTextPrinter() override { Close(); }

    void WriteLine(const std::string& line) override {
        if (!painter_.isActive())
            return;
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
    void Close() override {
        if (painter_.isActive())
            painter_.end();
    }

private:
    void Put(const std::string& text) {
        if (y_ + lineHeight_ > page_)
            NewPage();
        painter_.drawText(0, y_ + painter_.fontMetrics().ascent(), FromAnsi(text));
        y_ += lineHeight_;
    }
    void NewPage() {
        Printer().newPage();
        y_ = 0;
    }

    QPainter painter_;
    int lineHeight_ = 12;
    int page_ = 1000;
    int y_ = 0;
};
} // namespace

void SetDialogs(TDialogs* dialogs) {
    current = dialogs ? dialogs : &qtDialogs;
}
TDialogs& Dialogs() {
    return *current;
}
void SetDialogParent(QWidget* parent) {
    parentWindow = parent;
}
QWidget* DialogParent() {
    // A message belongs to the window the user is working in: parented to the
    // main window it would come up behind a table or editor, and after it the
    // main window would cover that window. A window just hidden may still be
    // the active one for a moment: it is no parent.
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible())
        return active;
    return parentWindow;
}
void SetHelpViewer(std::function<void(int32_t)> viewer) {
    helpViewer = std::move(viewer);
}

QPrinter& Printer() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

std::string QtFilter(const std::string& filter) {
    std::string result;
    std::size_t pos = 0;
    while (pos < filter.size()) {
        std::size_t bar = filter.find('|', pos);
        const std::string description = filter.substr(pos, bar - pos);
        std::string pattern;
        if (bar != std::string::npos) {
            std::size_t next = filter.find('|', bar + 1);
            pattern = filter.substr(bar + 1, next - bar - 1);
            pos = next == std::string::npos ? filter.size() : next + 1;
        } else {
            pos = filter.size();
        }
        for (char& c : pattern)
            if (c == ';')
                c = ' ';
        if (!result.empty())
            result += ";;";
        // Qt reads the patterns from the last brackets of the description.
        if (pattern.empty() || description.find("(" + pattern + ")") != std::string::npos)
            result += description;
        else
            result += description + " (" + pattern + ")";
    }
    return result;
}

std::string WithDefaultExt(const std::string& name, const std::string& defaultExt) {
    if (name.empty() || defaultExt.empty())
        return name;
    const std::size_t slash = name.find_last_of('/');
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        return name;
    return name + "." + defaultExt;
}

void TQtDialogs::Information(const std::string& text) {
    QMessageBox::information(DialogParent(), Title(), FromAnsi(text));
}

bool TQtDialogs::YesNo(const std::string& text) {
    return QMessageBox::question(DialogParent(), Title(), FromAnsi(text),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

void TQtDialogs::RunTimeError(const std::string& text) {
    QMessageBox::critical(DialogParent(), Title(), FromAnsi(text));
}

bool TQtDialogs::OpenFile(const TFileDialogSettings& settings, std::string& chosen) {
    const QString name = AskFile(false, settings, lastOpenFolder);
    if (name.isEmpty())
        return false;
    chosen = WithDefaultExt(ToFileName(name), settings.DefaultExt);
    return true;
}

bool TQtDialogs::SaveFile(const TFileDialogSettings& settings, std::string& chosen) {
    const QString name = AskFile(true, settings, lastSaveFolder);
    if (name.isEmpty())
        return false;
    chosen = WithDefaultExt(ToFileName(name), settings.DefaultExt);
    return true;
}

bool TQtDialogs::ChooseColor(TColor& color) {
    const QColor initial(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                         static_cast<int>((color >> 16) & 0xFF));
    const QColor chosen = QColorDialog::getColor(initial, DialogParent());
    if (!chosen.isValid())
        return false;
    color = RGBColor(static_cast<unsigned>(chosen.red()), static_cast<unsigned>(chosen.green()),
                     static_cast<unsigned>(chosen.blue()));
    return true;
}

bool TQtDialogs::Print(int& copies) {
    QPrinter& printer = Printer();
    printer.setCopyCount(1);
    QPrintDialog dialog(&printer, DialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Each copy is a job of its own, so the printer itself prints one.
    copies = printer.copyCount();
    printer.setCopyCount(1);
    return true;
}

bool TQtDialogs::PrinterSetup() {
    QPageSetupDialog dialog(&Printer(), DialogParent());
    return dialog.exec() == QDialog::Accepted;
}

void TQtDialogs::PrintImage(const QImage& image, bool landscape) {
    QPrinter& printer = Printer();
    const auto orientation = printer.pageLayout().orientation();
    if (landscape)
        printer.setPageOrientation(QPageLayout::Landscape);
    {
        QPainter painter(&printer);
        if (painter.isActive() && !image.isNull()) {
            // Keep the proportions of the window on the printer's resolution.
            const QRect page = painter.viewport();
            QSize size = image.size();
            size.scale(page.size(), Qt::KeepAspectRatio);
            painter.drawImage(QRect(QPoint(0, 0), size), image);
        }
    }
    printer.setPageOrientation(orientation);
}

std::unique_ptr<TTextPrinter> TQtDialogs::OpenTextPrinter() {
    return std::make_unique<TQtTextPrinter>();
}

void TQtDialogs::Help(int32_t context) {
    if (helpViewer)
        helpViewer(context);
    else
        Information("No help is available.");
}

void TQtDialogs::Beep() {
    QApplication::beep();
}
