/*
 * Runs a dialog that replaces one name by another in a column of the member table window. FormShow
 * fills both combo boxes from Names() and presets the old name from the table's edit line; OK
 * passes both texts to ReplaceName and then brings the edit line into step. The base class holds
 * the behaviour, steered by settings_, and a derived dialog supplies the settings and the names.
 * Enter and loss of focus arrive through eventFilter, and both lead to ComboExit, which puts the
 * text in upper case.
 */
#include "ui/tables/SectionChange.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "model/Kern.h"
#include "platform/Ansi.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "ui/tables/GridRows.h"
#include "ui/help/HelpContext.h"
#include "ui/tables/MemberTable.h"
#include "ui/tables/StaafGeg.h"

// settings_ copies the pointers, not the characters, so the texts passed in must live as long as
// the dialog; string literals do.
TFormNameChange::TFormNameChange(const TSettings& settings, QWidget* parent)
    : QWidget(parent, Qt::Dialog), settings_(settings) {
    setObjectName(settings.ObjectName);
    setWindowTitle(settings.Caption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(FromAnsi(settings.Text), this));
    auto* grid = new QGridLayout();
    grid->addWidget(new QLabel(settings.OldLabel, this), 0, 0);
    grid->addWidget(new QLabel(settings.NewLabel, this), 0, 1);
    ComboOld = new QComboBox(this);
    ComboNew = new QComboBox(this);
    ComboOld->setObjectName(settings.OldName);
    ComboNew->setObjectName(settings.NewName);
    for (QComboBox* combo : {ComboOld, ComboNew}) {
        // Free text is allowed, but it is not added to the list, and without a completer nothing
        // is filled in behind what the user types.
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
        combo->setMinimumWidth(140);
        // An editable combo box contains a separate line edit, and events can arrive at either
        // one; ComboOf leads both back to the combo box.
        combo->installEventFilter(this);
        combo->lineEdit()->installEventFilter(this);
    }
    grid->addWidget(ComboOld, 1, 0);
    grid->addWidget(ComboNew, 1, 1);
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout();
    const auto button = [this, buttons](const char* name, const char* caption, auto click) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, GuardedSlot(click));
        buttons->addWidget(b);
        return b;
    };
    QPushButton* ok = button("ButtonOK", "OK", [this] { ButtonOKClick(); });
    button("ButtonCancel", "Cancel", [this] { ButtonCancelClick(); });
    button("ButtonHelp", "Help", [this] { ButtonHelpClick(); });
    layout->addLayout(buttons);
    setTabOrder(ComboOld, ComboNew);
    setTabOrder(ComboNew, ok);
}

QComboBox* TFormNameChange::ComboOf(QObject* object) const {
    for (QComboBox* combo : {ComboOld, ComboNew})
        if (object == combo || object == combo->lineEdit())
            return combo;
    return nullptr;
}

void TFormNameChange::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A spontaneous show event comes from the window system, for instance on restoring a minimised
    // window. Refilling then would wipe the names being typed.
    if (!event->spontaneous())
        Guarded([this] { FormShow(); });
}

bool TFormNameChange::eventFilter(QObject* watched, QEvent* event) {
    QComboBox* combo = ComboOf(watched);
    if (!combo)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Guarded([this, combo] { ComboKeyPress(combo); });
            // Ends the event here, so that Enter is not handled a second time by the combo box.
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && watched == combo) {
        // Switching to another window or opening a popup, such as the drop-down list, is not
        // leaving the field, so the text is left alone then.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            Guarded([this, combo] { ComboExit(combo); });
    }
    return QWidget::eventFilter(watched, event);
}

void TFormNameChange::FormShow() {
    for (QComboBox* combo : {ComboOld, ComboNew}) {
        combo->clear();
        combo->setEditText({});
    }
    // Asked for at each showing, so the lists follow changes in the library.
    const std::vector<std::string> names = Names();
    for (const std::string& name : names) {
        ComboOld->addItem(FromAnsi(name));
        ComboNew->addItem(FromAnsi(name));
    }
    // clear() and addItem() may put a first item in the edit; the texts start empty.
    ComboOld->setEditText({});
    ComboNew->setEditText({});
    // The old name starts as the one in the table's edit line, which is usually the row at hand;
    // with an empty library both fields stay blank.
    TFormStaafgeg& table = FormStaafgeg();
    if (!names.empty())
        ComboOld->setEditText(FromAnsi(table.FieldText(settings_.Column)));
    if (settings_.FocusOnShow)
        ComboOld->setFocus();
}

void TFormNameChange::ComboKeyPress(QComboBox* combo) {
    // Moving the focus on can bring a second ComboExit through the FocusOut event. That does no
    // harm, as upper case text stays the same.
    ComboExit(combo);
    focusNextChild();
}

void TFormNameChange::ComboExit(QComboBox* combo) {
    // UpperText works on the single-byte text, hence the conversion there and back.
    combo->setEditText(FromAnsi(UpperText(ToAnsi(combo->currentText()))));
}

void TFormNameChange::ButtonOKClick() {
    TFormStaafgeg& table = FormStaafgeg();
    const std::string oldName = ToAnsi(ComboOld->currentText());
    const std::string newName = ToAnsi(ComboNew->currentText());
    ReplaceName(table.Rows, settings_.Column, oldName, newName);
    // The edit line is not a row, so ReplaceName doesn't reach it. Left alone, a line holding the
    // old name would bring that name back when it is added.
    if (TrimText(table.FieldText(settings_.Column)) == TrimText(oldName))
        table.SetFieldText(settings_.Column, newName);
    hide();
}

void TFormNameChange::ButtonHelpClick() {
    ShowHelp(HelpContextId);
}

// The settings are given by position, in the order of TSettings. The column number serves both the
// grid rows and the edit field, which share one numbering.
TFormSectionChange::TFormSectionChange(QWidget* parent)
    : TFormNameChange({"FormSectionChange", "Change Sections", "ComboProfielOld", "ComboProfielNew",
                       "Old Section", "New Section",
                       "Replace each occurence of old section with new section",
                       TMemberTable::Section, true},
                      parent) {}

std::vector<std::string> TFormSectionChange::Names() const {
    std::vector<std::string> names;
    for (const TProfiel& p : Library().Sections)
        names.push_back(p.Name.str());
    return names;
}

TFormSectionChange& FormSectionChange() {
    static TFormSectionChange* form = new TFormSectionChange();
    return *form;
}
