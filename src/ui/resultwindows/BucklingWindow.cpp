/*
 * Fills a table with the buckling values of the members that Berekenknik accepts and lets the user
 * change the two factors behind them. FormShow writes the factors of the library into the edits,
 * then clears and refills the table. Leaving an edit or pressing Enter in it goes through
 * ReadFactors, which writes straight into the library, and then rebuilds the table from there.
 * Clearing must come before each refill, because the refill only adds rows and the marks are kept
 * by row number. The column timer runs only between FormShow and FormHide.
 */
#include "ui/resultwindows/BucklingWindow.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "model/Kern.h"
#include "model/NumberText.h"
#include "platform/Ansi.h"
#include "platform/Dialogs.h"
#include "platform/EditReaders.h"
#include "platform/Guard.h"
#include "results/Buckling.h"
#include "ui/help/HelpContext.h"
#include "ui/main/Menu.h"
#include "ui/tables/GridRows.h"

namespace {

QLineEdit* FactorEdit(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaximumWidth(80);
    return e;
}

} // namespace

std::string BucklingStressUnits(int unitSystem) {
    // The byte B2 is the superscript two in Windows-1252, so the text has to pass through FromAnsi
    // before a label can show it.
    return unitSystem == 3 || unitSystem == 4 ? "[Kip/in\xB2]" : "[N/mm\xB2]";
}

std::string BucklingLoadUnits(int unitSystem) {
    // Systems 5 and 6 have a load unit of their own but share the default stress unit: system 5
    // gives [kg] here and [N/mm²] above.
    if (unitSystem == 3 || unitSystem == 4)
        return "[Kips]";
    return unitSystem == 5 || unitSystem == 6 ? "[kg]" : "[kN]";
}

TFormBuckling::TFormBuckling(QWidget* parent) : TResultWindow(parent) {
    setObjectName("FormBuckling");
    setWindowTitle(QStringLiteral("Buckling"));
    // The order here must match BucklingColumn and the values added in Kniknaarlist. A heading
    // group names its first column and its width: "Buckling Stress" with 5, 2 stands over columns
    // 5 and 6, MaxKnik and CalcKnik.
    Columns = new TResultColumns({{"Member", "ListStaafnr", 80},
                                  {"Begin", "ListJ1", 80},
                                  {"End", "ListJ2", 80},
                                  {"Eulers\nLimit Slend.", "ListMaxSlank"},
                                  {"Calculated\nSlend.", "ListCalcSlank"},
                                  {"Maximum", "ListMaxKnik"},
                                  {"Calculated", "ListCalcKnik"},
                                  {"Maximum", "ListMaxKracht"}},
                                 {{"Joints", 1, 2},
                                  {"Buckling Stress", 5, 2, "LabelUnits1"},
                                  {"Buckling Load", 7, 1, "LabelUnits2"}},
                                 true, this);
    PrepareMarkedColumns(*Columns);
    LabelUnits1 = Columns->UnitLabel("LabelUnits1");
    LabelUnits2 = Columns->UnitLabel("LabelUnits2");
    EditBelastingsfaktor = FactorEdit(this, "EditBelastingsfaktor");
    EditKniksafetyFaktor = FactorEdit(this, "EditKniksafetyFaktor");
    ButtonOK = NewButton("ButtonOK", "OK");
    Cancel = NewButton("Cancel", "Cancel");
    // Leaving by Cancel reads no factor: the button never takes the focus.
    Cancel->setFocusPolicy(Qt::NoFocus);
    ButtonHelp = NewButton("ButtonHelp", "Help");
    auto* bottom = new QHBoxLayout();
    bottom->addWidget(new QLabel(QStringLiteral("Used Load factor:"), this));
    bottom->addWidget(EditBelastingsfaktor);
    bottom->addWidget(new QLabel(QStringLiteral("Safety factor;"), this));
    bottom->addWidget(EditKniksafetyFaktor);
    bottom->addStretch();
    bottom->addWidget(ButtonOK);
    bottom->addWidget(Cancel);
    bottom->addWidget(ButtonHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Columns, 1);
    layout->addLayout(bottom);
    resize(760, 420);

    connect(ButtonOK, &QPushButton::clicked, this, GuardedSlot([this] { ButtonOKClick(); }));
    connect(Cancel, &QPushButton::clicked, this, GuardedSlot([this] { CancelClick(); }));
    connect(ButtonHelp, &QPushButton::clicked, this, GuardedSlot([this] { ButtonHelpClick(); }));
    connect(Columns->Timer(), &QTimer::timeout, this, [this] { Timer1Timer(); });
    // Both edits share one handler, since ReadFactors takes the two factors together whichever of
    // them was left.
    for (QLineEdit* e : {EditBelastingsfaktor, EditKniksafetyFaktor}) {
        connect(e, &QLineEdit::returnPressed, this,
                GuardedSlot([this] { EditBelastingsfaktorExit(); }));
        e->installEventFilter(this);
    }
}

