/*
 * Lists the stresses at the member ends, marks those above their limits and shows the data of the
 * current member in a row of fields. FormShow clears and refills the list each time, so the window
 * follows the structure as it is then. StaafSpanningnaarlist does the main work: it computes each
 * member, adds one or two rows, collects marks, and finally blanks the columns that do not apply.
 * The marks are kept by row and column, so they are cleared together with the rows. Nothing here
 * changes the model.
 */
#include "ui/resultwindows/MemberStress.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "model/Kern.h"
#include "model/NumberText.h"
#include "platform/Ansi.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "results/StaafSpanning.h"
#include "ui/tables/GridRows.h"
#include "ui/help/HelpContext.h"
#include "ui/main/Menu.h"

namespace {

// The cells of one end: its joint, then the seven stresses in column order.
std::vector<std::string> EndCells(const TStaaf& m, int32_t joint, const TEndStresses& e) {
    const auto text = [](double v) { return FormatFixed(8, 3, v); };
    return {KeyText(m.Number), KeyText(joint), text(e.SAx), text(e.SDy), text(e.SDz),
            text(e.STx),       text(e.SBy),    text(e.SBz), text(e.SRes)};
}

} // namespace

// The \xB2 is the superscript two in the ANSI code page, so the text has to go through FromAnsi
// before a label shows it.
std::string MemberStressUnits(int unitSystem) {
    return unitSystem == 3 || unitSystem == 4 ? "[Kips/in\xB2]" : "[N/mm\xB2]";
}

TFormMemberStress::TFormMemberStress(QWidget* parent) : TResultWindow(parent) {
    setObjectName("FormMemberStress");
    setWindowTitle(QStringLiteral("Member Stress"));
    // The order has to match both StressColumn and EndCells. The group header starts at column 2
    // and spans seven columns, SAx to SRes.
    Columns = new TResultColumns({{"Member", "ListStaafnr", 80},
                                  {"Joint", "ListKnoopnr", 80},
                                  {"SAx", "ListFx"},
                                  {"SDy", "ListFy"},
                                  {"SDz", "ListFz"},
                                  {"STx", "ListMx"},
                                  {"SBy", "ListMy"},
                                  {"SBz", "ListMz"},
                                  {"SRes", "ListSResult"}},
                                 {{"Member Stress", 2, 7, "LabelUnits"}}, false, this);
    PrepareMarkedColumns(*Columns);
    LabelUnits = Columns->UnitLabel("LabelUnits");

    // Each entry gives the address of the pointer that is to receive its edit field. Hinge has
    // none, because it is shown in the combo box that comes back through ComboScharnier.
    const std::vector<TMemberField> fields = {{"Member", "EditStaafnr", &EditStaafnr},
                                              {"Begin", "EditJ1", &EditJ1},
                                              {"End", "EditJ2", &EditJ2},
                                              {"Section", "EditProfiel", &EditProfiel},
                                              {"Material", "EditMateriaal", &EditMateriaal},
                                              {"Angle", "EditHoek", &EditHoek},
                                              {"Hinge", nullptr, nullptr}};
    QGridLayout* top = NewMemberFields(fields, ComboScharnier);
    ButtonOK = NewButton("ButtonOK", "OK", false);
    ButtonHelp = NewButton("ButtonHelp", "Help", false);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Columns, 1);
    layout->addLayout(buttons);
    resize(800, 420);

    connect(ButtonOK, &QPushButton::clicked, this, GuardedSlot([this] { ButtonOKClick(); }));
    connect(ButtonHelp, &QPushButton::clicked, this, GuardedSlot([this] { ButtonHelpClick(); }));
    connect(Columns->Timer(), &QTimer::timeout, this, [this] { Timer1Timer(); });
    WatchKeyList(
        *Columns, [this] { ListStaafnrMouseUp(); }, [this] { ListStaafnrKeyDown(); });
}

void TFormMemberStress::FormShow() {
    LabelUnits->setText(FromAnsi(MemberStressUnits(Library().UnitSystem)));
    // Has to come before the refill, which only adds rows and marks and would otherwise put them
    // behind the old ones.
    Maaklijstenleeg();
    StaafSpanningnaarlist();
    ShowStaaf(1);
    Columns->KeyList()->setFocus();
    Columns->Timer()->start();
}

void TFormMemberStress::FormHide() {
    Columns->Timer()->stop();
}

void TFormMemberStress::Maaklijstenleeg() {
    Columns->Clear();
    marks_.Clear();
}

