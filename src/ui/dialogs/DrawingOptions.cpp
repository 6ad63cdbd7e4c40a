/*
 * Moves the drawing switches, colours, factors and view angles between the widgets and the model,
 * where Structure().View holds the view and Library().Colors the colours. FormShow fills the
 * widgets from there; ButtonOKClick reads them back, marks what changed as unsaved and repaints
 * the main window. Two tables of member pointers, Switches and ColorBoxes, drive both directions,
 * so a line added there works for both. The background colour runs outside the tables and waits in
 * background_ until OK. Restoring the defaults works the other way round: it resets the model and
 * then refills the widgets through FormShow.
 */
#include "ui/dialogs/DrawingOptions.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "model/NumberText.h"
#include "platform/Ansi.h"
#include "platform/Dialogs.h"
#include "platform/EditReaders.h"
#include "platform/Guard.h"
#include "platform/QPainterCanvas.h"
#include "ui/dialogs/ColorCombo.h"
#include "ui/help/HelpContext.h"
#include "ui/main/Menu.h"

namespace {

using TForm = TFormDrawingOptions;

// Pairs a check box of the dialog with the view flag it shows. Both are pointers to members, so
// one static table serves whichever form and view are at hand.
struct TSwitch {
    QCheckBox* TForm::*Box;
    bool TView::*Field;
};

// A new switch needs a line here and its box created in the constructor: FormShow, ButtonOKClick
// and SameView walk this table, and the first two dereference the box.
const TSwitch Switches[] = {
    {&TForm::CheckStructure, &TView::ShowStructure},
    {&TForm::CheckForces, &TView::ShowForces},
    {&TForm::CheckMoments, &TView::ShowMoments},
    {&TForm::CheckRestraints, &TView::ShowRestraints},
    {&TForm::CheckDisplacements, &TView::ShowDisplacements},
    {&TForm::CheckNTM, &TView::ShowNTM},
    {&TForm::CheckNTMvalues, &TView::ShowNTMValues},
    {&TForm::CheckJoints, &TView::ShowJointNumbers},
    {&TForm::Checkmembers, &TView::ShowMemberNumbers},
    {&TForm::CheckSections, &TView::ShowSections},
    {&TForm::CheckAxial, &TView::ShowAxial},
    {&TForm::CheckShear, &TView::ShowShear},
    {&TForm::CheckBending, &TView::ShowBending},
    {&TForm::CheckTorsion, &TView::ShowTorsion},
    {&TForm::CheckDeflection, &TView::ShowDeflection},
    {&TForm::CheckResultstress, &TView::ShowResultStress},
};

// The background has an edit and a button of its own.
struct TColorBox {
    TColorCombo* TForm::*Box;
    TColor TKleur::*Field;
};

const TColorBox ColorBoxes[] = {
    {&TForm::ColorComboStructure, &TKleur::Structure},
    {&TForm::ColorComboJoints, &TKleur::Joints},
    {&TForm::ColorComboMembers, &TKleur::Members},
    {&TForm::ColorComboForces, &TKleur::Forces},
    {&TForm::ColorComboMoments, &TKleur::Moments},
    {&TForm::ColorComboDisplacements, &TKleur::Displacements},
    {&TForm::ColorComboAxial, &TKleur::Axial},
    {&TForm::ColorComboShear, &TKleur::Shear},
    {&TForm::ColorComboBendingMoment, &TKleur::Bending},
    {&TForm::ColorComboTorsion, &TKleur::Torsion},
    {&TForm::ColorComboDeflection, &TKleur::Deflection},
    {&TForm::ColorComboResultstress, &TKleur::ResultStress},
};

// Tells whether OK changed the view. Comparing the factors exactly works because ButtonOKClick
// keeps the stored double when its text was left as shown.
bool SameView(const TView& a, const TView& b) {
    for (const TSwitch& s : Switches)
        if (a.*s.Field != b.*s.Field)
            return false;
    return a.AngleH == b.AngleH && a.AngleV == b.AngleV && a.ForceFactor == b.ForceFactor &&
           a.DisplacementFactor == b.DisplacementFactor && a.NTMFactor == b.NTMFactor;
}

// Walks the colours by index and not through ColorBoxes, which has no entry for the background.
bool SameColors(const TKleur& a, const TKleur& b) {
    for (int i = 0; i < TKleur::Count; ++i)
        if (a.At(i) != b.At(i))
            return false;
    return true;
}

// Gives a factor as the text its edit shows, without the leading blanks. ButtonOKClick calls it
// again to see whether the user touched the text, so both uses must format alike.
std::string FactorText(double factor) {
    std::string text = FormatFixed(8, 2, factor);
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

QLineEdit* FactorEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance("0") * 10);
    return edit;
}

} // namespace

