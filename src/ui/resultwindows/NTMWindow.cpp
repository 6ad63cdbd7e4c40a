/*
 * Lists the forces or stresses at points along one member and chooses the members whose lines are
 * drawn in the main window. ButtonCalculateClick evaluates the member in the edit field, adds a
 * row for each point and marks cells: the largest values in force mode, the values above their
 * limits in stress mode. The member list is a separate choice, which ButtonOKClick stores in
 * NtmSelected before it evaluates the chosen members. The window title doubles as the record of
 * the mode that the captions were set for.
 */
#include "ui/resultwindows/NTMWindow.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "model/NumberText.h"
#include "platform/Ansi.h"
#include "platform/Dialogs.h"
#include "platform/EditReaders.h"
#include "platform/Guard.h"
#include "results/NTM.h"
#include "results/StaafSpanning.h"
#include "ui/tables/GridRows.h"
#include "ui/help/HelpContext.h"
#include "ui/main/Menu.h"

namespace {

constexpr const char* ForcesCaption = "NTM Forces";
constexpr const char* StressCaption = "NTM Stress";

// Values along the members belong to the last calculation of a frame; after a
// change of the structure there are none that could be listed.
bool Evaluable(const TStructuur& s) {
    return s.Calculated && s.IsFrame;
}

} // namespace

// Returns the captions in the order of LabelUnits to LabelUnits4: distance, forces, moments,
// deflections, resulting stress. In stress mode the second caption is a stress and the third is
// empty.
std::array<std::string, 5> NTMUnitCaptions(bool stressMode, int unitSystem) {
    static const char* const Lengths[] = {"[m]", "[mm]", "[ft]", "[in]", "[m]", "[mm]"};
    // A number outside 1 to 6 counts as system 1, which keeps the index into Lengths valid. System
    // 4 gives [in], Kips and Kip-ft; system 6 gives [mm], kg and kgm.
    const int us = unitSystem >= 1 && unitSystem <= 6 ? unitSystem : 1;
    const bool kip = us == 3 || us == 4;
    const std::string stress = kip ? "Stress [Kips/inch\xB2]" : "Stress [N/mm\xB2]";
    const std::string deflection = kip ? "Deflection [in]" : "Deflection [mm]";
    if (stressMode)
        return {Lengths[us - 1], stress, "", deflection, stress};
    const bool kg = us == 5 || us == 6;
    return {Lengths[us - 1],
            kip  ? "Forces [Kips]"
            : kg ? "Forces [kg]"
                 : "Forces [kN]",
            kip  ? "Moments [Kip-ft]"
            : kg ? "Moments [kgm]"
                 : "Moments [kNm]",
            deflection, stress};
}

