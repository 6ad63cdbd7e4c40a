#include "platform/Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/Ansi.h"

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

// An empty result means that nothing was chosen. The remembered folder is written only after a
// confirmed choice, so a cancelled dialog leaves it as it was.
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
        // A bare name has the path "." and keeps the remembered folder; a name with a directory
        // overrides it.
        if (proposed.path() != QStringLiteral("."))
            dialog.setDirectory(proposed.absolutePath());
        dialog.selectFile(proposed.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    folder = dialog.directory().absolutePath();
    return dialog.selectedFiles().first();
}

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

// Walks the pairs from bar to bar. "Texts|*.txt;*.rpt|All|*.*" becomes "Texts (*.txt *.rpt);;All
// (*.*)".
std::string QtFilter(const std::string& filter) {
    std::string result;
    std::size_t pos = 0;
    while (pos < filter.size()) {
        std::size_t bar = filter.find('|', pos);
        // Without a further bar the count is larger than the text and substr takes all that is
        // left; the pattern below relies on the same.
        const std::string description = filter.substr(pos, bar - pos);
        std::string pattern;
        if (bar != std::string::npos) {
            std::size_t next = filter.find('|', bar + 1);
            pattern = filter.substr(bar + 1, next - bar - 1);
            pos = next == std::string::npos ? filter.size() : next + 1;
        } else {
            pos = filter.size();
        }
        // Qt separates patterns by spaces. This precedes the comparison below, so a description
        // holding "(*.a;*.b)" does not match and gets the pattern appended.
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
    // A dot counts only behind the last slash: "/a.b/c" gets the extension, "/a.b/c.kvl" does not.
    // A name that ends in a dot also stays as it is.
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
    // Yes is the default button; an answer other than Yes counts as no.
    return QMessageBox::question(DialogParent(), Title(), FromAnsi(text),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

TAnswer TQtDialogs::YesNoCancel(const std::string& text) {
    // The box takes Cancel as its escape button: Escape and the window's close
    // box give Cancel, never No.
    const auto answer = QMessageBox::question(
        DialogParent(), Title(), FromAnsi(text),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        return TAnswer::Yes;
    return answer == QMessageBox::No ? TAnswer::No : TAnswer::Cancel;
}

void TQtDialogs::RunTimeError(const std::string& text) {
    QMessageBox::critical(DialogParent(), Title(), FromAnsi(text));
}

bool TQtDialogs::OpenFile(const TFileDialogSettings& settings, std::string& chosen) {
    const QString name = AskFile(false, settings, lastOpenFolder);
    // On cancel the caller's name is left untouched.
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
    // Red is the low byte, then green, then blue: 0x0000FF opens the dialog on pure red.
    const QColor initial(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                         static_cast<int>((color >> 16) & 0xFF));
    const QColor chosen = QColorDialog::getColor(initial, DialogParent());
    // A cancelled dialog returns an invalid colour; the caller's colour then keeps its value.
    if (!chosen.isValid())
        return false;
    color = RGBColor(static_cast<unsigned>(chosen.red()), static_cast<unsigned>(chosen.green()),
                     static_cast<unsigned>(chosen.blue()));
    return true;
}

bool TQtDialogs::Print(QPrinter& printer, int& copies) {
    QPrintDialog dialog(&printer, DialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    copies = printer.copyCount();
    return true;
}

bool TQtDialogs::PrinterSetup(QPrinter& printer) {
    QPageSetupDialog dialog(&printer, DialogParent());
    return dialog.exec() == QDialog::Accepted;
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
