// The File menu: structure, library, text report and DXF files.
//
// Every read goes into a fresh object in the core and replaces the model only
// when the whole file was read, so a command that fails stops at once with the
// file's fault in a message box and leaves the model, the caption and the flags
// as they were.
#include <QAction>
#include <QMenu>
#include <functional>

#include "model/Editing.h"
#include "model/Kern.h"
#include "output/DXF.h"
#include "output/Report.h"
#include "output/TextImport.h"
#include "platform/Dialogs.h"
#include "ui/main/FileNames.h"
#include "ui/help/HelpContext.h"
#include "ui/main/Menu.h"

namespace {

const char* const StructureFilter = "Kavelorn files (*.kvl)|*.kvl";
const char* const DXFFilter = "DXF files (*.dxf)|*.dxf";
const char* const TextFilter = "text files (*.txt)|*.txt";
const char* const LibraryFilter = "Library files (*.lbr)|*.lbr";
const char* const ReplaceQuestion = "This filename already exists. Replace?";
const char* const NotSavedQuestion = "This construction is not saved. Save first?";

// The help context of the file dialogs while a command runs; the main
// window's again when it ends, however it ends.
class TFileCommandContext {
public:
    TFileCommandContext() { HelpContextId = HelpContext::FileDialogs; }
    ~TFileCommandContext() { HelpContextId = HelpContext::MainWindow; }
    TFileCommandContext(const TFileCommandContext&) = delete;
    TFileCommandContext& operator=(const TFileCommandContext&) = delete;
};

bool AskOpenName(const char* ext, const char* filter, const std::string& proposed,
                 std::string& name) {
    return Dialogs().OpenFile({ext, filter, proposed}, name);
}

bool AskSaveName(const char* ext, const char* filter, const std::string& proposed,
                 std::string& name) {
    return Dialogs().SaveFile({ext, filter, proposed}, name);
}

// A confirmed open dialog whose file is there; a typed name of a file that
// does not exist reads nothing.
bool ChooseFileToRead(const char* ext, const char* filter, const std::string& proposed,
                      std::string& name) {
    return AskOpenName(ext, filter, proposed, name) && FileExists(name);
}

// True unless the file is there and the user declines to replace it.
bool MayReplace(const std::string& name) {
    return !FileExists(name) || MessageYesNo(ReplaceQuestion);
}

// Shows a file's fault, naming the file; false then.
bool Succeeded(const TStatus& status, const std::string& fileName) {
    if (status)
        return true;
    TFault fault = status.Fault();
    if (fault.File.empty())
        fault.File = fileName;
    MessageRunTimeError(fault.Text());
    return false;
}

// Writes a file of the structure (a drawing, a report) under a name the user
// chooses, beside the structure's own name; the structure's saved state stays.
void WriteChosenFile(const char* ext, const char* filter,
                     const std::function<TStatus(const std::string&)>& write) {
    TFileCommandContext context;
    std::string name;
    if (!AskSaveName(ext, filter, ProposedName(Structure().FileName, ext), name))
        return;
    if (!MayReplace(name))
        return;
    Succeeded(write(name), name);
}

void UpdateGeometry(TStructuur& s, const TLibrary& library) {
    s.Members.UpdateGeometry(s.Joints, s.Is3D, library.Sections);
}

} // namespace

void TFormKavelorn::SetStructureTypeCaptions() {
    const TStructuur& s = Structure();
    dimensions_->setTitle(s.Is3D ? "&3-Dimensional" : "&2-Dimensional");
    truss_->setTitle(s.IsFrame ? "&Frame" : "&Truss");
}

void TFormKavelorn::SetTemperatureMark() {
    if (QAction* item = MenuItem("TemperatureClick"))
        item->setChecked(Structure().DeltaT != 0);
}

bool TFormKavelorn::MayReplaceStructure() {
    if (Structure().Saved)
        return true;
    TAnswer answer = TAnswer::Cancel;
    {
        // The file dialogs' number while asked; New has no dialog of its own
        // and leaves the number as it found it.
        const int32_t previous = HelpContextId;
        HelpContextId = HelpContext::FileDialogs;
        answer = MessageYesNoCancel(NotSavedQuestion);
        HelpContextId = previous;
    }
    switch (answer) {
    case TAnswer::No:
        return true;
    case TAnswer::Cancel:
        return false;
    case TAnswer::Yes:
        break;
    }
    SaveClick();
    return Structure().Saved;
}

void TFormKavelorn::CalculateAgain() {
    TStructuur& s = Structure();
    const bool saved = s.Saved;
    CalculateClick();
    s.Saved = saved;
}

void TFormKavelorn::NewClick() {
    if (!MayReplaceStructure())
        return;
    TStructuur& s = Structure();
    s.Clear();
    ownFile_.clear();
    SetCaption(std::string(FileCaption) + "Newfile");
    s.Saved = true;
    SetStructureTypeCaptions();
    // The change of temperature survives the clear, but it is no longer shown.
    if (QAction* item = MenuItem("TemperatureClick"))
        item->setChecked(false);
    InitDrawing();
    FormPaint();
}

