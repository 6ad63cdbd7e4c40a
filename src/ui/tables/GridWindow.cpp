#include "ui/tables/GridWindow.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/Ansi.h"
#include "platform/Dialogs.h"
#include "platform/EditReaders.h"
#include "platform/Guard.h"
#include "ui/help/HelpContext.h"

// ---- model

TGridModel::TGridModel(TGridRows& rows, QObject* parent)
    : QAbstractTableModel(parent), rows_(rows),
      shown_(static_cast<std::size_t>(rows.ColumnCount()), true) {
    rows_.SetObserver(this);
}

int TGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_.RowCount();
}

int TGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_.ColumnCount();
}

QVariant TGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole || !ColumnShown(index.column()))
        return {};
    return FromAnsi(rows_.Cell(index.row(), index.column()));
}

void TGridModel::SetColumnShown(int column, bool shown) {
    if (column < 0 || column >= rows_.ColumnCount() || ColumnShown(column) == shown)
        return;
    shown_[static_cast<std::size_t>(column)] = shown;
    if (rows_.RowCount() > 0)
        emit dataChanged(index(0, column), index(rows_.RowCount() - 1, column));
}

bool TGridModel::ColumnShown(int column) const {
    return column >= 0 && column < static_cast<int>(shown_.size()) &&
           shown_[static_cast<std::size_t>(column)];
}

void TGridModel::RowAboutToBeInserted(int row) {
    beginInsertRows({}, row, row);
}
void TGridModel::RowInserted() {
    endInsertRows();
}
void TGridModel::RowAboutToBeRemoved(int row) {
    beginRemoveRows({}, row, row);
}
void TGridModel::RowRemoved() {
    endRemoveRows();
}
void TGridModel::AboutToReset() {
    beginResetModel();
}
void TGridModel::Reset() {
    endResetModel();
}

void TGridModel::CellChanged(int row, int column) {
    emit dataChanged(index(row, column), index(row, column));
}

void TGridModel::MarksChanged() {
    if (OnMarksChanged)
        OnMarksChanged();
}

void TGridModel::TopIndexChanged(int row) {
    if (OnTopIndexChanged)
        OnTopIndexChanged(row);
}

// ---- window

TGridWindow::TGridWindow(const char* objectName, const char* caption,
                         std::vector<TGridColumn> columns, QWidget* parent)
    : QWidget(parent, Qt::Window), Rows(static_cast<int>(columns.size())),
      columns_(std::move(columns)) {
    setObjectName(objectName);
    setWindowTitle(FromAnsi(caption));
    model_ = new TGridModel(Rows, this);
    model_->OnMarksChanged = [this] { ApplyMarks(); };
    model_->OnTopIndexChanged = [this](int) { ScrollToTopIndex(); };

    auto* outer = new QVBoxLayout(this);
    top_ = new QHBoxLayout();
    outer->addLayout(top_);
    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(2);
    outer->addLayout(grid, 1);

    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (int c = 0; c < static_cast<int>(columns_.size()); ++c) {
        const TGridColumn& col = columns_[static_cast<std::size_t>(c)];
        grid->addWidget(new QLabel(FromAnsi(col.Caption), this), 0, c);

        QWidget* field = nullptr;
        if (col.Combo) {
            auto* combo = new QComboBox(this);
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setCompleter(nullptr);
            combo->lineEdit()->installEventFilter(this);
            field = combo;
        } else {
            field = new QLineEdit(this);
        }
        field->setObjectName(col.FieldName);
        field->setFont(fixed);
        field->setFixedWidth(col.Width);
        field->installEventFilter(this);
        grid->addWidget(field, 1, c);
        fields_.push_back(field);

        auto* list = new QListView(this);
        list->setObjectName(col.ListName);
        list->setModel(model_);
        list->setModelColumn(c);
        list->setFont(fixed);
        list->setUniformItemSizes(true);
        list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->setFixedWidth(col.Width);
        if (c == 0) {
            // The key column: the only scroll bar, the only selection.
            list->setSelectionMode(QAbstractItemView::ExtendedSelection);
            list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            list->setFocusPolicy(Qt::ClickFocus);
            list->setFixedWidth(col.Width + list->verticalScrollBar()->sizeHint().width());
            connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                    [this] { MarksFromSelection(); });
            connect(list, &QListView::doubleClicked, this,
                    [this] { Guarded([this] { ButtonEditClick(); }); });
            connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
                Rows.NoteTopIndex(value);
                TimerTimer();
            });
        } else {
            // Display only: never scrolled or selected by the user; the timer
            // keeps them in step with the key column.
            list->setSelectionMode(QAbstractItemView::NoSelection);
            list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            list->setFocusPolicy(Qt::NoFocus);
            list->setEnabled(false);
            QPalette pal = list->palette();
            pal.setColor(QPalette::Disabled, QPalette::Text,
                         pal.color(QPalette::Active, QPalette::Text));
            list->setPalette(pal);
        }
        grid->addWidget(list, 2, c);
        lists_.push_back(list);
    }
    // Tab order is the column order.
    for (std::size_t i = 1; i < fields_.size(); ++i)
        setTabOrder(fields_[i - 1], fields_[i]);

    buttonRow_ = new QHBoxLayout();
    outer->addLayout(buttonRow_);
    AddButton("ButtonAdd", "Add", [this] { ButtonAddClick(); });
    AddButton("ButtonEdit", "Edit", [this] { ButtonEditClick(); });
    AddButton("ButtonDelete", "Delete", [this] { ButtonDeleteClick(); });

    timer_ = new QTimer(this);
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, [this] { TimerTimer(); });
}

