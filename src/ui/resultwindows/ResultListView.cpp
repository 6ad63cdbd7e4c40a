/*
 * Shows one table as a row of list views, one per column, and supplies the window base that fills
 * and empties such a table. All the views share one model, so a row index means the same row in
 * each; only the key column scrolls by itself, and a timer tick copies its position to the others.
 * The window base turns Qt show and hide events into FormShow and FormHide, and passes clicks and
 * keys in the key list on to two callbacks. The timer is only set up here; the window that owns
 * the columns starts and stops it.
 */
#include "ui/resultwindows/ResultListView.h"

#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <utility>

#include "platform/Ansi.h"
#include "platform/Guard.h"
#include "ui/tables/GridWindow.h"

// The model is built from rows_, so rows_ must stay declared before model_ in the class. The grid
// has three rows: group captions, column captions and the lists.
TResultColumns::TResultColumns(const std::vector<TResultColumn>& columns,
                               const std::vector<TResultGroup>& groups, bool multiSelect,
                               QWidget* parent)
    : QWidget(parent), rows_(static_cast<int>(columns.size())), model_(new TGridModel(rows_, this)),
      timer_(new QTimer(this)) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    // The cells are right-aligned texts of fixed width: a fixed-pitch font keeps
    // their decimal points under each other.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (const TResultGroup& g : groups) {
        auto* head = new QHBoxLayout();
        head->setSpacing(6);
        head->addStretch();
        head->addWidget(new QLabel(QString::fromUtf8(g.Caption), this));
        // Only a group with a unit name gets a label that UnitLabel can find later; its text stays
        // empty until a window sets it.
        if (g.UnitName != nullptr) {
            auto* unit = new QLabel(this);
            unit->setObjectName(g.UnitName);
            units_.push_back(unit);
            head->addWidget(unit);
        }
        head->addStretch();
        // The heading spans the columns of its group: First 2 and Count 3 cover columns 2, 3 and
        // 4.
        grid->addLayout(head, 0, g.First, 1, g.Count);
    }
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int c = static_cast<int>(i);
        auto* caption = new QLabel(QString::fromUtf8(columns[i].Caption), this);
        grid->addWidget(caption, 1, c, Qt::AlignHCenter);
        auto* list = new QListView(this);
        list->setObjectName(columns[i].ListName);
        list->setModel(model_);
        list->setModelColumn(c);
        list->setFont(fixed);
        list->setUniformItemSizes(true);
        // Scrolling per item makes the scroll bar's value a row number. TopIndex and SetTopIndex
        // depend on this; with scrolling per pixel they would return and take pixels.
        list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        // A horizontal bar under one column would shorten that list and give it another scroll
        // range than its neighbours.
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->setMinimumWidth(columns[i].Width);
        if (c == 0) {
            list->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection
                                               : QAbstractItemView::SingleSelection);
        } else {
            // Display only: no scroll bar of their own, no selection, no focus.
            list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            list->setSelectionMode(QAbstractItemView::NoSelection);
            list->setFocusPolicy(Qt::NoFocus);
            list->setEnabled(false);
            // Results are read, not greyed out: the disabled columns keep the
            // colours of the key column.
            QPalette palette = list->palette();
            for (QPalette::ColorRole role : {QPalette::Text, QPalette::Base})
                palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
            list->setPalette(palette);
        }
        lists_.push_back(list);
        grid->addWidget(list, 2, c);
    }
    grid->setRowStretch(2, 1);
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, [this] { TimerTick(); });
}

// The name is compared with the object name given in the constructor. Callers must expect null, as
// a group without a unit label is not in units_.
QLabel* TResultColumns::UnitLabel(const char* name) const {
    for (QLabel* l : units_)
        if (l->objectName() == QLatin1String(name))
            return l;
    return nullptr;
}

void TResultColumns::Clear() {
    rows_.Clear();
}

int TResultColumns::TopIndex(int column) const {
    return List(column)->verticalScrollBar()->value();
}

// The scroll bar limits the value to its range, so a row beyond the end scrolls to the last
// position instead of failing.
void TResultColumns::SetTopIndex(int column, int row) {
    List(column)->verticalScrollBar()->setValue(row);
}