void TFormKavelorn::OpenClick() {
    if (!MayReplaceStructure())
        return;
    TFileCommandContext context;
    TStructuur& s = Structure();
    TLibrary& library = Library();
    std::string name;
    if (ChooseFileToRead("kvl", StructureFilter, "", name)) {
        if (!Succeeded(s.LoadFromFile(name, false, library), name))
            return;
        SetFileCaption(name);
        s.FileName = name;
        s.Saved = true;
        ownFile_ = name;
        SetStructureTypeCaptions();
        SetTemperatureMark();
    }
    // Also after Cancel: a calculated structure gets its results anew. They
    // are the results of the data as read, so the structure stays saved.
    UpdateGeometry(s, library);
    if (s.Calculated)
        CalculateAgain();
    InitDrawing();
    FormPaint();
}

void TFormKavelorn::SaveClick() {
    TFileCommandContext context;
    TStructuur& s = Structure();
    std::string name;
    if (!AskSaveName("kvl", StructureFilter, s.FileName, name))
        return;
    // The file last opened or saved here is the structure's own; any other file
    // is asked about, also one whose name an import put into the structure.
    if (!SameFile(name, ownFile_) && !MayReplace(name))
        return;
    if (!Succeeded(s.SaveToFile(name, Library()), name))
        return;
    SetFileCaption(name);
    s.Saved = true;
    ownFile_ = name;
}

void TFormKavelorn::CombineClick() {
    if (!MayReplaceStructure())
        return;
    TFileCommandContext context;
    TStructuur& s = Structure();
    TLibrary& library = Library();
    std::string name;
    if (ChooseFileToRead("kvl", StructureFilter, "", name)) {
        if (!Succeeded(s.LoadFromFile(name, true, library), name))
            return;
        // The combined structure is in no file yet.
        s.Saved = false;
        s.Calculated = false;
        if (s.Is3D)
            dimensions_->setTitle("&3-Dimensional");
        if (s.IsFrame)
            truss_->setTitle("&Frame");
    }
    RenumberJoints(s);
    MergeCoincidentJoints(s);
    UpdateGeometry(s, library);
    InitDrawing();
    FormPaint();
}

void TFormKavelorn::ImportClick() {
    if (!MayReplaceStructure())
        return;
    TFileCommandContext context;
    TStructuur& s = Structure();
    TLibrary& library = Library();
    std::string name;
    if (!ChooseFileToRead("dxf", DXFFilter, "", name))
        return;
    if (!Succeeded(ImportDXF(s, library.UnitSystem, name), name))
        return;
    s.FileName = StructureNameForDXF(name);
    ownFile_.clear();
    SetFileCaption(s.FileName);
    s.Saved = true;
    SetStructureTypeCaptions();
    if (QAction* item = MenuItem("TemperatureClick"))
        item->setChecked(false);
    UpdateGeometry(s, library);
    InitDrawing();
    FormPaint();
}

void TFormKavelorn::ExportClick() {
    // A drawing holds no supports and no loads: the structure is not saved by it.
    WriteChosenFile("dxf", DXFFilter, [](const std::string& name) {
        return ExportDXF(Structure(), Library().UnitSystem, name);
    });
}

void TFormKavelorn::TextinClick() {
    if (!MayReplaceStructure())
        return;
    TFileCommandContext context;
    TStructuur& s = Structure();
    TLibrary& library = Library();
    std::string name;
    if (!ChooseFileToRead("txt", TextFilter, ProposedName(s.FileName, "txt"), name))
        return;
    if (!Succeeded(ImportTextFile(s, library, name), name))
        return;
    ownFile_.clear();
    // The name comes from inside the report, a text of the program's own.
    SetCaption(std::string(FileCaption) + s.FileName);
    s.Saved = true;
    SetStructureTypeCaptions();
    SetTemperatureMark();
    UpdateGeometry(s, library);
    InitDrawing();
    FormPaint();
}

void TFormKavelorn::TextoutClick() {
    WriteChosenFile("txt", TextFilter, [](const std::string& name) {
        return WriteTextFile(Structure(), Library(), name);
    });
}

void TFormKavelorn::OpenLibraryClick() {
    TFileCommandContext context;
    std::string name;
    if (!ChooseFileToRead("lbr", LibraryFilter, "", name))
        return;
    Succeeded(Library().LoadFromFile(name), name);
}

void TFormKavelorn::SaveLibrary1Click() {
    TFileCommandContext context;
    TLibrary& library = Library();
    std::string name;
    if (!AskSaveName("lbr", LibraryFilter, "Kavelorn.lbr", name))
        return;
    if (!SameFile(name, library.FileName) && !MayReplace(name))
        return;
    if (!Succeeded(library.SaveToFile(name), name))
        return;
    library.Saved = true;
}
