/*
 * Shows the member load table in a window, with a legend and a small drawing of the chosen load
 * type below it. The constructor lists the columns in the order of the TMemberLoadTable
 * enumerators, by which the fields are addressed later. Typed or stepped, a new load type changes
 * the field's text, and that signal updates the drawing through EditLoadTypeChange. Each showing
 * sets the unit labels and refills the rows; OK stores them, has the main window redraw and hides
 * the window.
 */
#include "ui/tables/StaafBelastGeg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

#include "model/NumberText.h"
#include "platform/Ansi.h"
#include "platform/Dialogs.h"
#include "ui/help/HelpContext.h"
#include "ui/main/Menu.h"
#include "ui/main/Program.h"
#include "ui/tables/EditLimits.h"
#include "ui/tables/JointLoadTable.h"

using T = TMemberLoadTable;

// ---- the pictures of the load types

namespace {
// All in pixels. The bar runs from x 20 to 140, so 120 long, around y 60; this leaves room above
// for the load and below for the dimension line.
constexpr int PictureWidth = 160;
constexpr int PictureHeight = 90;
constexpr int BarLeft = 20;
constexpr int BarRight = 140;
constexpr int BarY = 60;

void Arrow(QPainter& p, QPointF from, QPointF to) {
    p.drawLine(from, to);
    // Runs backwards, from the tip to the tail, so that both strokes of the head start at the tip.
    // Each is 6 long and turned 25 degrees to one side of the shaft.
    const QLineF shaft(to, from);
    for (double turn : {25.0, -25.0}) {
        QLineF head(to, from);
        head.setLength(6);
        head.setAngle(shaft.angle() + turn);
        p.drawLine(head);
    }
}

// A dimension line below the bar from x0 to x1 with its name.
void Dimension(QPainter& p, int x0, int x1, const char* name) {
    // The line lies at y 76 with end ticks from 72 to 80, and the name is centred in the 12 pixels
    // just above it.
    const int y = BarY + 16;
    p.drawLine(x0, y - 4, x0, y + 4);
    p.drawLine(x1, y - 4, x1, y + 4);
    p.drawLine(x0, y, x1, y);
    p.drawText(QRect(x0, y - 14, x1 - x0, 12), Qt::AlignCenter, name);
}
} // namespace

// A type outside 1 to 5 gives the bare member without a load.
QPixmap LoadTypePicture(int type) {
    QPixmap pixmap(PictureWidth, PictureHeight);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    QFont font = p.font();
    font.setPixelSize(10);
    p.setFont(font);
    // At x 60: where the load stands in types 1 and 2, and where it begins in type 5.
    const int xa = BarLeft + 40;
    switch (type) {
    case 1:
        // Arrows end at y 57, the top edge of the bar, which is 6 thick.
        Arrow(p, {double(xa), 15}, {double(xa), BarY - 3.0});
        Dimension(p, BarLeft, xa, "a");
        break;
    case 2: {
        QPainterPath arc;
        const QRectF box(xa - 14, BarY - 30, 28, 28);
        // Moves to the start of the arc first; otherwise arcTo would join it with a line from the
        // origin.
        arc.arcMoveTo(box, 200);
        // Qt counts angles counter-clockwise, so -220 sweeps clockwise from 200 to -20 degrees,
        // over the top, and ends just below the middle on the right.
        arc.arcTo(box, 200, -220);
        p.drawPath(arc);
        const QPointF end = arc.currentPosition();
        Arrow(p, end + QPointF(-4, -4), end);
        Dimension(p, BarLeft, xa, "a");
        break;
    }
    case 3:
        p.drawLine(BarLeft, 25, BarRight, 25);
        // A step of 15 over 120 pixels gives 9 arrows, the last exactly at the right end.
        for (int x = BarLeft; x <= BarRight; x += 15)
            Arrow(p, {double(x), 25}, {double(x), BarY - 3.0});
        break;
    case 4: {
        // The full load lies between x 50 and 110, with five arrows; the ramps on both sides are
        // equally long, hence the same name "a" twice.
        const int x1 = BarLeft + 30, x2 = BarRight - 30;
        p.drawPolyline(QPolygon({{BarLeft, BarY - 3}, {x1, 25}, {x2, 25}, {BarRight, BarY - 3}}));
        for (int x = x1; x <= x2; x += 15)
            Arrow(p, {double(x), 25}, {double(x), BarY - 3.0});
        Dimension(p, BarLeft, x1, "a");
        Dimension(p, x2, BarRight, "a");
        break;
    }
    case 5: {
        const int x2 = BarRight - 20;
        p.drawPolyline(QPolygon({{xa, BarY - 3}, {xa, 40}, {x2, 15}, {x2, BarY - 3}}));
        // The arrows start on the sloping top line, which rises from y 40 at x 60 to y 15 at x
        // 120: at x 75 that is 40 - 25 * 15 / 60 = 33.75. Both ends are left out, as the outline
        // already has a vertical line there.
        for (int x = xa + 15; x < x2; x += 15)
            Arrow(p, {double(x), 40 - 25.0 * (x - xa) / (x2 - xa)}, {double(x), BarY - 3.0});
        Dimension(p, BarLeft, xa, "a");
        Dimension(p, xa, x2, "b");
        break;
    }
    default:
        break;
    }
    // The member, last, over the arrow heads' ends.
    p.fillRect(BarLeft, BarY - 3, BarRight - BarLeft, 6, Qt::black);
    return pixmap;
}

