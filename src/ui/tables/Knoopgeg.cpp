/*
 * Runs the joint table window and the dialog that copies or moves its marked joints. Showing the
 * table fills its rows from the structure, and OK stores them back, redraws the main window and
 * hides the table. The dialog keeps a reference to the table window and works directly on its
 * Rows. Both share the record from PendingJointCopy(): the dialog hands it to CopyOrMoveJoints,
 * the table to Fill and Store.
 */
#include "ui/tables/Knoopgeg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "model/NumberText.h"
#include "platform/Ansi.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "ui/help/HelpContext.h"
#include "ui/main/Menu.h"
#include "ui/main/Program.h"

// ---- joint table

TFormKnoopgeg::TFormKnoopgeg(QWidget* parent)
    : TGridWindow("FormKnoopgeg", "Joint Coordinates",
                  {{"Joint Number", "ListKnoopnr", "EditKnoopnr"},
                   {"X coordinate", "ListX", "EditX"},
                   {"Y coordinate", "ListY", "EditY"},
                   {"Z coordinate", "ListZ", "EditZ"}},
                  parent),
      table_(Rows, Structure(), Library()) {
    table_.SetEditLine(this);
    TopArea()->addWidget(new QLabel("Coordinate units:", this));
    LabelUnits = new QLabel(this);
    LabelUnits->setObjectName("LabelUnits");
    TopArea()->addWidget(LabelUnits);
    TopArea()->addStretch();
    AddButton("ButtonCopy", "Copy...", [this] { ButtonCopyClick(); });
    AddButton("ButtonOK", "OK", [this] { ButtonOKClick(); });
    AddCancelButton();
    AddHelpButton();
}

// The form lives on between showings, while the unit system and the plane or space setting may
// change, so label, Z column and rows are all refreshed here.
void TFormKnoopgeg::FormShow() {
    TGridWindow::FormShow();
    LabelUnits->setText(JointUnitLabel(Library().UnitSystem));
    SetColumnShown(TJointTable::Z, Structure().Is3D);
    table_.Fill(PendingJointCopy());
}

// Looks the number up by its key text. A hit does more than return true: it also takes that row to
// the edit line, so this is no plain query.
bool TFormKnoopgeg::KnoopnrBestaatAl(int32_t number) {
    const int row = Rows.Find(KeyText(number));
    if (row < 0)
        return false;
    table_.ListnaarEdit(row);
    return true;
}

// When Store refuses, the window stays open with its rows and nothing is redrawn. The main window
// pointer is tested because it may be null.
void TFormKnoopgeg::Accept() {
    if (!table_.Store(PendingJointCopy()))
        return;
    if (FormKavelorn)
        FormKavelorn->RedrawClick();
    hide();
}

void TFormKnoopgeg::ButtonCopyClick() {
    if (Rows.MarkedCount() == 0) {
        MessageInformation("You have no joints selected to copy or move.");
        return;
    }
    ShowWindow(FormKnoopCopy());
}

// Built on the first call and kept through a plain pointer, so no destructor runs for it when the
// statics are torn down at exit.
TFormKnoopgeg& FormKnoopgeg() {
    static TFormKnoopgeg* form = new TFormKnoopgeg();
    return *form;
}

// ---- copy and move dialog