// Control runs one way, from column 0 to the rest: with the key column at row 12 and a value
// column at 9, the latter moves to 12. Columns already level are left alone.
void TResultColumns::TimerTick() {
    const int top = TopIndex(0);
    for (std::size_t c = 1; c < lists_.size(); ++c)
        if (TopIndex(static_cast<int>(c)) != top)
            SetTopIndex(static_cast<int>(c), top);
}

// A current index alone is not enough: in a list with extended selection a row can stay current
// after it has been deselected.
int TResultColumns::SelectedRow() const {
    const QListView* key = KeyList();
    const QModelIndex current = key->currentIndex();
    if (!current.isValid() || !key->selectionModel()->isSelected(current))
        return -1;
    return current.row();
}

// The Qt::Dialog flag makes this a window of its own even when it has a parent.
TResultWindow::TResultWindow(QWidget* parent) : QWidget(parent, Qt::Dialog) {}

void TResultWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt marks events from the window system, such as restoring a minimised window, as
    // spontaneous. Without this test a restore would run FormShow again and reset what the user
    // was looking at.
    if (!event->spontaneous())
        Guarded([this] { FormShow(); });
}

void TResultWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        FormHide();
}

// Both callbacks must be callable, since eventFilter runs them without a test and an empty
// std::function throws. Two filters are needed because Qt delivers mouse events to the viewport of
// a list and key events to the list itself.
void TResultWindow::WatchKeyList(TResultColumns& columns, std::function<void()> mouseUp,
                                 std::function<void()> keyDown) {
    keyList_ = columns.KeyList();
    mouseUp_ = std::move(mouseUp);
    keyDown_ = std::move(keyDown);
    keyList_->installEventFilter(this);
    keyList_->viewport()->installEventFilter(this);
}

// The zero timer puts the callback off until the list has handled the event, so that SelectedRow
// gives the new row and not the previous one. With this window as its context the call is dropped
// if the window is destroyed first. The event itself is passed on, not consumed.
bool TResultWindow::eventFilter(QObject* watched, QEvent* event) {
    if (keyList_ != nullptr) {
        if (watched == keyList_->viewport() && event->type() == QEvent::MouseButtonRelease)
            QTimer::singleShot(0, this, GuardedSlot([this] { mouseUp_(); }));
        else if (watched == keyList_ && event->type() == QEvent::KeyPress)
            QTimer::singleShot(0, this, GuardedSlot([this] { keyDown_(); }));
    }
    return QWidget::eventFilter(watched, event);
}

QPushButton* TResultWindow::NewButton(const char* name, const char* caption, bool takesFocus) {
    auto* b = new QPushButton(QString::fromLatin1(caption), this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    if (!takesFocus)
        b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLineEdit* TResultWindow::NewReadOnlyEdit(const char* name) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setReadOnly(true);
    return e;
}

// Each edit is created here and stored through the pointer in its field, so the caller's members
// are valid only after this call. hinge is set only if some field has no edit. The returned layout
// has no parent yet; the caller must add it to its own.
QGridLayout* TResultWindow::NewMemberFields(const std::vector<TMemberField>& fields,
                                            QComboBox*& hinge) {
    auto* top = new QGridLayout();
    int col = 0;
    for (const TMemberField& f : fields) {
        top->addWidget(new QLabel(QString::fromLatin1(f.Caption), this), 0, col);
        QWidget* field = nullptr;
        if (f.Edit != nullptr) {
            *f.Edit = NewReadOnlyEdit(f.Name);
            field = *f.Edit;
        } else {
            hinge = new QComboBox(this);
            hinge->setObjectName("ComboScharnier");
            // An editable combo with a read-only line lets the code show a text that is not among
            // the items, while the user cannot type in it.
            hinge->setEditable(true);
            hinge->lineEdit()->setReadOnly(true);
            for (const char* h : {"0", "2", "B", "E"})
                hinge->addItem(h);
            field = hinge;
        }
        top->addWidget(field, 1, col++);
    }
    return top;
}
