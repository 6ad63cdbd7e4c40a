/*
 * Runs the material table window and its menu for material files. Showing it fills the rows from
 * the library, and OK writes the rows back to the library. Load and Save work on the library
 * through table_ and report a failure in a message. The unit labels follow the library's unit
 * system, so they are set on showing and again after a load.
 */
#include "ui/tables/MateriaalGeg.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include "platform/Ansi.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "ui/help/HelpContext.h"
#include "ui/main/FileNames.h"
#include "ui/main/Menu.h"
#include "ui/main/Program.h"
#include "ui/tables/LibraryTableLayout.h"

using Mt = TMaterialTable;

namespace {
const TFileDialogSettings MaterialFileDialog{"mtl", "Material|*.mtl", "standard.mtl"};

// Shows a file's fault, naming the file; false then.
bool Succeeded(const TStatus& status, const std::string& fileName) {
    if (status)
        return true;
    // The file name is filled in only when the fault does not name one itself.
    TFault fault = status.Fault();
    if (fault.File.empty())
        fault.File = fileName;
    MessageRunTimeError(fault.Text());
    return false;
}
} // namespace

TFormMateriaalGeg::TFormMateriaalGeg(QWidget* parent)
    : TGridWindow("FormMateriaalGeg", "Material Data",
                  {{"Material ", "ListNaam", "EditNaam", false, 120},
                   {"E", "ListE", "EditE"},
                   {"G", "ListG", "EditG"},
                   {"Re", "ListRe", "EditRe"},
                   {"Linear Expansion Coeff", "ListTempC", "EditTempC", false, 150}},
                  parent),
      table_(Rows, Library()) {
    table_.SetEditLine(this);
    // Passing the full column count means every column keeps its list and there is no second row
    // of fields. The labels come back in column order, which SetUnitLabels relies on for its
    // index.
    LabelUnits = ArrangeLibraryTable(*this, Mt::FieldCount);

    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName("MainMenu");
    QMenu* files = MenuBar->addMenu("Files");
    LoadMaterial = files->addAction("Load Material");
    LoadMaterial->setObjectName("LoadMaterial");
    SaveMaterial = files->addAction("Save Material");
    SaveMaterial->setObjectName("SaveMaterial");
    connect(LoadMaterial, &QAction::triggered, this,
            [this] { Guarded([this] { LoadMaterialClick(); }); });
    connect(SaveMaterial, &QAction::triggered, this,
            [this] { Guarded([this] { SaveMaterialClick(); }); });
    layout()->setMenuBar(MenuBar);

    AddButton("ButtonOK", "OK", [this] { ButtonOKClick(); });
    AddCancelButton();
    AddHelpButton();
}

void TFormMateriaalGeg::SetUnitLabels() {
    const int units = Library().UnitSystem;
    for (int c = 0; c < Mt::FieldCount; ++c)
        LabelUnits[static_cast<std::size_t>(c)]->setText(FromAnsi(MaterialUnitLabel(c, units)));
}

void TFormMateriaalGeg::FormShow() {
    SetUnitLabels();
    table_.Fill();
    TGridWindow::FormShow();
    // Comes last, so that the name field has the focus whatever the steps before it did.
    FocusField(Mt::Name);
}

// Leaving a field is never refused here; the name is only put in upper case.
bool TFormMateriaalGeg::FieldLeft(int field) {
    if (field == Mt::Name)
        SetFieldText(Mt::Name, UpperText(FieldText(Mt::Name)));
    return true;
}

// Store reports no failure, so OK closes the window in every case where it returns.
void TFormMateriaalGeg::Accept() {
    table_.Store();
    hide();
}

void TFormMateriaalGeg::LoadMaterialClick() {
    std::string name;
    // A cancelled dialog and a name without a file both end here silently, with library and rows
    // untouched.
    if (!Dialogs().OpenFile(MaterialFileDialog, name) || !FileExists(name))
        return;
    if (!Succeeded(table_.Load(name), name))
        return;
    // The values are now in the loaded library's units: so are the labels.
    SetUnitLabels();
}

void TFormMateriaalGeg::SaveMaterialClick() {
    std::string name;
    if (!Dialogs().SaveFile(MaterialFileDialog, name))
        return;
    // The result can be dropped, as Succeeded has already shown the message and nothing follows.
    Succeeded(table_.Save(name), name);
}

TFormMateriaalGeg& FormMateriaalGeg() {
    static TFormMateriaalGeg* form = new TFormMateriaalGeg();
    return *form;
}

// ---- the main window's command

void TFormKavelorn::MaterialDataClick() {
    HelpContextId = HelpContext::MaterialTable;
    ShowWindow(FormMateriaalGeg());
}
