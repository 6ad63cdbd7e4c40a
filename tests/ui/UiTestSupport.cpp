#include "UiTestSupport.h"

#include <atomic>
#include <chrono>

#include "model/Result.h"
#include "ui/help/HelpContext.h"
#include "support/TestSupport.h"

QApplication& TestApplication() {
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

namespace {
class TRecordingTextPrinter final : public TTextPrinter {
public:
    explicit TRecordingTextPrinter(TRecordingDialogs& owner) : owner_(owner) {}
    void WriteLine(const std::string& line) override {
        if (owner_.FailAfterLines == 0)
            throw ERunTimeError("The printer is out of paper.");
        if (owner_.FailAfterLines > 0)
            --owner_.FailAfterLines;
        owner_.PrintedLines.push_back(line);
    }
    void Close() override { owner_.PrintedJobs.push_back(owner_.PrintedLines.size()); }

private:
    TRecordingDialogs& owner_;
};
} // namespace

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
    if (YesNoAnswers.empty())
        return DefaultYesNo;
    const bool answer = YesNoAnswers.front();
    YesNoAnswers.pop_front();
    return answer;
}

void TRecordingDialogs::RunTimeError(const std::string& text) {
    Record("error", text);
}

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
    ColorShown.push_back(color);
    if (ColorAnswers.empty())
        return false;
    color = ColorAnswers.front();
    ColorAnswers.pop_front();
    return true;
}

bool TRecordingDialogs::Print(int& copies) {
    Record("print", "");
    copies = PrintCopies;
    return PrintConfirmed;
}

bool TRecordingDialogs::PrinterSetup() {
    Record("printersetup", "");
    return true;
}

void TRecordingDialogs::PrintImage(const QImage& image, bool landscape) {
    Record("printimage", landscape ? "landscape" : "");
    PrintedImages.push_back(image);
}

std::unique_ptr<TTextPrinter> TRecordingDialogs::OpenTextPrinter() {
    Record("textprinter", "");
    return std::make_unique<TRecordingTextPrinter>(*this);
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
    path_ = TestTempDir() /
            ("kavelorn_ui_" + std::to_string(stamp) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
}

TScratchFolder::~TScratchFolder() {
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
    std::filesystem::remove_all(path_, ec);
}
