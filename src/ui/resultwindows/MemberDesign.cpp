/*
 * Fills a grid with one row per member, proposes a section for each and lets the user edit section
 * and angle before the grid goes back into the model. Row i stands for member i + 1 throughout,
 * and that pairing is how proposals, edit fields and write-back find their member. FormShow loads
 * the rows, and BerekenSections fills the last column, marks the failing members and selects their
 * rows. The Change buttons alter grid cells, and ButtonOKClick copies sections and angles into the
 * structure. Cancel empties the grid, which makes the next FormShow load it again.
 */
#include "ui/resultwindows/MemberDesign.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/Kern.h"
#include "model/NumberText.h"
#include "model/Units.h"
#include "platform/Ansi.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "results/CheckAllMembers.h"
#include "results/NTM.h"
#include "results/SectionClass.h"
#include "ui/tables/GridRows.h"
#include "ui/tables/GridWindow.h"
#include "ui/help/HelpContext.h"
#include "ui/main/Menu.h"

namespace {

std::string Text(const QLineEdit* e) {
    return ToAnsi(e->text());
}

} // namespace

TFormMemberDesign::TFormMemberDesign(QWidget* parent) : TResultWindow(parent) {
    setObjectName("FormMemberDesign");
    setWindowTitle(QStringLiteral("Member Design"));
    // The order here has to match the DesignColumn constants, which the other methods use to
    // address the cells.
    Columns = new TResultColumns({{"Member", "ListStaafnr", 80},
                                  {"Begin", "ListJ1", 80},
                                  {"End", "ListJ2", 80},
                                  {"Section", "ListProfiel", 110},
                                  {"Material", "ListMateriaal", 110},
                                  {"Hinge", "ListScharnier", 50},
                                  {"Angle", "ListHoek", 60},
                                  {"Smallest allowable Section", "ListSmallestprofiel", 180}},
                                 {}, true, this);
    PrepareMarkedColumns(*Columns);

    EditStaafnr = NewReadOnlyEdit("EditStaafnr");
    EditJ1 = NewReadOnlyEdit("EditJ1");
    EditJ2 = NewReadOnlyEdit("EditJ2");
    EditMateriaal = NewReadOnlyEdit("EditMateriaal");
    ComboScharnier = new QComboBox(this);
    ComboScharnier->setObjectName("ComboScharnier");
    // Editable so that setEditText can show a text that is not in the list, such as the empty one
    // of a member without a hinge. The read-only line edit keeps the user from typing, and neither
    // Change nor OK writes the hinge back.
    ComboScharnier->setEditable(true);
    ComboScharnier->lineEdit()->setReadOnly(true);
    for (const char* h : {"0", "2", "B", "E"})
        ComboScharnier->addItem(h);
    ComboProfiel = new QComboBox(this);
    ComboProfiel->setObjectName("ComboProfiel");
    ComboProfiel->setEditable(true);
    // A typed section name stays out of the drop-down list; ButtonChangeClick reads it from the
    // edit text.
    ComboProfiel->setInsertPolicy(QComboBox::NoInsert);
    EditHoek = new QLineEdit(this);
    EditHoek->setObjectName("EditHoek");
    UpDownUp = new QToolButton(this);
    UpDownUp->setObjectName("UpDown1Up");
    UpDownUp->setArrowType(Qt::UpArrow);
    UpDownDown = new QToolButton(this);
    UpDownDown->setObjectName("UpDown1Down");
    UpDownDown->setArrowType(Qt::DownArrow);
    EditSmallestprofiel = NewReadOnlyEdit("EditSmallestprofiel");
    ComboDesignMethod = new QComboBox(this);
    ComboDesignMethod->setObjectName("ComboDesignMethod");
    for (const char* m : {"Plastic Design", "Elastic Design", "Eurocode 3"})
        ComboDesignMethod->addItem(QString::fromLatin1(m));
    EditTotaalGewicht = NewReadOnlyEdit("EditTotaalGewicht");

    auto* edit = new QGridLayout();
    struct TField {
        const char* Caption;
        QWidget* Field;
    };
    // The angle edit and its two arrow buttons share one widget, so that together they take a
    // single cell under their caption.
    auto* angle = new QWidget(this);
    auto* angleLayout = new QHBoxLayout(angle);
    angleLayout->setContentsMargins(0, 0, 0, 0);
    angleLayout->setSpacing(0);
    angleLayout->addWidget(EditHoek);
    angleLayout->addWidget(UpDownUp);
    angleLayout->addWidget(UpDownDown);
    const TField fields[] = {{"Member", EditStaafnr},
                             {"Begin", EditJ1},
                             {"End", EditJ2},
                             {"Section", ComboProfiel},
                             {"Material", EditMateriaal},
                             {"Hinge", ComboScharnier},
                             {"Angle", angle},
                             {"Smallest allowable Section", EditSmallestprofiel}};
    int col = 0;
    for (const TField& f : fields) {
        edit->addWidget(new QLabel(QString::fromLatin1(f.Caption), this), 0, col);
        edit->addWidget(f.Field, 1, col++);
    }
    auto* bottom = new QHBoxLayout();
    const struct {
        const char* Name;
        const char* Caption;
        void (TFormMemberDesign::*Click)();
    } buttons[] = {
        {"ButtonChange", "Change", &TFormMemberDesign::ButtonChangeClick},
        {"ButtonChangeAll", "Change All", &TFormMemberDesign::ButtonChangeAllClick},
        {"ButtonChangeSelected", "Only Selected", &TFormMemberDesign::ButtonChangeSelectedClick},
        {"ButtonCalculate", "Calculate", &TFormMemberDesign::ButtonCalculateClick},
        {"ButtonOK", "OK", &TFormMemberDesign::ButtonOKClick},
        {"ButtonCancel", "Cancel", &TFormMemberDesign::ButtonCancelClick},
        {"ButtonHelp", "Help", &TFormMemberDesign::ButtonHelpClick}};
    bottom->addWidget(ComboDesignMethod);
    bottom->addWidget(new QLabel(QStringLiteral("Total weight"), this));
    bottom->addWidget(EditTotaalGewicht);
    bottom->addStretch();
    for (const auto& b : buttons) {
        QPushButton* button = NewButton(b.Name, b.Caption);
        // Copied out of the table, because the slot runs long after this local array is gone.
        const auto click = b.Click;
        connect(button, &QPushButton::clicked, this,
                GuardedSlot([this, click] { (this->*click)(); }));
        bottom->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Columns, 1);
    layout->addLayout(edit);
    layout->addLayout(bottom);
    resize(900, 460);

    // Connected after the list was filled: the first addItem moves the index from -1 to 0, which
    // would otherwise start a calculation during construction.
    connect(ComboDesignMethod, &QComboBox::currentIndexChanged, this,
            GuardedSlot([this] { ButtonCalculateClick(); }));
    connect(UpDownUp, &QToolButton::clicked, this, [this] { StepAngle(5); });
    connect(UpDownDown, &QToolButton::clicked, this, [this] { StepAngle(-5); });
    connect(Columns->Timer(), &QTimer::timeout, this, [this] { Timer1Timer(); });
    WatchKeyList(
        *Columns, [this] { ListStaafnrMouseUp(); }, [this] { ListStaafnrKeyDown(); });
}

