/*
 * Runs the window where members are entered through one edit line and a grid of rows. The rows
 * belong to the window base, and table_ works on them together with the structure and the library.
 * Showing the window loads the rows and the current section and material names; OK hands the rows
 * to table_.Store, which may refuse, and then redraws the main window. The main window's command
 * at the end opens it only once there are joints.
 */
#include "ui/tables/StaafGeg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QToolButton>
#include <algorithm>

#include "model/NumberText.h"
#include "platform/Ansi.h"
#include "platform/Dialogs.h"
#include "ui/help/HelpContext.h"
#include "ui/main/Menu.h"
#include "ui/main/Program.h"
#include "ui/tables/MaterialChange.h"
#include "ui/tables/SectionChange.h"

using M = TMemberTable;

// The base is constructed first because table_ takes its Rows; after that the table can be given
// this window as its edit line.
TFormStaafgeg::TFormStaafgeg(QWidget* parent)
    : TGridWindow("FormStaafgeg", "Member Data",
                  {{"Member", "ListStaafnr", "EditStaafnr"},
                   {"Begin", "ListJ1", "EditJ1"},
                   {"End", "ListJ2", "EditJ2"},
                   {"Section", "ListProfiel", "ComboProfiel", true, 120},
                   {"Material", "ListMateriaal", "ComboMateriaal", true, 120},
                   {"Hinge", "ListScharnier", "ComboScharnier", true, 50},
                   {"Angle", "ListHoek", "EditHoek", false, 50}},
                  parent),
      table_(Rows, Structure(), Library()) {
    table_.SetEditLine(this);
    TopArea()->addSpacing(100);
    TopArea()->addWidget(new QLabel("Joints", this));
    TopArea()->addStretch();
    Combo(M::Section)->setMaxVisibleItems(10);
    QComboBox* hinge = Combo(M::Hinge);
    hinge->addItems({"0", "2", "B", "E"});
    // At most one character typed; the program's own writes are one anyway.
    hinge->lineEdit()->setMaxLength(1);
    // Starts at Begin, so the member number column keeps its normal font.
    for (int c = M::Begin; c < M::FieldCount; ++c) {
        QFont bold = Column(c)->font();
        bold.setBold(true);
        Column(c)->setFont(bold);
    }

    UpDownHoekUp = new QToolButton(this);
    UpDownHoekUp->setObjectName("UpDownHoekUp");
    UpDownHoekUp->setArrowType(Qt::UpArrow);
    UpDownHoekDown = new QToolButton(this);
    UpDownHoekDown->setObjectName("UpDownHoekDown");
    UpDownHoekDown->setArrowType(Qt::DownArrow);
    // Without focus of their own the arrows leave the cursor in the field being edited, and auto
    // repeat keeps stepping while one is held down.
    for (QToolButton* b : {UpDownHoekUp, UpDownHoekDown}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        TopArea()->addWidget(b);
    }
    connect(UpDownHoekUp, &QToolButton::clicked, this, [this] { UpDownHoekClick(5); });
    connect(UpDownHoekDown, &QToolButton::clicked, this, [this] { UpDownHoekClick(-5); });

    AddButton("ButtonSectionChange", "Sections...", [this] { ButtonSectionChangeClick(); });
    AddButton("ButtonMateriaalChange", "Material...", [this] { ButtonMateriaalChangeClick(); });
    AddButton("ButtonOK", "OK", [this] { ButtonOKClick(); });
    AddCancelButton();
    AddHelpButton();
}

void TFormStaafgeg::FormShow() {
    table_.Fill();
    QComboBox* sections = Combo(M::Section);
    QComboBox* materials = Combo(M::Material);
    sections->clear();
    for (const TProfiel& p : Library().Sections)
        sections->addItem(FromAnsi(p.Name.str()));
    materials->clear();
    for (const TMateriaal& m : Library().Materials)
        materials->addItem(FromAnsi(m.Name.str()));
    // Qt makes the first item added to an empty combo box the current one, so both fields are
    // blanked after the filling; otherwise the line would open with the first section and material
    // already chosen.
    SetFieldText(M::Section, "");
    SetFieldText(M::Material, "");
    FocusField(M::Key);
    TGridWindow::FormShow();
}

bool TFormStaafgeg::FieldLeft(int field) {
    // Names and hinge codes go to capitals, so a typed b becomes the B of the hinge list. The text
    // is not judged here: the answer is true for every field.
    if (field == M::Section || field == M::Material || field == M::Hinge)
        SetFieldText(field, UpperText(FieldText(field)));
    return true;
}

void TFormStaafgeg::UpDownHoekClick(int step) {
    // The control takes the edit's number as its position, as its buddy.
    int32_t angle = 0;
    // Text that cannot be read as a number counts as 0, so one click up then gives 5.
    if (!TryReadInt(FieldText(M::Angle), angle))
        angle = 0;
    // The last step is cut short at the limit: 358 and a click up gives 360, not 363.
    angle = std::clamp(angle + step, -360, 360);
    SetFieldText(M::Angle, std::to_string(angle));
}

bool TFormStaafgeg::StaafnrBestaatAl(int32_t number) {
    const int row = Rows.Find(KeyText(number));
    if (row < 0)
        return false;
    table_.ListnaarEdit(row);
    return true;
}

void TFormStaafgeg::ButtonDeleteClick() {
    if (table_.Delete())
        FocusField(M::Key);
}

void TFormStaafgeg::Accept() {
    // A refused Store leaves the window open and the drawing as it was.
    if (!table_.Store())
        return;
    if (FormKavelorn)
        FormKavelorn->RedrawClick();
    hide();
}

void TFormStaafgeg::ButtonSectionChangeClick() {
    ShowWindow(FormSectionChange());
}

void TFormStaafgeg::ButtonMateriaalChangeClick() {
    ShowWindow(FormMaterialChange());
}

TFormStaafgeg& FormStaafgeg() {
    // Made at the first call and never deleted, so all callers share one window and FormShow has
    // to refresh it.
    static TFormStaafgeg* form = new TFormStaafgeg();
    return *form;
}

// ---- the main window's command

void TFormKavelorn::MembersClick() {
    if (Structure().Joints.Empty()) {
        MessageInformation("First enter Joint data, before entering Members.");
        return;
    }
    HelpContextId = HelpContext::MemberTable;
    ShowWindow(FormStaafgeg());
}
