// The commands that switch the structure type and the own weight, and those
// that open the small dialogs and the drawing options.
#include <QAction>
#include <QMenu>

#include "model/Kern.h"
#include "ui/dialogs/DrawingOptions.h"
#include "ui/help/HelpContext.h"
#include "ui/main/Menu.h"
#include "ui/main/Program.h"
#include "ui/dialogs/SmallDialogs.h"

namespace {

// The parent shows the choice with its check mark. The model data stay as
// they are: a plane structure keeps its z coordinates and space components.
void ShowChoice(QMenu* parent, const char* caption) {
    parent->setTitle(QString::fromLatin1(caption));
    parent->menuAction()->setChecked(true);
}

void Invalidate(TStructuur& s) {
    s.Calculated = false;
    s.Saved = false;
}

} // namespace

void TFormKavelorn::N2DimensionsClick() {
    ShowChoice(DimensionsMenu(), "2-Dimensional");
    Structure().Is3D = false;
    Invalidate(Structure());
    FormPaint();
    HelpContextId = HelpContext::MainWindow;
}

void TFormKavelorn::N3DimensionsClick() {
    ShowChoice(DimensionsMenu(), "3-Dimensional");
    Structure().Is3D = true;
    Invalidate(Structure());
    FormPaint();
    HelpContextId = HelpContext::MainWindow;
}

void TFormKavelorn::Truss1Click() {
    ShowChoice(TrussMenu(), "&Truss");
    Structure().IsFrame = false;
    Invalidate(Structure());
    FormPaint();
    HelpContextId = HelpContext::MainWindow;
}

void TFormKavelorn::Frame1Click() {
    ShowChoice(TrussMenu(), "&Frame");
    Structure().IsFrame = true;
    Invalidate(Structure());
    FormPaint();
    HelpContextId = HelpContext::MainWindow;
}

void TFormKavelorn::NeglectWeightClick() {
    ShowChoice(OwnWeightMenu(), "Neglect own &Weight");
    TStructuur& s = Structure();
    s.OwnWeight = false;
    Invalidate(s);
    // The diagrams of the old results are gone with them.
    s.View.ShowNTM = false;
    FormPaint();
}

void TFormKavelorn::CalculateWeightClick() {
    ShowChoice(OwnWeightMenu(), "Calculate own &Weight");
    TStructuur& s = Structure();
    s.OwnWeight = true;
    Invalidate(s);
    s.View.ShowNTM = false;
    FormPaint();
}

void TFormKavelorn::UnitsClick() {
    HelpContextId = HelpContext::Units;
    ShowWindow(FormUnits());
}

void TFormKavelorn::LoadCombinationsClick() {
    HelpContextId = HelpContext::LoadCases;
    ShowWindow(FormLoadCases());
}

void TFormKavelorn::TemperatureClick() {
    HelpContextId = HelpContext::Temperature;
    ShowWindow(FormTemperatuur());
}

void TFormKavelorn::DrawingOptionsClick() {
    HelpContextId = HelpContext::DrawingOptions;
    ShowWindow(FormDrawingOptions());
}

// The header dialog has no help number of its own.
void TFormKavelorn::Header1Click() {
    ShowWindow(FormHeader());
}