// ---- up-down edit

TUpDownEdit::TUpDownEdit(const char* name, int32_t min, int32_t max, QWidget* parent)
    : QWidget(parent), min_(min), max_(max) {
    edit_ = new QLineEdit(this);
    edit_->setObjectName(name);
    edit_->setMaximumWidth(edit_->fontMetrics().horizontalAdvance("0") * 8);
    up_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    // The arrows take no focus, so stepping leaves the cursor in whichever field has it.
    up_->setFocusPolicy(Qt::NoFocus);
    down_ = new QToolButton(this);
    down_->setArrowType(Qt::DownArrow);
    down_->setFocusPolicy(Qt::NoFocus);
    connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
    auto* buttons = new QVBoxLayout();
    buttons->setSpacing(0);
    buttons->addWidget(up_);
    buttons->addWidget(down_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(edit_);
    layout->addLayout(buttons);
}

// Steps from the number in the edit, which may have been typed; the limits are applied here and
// not while typing. Unreadable text counts as min_: with 0 to 360, up then gives 1 and down stays
// at 0.
void TUpDownEdit::Step(int32_t delta) {
    int32_t value = 0;
    if (!EditToInt(edit_, value))
        value = min_;
    // The sum is taken in 64 bits, so a typed value at the edge of int32_t cannot overflow before
    // the clamp. With 0 to 360, a typed 400 stepped down gives 399 and is clamped to 360.
    const int64_t next = std::clamp<int64_t>(int64_t{value} + delta, min_, max_);
    edit_->setText(QString::number(next));
}

// ---- the dialog

TFormDrawingOptions::TFormDrawingOptions(QWidget* parent)
    : TDialogWindow("FormDrawingOptions", "Drawing Options", parent) {
    // Names the title-bar parts to show: a title and a close button, without minimise or maximise
    // buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    const auto check = [this](const char* name, const char* caption) {
        auto* box = new QCheckBox(QString::fromLatin1(caption), this);
        box->setObjectName(name);
        return box;
    };
    const auto combo = [this](const char* name) {
        auto* box = new TColorCombo(this);
        box->setObjectName(name);
        return box;
    };
    const auto label = [this](const char* text) { return new QLabel(text, this); };

    CheckStructure = check("CheckStructure", "Structure");
    ColorComboStructure = combo("ColorComboStructure");
    EditBackground = new QLineEdit(this);
    EditBackground->setObjectName("EditBackground");
    // Disabled, because it is a colour sample and not an input; SetBackground paints it.
    EditBackground->setEnabled(false);
    EditBackground->setMaximumWidth(EditBackground->fontMetrics().horizontalAdvance("0") * 10);
    auto* buttonBackground = new QPushButton("v", this);
    buttonBackground->setObjectName("ButtonBackground");
    QFont bold = buttonBackground->font();
    bold.setBold(true);
    buttonBackground->setFont(bold);
    buttonBackground->setAutoDefault(false);
    buttonBackground->setMaximumWidth(buttonBackground->fontMetrics().horizontalAdvance("v") * 4);
    connect(buttonBackground, &QPushButton::clicked, this,
            GuardedSlot([this] { ButtonBackgroundClick(); }));
    CheckForces = check("CheckForces", "Forces . . . . . . . ");
    ColorComboForces = combo("ColorComboForces");
    EditFaktorKracht = FactorEdit(this, "EditFaktorKracht");
    CheckMoments = check("CheckMoments", "Moments");
    ColorComboMoments = combo("ColorComboMoments");
    CheckRestraints = check("CheckRestraints", "Joint Restraints");
    CheckDisplacements = check("CheckDisplacements", "Displacements");
    ColorComboDisplacements = combo("ColorComboDisplacements");
    EditFaktorVerpl = FactorEdit(this, "EditFaktorVerpl");
    CheckNTM = check("CheckNTM", "NTM-course . . . . . . . . . . . . . . . . .");
    EditFaktorNTM = FactorEdit(this, "EditFaktorNTM");
    CheckNTMvalues = check("CheckNTMvalues", "NTM-values");

    auto* drawing = new QGroupBox("Drawing", this);
    // Installing the grid on the group box makes the box the parent of the widgets added to it,
    // although they were created with the dialog as parent.
    auto* dg = new QGridLayout(drawing);
    dg->addWidget(CheckStructure, 0, 0);
    dg->addWidget(ColorComboStructure, 0, 1);
    auto* background = new QHBoxLayout();
    background->setSpacing(0);
    background->addWidget(EditBackground);
    background->addWidget(buttonBackground);
    dg->addLayout(background, 1, 0);
    dg->addWidget(label("Background"), 1, 1);
    dg->addWidget(CheckForces, 2, 0);
    dg->addWidget(ColorComboForces, 2, 1);
    dg->addWidget(label("Factor"), 2, 2);
    dg->addWidget(EditFaktorKracht, 2, 3);
    dg->addWidget(CheckMoments, 3, 0);
    dg->addWidget(ColorComboMoments, 3, 1);
    dg->addWidget(CheckRestraints, 4, 0);
    dg->addWidget(CheckDisplacements, 5, 0);
    dg->addWidget(ColorComboDisplacements, 5, 1);
    dg->addWidget(label("Factor"), 5, 2);
    dg->addWidget(EditFaktorVerpl, 5, 3);
    dg->addWidget(CheckNTM, 6, 0, 1, 2);
    dg->addWidget(label("Factor"), 6, 2);
    dg->addWidget(EditFaktorNTM, 6, 3);
    dg->addWidget(CheckNTMvalues, 7, 0);

    CheckJoints = check("CheckJoints", "Joint numbers");
    ColorComboJoints = combo("ColorComboJoints");
    Checkmembers = check("Checkmembers", "Member numbers");
    ColorComboMembers = combo("ColorComboMembers");
    CheckSections = check("CheckSections", "Sections");
    auto* numbering = new QGroupBox("Numbering", this);
    auto* ng = new QGridLayout(numbering);
    ng->addWidget(CheckJoints, 0, 0);
    ng->addWidget(ColorComboJoints, 0, 1);
    ng->addWidget(Checkmembers, 1, 0);
    ng->addWidget(ColorComboMembers, 1, 1);
    ng->addWidget(CheckSections, 2, 0);

    // Angles in whole degrees from 0; stepping stops at a full turn.
    UpDownHorizontal = new TUpDownEdit("EditHorizontal", 0, 360, this);
    UpDownVertical = new TUpDownEdit("Editvertical", 0, 360, this);
    // The inner edits are kept under names of their own, since FormShow and ButtonOKClick work on
    // their text directly.
    EditHorizontal = UpDownHorizontal->Edit();
    Editvertical = UpDownVertical->Edit();
    auto* angles = new QGroupBox("Angle of view", this);
    auto* ag = new QGridLayout(angles);
    ag->addWidget(UpDownHorizontal, 0, 0);
    ag->addWidget(label("Horizontal"), 0, 1);
    ag->addWidget(UpDownVertical, 1, 0);
    ag->addWidget(label("Vertical"), 1, 1);

    CheckAxial = check("CheckAxial", "Axial Force");
    ColorComboAxial = combo("ColorComboAxial");
    CheckShear = check("CheckShear", "Shear Force");
    ColorComboShear = combo("ColorComboShear");
    CheckBending = check("CheckBending", "Bending Moment");
    ColorComboBendingMoment = combo("ColorComboBendingMoment");
    CheckTorsion = check("CheckTorsion", "Torsion");
    ColorComboTorsion = combo("ColorComboTorsion");
    CheckDeflection = check("CheckDeflection", "Deflection");
    ColorComboDeflection = combo("ColorComboDeflection");
    CheckResultstress = check("CheckResultstress", "Resulting Stress");
    ColorComboResultstress = combo("ColorComboResultstress");
    auto* ntm = new QGroupBox("NTM coarse", this);
    auto* tg = new QGridLayout(ntm);
    const std::pair<QCheckBox*, TColorCombo*> ntmRows[] = {
        {CheckAxial, ColorComboAxial},           {CheckShear, ColorComboShear},
        {CheckBending, ColorComboBendingMoment}, {CheckTorsion, ColorComboTorsion},
        {CheckDeflection, ColorComboDeflection}, {CheckResultstress, ColorComboResultstress},
    };
    int row = 0;
    for (const auto& [box, colour] : ntmRows) {
        tg->addWidget(box, row, 0);
        tg->addWidget(colour, row, 1);
        ++row;
    }

    auto* ok = AddButton("ButtonOK", "OK", [this] { ButtonOKClick(); });
    auto* cancel = AddButton("ButtonCancel", "Cancel", [this] { ButtonCancelClick(); });
    auto* help = AddButton("ButtonHelp", "Help", [this] { ButtonHelpClick(); });
    ButtonRestoreDefault = new QToolButton(this);
    ButtonRestoreDefault->setObjectName("ButtonRestoreDefault");
    ButtonRestoreDefault->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    ButtonRestoreDefault->setToolTip("Restore default");
    ButtonRestoreDefault->setFocusPolicy(Qt::ClickFocus);
    connect(ButtonRestoreDefault, &QToolButton::clicked, this,
            GuardedSlot([this] { ButtonRestoreDefaultClick(); }));
    // The cancel button answers Escape.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // TDialogWindow is a plain QWidget and does not close on Escape as a QDialog does, hence the
    // shortcut.
    connect(escape, &QShortcut::activated, this, GuardedSlot([this] { ButtonCancelClick(); }));

    auto* left = new QVBoxLayout();
    left->addWidget(drawing);
    left->addWidget(numbering);
    auto* right = new QVBoxLayout();
    right->addWidget(angles);
    right->addWidget(ntm);
    right->addStretch();
    auto* groups = new QHBoxLayout();
    groups->addLayout(left);
    groups->addLayout(right);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(ButtonRestoreDefault);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addLayout(buttons);
}