TGridWindow::~TGridWindow() {
    // The views and the model go before the rows they show.
    for (QListView* list : lists_)
        delete list;
    delete model_;
    Rows.SetObserver(nullptr);
}

void TGridWindow::ScrollToTopIndex() {
    const int top = Rows.TopIndex();
    if (top >= Rows.RowCount())
        return;
    QListView* key = lists_.front();
    // The scroll range follows added rows only once the view has laid them out.
    if (top > key->verticalScrollBar()->maximum())
        key->doItemsLayout();
    key->verticalScrollBar()->setValue(top);
}

QPushButton* TGridWindow::AddButton(const char* name, const char* caption,
                                    std::function<void()> click) {
    auto* button = new QPushButton(FromAnsi(caption), this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    // Not a tab stop; a click still takes the focus, so a field is left first.
    button->setFocusPolicy(Qt::ClickFocus);
    connect(button, &QPushButton::clicked, this,
            [click = std::move(click)] { Guarded([&click] { click(); }); });
    buttonRow_->addWidget(button);
    buttons_[name] = button;
    return button;
}

QPushButton* TGridWindow::AddCancelButton() {
    QPushButton* cancel = AddButton("ButtonCancel", "Cancel", [this] { ButtonCancelClick(); });
    cancel->setFocusPolicy(Qt::NoFocus);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, cancel, &QAbstractButton::click);
    return cancel;
}

QPushButton* TGridWindow::AddHelpButton() {
    // Asking for help in the middle of a line leaves the field as it is.
    QPushButton* help = AddButton("ButtonHelp", "Help", [this] { ButtonHelpClick(); });
    help->setFocusPolicy(Qt::NoFocus);
    return help;
}

QPushButton* TGridWindow::Button(const std::string& name) const {
    const auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : it->second;
}

QWidget* TGridWindow::FieldWidget(int field) const {
    if (field < 0 || field >= static_cast<int>(fields_.size()))
        return nullptr;
    return fields_[static_cast<std::size_t>(field)];
}

QLineEdit* TGridWindow::Edit(int field) const {
    QWidget* w = FieldWidget(field);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(w);
}

QComboBox* TGridWindow::Combo(int field) const {
    return qobject_cast<QComboBox*>(FieldWidget(field));
}

int TGridWindow::FieldOf(const QObject* object) const {
    for (int f = 0; f < static_cast<int>(fields_.size()); ++f)
        if (object == fields_[static_cast<std::size_t>(f)] || object == Edit(f))
            return f;
    return -1;
}

void TGridWindow::ButtonAddClick() {
    for (int f = 0; f < static_cast<int>(fields_.size()); ++f)
        TellLostCharacters(f);
    Table().Add(Table().AddButton());
}

void TGridWindow::TellLostCharacters(int field) {
    QLineEdit* edit = Edit(field);
    if (!edit)
        return;
    TTextChanges changes;
    const std::string text = ToStoredText(edit->text(), changes);
    const std::string caption = columns_.at(static_cast<std::size_t>(field)).Caption;
    const std::string message = ChangedCharactersMessage(changes, "the field \"" + caption + "\"");
    if (message.empty())
        return;
    edit->setText(FromAnsi(text));
    MessageInformation(message);
}

std::string TGridWindow::FieldText(int field) const {
    const QLineEdit* edit = Edit(field);
    return edit ? ToAnsi(edit->text()) : std::string();
}

void TGridWindow::SetFieldText(int field, const std::string& text) {
    if (QLineEdit* edit = Edit(field))
        edit->setText(FromAnsi(text));
}

