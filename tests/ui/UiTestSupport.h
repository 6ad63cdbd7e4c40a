// Helpers for the window tests: a Qt application for the whole test program,
// a dialog recorder that answers every modal question, and a working folder of
// the test's own.
#pragma once

#include <QApplication>
#include <QImage>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

// The one QApplication of the test program (offscreen under CTest).
QApplication& TestApplication();

// Answers every modal dialog from queues and records what was asked, in order.
class TRecordingDialogs final : public TDialogs {
public:
    struct TCall {
        std::string Kind; // "info", "yesno", "yesnocancel", "error", "open", "save", "color",
                          // "print", "printersetup", "help", "beep"
        std::string Text; // message text, the filter of a file dialog, the print
                          // dialog's file
        TFileDialogSettings File;
        int32_t Context = 0;
        int32_t HelpContextWhileAsked = 0; // HelpContextId when the dialog was shown
        QWidget* Parent = nullptr;         // the window the dialog belonged to
    };

    std::vector<TCall> Calls;
    std::deque<bool> YesNoAnswers; // empty: answers DefaultYesNo
    bool DefaultYesNo = false;
    std::deque<TAnswer> Answers; // Yes/No/Cancel questions; empty: DefaultAnswer
    TAnswer DefaultAnswer = TAnswer::Cancel;
    // File dialogs: empty name means Cancel.
    std::deque<std::string> FileAnswers;
    // Colour dialog: the colour chosen, or none for Cancel; the colour it was
    // opened with is recorded as ColorShown.
    std::deque<TColor> ColorAnswers;
    std::vector<TColor> ColorShown;
    bool PrintConfirmed = true;
    int PrintCopies = 1;
    // The print dialog: the PDF file chosen in it; an empty name, or none
    // left, keeps the printer the dialog was opened with.
    std::deque<std::string> PrintFiles;
    // Further choices made in the print dialog on the printer it runs on
    // (page range, collation, duplex, paper source); none when empty.
    std::function<void(QPrinter&)> PrintChoices;

    // A fresh session's printer choice for every test.
    TRecordingDialogs();
    ~TRecordingDialogs() override { SetDialogs(nullptr); }

    std::vector<std::string> Texts(const std::string& kind) const;
    std::vector<std::string> Kinds() const;

    void Information(const std::string& text) override;
    bool YesNo(const std::string& text) override;
    TAnswer YesNoCancel(const std::string& text) override;
    void RunTimeError(const std::string& text) override;
    bool OpenFile(const TFileDialogSettings& settings, std::string& chosen) override;
    bool SaveFile(const TFileDialogSettings& settings, std::string& chosen) override;
    bool ChooseColor(TColor& color) override;
    bool Print(QPrinter& printer, int& copies) override;
    bool PrinterSetup(QPrinter& printer) override;
    void Help(int32_t context) override;
    void Beep() override;

private:
    TCall& Record(const std::string& kind, const std::string& text);
    bool AnswerFile(const char* kind, const TFileDialogSettings& settings, std::string& chosen);
};

// Makes a fresh empty folder the working folder for the test's lifetime.
class TScratchFolder {
public:
    TScratchFolder();
    ~TScratchFolder();
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};