// Classifies the members at each show, but loads the grid only when it is empty. OK leaves the
// rows in place, so they are still there at the next show; Cancel clears them and so brings a
// reload.
void TFormMemberDesign::FormShow() {
    TStructuur& s = Structure();
    TLibrary& lib = Library();
    ClassifyAllMembers(s, lib);
    if (Columns->Rows().Empty()) {
        ComboProfiel->clear();
        for (const TProfiel& p : lib.Sections)
            ComboProfiel->addItem(FromAnsi(p.Name.str()));
        for (const TStaaf& m : s.Members)
            Staafnaarlist(m);
        // Has to follow the loop above, since it writes into the rows that the loop adds.
        BerekenSections();
        ShowStaaf(1);
    }
    {
        // Showing the library's method is no change of method.
        const QSignalBlocker quiet(ComboDesignMethod);
        // The combo index is the stored method number, and the clamp keeps it on one of the three
        // entries: a stored 5 shows entry 2.
        ComboDesignMethod->setCurrentIndex(std::clamp(lib.DesignMethod, 0, 2));
    }
    EditTotaalGewicht->setText(
        FromAnsi(FormatFixed(10, 2, WeightToDisplayUnits(s.TotalWeight, lib.UnitSystem))));
    Columns->Timer()->start();
}

void TFormMemberDesign::FormHide() {
    Columns->Timer()->stop();
    HelpContextId = HelpContext::MainWindow;
}