// Holds the colour in background_ until OK and shows it in the sample; the model is not touched
// here.
void TFormDrawingOptions::SetBackground(TColor color) {
    background_ = color;
    QPalette palette = EditBackground->palette();
    // The edit is disabled and so draws with the Disabled group; setting the Active group alone
    // would not change the sample.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, ToQColor(color));
    EditBackground->setPalette(palette);
}

// Refills the widgets from the model, so that texts dropped by Cancel do not come back at the next
// showing. ButtonRestoreDefaultClick also calls it while the dialog is open.
void TFormDrawingOptions::FormShow() {
    const TView& view = Structure().View;
    const TKleur& colors = Library().Colors;
    for (const TSwitch& s : Switches)
        (this->*s.Box)->setChecked(view.*s.Field);
    EditHorizontal->setText(QString::number(view.AngleH));
    Editvertical->setText(QString::number(view.AngleV));
    EditFaktorKracht->setText(FromAnsi(FactorText(view.ForceFactor)));
    EditFaktorVerpl->setText(FromAnsi(FactorText(view.DisplacementFactor)));
    EditFaktorNTM->setText(FromAnsi(FactorText(view.NTMFactor)));
    SetBackground(colors.Background);
    // A colour that is not among the standard ones lands in the combo's Custom entry, so OK reads
    // back the same value.
    for (const TColorBox& c : ColorBoxes)
        (this->*c.Box)->SetColor(colors.*c.Field);
    ColorComboStructure->setFocus();
}