void TGridWindow::FocusField(int field) {
    QWidget* w = FieldWidget(field);
    if (!w)
        return;
    lastFocused_ = field;
    // A focus the program moves is no exit the user made: the field left may
    // rewrite its text but not take the focus back.
    ownFocus_ = true;
    w->setFocus(Qt::OtherFocusReason);
    ownFocus_ = false;
    Edit(field)->selectAll();
}

std::string TGridWindow::FieldCaption(int field) const {
    if (field < 0 || field >= static_cast<int>(columns_.size()))
        return {};
    return columns_[static_cast<std::size_t>(field)].Caption;
}

int TGridWindow::FocusedField() const {
    const int f = FieldOf(focusWidget());
    return f >= 0 ? f : lastFocused_;
}

bool TGridWindow::FieldTextSelected(int field) const {
    const QLineEdit* edit = Edit(field);
    return edit && edit->selectedText() == edit->text();
}

void TGridWindow::SetColumnShown(int column, bool shown) {
    model_->SetColumnShown(column, shown);
}

bool TGridWindow::eventFilter(QObject* watched, QEvent* event) {
    const int field = FieldOf(watched);
    if (field < 0)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Guarded([this, field] {
                // Add reads the fields up to this one.
                for (int f = 0; f <= field; ++f)
                    TellLostCharacters(f);
                Table().EnterPressed(field);
            });
            return true;
        }
    } else if (event->type() == QEvent::FocusIn) {
        lastFocused_ = field;
    } else if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching windows or opening the combo's list leaves no field.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
            pendingRefocus_ >= 0 || !isVisible())
            return QWidget::eventFilter(watched, event);
        // A combo's edit and the combo itself both see it: once is enough.
        if (watched != FieldWidget(field))
            return QWidget::eventFilter(watched, event);
        const bool byUser = !ownFocus_;
        bool accepted = true;
        Guarded([&] { accepted = FieldLeft(field); });
        if (!accepted && byUser) {
            // Deferred: taking the focus back inside its own change would fight
            // the change under way.
            pendingRefocus_ = field;
            QTimer::singleShot(0, this, [this] {
                const int f = pendingRefocus_;
                // The message box takes the focus: that leaves no field, as
                // pendingRefocus_ is still set.
                Guarded([this, f] { ShowRefusal(FieldLeftRefusal(f)); });
                FocusField(f);
                pendingRefocus_ = -1;
            });
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TGridWindow::ApplyMarks() {
    if (applyingMarks_)
        return;
    applyingMarks_ = true;
    QItemSelectionModel* sel = lists_.front()->selectionModel();
    QItemSelection selection;
    for (int r = 0; r < Rows.RowCount(); ++r)
        if (Rows.Marked(r))
            selection.select(model_->index(r, 0), model_->index(r, 0));
    sel->select(selection, QItemSelectionModel::ClearAndSelect);
    applyingMarks_ = false;
}

void TGridWindow::MarksFromSelection() {
    if (applyingMarks_)
        return;
    const QItemSelectionModel* sel = lists_.front()->selectionModel();
    // Set quietly: the selection is already what the marks become.
    applyingMarks_ = true;
    for (int r = 0; r < Rows.RowCount(); ++r)
        Rows.SetMarked(r, sel->isSelected(model_->index(r, 0)));
    applyingMarks_ = false;
}

void TGridWindow::SelectRows(const std::vector<int>& rows) {
    Rows.ClearMarks();
    for (int r : rows)
        Rows.SetMarked(r, true);
}

void TGridWindow::ButtonDeleteClick() {
    Table().Delete();
}

void TGridWindow::ButtonHelpClick() {
    ShowHelp(HelpContextId);
}

void TGridWindow::TimerTimer() {
    const int top = lists_.front()->verticalScrollBar()->value();
    for (std::size_t c = 1; c < lists_.size(); ++c) {
        QScrollBar* bar = lists_[c]->verticalScrollBar();
        if (top > bar->maximum())
            lists_[c]->doItemsLayout();
        bar->setValue(top);
    }
}

void TGridWindow::Maaklijstenleeg() {
    Table().ClearRows();
}

bool TGridWindow::StoreTakenRow() {
    if (!Table().HasTakenRow())
        return true;
    // Through Add with its checks; a refused field keeps the window open.
    ButtonAddClick();
    return !Table().HasTakenRow();
}

void TGridWindow::FormShow() {
    timer_->start();
}

void TGridWindow::FormHide() {
    Maaklijstenleeg();
    timer_->stop();
}

void TGridWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Restoring from the task bar is no new showing: the table keeps its edits.
    if (!event->spontaneous())
        Guarded([this] { FormShow(); });
}

void TGridWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Minimising hides the window too; only a real hide clears the table.
    if (!event->spontaneous())
        Guarded([this] { FormHide(); });
}