TFormNTM::TFormNTM(QWidget* parent) : TResultWindow(parent) {
    setObjectName("FormNTM");
    // The columns have to follow NTMColumn. The five unit labels span 1, 3, 3, 2 and 1 columns,
    // which together cover all ten.
    Columns = new TResultColumns({{"Distance", "ListDistance", 80},
                                  {"N", "ListFx"},
                                  {"Ty", "ListFy"},
                                  {"Tz", "ListFz"},
                                  {"Mx", "ListMx"},
                                  {"My", "ListMy"},
                                  {"Mz", "ListMz"},
                                  {"fy", "Listby"},
                                  {"fz", "Listbz"},
                                  {"Sres", "ListSres"}},
                                 {{"", 0, 1, "LabelUnits"},
                                  {"", 1, 3, "LabelUnits1"},
                                  {"", 4, 3, "LabelUnits2"},
                                  {"", 7, 2, "LabelUnits3"},
                                  {"", 9, 1, "LabelUnits4"}},
                                 false, this);
    PrepareMarkedColumns(*Columns);
    // Starts at 1 to leave the distance column in its normal weight.
    for (int c = 1; c < NTMColumn::Count; ++c) {
        QFont bold = Columns->List(c)->font();
        bold.setBold(true);
        Columns->List(c)->setFont(bold);
    }
    LabelUnits = Columns->UnitLabel("LabelUnits");
    LabelUnits1 = Columns->UnitLabel("LabelUnits1");
    LabelUnits2 = Columns->UnitLabel("LabelUnits2");
    LabelUnits3 = Columns->UnitLabel("LabelUnits3");
    LabelUnits4 = Columns->UnitLabel("LabelUnits4");

    EditStaafnr = new QLineEdit(this);
    EditStaafnr->setObjectName("EditStaafnr");
    EditDivisions = new QLineEdit(this);
    EditDivisions->setObjectName("EditDivisions");
    ButtonCalculate = NewButton("ButtonCalculate", "Calculate");
    ListStaafnr = new QListWidget(this);
    ListStaafnr->setObjectName("ListStaafnr");
    // In this mode a click toggles one row and leaves the others alone, so several members can be
    // chosen without a modifier key.
    ListStaafnr->setSelectionMode(QAbstractItemView::MultiSelection);
    ListStaafnr->setFont(Columns->KeyList()->font());
    CheckAll = new QCheckBox(QStringLiteral("All members"), this);
    CheckAll->setObjectName("CheckAll");
    ButtonOK = NewButton("ButtonOK", "OK");
    Cancel = NewButton("Cancel", "Cancel");
    ButtonHelp = NewButton("ButtonHelp", "Help");

    auto* controls = new QGridLayout();
    controls->addWidget(new QLabel(QStringLiteral("Member nr."), this), 0, 0);
    controls->addWidget(EditStaafnr, 0, 1);
    controls->addWidget(new QLabel(QStringLiteral("Number \nof divisions:"), this), 1, 0);
    controls->addWidget(EditDivisions, 1, 1);
    controls->addWidget(ButtonCalculate, 2, 1);
    controls->addWidget(new QLabel(QStringLiteral("Select the members \nto be drawn."), this), 0, 2,
                        3, 1);
    controls->addWidget(ListStaafnr, 0, 3, 4, 1);
    controls->addWidget(CheckAll, 3, 2);
    auto* buttons = new QVBoxLayout();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(Cancel);
    buttons->addWidget(ButtonHelp);
    buttons->addStretch();
    controls->addLayout(buttons, 0, 4, 4, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Columns, 1);
    layout->addLayout(controls);
    resize(900, 430);

    // Gives the window its first title, which FormShow later compares with the current mode.
    SetCaptions(false, 1);
    connect(ButtonCalculate, &QPushButton::clicked, this,
            GuardedSlot([this] { ButtonCalculateClick(); }));
    connect(ButtonOK, &QPushButton::clicked, this, GuardedSlot([this] { ButtonOKClick(); }));
    connect(Cancel, &QPushButton::clicked, this, GuardedSlot([this] { CancelClick(); }));
    connect(ButtonHelp, &QPushButton::clicked, this, GuardedSlot([this] { ButtonHelpClick(); }));
    for (QLineEdit* e : {EditStaafnr, EditDivisions})
        connect(e, &QLineEdit::returnPressed, this, GuardedSlot([this] { EnterPressed(); }));
    connect(Columns->Timer(), &QTimer::timeout, this, [this] { Timer1Timer(); });
    // Mouse events of an item view arrive at its viewport, so a filter on the list itself would
    // not see the release.
    ListStaafnr->viewport()->installEventFilter(this);
}

void TFormNTM::SetCaptions(bool stressMode, int unitSystem) {
    setWindowTitle(QString::fromLatin1(stressMode ? StressCaption : ForcesCaption));
    const auto captions = NTMUnitCaptions(stressMode, unitSystem);
    QLabel* labels[] = {LabelUnits, LabelUnits1, LabelUnits2, LabelUnits3, LabelUnits4};
    for (std::size_t i = 0; i < captions.size(); ++i)
        labels[i]->setText(FromAnsi(captions[i]));
}

// Only watches: the event goes on to the base class in each case. A release below the last item
// gives row -1, which ListStaafnrMouseUp ignores. The row is captured by value because the event
// no longer exists when the delayed call runs.
bool TFormNTM::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListStaafnr->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = ListStaafnr->indexAt(mouse->position().toPoint());
        const int row = index.isValid() ? index.row() : -1;
        // The list toggles the row before the release reaches us.
        QTimer::singleShot(0, this, GuardedSlot([this, row] { ListStaafnrMouseUp(row); }));
    }
    return TResultWindow::eventFilter(watched, event);
}