bool TFormBuckling::eventFilter(QObject* watched, QEvent* event) {
    // Leaving a factor edit for another control of the window; switching to
    // another window is no leaving. The focus change completes first.
    if ((watched == EditBelastingsfaktor || watched == EditKniksafetyFaktor) &&
        event->type() == QEvent::FocusOut && isVisible()) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !reading_)
            QTimer::singleShot(0, this, GuardedSlot([this] {
                                   // Asked again because the window can be hidden between the
                                   // focus change and this delayed call, for example by OK, which
                                   // has then read the factors itself.
                                   if (isVisible())
                                       EditBelastingsfaktorExit();
                               }));
    }
    return TResultWindow::eventFilter(watched, event);
}

void TFormBuckling::FormShow() {
    const TLibrary& lib = Library();
    LabelUnits1->setText(FromAnsi(BucklingStressUnits(lib.UnitSystem)));
    LabelUnits2->setText(FromAnsi(BucklingLoadUnits(lib.UnitSystem)));
    EditBelastingsfaktor->setText(FromAnsi(FormatFixed(4, 1, lib.BucklingLoadFactor)));
    EditKniksafetyFaktor->setText(FromAnsi(FormatFixed(4, 1, lib.BucklingSafetyFactor)));
    // Empties the table left from an earlier showing; without it the members would be listed
    // twice.
    Maaklijstenleeg();
    Kniknaarlist();
    EditBelastingsfaktor->setFocus();
    EditBelastingsfaktor->selectAll();
    Columns->Timer()->start();
}

void TFormBuckling::FormHide() {
    Columns->Timer()->stop();
    HelpContextId = HelpContext::MainWindow;
}

void TFormBuckling::Maaklijstenleeg() {
    // Rows and marks go together: a mark left behind would colour whatever member lands in that
    // row next.
    Columns->Clear();
    marks_.Clear();
}

void TFormBuckling::Kniknaarlist() {
    const TLibrary& lib = Library();
    TGridRows& rows = Columns->Rows();
    // A member that Berekenknik turns down gets no row, so row and member number drift apart: with
    // member 2 skipped, member 3 stands in the second row. Marks therefore use the row that Add
    // returns.
    for (const TStaaf& m : Structure().Members) {
        TBucklingValues v;
        if (!Berekenknik(lib, m, v))
            continue;
        const auto text = [](double x) { return FormatFixed(8, 3, x); };
        const int r =
            rows.Add({KeyText(m.Number), KeyText(m.Joint1), KeyText(m.Joint2), text(v.LambdaE),
                      text(v.Lambda), text(v.SigmaK), text(v.Sigma), text(v.Nk)});
        // Compares the unrounded values, and equality is still allowed: 120 against a limit of 120
        // stays unmarked, 120.0001 is marked although both cells read 120.000.
        if (v.Sigma > v.SigmaK)
            marks_.Set(r, BucklingColumn::CalcKnik);
    }
    ShowCellMarks(*Columns, marks_);
}

bool TFormBuckling::ReadFactors() {
    TLibrary& lib = Library();
    reading_ = true;
    // Each factor is read on its own: a text that is no number leaves its
    // factor, the other is still taken. The first refused edit gets the focus
    // back with the reason.
    struct TFactorField {
        QLineEdit* Edit;
        // A reference into the library, so assigning to it changes the stored factor at once.
        double& Factor;
        const char* Name;
    };
    const TFactorField factors[] = {
        {EditBelastingsfaktor, lib.BucklingLoadFactor, "Used Load factor"},
        {EditKniksafetyFaktor, lib.BucklingSafetyFactor, "Safety factor"}};
    const TFactorField* refused = nullptr;
    // With "abc" as load factor and 1.8 as safety factor, the load factor keeps its old value, 1.8
    // is stored, and the result is false with the load factor edit refused.
    for (const auto& f : factors) {
        double value = 0;
        if (TryReadReal(ToAnsi(f.Edit->text()), value))
            f.Factor = value;
        else if (refused == nullptr)
            refused = &f;
    }
    if (refused != nullptr)
        RefuseEdit(refused->Edit, refused->Name, refusal::Number);
    // Lowered only after RefuseEdit, so that a focus change during the refusal does not make
    // eventFilter queue another reading.
    reading_ = false;
    return refused == nullptr;
}

void TFormBuckling::EditBelastingsfaktorExit() {
    // The result is not needed: after a refusal the table is rebuilt with the factors that stand
    // in the library.
    ReadFactors();
    Maaklijstenleeg();
    Kniknaarlist();
}

void TFormBuckling::ButtonOKClick() {
    // A refused factor keeps the window open, with the focus back in its edit.
    if (!ReadFactors())
        return;
    hide();
    if (FormKavelorn != nullptr)
        FormKavelorn->RedrawClick();
}

void TFormBuckling::CancelClick() {
    hide();
}

void TFormBuckling::ButtonHelpClick() {
    ShowHelp(HelpContextId);
}

void TFormBuckling::Timer1Timer() {
    Columns->TimerTick();
}

TFormBuckling& FormBuckling() {
    // Built at the first call, which therefore needs a running QApplication, and kept until the
    // program ends.
    static TFormBuckling* form = new TFormBuckling();
    return *form;
}
