/*
 * Shared base of the record editors: it builds the number field, button bar and tab pages, and
 * runs its own focus model on top of Qt's. focused_ holds the control the editor regards as
 * current; QtFocusChanged, FocusControl and the Enter key all lead to Move, which runs ControlExit
 * on the old control and ControlEnter on the new one. ApplyFocus then brings Qt's focus in line
 * and shows a stored refusal. The flags moving_, applying_ and pending_ keep focus changes made by
 * the editor itself from starting another move.
 */
#include "ui/editors/RecordEditor.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/NumberText.h"
#include "platform/Ansi.h"
#include "platform/Dialogs.h"
#include "platform/EditReaders.h"
#include "platform/Guard.h"
#include "ui/help/HelpContext.h"
#include "ui/main/Menu.h"

namespace {
constexpr const char* kActive = "kavelornActive";

// Cuts spaces but no other white space. In "  12.500 " the first other character is at 2 and the
// last at 7, so 7 - 2 + 1 = 6 characters remain; a text of spaces gives an empty string.
std::string Trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}
} // namespace

// Limits length and case while typing; whether the text is a number is not judged here.
// Upper-casing comes before the length test because it can lengthen a text: "ß" becomes "SS".
QValidator::State TTypingValidator::validate(QString& input, int& /*pos*/) const {
    if (upperCase_)
        input = input.toUpper();
    return input.size() > maxLength_ ? Invalid : Acceptable;
}

TRecordEditor::TRecordEditor(const char* objectName, const char* caption, const char* numberCaption,
                             const char* numberName, QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName(objectName);
    setWindowTitle(FromAnsi(caption));

    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    outer->addLayout(top);
    top->addWidget(new QLabel(FromAnsi(numberCaption), this));
    NumberField = AddEdit(this, numberName, 32767);
    NumberField->setFixedWidth(70);
    top->addWidget(NumberField);

    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    ButtonFirst = AddSpeedButton(bar, "ButtonFirst", "|<", "First");
    ButtonPrevious = AddSpeedButton(bar, "ButtonPrevious", "<", "Previous");
    ButtonNext = AddSpeedButton(bar, "ButtonNext", ">", "Next");
    ButtonLast = AddSpeedButton(bar, "ButtonLast", ">|", "Last");
    ButtonInsert = AddSpeedButton(bar, "ButtonInsert", "+", "Insert");
    ButtonDelete = AddSpeedButton(bar, "ButtonDelete", "-", "Delete");
    ButtonOK = AddSpeedButton(bar, "ButtonOK", "OK", "OK");
    ButtonCancel = AddSpeedButton(bar, "ButtonCancel", "Cancel", "Cancel");
    SpeedButtonHelp = AddSpeedButton(bar, "SpeedButtonHelp", "?", "Help");
    top->addWidget(bar);
    top->addStretch(1);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setFocusPolicy(Qt::NoFocus);
    // A click on a tab takes the focus, as the page control does, so that the
    // field left runs its exit before the page changes.
    PageControl1->tabBar()->setFocusPolicy(Qt::ClickFocus);
    outer->addWidget(PageControl1, 1);

    // The signal reports focus changes of the whole application, so QtFocusChanged has to sort out
    // those of this window. With this as context the connection ends with the editor.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* old, QWidget* now) { QtFocusChanged(old, now); });
}

QToolButton* TRecordEditor::AddSpeedButton(QWidget* bar, const char* name, const char* caption,
                                           const char* hint) {
    auto* button = new QToolButton(bar);
    button->setObjectName(name);
    button->setText(FromAnsi(caption));
    button->setToolTip(QString::fromLatin1(hint));
    // Without a focus policy a click leaves the focus in the field being edited, so no exit runs.
    // A click handler that needs that field checked has to call PendingFieldAccepted.
    button->setFocusPolicy(Qt::NoFocus);
    bar->layout()->addWidget(button);
    return button;
}

void TRecordEditor::ConnectSpeedButton(QToolButton* button, std::function<void()> click) {
    connect(button, &QToolButton::clicked, this,
            [click = std::move(click)] { Guarded([&click] { click(); }); });
}

// Steps by one, then forces the result into low..high, so a start outside the range is brought
// back too: 9 stepped down within 1..5 becomes 8 and then 5. low must not exceed high, as
// std::clamp requires.
int32_t TRecordEditor::StepWithin(int32_t value, bool up, int32_t low, int32_t high) {
    if (up && value < high)
        ++value;
    else if (!up && value > low)
        --value;
    return std::clamp(value, low, high);
}

void TRecordEditor::RedrawStructure() {
    if (FormKavelorn)
        FormKavelorn->RedrawClick();
}

void TRecordEditor::ButtonCancelClick() {
    RedrawStructure();
    hide();
}

void TRecordEditor::SpeedButtonHelpClick() {
    ShowHelp(HelpContextId);
}