// Works in three passes: rows with marks for all seven stresses, then the choice of columns that
// do not apply, then the removal of their marks and texts. The marks are handed to the columns
// once, at the end, when they are final.
void TFormMemberStress::StaafSpanningnaarlist() {
    const TStructuur& s = Structure();
    const TLibrary& lib = Library();
    TGridRows& rows = Columns->Rows();
    // In a truss without member loads or own weight the normal force is constant along a member,
    // so one row, at Joint2, is enough. Three members then give three rows; in a frame they give
    // six.
    const bool bothEnds = s.IsFrame || !s.MemberLoads.Empty() || s.OwnWeight;
    const auto addEnd = [&](const TStaaf& m, int32_t joint, const TEndStresses& e, bool haveFy,
                            double fy) {
        const int r = rows.Add(EndCells(m, joint, e));
        // Without a yield stress there is no limit to compare with: the row is listed, but gets no
        // marks.
        if (!haveFy)
            return;
        // The flags follow the column order from Fx on, so flag 0 belongs to column 2 and flag 6
        // to column 8, SResult.
        const auto exceeded = ExceededStresses(e, fy);
        for (int i = 0; i < TEndStresses::Count; ++i)
            if (exceeded[static_cast<std::size_t>(i)])
                marks_.Set(r, StressColumn::Fx + i);
    };
    for (const TStaaf& m : s.Members) {
        TMemberStresses st;
        Berekenstaafspanning(s, lib, m, st);
        // Without its section a member has no stresses to show: zeros would read
        // as a member that passes.
        if (!st.SectionFound)
            continue;
        double fy = 0;
        const bool haveFy = YieldInDisplayUnits(m, lib, fy);
        addEnd(m, m.Joint2, st.End, haveFy, fy);
        if (bothEnds)
            addEnd(m, m.Joint1, st.Begin, haveFy, fy);
    }
    // Columns of values the structure type does not carry stay empty.
    std::vector<int> unused;
    if (!s.IsFrame) {
        unused = {StressColumn::Mx, StressColumn::My, StressColumn::Mz, StressColumn::SResult};
        if (s.MemberLoads.Empty() && !s.OwnWeight)
            unused.insert(unused.end(), {StressColumn::Fy, StressColumn::Fz});
    }
    // A column may now be in the list twice, as Mx is for a plane truss. That does no harm, since
    // the list is only searched and used for blanking. A plane frame keeps Fx, Fy, Mz and SResult.
    if (!s.Is3D)
        unused.insert(unused.end(), {StressColumn::Fz, StressColumn::Mx, StressColumn::My});
    // The limits were tested for all seven stresses, so marks can sit in columns that are about to
    // be blanked. They are dropped, as an empty cell would otherwise be highlighted.
    TCellMarks kept;
    for (const auto& [row, column] : marks_.Cells())
        if (std::find(unused.begin(), unused.end(), column) == unused.end())
            kept.Set(row, column);
    marks_ = kept;
    for (int c : unused)
        for (int r = 0; r < rows.RowCount(); ++r)
            rows.SetCell(r, c, "");
    ShowCellMarks(*Columns, marks_);
}

// Takes a member number, counted from 1, and reads the member from the model, not from the list. A
// number out of range leaves the fields as they were.
void TFormMemberStress::ShowStaaf(int32_t k) {
    const TStructuur& s = Structure();
    if (k < 1 || k > s.Members.Count())
        return;
    const TStaaf& m = s.Members.Member(k);
    EditStaafnr->setText(QString::number(m.Number));
    EditMateriaal->setText(FromAnsi(m.MaterialName.str()));
    EditProfiel->setText(FromAnsi(m.SectionName.str()));
    EditJ1->setText(QString::number(m.Joint1));
    EditJ2->setText(QString::number(m.Joint2));
    ComboScharnier->setEditText(FromAnsi(std::string(m.Hinge == '\0' ? 0 : 1, m.Hinge)));
    EditHoek->setText(QString::number(m.Angle));
}

void TFormMemberStress::ShowCurrent() {
    const int row = Columns->SelectedRow();
    if (row < 0)
        return;
    // The row index is no member number here, since a member can have two rows and one without its
    // section has none. The number is therefore read from the key text.
    int32_t n = 0;
    if (TryReadInt(Columns->Rows().Key(row), n))
        ShowStaaf(n);
}

void TFormMemberStress::ListStaafnrKeyDown() {
    ShowCurrent();
}

void TFormMemberStress::ListStaafnrMouseUp() {
    ShowCurrent();
}

void TFormMemberStress::ButtonOKClick() {
    hide();
    if (FormKavelorn != nullptr)
        FormKavelorn->RedrawClick();
}

void TFormMemberStress::ButtonHelpClick() {
    ShowHelp(HelpContextId);
}

void TFormMemberStress::Timer1Timer() {
    Columns->TimerTick();
}

// One window for the whole run, created at the first call and not deleted here.
TFormMemberStress& FormMemberStress() {
    static TFormMemberStress* form = new TFormMemberStress();
    return *form;
}
