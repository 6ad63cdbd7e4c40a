/*
 * Shows the member end forces, the support reactions and the joint displacements in three windows
 * built on one common part. Each FormShow takes the current structure and unit system, sets the
 * unit captions, empties the table, fills it through the matching row builder and starts the
 * scroll timer; hiding the window empties the table and stops the timer. The contents are
 * therefore a snapshot that is renewed at the next showing. The member window also shows the
 * properties of one member, which follow the selected row.
 */
#include "ui/resultwindows/ResultLists.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "model/Kern.h"
#include "model/NumberText.h"
#include "platform/Ansi.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "ui/help/HelpContext.h"

namespace {

// A name without a unit label is ignored, so a misspelt name shows up only as a caption that stays
// empty.
void SetUnits(TResultColumns& columns, const char* name, const std::string& text) {
    if (QLabel* label = columns.UnitLabel(name))
        label->setText(FromAnsi(text));
}

} // namespace

// ---- the common part

TResultListWindow::TResultListWindow(const char* objectName, const char* caption,
                                     const std::vector<TResultColumn>& columns,
                                     const std::vector<TResultGroup>& groups, bool multiSelect,
                                     QWidget* parent)
    : TResultWindow(parent) {
    setObjectName(objectName);
    setWindowTitle(QString::fromLatin1(caption));
    Columns = new TResultColumns(columns, groups, multiSelect, this);
    // Neither button takes the focus, so the arrow keys keep working in the key list after a click
    // on Help.
    ButtonOK = NewButton("ButtonOK", "OK", false);
    ButtonHelp = NewButton("ButtonHelp", "Help", false);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonHelp);
    // The layout is kept as a member because a derived window can insert its own fields above the
    // table, as the member forces window does.
    Layout = new QVBoxLayout(this);
    Layout->addWidget(Columns, 1);
    Layout->addLayout(buttons);
    resize(760, 420);
    connect(ButtonOK, &QPushButton::clicked, this, GuardedSlot([this] { ButtonOKClick(); }));
    connect(ButtonHelp, &QPushButton::clicked, this, GuardedSlot([this] { ButtonHelpClick(); }));
    connect(Columns->Timer(), &QTimer::timeout, this, [this] { Timer1Timer(); });
}

// Runs for every way of hiding the window except a minimise, so the row texts are not held while
// the window is out of sight.
void TResultListWindow::FormHide() {
    Maaklijstenleeg();
    Columns->Timer()->stop();
}

void TResultListWindow::Maaklijstenleeg() {
    Columns->Clear();
}

// Hiding leads through hideEvent to FormHide, which does the clearing; nothing needs to be cleaned
// up here. The window object stays and can be shown again.
void TResultListWindow::ButtonOKClick() {
    hide();
}

void TResultListWindow::ButtonHelpClick() {
    ShowHelp(HelpContextId);
}

void TResultListWindow::Timer1Timer() {
    // The value columns follow the key column within a timer period.
    Columns->TimerTick();
}

// ---- member forces

TFormStaafKracht::TFormStaafKracht(QWidget* parent)
    : TResultListWindow(
          "FormStaafKracht", "Member Forces",
          {{"Member", "ListStaafnr", 80},
           {"Joint", "ListKnoopnr", 80},
           {"Fx", "ListFx"},
           {"Fy", "ListFy"},
           {"Fz", "ListFz"},
           {"Mx", "ListMx"},
           {"My", "ListMy"},
           {"Mz", "ListMz"}},
          {{"Forces", 2, 3, "LabelUnitsKracht"}, {"Moments", 5, 3, "LabelUnitsMoment"}}, false,
          parent) {
    // The entries hold the addresses of the edit members, which NewMemberFields fills in. The
    // hinge has no edit and so becomes the combo. ShowStaaf uses all of these widgets and must not
    // run before this.
    const std::vector<TMemberField> fields = {
        {"Member", "EditStaafnr", &EditStaafnr},
        {"Begin", "EditJ1", &EditJ1},
        {"End", "EditJ2", &EditJ2},
        {"Section", "EditProfiel", &EditProfiel},
        {"Material", "EditMateriaal", &EditMateriaal},
        {"Hinge", nullptr, nullptr},
        {"Angle", "EditHoek", &EditHoek},
        {"Weight", "EditGewicht", &EditGewicht},
        {"Total weight", "EditTotaalGewicht", &EditTotaalGewicht}};
    QGridLayout* top = NewMemberFields(fields, ComboScharnier);
    // Position 0 puts the fields above the table and the buttons, which the base constructor has
    // already added.
    Layout->insertLayout(0, top);
    WatchKeyList(
        *Columns, [this] { ListStaafnrMouseDown(); }, [this] { ListStaafnrKeyDown(); });
}

// The fields start at member 1 at each showing, whatever was selected before. The table is emptied
// before it is filled because the row builder only adds; filling twice without that would show
// every row twice.
void TFormStaafKracht::FormShow() {
    const int us = Library().UnitSystem;
    SetUnits(*Columns, "LabelUnitsKracht", ListForceUnits(us));
    SetUnits(*Columns, "LabelUnitsMoment", ListMomentUnits(us));
    ShowStaaf(1);
    Maaklijstenleeg();
    Krachtennaarlist();
    Columns->KeyList()->setFocus();
    EditTotaalGewicht->setText(FromAnsi(WeightText(Structure().TotalWeight, us)));
    Columns->Timer()->start();
}