// The marks name cells by row, so they have no meaning without the rows and go with them.
void TFormMemberDesign::Maaklijstenleeg() {
    Columns->Clear();
    marks_.Clear();
}

// The cells follow the DesignColumn order. A hinge of '\0' gives an empty string instead of a
// string holding one zero character, and the last cell stays empty until BerekenSections fills it.
void TFormMemberDesign::Staafnaarlist(const TStaaf& m) {
    const int r = Columns->Rows().Add({KeyText(m.Number), KeyText(m.Joint1), KeyText(m.Joint2),
                                       m.SectionName.str(), m.MaterialName.str(),
                                       std::string(m.Hinge == '\0' ? 0 : 1, m.Hinge),
                                       IntText(m.Angle, 4), ""});
    Columns->Rows().SetTopIndex(r);
}

bool TFormMemberDesign::RowSelected(int row) const {
    const QItemSelectionModel* selection = Columns->KeyList()->selectionModel();
    return selection->isSelected(Columns->Model().index(row, 0));
}

// Changes this one row and leaves the selection of the others as it is, so that BerekenSections
// can set the rows one by one.
void TFormMemberDesign::SetRowSelected(int row, bool selected) {
    Columns->KeyList()->selectionModel()->select(Columns->Model().index(row, 0),
                                                 selected ? QItemSelectionModel::Select
                                                          : QItemSelectionModel::Deselect);
}

// Writes each member's proposal into its row, then sets the row's selection and mark from CheckOK.
// A selection made by hand is overwritten here, so directly after a calculation Only Selected
// applies to the failing members.
void TFormMemberDesign::BerekenSections() {
    TStructuur& s = Structure();
    TLibrary& lib = Library();
    TGridRows& rows = Columns->Rows();
    // Built once for the whole pass and handed to each SmallestSection call.
    const TMemberLoadIndex loads(s);
    marks_.Clear();
    // Rows and members are paired by index, and the smaller count keeps both in range: with 10
    // rows and 8 members the loop stops after 8.
    const int count = std::min(rows.RowCount(), s.Members.Count());
    for (int i = 0; i < count; ++i) {
        TStaaf& m = s.Members[i];
        // A member whose section or material is not in the library gets no
        // proposal of its own: it keeps its section rather than take the
        // previous member's.
        TProfiel proposal;
        proposal.Name = m.SectionName;
        SmallestSection(m, proposal, s, lib, &loads);
        rows.SetCell(i, DesignColumn::Smallest, proposal.Name.str());
        SetRowSelected(i, !m.CheckOK);
        if (!m.CheckOK)
            marks_.Set(i, DesignColumn::Smallest);
    }
    ShowCellMarks(*Columns, marks_);
}

// Takes a member number, counted from 1, whose row is k - 1. The fields are read from the grid and
// not from the model, so they show changes that OK has not stored yet. A number outside the
// members or the rows leaves the fields as they were.
void TFormMemberDesign::ShowStaaf(int32_t k) {
    const TGridRows& rows = Columns->Rows();
    if (k < 1 || k > Structure().Members.Count() || k > rows.RowCount())
        return;
    const int r = k - 1;
    EditStaafnr->setText(FromAnsi(TrimText(rows.Cell(r, DesignColumn::Member))));
    EditJ1->setText(FromAnsi(TrimText(rows.Cell(r, DesignColumn::J1))));
    EditJ2->setText(FromAnsi(TrimText(rows.Cell(r, DesignColumn::J2))));
    EditMateriaal->setText(FromAnsi(rows.Cell(r, DesignColumn::Materiaal)));
    ComboScharnier->setEditText(FromAnsi(rows.Cell(r, DesignColumn::Scharnier)));
    ComboProfiel->setEditText(FromAnsi(rows.Cell(r, DesignColumn::Profiel)));
    EditHoek->setText(FromAnsi(TrimText(rows.Cell(r, DesignColumn::Hoek))));
    EditSmallestprofiel->setText(FromAnsi(rows.Cell(r, DesignColumn::Smallest)));
}

void TFormMemberDesign::ShowCurrent() {
    const QModelIndex current = Columns->KeyList()->currentIndex();
    if (!current.isValid())
        return;
    ShowStaaf(Columns->Rows().IntCell(current.row(), DesignColumn::Member));
}

void TFormMemberDesign::ListStaafnrKeyDown() {
    ShowCurrent();
}

void TFormMemberDesign::ListStaafnrMouseUp() {
    ShowCurrent();
}