// The constructor does not call this. The handlers are called through this at click time, so the
// overrides of the derived editor run.
void TRecordEditor::ConnectSpeedButtons() {
    ConnectSpeedButton(ButtonFirst, [this] { ButtonFirstClick(); });
    ConnectSpeedButton(ButtonPrevious, [this] { ButtonPreviousClick(); });
    ConnectSpeedButton(ButtonNext, [this] { ButtonNextClick(); });
    ConnectSpeedButton(ButtonLast, [this] { ButtonLastClick(); });
    ConnectSpeedButton(ButtonInsert, [this] { ButtonInsertClick(); });
    ConnectSpeedButton(ButtonDelete, [this] { ButtonDeleteClick(); });
    ConnectSpeedButton(ButtonOK, [this] { ButtonOKClick(); });
    ConnectSpeedButton(ButtonCancel, [this] { ButtonCancelClick(); });
    ConnectSpeedButton(SpeedButtonHelp, [this] { SpeedButtonHelpClick(); });
}

QLineEdit* TRecordEditor::AddEdit(QWidget* parent, const char* name, int maxLength,
                                  bool upperCase) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setValidator(new TTypingValidator(maxLength, upperCase, edit));
    edit->installEventFilter(this);
    SetActive(edit, true);
    return edit;
}

QComboBox* TRecordEditor::AddCombo(QWidget* parent, const char* name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    // Must come before the calls below: a combo box has no line edit, and takes no completer,
    // until it is editable.
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->installEventFilter(this);
    // Keys typed in an editable combo go to its inner line edit, so the filter is needed there as
    // well as on the combo.
    combo->lineEdit()->installEventFilter(this);
    SetActive(combo, true);
    return combo;
}

// An inactive field can still be clicked, but Tab and SelectNext pass it by because ClickFocus
// lacks the TabFocus bit.
void TRecordEditor::SetActive(QWidget* field, bool active) {
    field->setProperty(kActive, active);
    field->setFocusPolicy(active ? Qt::StrongFocus : Qt::ClickFocus);
}

bool TRecordEditor::IsActive(const QWidget* field) const {
    return field->property(kActive).toBool();
}

std::string TRecordEditor::Text(const QLineEdit* edit) {
    return ToAnsi(edit->text());
}

void TRecordEditor::SetText(QLineEdit* edit, const std::string& text) {
    edit->setText(FromAnsi(text));
}

std::string TRecordEditor::Text(const QComboBox* combo) {
    return ToAnsi(combo->currentText());
}

void TRecordEditor::SetText(QComboBox* combo, const std::string& text) {
    const QString t = FromAnsi(text);
    // A text that is not in the list gives index -1, which clears the edit. The text is therefore
    // set after the index, not before.
    combo->setCurrentIndex(combo->findText(t, Qt::MatchExactly));
    combo->setEditText(t);
}

double TRecordEditor::RealOr0(const QLineEdit* edit) {
    return StrToRealOr0(Text(edit));
}

int32_t TRecordEditor::IntOr0(const QLineEdit* edit) {
    return StrToIntOr0(Text(edit));
}

bool TRecordEditor::IsReal(const QLineEdit* edit) {
    double v = 0;
    return TryReadReal(Text(edit), v);
}

std::string TRecordEditor::RealText(double x) {
    return Trimmed(FormatFixed(10, 3, x));
}

// Returns null for a null widget and for controls outside the tab pages, such as NumberField.
QWidget* TRecordEditor::PageOf(const QWidget* widget) const {
    for (int i = 0; i < PageControl1->count(); ++i) {
        QWidget* page = PageControl1->widget(i);
        if (widget && (widget == page || page->isAncestorOf(widget)))
            return page;
    }
    return nullptr;
}

bool TRecordEditor::Mine(const QWidget* widget) const {
    return widget && widget != this && widget->window() == this;
}

// ---- the form's focus

bool TRecordEditor::Move(QWidget* to) {
    // A focus move inside an exit or enter handler redirects the move under way.
    if (moving_) {
        redirect_ = to;
        return true;
    }
    // No handlers run when the control is already current; FocusControl still goes on to set Qt's
    // focus and select the text.
    if (to == focused_)
        return true;
    QWidget* from = focused_;
    moving_ = true;
    redirect_ = nullptr;
    refusal_.clear();
    bool accepted = true;
    if (from)
        Guarded([&] { accepted = ControlExit(from, to); });
    // If B is entered from A and A's exit handler calls FocusControl(C), target becomes C: C is
    // entered instead of B and the result is false.
    QWidget* target = redirect_ ? redirect_ : to;
    moving_ = false;
    redirect_ = nullptr;
    // A refused exit, or a redirect back to the control being left, keeps the old control current
    // and skips ControlEnter.
    if (!accepted || target == from) {
        focused_ = from;
        return false;
    }
    focused_ = target;
    moving_ = true;
    Guarded([&] { ControlEnter(target); });
    moving_ = false;
    // A redirect from the enter handler just replaces focused_; no further exit or enter handler
    // runs for it. Callers therefore look at focused_ to see where the move ended.
    if (redirect_ && redirect_ != focused_)
        focused_ = redirect_;
    redirect_ = nullptr;
    return target == to;
}