// Members are numbered from 1. A number outside 1 to Count, and so every number in a structure
// without members, leaves the fields as they were.
void TFormStaafKracht::ShowStaaf(int32_t n) {
    const TStructuur& s = Structure();
    if (n < 1 || n > s.Members.Count())
        return;
    const TStaaf& m = s.Members.Member(n);
    EditStaafnr->setText(QString::number(m.Number));
    EditProfiel->setText(FromAnsi(m.SectionName.str()));
    EditMateriaal->setText(FromAnsi(m.MaterialName.str()));
    EditJ1->setText(QString::number(m.Joint1));
    EditJ2->setText(QString::number(m.Joint2));
    // A hinge of '\0' must become an empty text, not a text with a null character in it: the count
    // is then 0, while 'B' gives a count of 1 and the text "B".
    ComboScharnier->setEditText(FromAnsi(std::string(m.Hinge == '\0' ? 0 : 1, m.Hinge)));
    EditHoek->setText(QString::number(m.Angle));
    EditGewicht->setText(FromAnsi(WeightText(m.Weight, Library().UnitSystem)));
}

// The cells are placed by index, so the columns given to the constructor must match
// MemberForceRows in number and order: 8, starting with member and joint.
void TFormStaafKracht::Krachtennaarlist() {
    MemberForceRows(Structure(), Library().UnitSystem, Columns->Rows());
}

// The member number is read back from the key cell because a row index does not give it: a frame
// has two rows per member, so with members numbered from 1, rows 4 and 5 both belong to member 3.
// Without a selected row, or with a key that is no integer, the fields keep the member they show.
void TFormStaafKracht::ShowSelected() {
    const int row = Columns->SelectedRow();
    if (row < 0)
        return;
    int32_t n = 0;
    if (TryReadInt(Columns->Rows().Cell(row, 0), n))
        ShowStaaf(n);
}

// Despite its name this runs after the mouse button is released, through the callback given to
// WatchKeyList, when the selection is already up to date.
void TFormStaafKracht::ListStaafnrMouseDown() {
    ShowSelected();
}

void TFormStaafKracht::ListStaafnrKeyDown() {
    ShowSelected();
}

// ---- reactions

TFormReacties::TFormReacties(QWidget* parent)
    : TResultListWindow(
          "FormReacties", "Reactions",
          {{"Joint ", "ListKnoopnr", 80},
           {"Fx", "ListFx", 120},
           {"Fy", "ListFy", 120},
           {"Fz", "ListFz", 120},
           {"Mx", "ListMx", 120},
           {"My", "ListMy", 120},
           {"Mz", "ListMz", 120}},
          {{"Forces", 1, 3, "LabelUnitsKracht"}, {"Moments", 4, 3, "LabelUnitsMoment"}}, true,
          parent) {}

// There is no member or joint detail to update here, so no callbacks are attached to the key list
// and selecting rows changes nothing else in the window.
void TFormReacties::FormShow() {
    const int us = Library().UnitSystem;
    SetUnits(*Columns, "LabelUnitsKracht", ListForceUnits(us));
    SetUnits(*Columns, "LabelUnitsMoment", ListMomentUnits(us));
    Maaklijstenleeg();
    Reactiesnaarlist();
    Columns->Timer()->start();
    Columns->KeyList()->setFocus();
}

// A row has 7 cells, the joint and six components, in the order of the columns given to the
// constructor.
void TFormReacties::Reactiesnaarlist() {
    ReactionRows(Structure(), Library().UnitSystem, Columns->Rows());
}

// ---- joint displacements

TFormKnoopVerpl::TFormKnoopVerpl(QWidget* parent)
    : TResultListWindow(
          "FormKnoopVerpl", "Joint Displacements",
          {{"Joint ", "ListKnoopnr", 80},
           {"Fx", "ListDx", 130},
           {"Fy", "ListDy", 130},
           {"Fz", "ListDz", 130},
           {"Rx", "ListRx", 130},
           {"Ry", "ListRy", 130},
           {"Rz", "ListRz", 130}},
          {{"Displacements", 1, 3, "LabelUnitsVerpl"}, {"Rotation [\xC2\xB0]", 4, 3, nullptr}},
          true, parent) {}

// Only the translations need a unit caption set at each showing. The rotation group has its degree
// sign in the fixed caption, which agrees with RotationText giving degrees in every unit system.
void TFormKnoopVerpl::FormShow() {
    Maaklijstenleeg();
    SetUnits(*Columns, "LabelUnitsVerpl", ListDisplacementUnits(Library().UnitSystem));
    KnoopVerplnaarlist();
    Columns->Timer()->start();
    Columns->KeyList()->setFocus();
}

// Every joint gets a row here, also one without results, whereas the reactions list has rows for
// supports only.
void TFormKnoopVerpl::KnoopVerplnaarlist() {
    DisplacementRows(Structure(), Library().UnitSystem, Columns->Rows());
}

// The window is created at the first call and never deleted, so references to it stay valid until
// the program ends. As it is a widget, that first call must come after the QApplication has been
// created. The two functions below work the same way.
TFormStaafKracht& FormStaafKracht() {
    static TFormStaafKracht* form = new TFormStaafKracht();
    return *form;
}

TFormReacties& FormReacties() {
    static TFormReacties* form = new TFormReacties();
    return *form;
}

TFormKnoopVerpl& FormKnoopVerpl() {
    static TFormKnoopVerpl* form = new TFormKnoopVerpl();
    return *form;
}