TFormKnoopCopy::TFormKnoopCopy(TFormKnoopgeg& table, QWidget* parent)
    : QWidget(parent, Qt::Dialog), table_(table) {
    setObjectName("FormKnoopCopy");
    setWindowTitle("Copy or Move Joint Coordinates");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel("Copy or Move all selected Joints over the given distance.", this));
    auto* units = new QHBoxLayout();
    units->addWidget(new QLabel("Distance in:", this));
    LabelUnits = new QLabel(this);
    LabelUnits->setObjectName("LabelUnits");
    units->addWidget(LabelUnits);
    units->addStretch();
    layout->addLayout(units);

    auto* grid = new QGridLayout();
    const char* captions[] = {"X distance", "Y distance", "Z distance"};
    const char* names[] = {"EditX", "EditY", "EditZ"};
    // Holds the addresses of the member pointers, so that the loop can set EditX, EditY and EditZ
    // while it builds the fields.
    QLineEdit** edits[] = {&EditX, &EditY, &EditZ};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(captions[i], this), 0, i);
        auto* edit = new QLineEdit("0", this);
        edit->setObjectName(names[i]);
        edit->installEventFilter(this);
        grid->addWidget(edit, 1, i);
        *edits[i] = edit;
    }
    layout->addLayout(grid);

    RadioButtonCopy = new QRadioButton("Copy the selected Joints", this);
    RadioButtonCopy->setObjectName("RadioButtonCopy");
    // Set only at construction: a later showing keeps the user's last choice. Both radio buttons
    // have the same parent, so Qt makes them exclusive and OK needs to test just this one.
    RadioButtonCopy->setChecked(true);
    RadioButtonMove = new QRadioButton("Move the selected Joints", this);
    RadioButtonMove->setObjectName("RadioButtonMove");
    layout->addWidget(RadioButtonCopy);
    layout->addWidget(RadioButtonMove);

    auto* buttons = new QHBoxLayout();
    const auto button = [this, buttons](const char* name, const char* caption, auto click) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, GuardedSlot(click));
        buttons->addWidget(b);
    };
    button("ButtonOK", "OK", [this] { ButtonOKClick(); });
    button("ButtonCancel", "Cancel", [this] { ButtonCancelClick(); });
    button("ButtonHelp", "Help", [this] { ButtonHelpClick(); });
    layout->addLayout(buttons);
}

// 0 is X, 1 is Y and every other number gives Z, so callers must rule out -1 first.
QLineEdit* TFormKnoopCopy::Field(int field) const {
    return field == 0 ? EditX : field == 1 ? EditY : EditZ;
}

// Spontaneous show events come from the window system, for instance on restoring a minimised
// window. Skipping them keeps the focus and selection the user had.
void TFormKnoopCopy::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous())
        Guarded([this] { FormShow(); });
}

// Turns Enter in a distance field into a step to the next field. Returning true swallows the key;
// other events go on to the base class.
bool TFormKnoopCopy::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Only the three distance fields install this filter, so what is neither X nor Y must
            // be Z.
            const int field = watched == EditX ? 0 : watched == EditY ? 1 : 2;
            Guarded([this, field] { EditKeyPress(field); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFormKnoopCopy::FormShow() {
    LabelUnits->setText(JointUnitLabel(Library().UnitSystem));
    EditX->setFocus();
    EditX->selectAll();
}

// The number read into v is dropped: this only tests that the text is a number, and keeps the
// focus on the field if it is not.
void TFormKnoopCopy::EditKeyPress(int field) {
    const bool is3D = Structure().Is3D;
    double v = 0;
    // In a plane structure the z distance is not read.
    if ((field < 2 || is3D) && !TryReadReal(ToAnsi(Field(field)->text()), v)) {
        Field(field)->setFocus();
        Field(field)->selectAll();
        return;
    }
    // The focus goes round 0, 1, 2, 0 in a space structure and 0, 1, 0 in a plane one.
    const int next = field == 0 ? 1 : field == 1 && is3D ? 2 : 0;
    Field(next)->setFocus();
    Field(next)->selectAll();
}

// The distances go on as text, and CopyOrMoveJoints reports an unusable one through its field
// number in bad. If it fails with bad still -1, no field gets the focus. Either way a failure
// leaves the dialog open.
void TFormKnoopCopy::ButtonOKClick() {
    TJointShift shift;
    shift.Dx = ToAnsi(EditX->text());
    shift.Dy = ToAnsi(EditY->text());
    shift.Dz = ToAnsi(EditZ->text());
    shift.Copy = RadioButtonCopy->isChecked();
    int bad = -1;
    if (!CopyOrMoveJoints(table_.Rows, Structure().Is3D, shift, PendingJointCopy(), bad)) {
        if (bad >= 0) {
            Field(bad)->setFocus();
            Field(bad)->selectAll();
        }
        return;
    }
    hide();
}

void TFormKnoopCopy::ButtonCancelClick() {
    PendingJointCopy().JointsCopied = false;
    hide();
}

void TFormKnoopCopy::ButtonHelpClick() {
    ShowHelp(HelpContextId);
}

// The first call also creates the joint table window if there is none yet, because the dialog
// needs a reference to it.
TFormKnoopCopy& FormKnoopCopy() {
    static TFormKnoopCopy* form = new TFormKnoopCopy(FormKnoopgeg());
    return *form;
}

// ---- the main window's command

void TFormKavelorn::JointsClick() {
    HelpContextId = HelpContext::JointTable;
    ShowWindow(FormKnoopgeg());
}