void TRecordEditor::ApplyFocus(QWidget* control, bool deferred) {
    auto apply = [this, control] {
        applying_ = true;
        // The message box takes the focus for a while; no exit runs meanwhile.
        if (!refusal_.empty()) {
            // The reason is taken out before the box opens, so the same refusal is not shown again
            // by a later call.
            const std::string reason = std::move(refusal_);
            refusal_.clear();
            Guarded([&] { ShowRefusal(reason); });
        }
        control->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->selectAll();
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            combo->lineEdit()->selectAll();
        applying_ = false;
        pending_ = false;
    };
    if (!deferred) {
        apply();
        return;
    }
    // Taking the focus inside Qt's own change would fight the change under way.
    pending_ = true;
    QTimer::singleShot(0, this, apply);
}

// Stores the reason and returns false, so an exit check can end with it. The message waits for
// ApplyFocus, outside the handler.
bool TRecordEditor::Refuse(std::string reason) {
    refusal_ = std::move(reason);
    return false;
}

void TRecordEditor::FocusControl(QWidget* control) {
    if (!control)
        return;
    // Called from an exit or enter handler, Move merely records the redirect, and the outer move
    // settles the focus. Otherwise the focus goes to focused_, which differs from control after a
    // refusal or redirect.
    const bool inside = moving_;
    Move(control);
    if (!inside)
        ApplyFocus(focused_ ? focused_ : control, false);
}

// Checks the current field without leaving it, for actions that do not move the focus. No current
// field, the number field or a hidden window counts as accepted. On refusal the field gets the
// focus back and the reason is shown.
bool TRecordEditor::PendingFieldAccepted() {
    QWidget* field = focused_;
    if (!field || field == NumberField || !isVisible())
        return true;
    bool accepted = true;
    // Makes focus moves inside FieldValid mere redirects, which are dropped below: this check must
    // not change the current control.
    moving_ = true;
    refusal_.clear();
    Guarded([&] { accepted = FieldValid(field); });
    moving_ = false;
    redirect_ = nullptr;
    if (!accepted)
        ApplyFocus(field, false);
    return accepted;
}

void TRecordEditor::QtFocusChanged(QWidget* /*old*/, QWidget* now) {
    // Switching windows leaves no control; the program's own moves are done.
    if (applying_ || pending_ || moving_ || !Mine(now) || !isVisible())
        return;
    QWidget* control = now;
    // The inner line edit of a combo stands for the combo, so focused_ holds the combo itself and
    // moving between the two is no exit.
    if (auto* combo = qobject_cast<QComboBox*>(now->parentWidget()))
        control = combo;
    // Coming back from another window to the same field ends here, since focused_ was kept while
    // the window was inactive.
    if (control == focused_)
        return;
    Move(control);
    // Qt has already focused the clicked control, so after a refusal or redirect its focus must be
    // moved to focused_, deferred because this runs inside Qt's change.
    if (focused_ != control && focused_)
        ApplyFocus(focused_, true);
}

// Follows Qt's tab chain to the next line edit or combo that Tab may reach. Fields on a hidden tab
// page fail isVisibleTo and are skipped. The walk stops when it is back at its start, and the
// focus then stays put.
void TRecordEditor::SelectNext(QWidget* from) {
    QWidget* cursor = from;
    for (int guard = 0; guard < 1000; ++guard) {
        cursor = cursor->nextInFocusChain();
        if (!cursor || cursor == from)
            return;
        QWidget* w = cursor;
        if (auto* combo = qobject_cast<QComboBox*>(w->parentWidget()))
            w = combo;
        if (w == from)
            continue;
        if (Mine(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(this) &&
            w->isEnabled() && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w))) {
            FocusControl(w);
            return;
        }
    }
}

bool TRecordEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (auto* combo = qobject_cast<QComboBox*>(w->parentWidget()))
                w = combo;
            Guarded([this, w] { SelectNext(w); });
            // The key is consumed, so Enter moves on and does not reach the field itself.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TRecordEditor::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Restoring from the task bar is no new showing.
    if (!event->spontaneous())
        Guarded([this] { FormShow(); });
}

void TRecordEditor::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Minimising hides the window too; only a real hide ends the editing.
    if (!event->spontaneous()) {
        // Cleared before FormHide, so no field is current while it runs and the next showing
        // starts without an exit for the old field.
        focused_ = nullptr;
        Guarded([this] { FormHide(); });
    }
}

// Builds an up and a down button that call click with true and false. The buttons take no focus,
// so stepping does not leave the field being edited. The parent owns the box.
QWidget* MakeUpDown(QWidget* parent, const char* name, std::function<void(bool)> click) {
    auto* box = new QWidget(parent);
    box->setObjectName(name);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (bool up : {true, false}) {
        auto* b = new QToolButton(box);
        b->setObjectName(up ? "Up" : "Down");
        b->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(16, 11);
        layout->addWidget(b);
        QObject::connect(b, &QToolButton::clicked, box,
                         [click, up] { Guarded([&] { click(up); }); });
    }
    return box;
}