// Fills in defaults only where a field is empty, so the last member and number of divisions come
// back at the next show. The calculation runs before the member list is filled, which is why
// ButtonCalculateClick checks the length of that list.
void TFormNTM::FormShow() {
    if (EditStaafnr->text().isEmpty())
        EditStaafnr->setText(QStringLiteral("1"));
    if (EditDivisions->text().isEmpty())
        EditDivisions->setText(QStringLiteral("20"));
    ButtonCalculateClick();
    const TStructuur& s = Structure();
    // The unit captions follow a change of unit system only with a change of mode.
    const char* caption = s.StressMode ? StressCaption : ForcesCaption;
    if (windowTitle() != QString::fromLatin1(caption))
        SetCaptions(s.StressMode, Library().UnitSystem);
    // Also when another structure came in since the list was filled.
    if (ListStaafnr->count() != s.Members.Count()) {
        FillMemberList();
        // The list was just rebuilt and has no selection, so the stored choice of each member is
        // put back.
        for (int i = 0; i < s.Members.Count(); ++i)
            ListStaafnr->item(i)->setSelected(s.Members[i].NtmSelected);
    }
    EditStaafnr->setFocus();
    Columns->Timer()->start();
}

void TFormNTM::FormHide() {
    Columns->Timer()->stop();
}

void TFormNTM::Maaklijstenleeg() {
    Columns->Clear();
    marks_.Clear();
}

// Item n - 1 stands for member n; the selection code and ListStaafnrMouseUp rely on that.
void TFormNTM::FillMemberList() {
    ListStaafnr->clear();
    const int count = Structure().Members.Count();
    for (int n = 1; n <= count; ++n)
        ListStaafnr->addItem(FromAnsi(KeyText(n)));
}

// Text that is no number, zero and negative input all give DefaultDivisions.
int TFormNTM::Divisions() const {
    int32_t n = 0;
    if (!EditToInt(EditDivisions, n) || n <= 0)
        return DefaultDivisions;
    return n;
}

// Adds one point as a row and, in stress mode, marks the values above their limits. Both the
// values and fy are in display units, so they can be compared directly. In a plane structure the
// cells for Fz, Mx, My and Bz stay empty.
void TFormNTM::NTMnaarlist(const Tntm& point, bool haveFy, double fy) {
    const TStructuur& s = Structure();
    Tntm p;
    // The conversion changes the object it is called on, so it is done on a copy and the member's
    // own points keep their units.
    p.Assign(point);
    p.ToDisplayUnits(Library().UnitSystem);
    std::vector<std::string> cells(NTMColumn::Count);
    const auto text = [](double v) { return FormatFixed(10, 3, v); };
    cells[NTMColumn::Distance] = FormatFixed(8, 3, p.Distance);
    cells[NTMColumn::By] = text(p.DeflectionY);
    cells[NTMColumn::Sres] = text(p.SRes);
    const bool stress = s.StressMode;
    cells[NTMColumn::Fx] = text(stress ? p.SNx : p.N);
    cells[NTMColumn::Fy] = text(stress ? p.STy : p.Ty);
    cells[NTMColumn::Mz] = text(stress ? p.SMz : p.Mz);
    if (s.Is3D) {
        cells[NTMColumn::Fz] = text(stress ? p.STz : p.Tz);
        cells[NTMColumn::Mx] = text(stress ? p.TMx : p.Mx);
        cells[NTMColumn::My] = text(stress ? p.SMy : p.My);
        cells[NTMColumn::Bz] = text(p.DeflectionZ);
    }
    // The points come in ascending distance: appending keeps the numeric order
    // also where a distance is wider than its 8 characters.
    const int r = Columns->Rows().Append(std::move(cells));
    if (!stress || !haveFy)
        return;
    // Signed comparisons: compression and negative shear are never marked.
    const auto mark = [&](int column, double value, double limit) {
        if (value > limit)
            marks_.Set(r, column);
    };
    // With fy = 235 the limits are 235 for SNx and SMz, 136.3 for STy and 282 for SRes. A value
    // equal to its limit is not marked.
    mark(NTMColumn::Fx, p.SNx, fy);
    mark(NTMColumn::Fy, p.STy, 0.58 * fy);
    mark(NTMColumn::Mz, p.SMz, fy);
    mark(NTMColumn::Sres, p.SRes, 1.2 * fy);
    if (s.Is3D) {
        mark(NTMColumn::Fz, p.STz, 0.58 * fy);
        mark(NTMColumn::Mx, p.TMx, 0.58 * fy);
        mark(NTMColumn::My, p.SMy, fy);
    }
}

