/*
 * Runs the window where supports are entered, with a tool bar of preset support types above the
 * edit line. A preset button only writes codes into the edit line through table_, which also does
 * the checks and the conversion of units. Showing the window sets the unit labels and loads the
 * rows from the model; OK stores them back, redraws the main window and hides this one. The main
 * window's command at the end refuses to open it while there are no joints.
 */
#include "ui/tables/SteunGeg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "drawing/Canvas.h"
#include "platform/Ansi.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/QPainterCanvas.h"
#include "ui/help/HelpContext.h"
#include "ui/main/Menu.h"
#include "ui/main/Program.h"
#include "ui/tables/EditLimits.h"

using S = TSupportTable;

namespace {
QIcon SupportIcon(int32_t symbol) {
    QPixmap pixmap(SupportSymbol::Size, SupportSymbol::Size);
    // A new pixmap has undefined contents, so it is cleared before the symbol is painted on it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    PaintSupportSymbol(painter, symbol, 0, 0);
    return QIcon(pixmap);
}
} // namespace

TFormSteunGeg::TFormSteunGeg(QWidget* parent)
    : TGridWindow("FormSteunGeg", "Support Joints",
                  {{"Joint Number", "ListKnoopnr", "EditKnoopnr"},
                   {"Rx", "ListRx", "EditRx", false, 30},
                   {"Ry", "ListRy", "EditRy", false, 30},
                   {"Rz", "ListRz", "EditRz", false, 30},
                   {"Mx", "ListMx", "EditMx", false, 30},
                   {"My", "ListMy", "EditMy", false, 30},
                   {"Mz", "ListMz", "EditMz", false, 30},
                   {"Dx", "ListDx", "EditDx"},
                   {"Dy", "ListDy", "EditDy"},
                   {"Dz", "ListDz", "EditDz"}},
                  parent),
      table_(Rows, Structure(), Library()) {
    table_.SetEditLine(this);
    // Relies on the six code fields being numbered in a row from Rx to Mz; the value fields Dx to
    // Dz get no such limit here.
    for (int f = S::Rx; f <= S::Mz; ++f)
        LimitTyping(Edit(f), 1, true);

    auto* tools = new QToolBar(this);
    tools->setObjectName("ToolBar1");
    for (std::size_t i = 0; i < SupportPresets.size(); ++i) {
        const TSupportPreset& p = SupportPresets[i];
        auto* b = new QToolButton(this);
        b->setObjectName(p.Name);
        b->setIcon(SupportIcon(p.Symbol));
        b->setIconSize(QSize(SupportSymbol::Size, SupportSymbol::Size));
        b->setToolTip(FromAnsi(p.Hint));
        b->setFocusPolicy(Qt::NoFocus);
        // Captured by value, so each button keeps its own index after the loop has moved on.
        const int index = static_cast<int>(i);
        connect(b, &QToolButton::clicked, this, GuardedSlot([this, index] { PresetClick(index); }));
        tools->addWidget(b);
        // The window owns the buttons as their parent; this list is for finding them again by
        // name.
        presets_.push_back(b);
    }
    // The tool bar on a row of its own, above the legend and the units.
    if (auto* outer = qobject_cast<QVBoxLayout*>(layout()))
        outer->insertWidget(0, tools);
    TopArea()->addWidget(new QLabel("R: Restraint  D: Displaced  S: Spring", this));
    TopArea()->addStretch();
    auto* units = new QVBoxLayout();
    auto* line1 = new QHBoxLayout();
    line1->addWidget(new QLabel("Displacements", this));
    LabelUnits1 = new QLabel(this);
    LabelUnits1->setObjectName("LabelUnits1");
    line1->addWidget(LabelUnits1);
    auto* line2 = new QHBoxLayout();
    line2->addWidget(new QLabel("Spring Constants", this));
    LabelUnits2 = new QLabel(this);
    LabelUnits2->setObjectName("LabelUnits2");
    // Both labels are empty until FormShow, so room for a long unit text is reserved now and the
    // layout need not shift when the unit system changes.
    for (QLabel* label : {LabelUnits1, LabelUnits2})
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance("[Kip/in]") + 4);
    line2->addWidget(LabelUnits2);
    units->addLayout(line1);
    units->addLayout(line2);
    TopArea()->addLayout(units);

    AddButton("ButtonOK", "OK", [this] { ButtonOKClick(); });
    AddCancelButton();
    AddHelpButton();
}

void TFormSteunGeg::FormShow() {
    Maaklijstenleeg();
    // Read at each show, because the unit system may have changed since the last one. Fill
    // converts the values by the same setting, so labels and numbers agree.
    const int units = Library().UnitSystem;
    LabelUnits1->setText(SupportDisplacementUnitLabel(units));
    LabelUnits2->setText(SupportSpringUnitLabel(units));
    table_.Fill();
    TGridWindow::FormShow();
}

// A hit does more than answer: it brings the row of that joint into the edit line. Without a hit
// the edit line is left alone.
bool TFormSteunGeg::KnoopnrBestaatAl(int32_t joint) {
    const int row = Rows.Find(KeyText(joint));
    if (row < 0)
        return false;
    table_.ListnaarEdit(row);
    return true;
}

void TFormSteunGeg::PresetClick(int preset) {
    // An index outside the presets makes at() throw instead of reading past the table.
    table_.Preset(SupportPresets.at(static_cast<std::size_t>(preset)));
}

// Takes a name from SupportPresets, such as ButtonRRR, and gives null when no button has it.
QToolButton* TFormSteunGeg::PresetButton(const char* name) const {
    for (QToolButton* b : presets_)
        if (b->objectName() == name)
            return b;
    return nullptr;
}

void TFormSteunGeg::Accept() {
    // Store has no way to refuse, so OK always closes the window. It comes before the redraw,
    // which needs the new supports in the model.
    table_.Store();
    if (FormKavelorn)
        FormKavelorn->RedrawClick();
    hide();
}

TFormSteunGeg& FormSteunGeg() {
    static TFormSteunGeg* form = new TFormSteunGeg();
    return *form;
}

// ---- the main window's command

void TFormKavelorn::SupportJointsClick() {
    if (Structure().Joints.Empty()) {
        MessageInformation("First enter Joint data, before entering Supports.");
        return;
    }
    HelpContextId = HelpContext::SupportTable;
    ShowWindow(FormSteunGeg());
}