// ---- the window

namespace {
QToolButton* UpDownButton(QWidget* parent, const char* name, Qt::ArrowType arrow) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setArrowType(arrow);
    // Without focus of its own, a click leaves the cursor in the field being edited and doesn't
    // count as leaving it.
    b->setFocusPolicy(Qt::NoFocus);
    // Holding the button down repeats the clicked signal, so the value keeps stepping.
    b->setAutoRepeat(true);
    return b;
}
} // namespace

TFormStaafBelastGeg::TFormStaafBelastGeg(QWidget* parent)
    : TGridWindow("FormStaafBelastGeg", "Member Loads",
                  {{"Member Number", "ListStaafnr", "EditStaafnr"},
                   {"Load Case", "ListLoadCase", "EditLoadCase", false, 40},
                   {"Load Type", "ListLoadType", "EditLoadType", false, 40},
                   {"Local/ Global", "ListLokaal", "EditLokaal", false, 50},
                   {"Fx1", "ListFx1", "EditFx1", false, 80},
                   {"Fy1", "ListFy1", "EditFy1", false, 80},
                   {"Fz1", "ListFz1", "EditFz1", false, 80},
                   {"a", "Lista", "Edita", false, 70},
                   {"Fx2", "ListFx2", "EditFx2", false, 80},
                   {"Fy2", "ListFy2", "EditFy2", false, 80},
                   {"Fz2", "ListFz2", "EditFz2", false, 80},
                   {"b", "Listb", "Editb", false, 70}},
                  parent),
      table_(Rows, Structure(), Library()) {
    table_.SetEditLine(this);
    // One character is enough: the step buttons keep the load case from 1 to 9 and the load type
    // from 1 to 5.
    LimitTyping(Edit(T::LoadCase), 1);
    LimitTyping(Edit(T::LoadType), 1);
    LimitTyping(Edit(T::Lokaal), 1);
    for (int f : {T::Fx1, T::Fy1, T::Fz1, T::Fx2, T::Fy2, T::Fz2})
        LimitTyping(Edit(f), 9);
    LimitTyping(Edit(T::A), 7);
    LimitTyping(Edit(T::B), 7);
    // Set while the window is built, before textChanged is connected, so this doesn't draw the
    // picture yet.
    SetFieldText(T::LoadCase, "1");
    SetFieldText(T::LoadType, "1");
    SetFieldText(T::Lokaal, "L");

    UpDownLoadCaseUp = UpDownButton(this, "UpDownLoadCaseUp", Qt::UpArrow);
    UpDownLoadCaseDown = UpDownButton(this, "UpDownLoadCaseDown", Qt::DownArrow);
    UpDownLoadTypeUp = UpDownButton(this, "UpDownLoadTypeUp", Qt::UpArrow);
    UpDownLoadTypeDown = UpDownButton(this, "UpDownLoadTypeDown", Qt::DownArrow);
    connect(UpDownLoadCaseUp, &QToolButton::clicked, this, [this] { UpDownLoadCaseClick(1); });
    connect(UpDownLoadCaseDown, &QToolButton::clicked, this, [this] { UpDownLoadCaseClick(-1); });
    connect(UpDownLoadTypeUp, &QToolButton::clicked, this, [this] { UpDownLoadTypeClick(1); });
    connect(UpDownLoadTypeDown, &QToolButton::clicked, this, [this] { UpDownLoadTypeClick(-1); });
    for (QToolButton* b :
         {UpDownLoadCaseUp, UpDownLoadCaseDown, UpDownLoadTypeUp, UpDownLoadTypeDown})
        TopArea()->addWidget(b);

    const auto unitLabel = [this](const char* caption, const char* name) {
        TopArea()->addSpacing(20);
        TopArea()->addWidget(new QLabel(caption, this));
        auto* label = new QLabel(this);
        label->setObjectName(name);
        // Reserves the width of "[Kip-ft]", so the row doesn't shift when FormShow puts in the
        // labels of another unit system.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance("[Kip-ft]") + 4);
        TopArea()->addWidget(label);
        return label;
    };
    // The numbers don't follow the order on screen: 1 forces, 4 distributed load, 2 moments, 3
    // distance. FormShow fills them by the same numbers.
    LabelUnits1 = unitLabel("Foces", "LabelUnits1");
    LabelUnits4 = unitLabel("Distributed load", "LabelUnits4");
    LabelUnits2 = unitLabel("Moments", "LabelUnits2");
    LabelUnits3 = unitLabel("Distance", "LabelUnits3");
    TopArea()->addStretch();

    // The legend and the picture below the table.
    auto* below = new QHBoxLayout();
    Legend = new QLabel(this);
    Legend->setObjectName("Legend");
    Legend->setText(
        FromAnsi(" Load Type\n"
                 "\n"
                 "1: Point Load F...1 along the ...axis on a distance ''a'' from the first joint.\n"
                 "2: Moment F...1 along the ...axis on a distance ''a'' from the first joint.\n"
                 "3: Distributed Member Load F...1 along the ...axis.\n"
                 "4: Symmetrical Trapezoidal Load F...1 along the ...axis with transition ''a''\n"
                 "5: Nonsymmetrical Trapezoidal Load F...1 from dist. ''a'' till F...2 at "
                 "''a''+''b''"));
    below->addWidget(Legend);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    below->addWidget(Image1);
    LabelLoadType = new QLabel(this);
    LabelLoadType->setObjectName("LabelLoadType");
    below->addWidget(LabelLoadType);
    below->addStretch();
    if (auto* outer = qobject_cast<QVBoxLayout*>(layout()))
        outer->addLayout(below);
    connect(Edit(T::LoadType), &QLineEdit::textChanged, this, [this] { EditLoadTypeChange(); });
    // Called once by hand, because the preset load type was set before the connection existed;
    // without it the picture would stay empty until the first change.
    EditLoadTypeChange();

    AddButton("ButtonOK", "OK", [this] { ButtonOKClick(); });
    AddCancelButton();
    AddHelpButton();
}