// Checks angles and factors before it stores these numbers and the colours, then marks the files
// and repaints. hide comes last, so an early return leaves the dialog open with the typed texts in
// place.
void TFormDrawingOptions::ButtonOKClick() {
    TStructuur& structure = Structure();
    TLibrary& library = Library();
    TView& view = structure.View;
    // Copies, not references: view and library.Colors are changed in place below, and these are
    // what they are compared with at the end.
    const TView viewBefore = view;
    const TKleur colorsBefore = library.Colors;
    for (const TSwitch& s : Switches)
        view.*s.Field = (this->*s.Box)->isChecked();

    // Both angles are read before either is stored: a bad one stores neither
    // and keeps the dialog open.
    int32_t angleH = 0;
    int32_t angleV = 0;
    // The horizontal angle is read first; the first bad text gets the focus and is selected, so
    // that typing replaces it.
    for (auto [edit, angle] :
         {std::pair{EditHorizontal, &angleH}, std::pair{Editvertical, &angleV}}) {
        if (!EditToInt(edit, *angle)) {
            MessageRunTimeError("'" + ToAnsi(edit->text()) + "' is not a valid integer value");
            edit->setFocus();
            edit->selectAll();
            return;
        }
    }
    // The factors too are read before any is stored: a text that is no number
    // is refused with its name and keeps the dialog open. The drawing copes
    // with a factor of 0. A text left as shown keeps the factor to its last
    // digit, so OK without a change changes nothing.
    const struct {
        QLineEdit* Edit;
        // Points into the live view, so writing through it changes the model at once; the loop
        // below therefore collects the numbers in read.
        double* Factor;
        const char* Name;
    } factors[] = {{EditFaktorKracht, &view.ForceFactor, "Factor of Forces"},
                   {EditFaktorVerpl, &view.DisplacementFactor, "Factor of Displacements"},
                   {EditFaktorNTM, &view.NTMFactor, "Factor of NTM-course"}};
    std::array<double, std::size(factors)> read{};
    for (std::size_t i = 0; i < std::size(factors); ++i) {
        // Starts from the stored factor, which remains when the text is untouched. A factor of
        // 0.333 shows as 0.33; comparing the texts keeps 0.333, where parsing would give 0.33.
        read[i] = *factors[i].Factor;
        if (factors[i].Edit->text() != FromAnsi(FactorText(read[i])) &&
            !EditToReal(factors[i].Edit, read[i])) {
            RefuseEdit(factors[i].Edit, factors[i].Name, refusal::Number);
            return;
        }
    }
    view.AngleH = angleH;
    view.AngleV = angleV;
    for (std::size_t i = 0; i < std::size(factors); ++i)
        *factors[i].Factor = read[i];

    library.Colors.Background = background_;
    if (FormKavelorn != nullptr)
        FormKavelorn->Color = background_;
    for (const TColorBox& c : ColorBoxes)
        library.Colors.*c.Field = (this->*c.Box)->Color();

    // The view is kept in the structure file, the colours in the library file;
    // each is marked unsaved only when it changed.
    if (!SameView(view, viewBefore))
        structure.Saved = false;
    if (!SameColors(library.Colors, colorsBefore))
        library.Saved = false;
    structure.Members.UpdateGeometry(structure.Joints, structure.Is3D, library.Sections);
    if (FormKavelorn != nullptr)
        FormKavelorn->FormPaint();
    hide();
}

