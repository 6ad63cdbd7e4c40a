#include "ui/tables/KnoopBelastGeg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "platform/Dialogs.h"
#include "ui/help/HelpContext.h"
#include "ui/main/Menu.h"
#include "ui/main/Program.h"
#include "ui/tables/EditLimits.h"

using L = TJointLoadTable;

TFormKnoopBelastGeg::TFormKnoopBelastGeg(QWidget* parent)
    : TGridWindow("FormKnoopBelastGeg", "Joint Loads",
                  {{"Joint Number", "ListKnoopnr", "EditKnoopnr"},
                   {"Load Case", "ListLoadcase", "EditLoadcase", false, 40},
                   {"Fx", "ListFx", "EditFx"},
                   {"Fy", "ListFy", "EditFy"},
                   {"Fz", "ListFz", "EditFz"},
                   {"Mx", "ListMx", "EditMx"},
                   {"My", "ListMy", "EditMy"},
                   {"Mz", "ListMz", "EditMz"}},
                  parent),
      table_(Rows, Structure(), Library()) {
    table_.SetEditLine(this);
    LimitTyping(Edit(L::Key), 10);
    LimitTyping(Edit(L::LoadCase), 1);
    for (int f = L::Fx; f <= L::Mz; ++f)
        LimitTyping(Edit(f), 10);
    SetFieldText(L::LoadCase, "1");

    UpDownLoadcaseUp = new QToolButton(this);
    UpDownLoadcaseUp->setObjectName("UpDownLoadcaseUp");
    UpDownLoadcaseUp->setArrowType(Qt::UpArrow);
    UpDownLoadcaseDown = new QToolButton(this);
    UpDownLoadcaseDown->setObjectName("UpDownLoadcaseDown");
    UpDownLoadcaseDown->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {UpDownLoadcaseUp, UpDownLoadcaseDown}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        TopArea()->addWidget(b);
    }
    connect(UpDownLoadcaseUp, &QToolButton::clicked, this, [this] { UpDownLoadcaseClick(1); });
    connect(UpDownLoadcaseDown, &QToolButton::clicked, this, [this] { UpDownLoadcaseClick(-1); });

    TopArea()->addSpacing(60);
    TopArea()->addWidget(new QLabel("Forces", this));
    LabelUnits1 = new QLabel(this);
    LabelUnits1->setObjectName("LabelUnits1");
    TopArea()->addWidget(LabelUnits1);
    TopArea()->addSpacing(200);
    TopArea()->addWidget(new QLabel("Moments", this));
    LabelUnits2 = new QLabel(this);
    LabelUnits2->setObjectName("LabelUnits2");
    TopArea()->addWidget(LabelUnits2);
    TopArea()->addStretch();
    for (QLabel* label : {LabelUnits1, LabelUnits2})
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance("[Kip-ft]") + 4);

    AddButton("ButtonOK", "OK", [this] { ButtonOKClick(); });
    AddCancelButton();
    AddHelpButton();
}

void TFormKnoopBelastGeg::FormShow() {
    Maaklijstenleeg();
    for (int f = L::Fx; f <= L::Mz; ++f)
        SetColumnShown(f, table_.ComponentInUse(f));
    table_.Fill();
    const int units = Library().UnitSystem;
    LabelUnits1->setText(ForceUnitLabel(units));
    LabelUnits2->setText(MomentUnitLabel(units));
    TGridWindow::FormShow();
}

void TFormKnoopBelastGeg::UpDownLoadcaseClick(int step) {
    SetFieldText(L::LoadCase, UpDownStep(FieldText(L::LoadCase), step, 1, 9));
}

void TFormKnoopBelastGeg::Accept() {
    table_.Store();
    if (FormKavelorn)
        FormKavelorn->RedrawClick();
    hide();
}

TFormKnoopBelastGeg& FormKnoopBelastGeg() {
    static TFormKnoopBelastGeg* form = new TFormKnoopBelastGeg();
    return *form;
}

// ---- the main window's command

void TFormKavelorn::JointLoadsClick() {
    if (Structure().Joints.Empty()) {
        MessageInformation("First enter Joint data, before entering Joint Loads.");
        return;
    }
    HelpContextId = HelpContext::JointLoadTable;
    ShowWindow(FormKnoopBelastGeg());
}
