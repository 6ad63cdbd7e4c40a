/*
 * Stands in for the user in window tests: each dialog request is logged in Calls, then answered at
 * once from a queue the test filled beforehand. Questions and file, colour and print dialogs take
 * the front entry of their queue, so answers must be queued in the order the dialogs will appear.
 * The file also supplies the shared QApplication and a temporary working folder that is removed
 * again on destruction.
 */
#include "UiTestSupport.h"

#include <atomic>
#include <chrono>

#include <QPrinter>

#include "model/Result.h"
#include "platform/Ansi.h"
#include "platform/Printer.h"
#include "ui/help/HelpContext.h"
#include "support/TestSupport.h"

// QApplication keeps references to argc and argv, so both are static and outlive this call. The
// application is built on the first call and never deleted.
QApplication& TestApplication() {
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

TRecordingDialogs::TRecordingDialogs() {
    SetDialogs(this);
    ResetPrinterChoice();
}

// The returned reference points into Calls and holds only until the next push_back; callers fill
// in File or Context at once and do not keep it.
TRecordingDialogs::TCall& TRecordingDialogs::Record(const std::string& kind,
                                                    const std::string& text) {
    TCall call;
    call.Kind = kind;
    call.Text = text;
    call.HelpContextWhileAsked = HelpContextId;
    call.Parent = DialogParent();
    Calls.push_back(call);
    return Calls.back();
}

std::vector<std::string> TRecordingDialogs::Texts(const std::string& kind) const {
    std::vector<std::string> texts;
    for (const TCall& c : Calls)
        if (c.Kind == kind)
            texts.push_back(c.Text);
    return texts;
}

std::vector<std::string> TRecordingDialogs::Kinds() const {
    std::vector<std::string> kinds;
    for (const TCall& c : Calls)
        kinds.push_back(c.Kind);
    return kinds;
}

void TRecordingDialogs::Information(const std::string& text) {
    Record("info", text);
}

bool TRecordingDialogs::YesNo(const std::string& text) {
    Record("yesno", text);
    // With YesNoAnswers {true, false} and DefaultYesNo false, three questions get true, false and
    // then the default false.
    if (YesNoAnswers.empty())
        return DefaultYesNo;
    const bool answer = YesNoAnswers.front();
    YesNoAnswers.pop_front();
    return answer;
}

TAnswer TRecordingDialogs::YesNoCancel(const std::string& text) {
    Record("yesnocancel", text);
    if (Answers.empty())
        return DefaultAnswer;
    const TAnswer answer = Answers.front();
    Answers.pop_front();
    return answer;
}

void TRecordingDialogs::RunTimeError(const std::string& text) {
    Record("error", text);
}

// An empty name is used up as one Cancel, while an empty queue cancels every time. In both cases
// chosen keeps its old value.
bool TRecordingDialogs::AnswerFile(const char* kind, const TFileDialogSettings& settings,
                                   std::string& chosen) {
    Record(kind, settings.Filter).File = settings;
    if (FileAnswers.empty())
        return false;
    const std::string answer = FileAnswers.front();
    FileAnswers.pop_front();
    if (answer.empty())
        return false;
    chosen = WithDefaultExt(answer, settings.DefaultExt);
    return true;
}

bool TRecordingDialogs::OpenFile(const TFileDialogSettings& settings, std::string& chosen) {
    return AnswerFile("open", settings, chosen);
}

bool TRecordingDialogs::SaveFile(const TFileDialogSettings& settings, std::string& chosen) {
    return AnswerFile("save", settings, chosen);
}

bool TRecordingDialogs::ChooseColor(TColor& color) {
    Record("color", "");
    // Stored before the answer overwrites color, so ColorShown holds the colour passed in, even on
    // Cancel.
    ColorShown.push_back(color);
    if (ColorAnswers.empty())
        return false;
    color = ColorAnswers.front();
    ColorAnswers.pop_front();
    return true;
}

bool TRecordingDialogs::Print(QPrinter& printer, int& copies) {
    // The file the dialog was opened with, as the user sees it.
    Record("print", ToFileName(printer.outputFileName()));
    if (!PrintFiles.empty()) {
        const std::string file = PrintFiles.front();
        PrintFiles.pop_front();
        if (!file.empty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(FromFileName(file));
        }
    }
    // Runs after the file is set, so the callback sees the PDF output and may still change it.
    if (PrintChoices)
        PrintChoices(printer);
    copies = PrintCopies;
    return PrintConfirmed;
}

bool TRecordingDialogs::PrinterSetup(QPrinter&) {
    Record("printersetup", "");
    return true;
}

void TRecordingDialogs::Help(int32_t context) {
    Record("help", "").Context = context;
}

void TRecordingDialogs::Beep() {
    Record("beep", "");
}

TScratchFolder::TScratchFolder() {
    static std::atomic<int> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    // The counter keeps two folders apart when both get the same clock stamp.
    path_ = TestTempDir() /
            ("kavelorn_ui_" + std::to_string(stamp) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
}

TScratchFolder::~TScratchFolder() {
    std::error_code ec;
    // Leaves the folder before deleting it, as some platforms refuse to remove the current
    // directory. The error_code overloads keep file system errors from throwing out of the
    // destructor.
    std::filesystem::current_path(previous_, ec);
    std::filesystem::remove_all(path_, ec);
}