// Hiding raises hideEvent, which calls FormHide; the typed texts are dropped when the next
// FormShow refills the fields.
void TFormDrawingOptions::ButtonCancelClick() {
    hide();
}

// The chooser is handed the colour now in the sample. A new choice goes to background_ only and
// reaches the library through OK.
void TFormDrawingOptions::ButtonBackgroundClick() {
    TColor color = background_;
    if (Dialogs().ChooseColor(color))
        SetBackground(color);
}

void TFormDrawingOptions::ButtonRestoreDefaultClick() {
    // At once and in the model itself; a later Cancel keeps the defaults.
    Structure().View.Reset();
    Library().Colors.Reset();
    // Brings the reset values into the widgets and background_; otherwise a following OK would
    // write the old ones back over the defaults.
    FormShow();
}

void TFormDrawingOptions::ButtonHelpClick() {
    ShowHelp(HelpContextId);
}

// Reached through hideEvent, so OK and Cancel share it: the joint selection is cleared and the
// help number goes back to the main window's.
void TFormDrawingOptions::FormHide() {
    SelectedJoint1 = 0;
    SelectedJoint2 = 0;
    HelpContextId = HelpContext::MainWindow;
}

// One form serves all callers. It is created at the first call and not deleted, so its destructor
// does not run during static destruction, when QApplication may already be gone.
TFormDrawingOptions& FormDrawingOptions() {
    static TFormDrawingOptions* form = new TFormDrawingOptions();
    return *form;
}