void TFormStaafBelastGeg::FormShow() {
    // The window is kept between showings, so the labels and rows are brought up to date with the
    // library each time.
    const int units = Library().UnitSystem;
    LabelUnits1->setText(ForceUnitLabel(units));
    LabelUnits2->setText(MomentUnitLabel(units));
    LabelUnits3->setText(DistanceUnitLabel(units));
    LabelUnits4->setText(DistributedLoadUnitLabel(units));
    table_.Fill();
    TGridWindow::FormShow();
}

void TFormStaafBelastGeg::EditLoadTypeChange() {
    int32_t type = 0;
    // Empty or out of range text leaves the last picture standing. Replacing 3 by 5 passes through
    // an empty field, during which picture 3 remains.
    if (!TryReadInt(FieldText(T::LoadType), type) || type < 1 || type > 5)
        return;
    shownType_ = type;
    Image1->setPixmap(LoadTypePicture(type));
    LabelLoadType->setText(QString::number(type));
}

void TFormStaafBelastGeg::UpDownLoadCaseClick(int step) {
    SetFieldText(T::LoadCase, UpDownStep(FieldText(T::LoadCase), step, 1, 9));
}

void TFormStaafBelastGeg::UpDownLoadTypeClick(int step) {
    // Setting the text fires textChanged, so the picture follows without a call here.
    SetFieldText(T::LoadType, UpDownStep(FieldText(T::LoadType), step, 1, 5));
}

void TFormStaafBelastGeg::Accept() {
    // Comes before the redraw, so the main window draws the new loads. Store gives no result, so
    // unlike the section table this window closes at every OK.
    table_.Store();
    if (FormKavelorn)
        FormKavelorn->RedrawClick();
    hide();
}

TFormStaafBelastGeg& FormStaafBelastGeg() {
    // Built at the first call and then reused, so the last texts of the fields can outlive a hide.
    static TFormStaafBelastGeg* form = new TFormStaafBelastGeg();
    return *form;
}

// ---- the main window's command

void TFormKavelorn::MemberLoadsClick() {
    // A load refers to a member by number, so without members there is nothing it could belong to
    // and the window isn't opened.
    if (Structure().Members.Empty()) {
        MessageInformation("First enter Member data, before entering Member Loads.");
        return;
    }
    HelpContextId = HelpContext::MemberLoadTable;
    ShowWindow(FormStaafBelastGeg());
}