// Evaluates one member and lists it. If the member number or the number of divisions is unusable,
// or the structure cannot be evaluated, it returns before anything is cleared, so the previous
// list stays.
void TFormNTM::ButtonCalculateClick() {
    TStructuur& s = Structure();
    const TLibrary& lib = Library();
    // Both start at 0, a value that the test below rejects.
    int32_t k = 0, n = 0;
    EditToInt(EditStaafnr, k);
    EditToInt(EditDivisions, n);
    if (k < 1 || k > s.Members.Count() || n <= 0 || !Evaluable(s))
        return;
    Maaklijstenleeg();
    TStaaf& member = s.Members.Member(k);
    // Has to come before the loop over member.Points and before Zoekmax, which both use its
    // results.
    Berekenen(s, lib, member, n);
    // The calculated member also joins the choice for drawing. At the first show the list is still
    // empty, and the test keeps item() from returning null.
    if (k - 1 < ListStaafnr->count())
        ListStaafnr->item(k - 1)->setSelected(true);
    double fy = 0;
    const bool haveFy = YieldInDisplayUnits(member, lib, fy);
    for (const Tntm& point : member.Points)
        NTMnaarlist(point, haveFy, fy);
    const TNtmMaxRows rows = Zoekmax(member, s.Is3D);
    // Force mode only; in stress mode NTMnaarlist has already marked the exceeded limits. The grid
    // was cleared and got one row per point, so an index into the points is also a row. A negative
    // index means there is nothing to mark in that column.
    if (!s.StressMode) {
        const std::pair<int, int> largest[] = {
            {rows.N, NTMColumn::Fx},          {rows.Ty, NTMColumn::Fy},
            {rows.Mz, NTMColumn::Mz},         {rows.DeflectionY, NTMColumn::By},
            {rows.SRes, NTMColumn::Sres},     {rows.Tz, NTMColumn::Fz},
            {rows.My, NTMColumn::My},         {rows.Mx, NTMColumn::Mx},
            {rows.DeflectionZ, NTMColumn::Bz}};
        for (const auto& [row, column] : largest)
            if (row >= 0)
                marks_.Set(row, column);
    }
    ShowCellMarks(*Columns, marks_);
}

void TFormNTM::EnterPressed() {
    focusNextChild();
    ButtonCalculateClick();
}

// Stores the choice and evaluates the chosen members with one common number of divisions. Unusable
// input falls back to DefaultDivisions here, whereas Calculate does nothing with it.
void TFormNTM::ButtonOKClick() {
    TStructuur& s = Structure();
    int32_t n = 0;
    if (!EditToInt(EditDivisions, n) || n <= 0)
        n = DefaultDivisions;
    const bool evaluable = Evaluable(s);
    // Built once and shared by all evaluations in the loop.
    const TMemberLoadIndex loads(s);
    const int rows = std::min(ListStaafnr->count(), s.Members.Count());
    for (int i = 0; i < rows; ++i) {
        TStaaf& m = s.Members[i];
        // The check box overrules the list, so with it set each listed member is chosen. The
        // choice is stored even if the structure cannot be evaluated; only the calculation is then
        // left out.
        m.NtmSelected = ListStaafnr->item(i)->isSelected() || CheckAll->isChecked();
        if (m.NtmSelected && evaluable)
            Berekenen(s, Library(), m, n, loads);
    }
    // Set before the redraw, so that the drawing already includes the lines.
    s.View.ShowNTM = true;
    if (FormKavelorn != nullptr)
        FormKavelorn->RedrawClick();
    s.Saved = false;
    hide();
}

// Switches the drawing of the lines off, also when they were on before the window opened. The
// choice stored in the members stays for the next time.
void TFormNTM::CancelClick() {
    Structure().View.ShowNTM = false;
    hide();
    if (FormKavelorn != nullptr)
        FormKavelorn->RedrawClick();
}

void TFormNTM::ButtonHelpClick() {
    ShowHelp(HelpContextId);
}

// Runs after the list has toggled the row. A row just switched on puts its number in the edit
// field, row 4 giving 5; one switched off leaves the field alone. The calculation waits for Enter
// or the button.
void TFormNTM::ListStaafnrMouseUp(int row) {
    if (row < 0 || row >= ListStaafnr->count() || !ListStaafnr->item(row)->isSelected())
        return;
    EditStaafnr->setText(QString::number(row + 1));
}

void TFormNTM::Timer1Timer() {
    Columns->TimerTick();
}

// Created at the first call and kept, so the entries in the edit fields last from one show to the
// next.
TFormNTM& FormNTM() {
    static TFormNTM* form = new TFormNTM();
    return *form;
}
