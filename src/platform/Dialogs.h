// Everything modal the program shows: message boxes, the common file, colour,
// print and printer-setup dialogs, help and the beep. The windows call the free
// functions below; they go through one replaceable object so that a test
// answers each dialog and reads what was asked.
//
// Texts are the program's own (Windows-1252); file names are the file
// system's bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "model/Kern.h"

class QPrinter;
class QWidget;

// What a file dialog is set to before it is shown.
struct TFileDialogSettings {
    std::string DefaultExt; // without the dot; added to a typed name that has none
    std::string Filter;     // "description|pattern", several pairs allowed
    std::string FileName;   // proposed name, may be empty
};

// The answer to a question that may also be cancelled.
enum class TAnswer { Yes, No, Cancel };

class TDialogs {
public:
    virtual ~TDialogs() = default;

    virtual void Information(const std::string& text) = 0;
    virtual bool YesNo(const std::string& text) = 0;
    // Yes, No and Cancel; Escape and closing the question mean Cancel.
    virtual TAnswer YesNoCancel(const std::string& text) = 0;
    virtual void RunTimeError(const std::string& text) = 0;

    // True with the chosen name when the dialog is confirmed.
    virtual bool OpenFile(const TFileDialogSettings& settings, std::string& chosen) = 0;
    virtual bool SaveFile(const TFileDialogSettings& settings, std::string& chosen) = 0;
    virtual bool ChooseColor(TColor& color) = 0;
    // The print dialog sets up `printer` (a printer, or a PDF file) as the user
    // chooses; true when confirmed, with the copies asked for. The printing
    // itself is done by platform/Printer on printers set up like this one.
    virtual bool Print(QPrinter& printer, int& copies) = 0;
    virtual bool PrinterSetup(QPrinter& printer) = 0;

    virtual void Help(int32_t context) = 0;
    virtual void Beep() = 0;
};

// Installs the implementation; nullptr restores the Qt dialogs.
void SetDialogs(TDialogs* dialogs);
TDialogs& Dialogs();

// The window that modal dialogs belong to: the active window of the program,
// else the one set here (the main window); may be null.
void SetDialogParent(QWidget* parent);
QWidget* DialogParent();

// The help viewer the Qt help calls with a context number.
void SetHelpViewer(std::function<void(int32_t)> viewer);

inline void MessageInformation(const std::string& text) {
    Dialogs().Information(text);
}
inline bool MessageYesNo(const std::string& text) {
    return Dialogs().YesNo(text);
}
inline TAnswer MessageYesNoCancel(const std::string& text) {
    return Dialogs().YesNoCancel(text);
}
inline void MessageRunTimeError(const std::string& text) {
    Dialogs().RunTimeError(text);
}
inline void ShowHelp(int32_t context) {
    Dialogs().Help(context);
}
inline void Beep() {
    Dialogs().Beep();
}

// The Qt implementation, the default.
class TQtDialogs final : public TDialogs {
public:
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
};

// "Kavelorn files (*.kvl)|*.kvl" -> "Kavelorn files (*.kvl)"; pairs joined with ";;".
std::string QtFilter(const std::string& filter);
// The name with ".ext" added when it has no extension of its own.
std::string WithDefaultExt(const std::string& name, const std::string& defaultExt);