// The text of the field is the value that is stepped: 358 plus 5 gives 363 and is held at 360, 12
// minus 5 gives 7. The grid gets the result only with Change.
void TFormMemberDesign::StepAngle(int step) {
    int32_t angle = StrToIntOr0(Text(EditHoek));
    angle = std::clamp(angle + step, -360, 360);
    EditHoek->setText(QString::number(angle));
}

// Works on the member whose number is in the Member field, whatever rows are selected in the list.
void TFormMemberDesign::ButtonChangeClick() {
    TGridRows& rows = Columns->Rows();
    const int r = StrToIntOr0(Text(EditStaafnr)) - 1;
    if (r < 0 || r >= rows.RowCount())
        return;
    const std::string typed = ToAnsi(ComboProfiel->currentText());
    // A section that differs from the grid's is the user's own and goes in as typed. An unchanged
    // one takes the proposal: with A in the grid and B proposed, pressing Change without touching
    // the section puts B in both the row and the combo box.
    if (typed != rows.Cell(r, DesignColumn::Profiel)) {
        rows.SetCell(r, DesignColumn::Profiel, typed);
    } else {
        rows.SetCell(r, DesignColumn::Profiel, Text(EditSmallestprofiel));
        ComboProfiel->setEditText(EditSmallestprofiel->text());
    }
    rows.SetCell(r, DesignColumn::Hoek, Text(EditHoek));
    Structure().Calculated = false;
}

void TFormMemberDesign::ButtonChangeAllClick() {
    TGridRows& rows = Columns->Rows();
    for (int r = 0; r < rows.RowCount(); ++r)
        rows.SetCell(r, DesignColumn::Profiel, rows.Cell(r, DesignColumn::Smallest));
    // The fields show one of the rows just changed, so the combo box has to follow.
    ComboProfiel->setEditText(EditSmallestprofiel->text());
    Structure().Calculated = false;
}

void TFormMemberDesign::ButtonChangeSelectedClick() {
    TGridRows& rows = Columns->Rows();
    for (int r = 0; r < rows.RowCount(); ++r)
        if (RowSelected(r))
            rows.SetCell(r, DesignColumn::Profiel, rows.Cell(r, DesignColumn::Smallest));
    Structure().Calculated = false;
}

// Serves both the button and a change of method. The method goes into the library before
// BerekenSections runs, because the library is what that passes on to SmallestSection.
void TFormMemberDesign::ButtonCalculateClick() {
    Library().DesignMethod = ComboDesignMethod->currentIndex();
    TGridRows& rows = Columns->Rows();
    // The old proposals are wiped first, so a row without a member ends up blank instead of
    // keeping an earlier result.
    for (int r = 0; r < rows.RowCount(); ++r)
        rows.SetCell(r, DesignColumn::Smallest, "");
    BerekenSections();
}

// Only section and angle go back into the members; the other columns are for display. A section
// name is cut to its first 13 characters.
void TFormMemberDesign::ButtonOKClick() {
    TStructuur& s = Structure();
    TLibrary& lib = Library();
    const TGridRows& rows = Columns->Rows();
    const int count = std::min(rows.RowCount(), s.Members.Count());
    for (int i = 0; i < count; ++i) {
        TStaaf& m = s.Members[i];
        m.SectionName = rows.Cell(i, DesignColumn::Profiel).substr(0, 13);
        m.Angle = rows.IntCell(i, DesignColumn::Hoek);
    }
    lib.DesignMethod = ComboDesignMethod->currentIndex();
    s.Calculated = false;
    s.Saved = false;
    // Comes after the loop so that it works with the new sections and angles, and before the
    // redraw so that the drawing uses its result.
    s.Members.UpdateGeometry(s.Joints, s.Is3D, lib.Sections);
    if (FormKavelorn != nullptr)
        FormKavelorn->RedrawClick();
    hide();
}

void TFormMemberDesign::ButtonCancelClick() {
    hide();
    Maaklijstenleeg();
}

void TFormMemberDesign::ButtonHelpClick() {
    ShowHelp(HelpContextId);
}

void TFormMemberDesign::Timer1Timer() {
    Columns->TimerTick();
}

// Built at the first call and kept for the rest of the run, so the grid survives between shows.
// The static is a pointer, so no destructor runs at program exit, when the QApplication may
// already be gone.
TFormMemberDesign& FormMemberDesign() {
    static TFormMemberDesign* form = new TFormMemberDesign();
    return *form;
}
