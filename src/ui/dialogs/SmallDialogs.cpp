/*
 * Builds four dialogs that edit fields of the shared structure and library, and hands out one
 * instance of each. A constructor creates the widgets once, FormShow copies the model into them at
 * each showing, and the OK handler is where the model is written. Number fields go through
 * ReadNumber, and a refused text ends the OK handler before anything is stored or hidden. New load
 * factors and a new temperature also mark the calculated results as out of date and repaint the
 * main window, while units and header lines leave the results alone.
 */
#include "ui/dialogs/SmallDialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <cstddef>
#include <string>

#include "model/Kern.h"
#include "model/NumberText.h"
#include "platform/Ansi.h"
#include "platform/Dialogs.h"
#include "platform/EditReaders.h"
#include "ui/help/HelpContext.h"
#include "ui/main/Menu.h"

namespace {

// A cleared field gives 0. A text that is no number is refused with the
// field's name, the focus on it with its text selected; false then.
bool ReadNumber(QLineEdit* edit, const std::string& name, double& value) {
    // A field with nothing but white space counts as cleared too.
    if (edit->text().trimmed().isEmpty()) {
        value = 0;
        return true;
    }
    // The value is meant for use only after true; the OK handlers return at once on false.
    if (EditToReal(edit, value))
        return true;
    RefuseEdit(edit, name, refusal::Number);
    return false;
}

// Strips the padding a fixed-width number carries. For "     12.50" the first non-space is at 5
// and the last at 9, so substr(5, 5) gives "12.50". Only the space character is cut, no tabs.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    // A text of spaces alone has no first character to keep; without this test substr would be
    // called with npos and throw.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The dialogs call this after writing the model, so the drawing shows the new values. Without a
// main window it does nothing.
void RedrawMainWindow() {
    if (FormKavelorn != nullptr)
        FormKavelorn->RedrawClick();
}

// The row has no parent here; the caller's addLayout takes ownership of it. The leading stretch
// pushes the three buttons to the right.
QHBoxLayout* ButtonRow(QPushButton* ok, QPushButton* cancel, QPushButton* help) {
    auto* row = new QHBoxLayout();
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    row->addWidget(help);
    return row;
}

} // namespace

// ---- load cases

TFormLoadCases::TFormLoadCases(QWidget* parent)
    : TDialogWindow("FormLoadCases", "Load Case Combinations", parent) {
    auto* grid = new QGridLayout();
    grid->addWidget(new QLabel("Load Case", this), 0, 0, 1, 3);
    grid->addWidget(new QLabel("Number", this), 1, 0);
    grid->addWidget(new QLabel("Name", this), 1, 1);
    grid->addWidget(new QLabel("Factor", this), 1, 2);
    QWidget* previous = nullptr;
    // Case k uses array index k - 1 and grid row k + 1, because rows 0 and 1 hold the headings:
    // case 1 is at index 0 in row 2, case 9 at index 8 in row 10.
    for (int k = 1; k <= 9; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        auto* number = new QLabel(QString::number(k), this);
        number->setAlignment(Qt::AlignCenter);
        Loadname[i] = new QLineEdit(this);
        Loadname[i]->setObjectName(QString("Loadname%1").arg(k));
        Loadfactor[i] = new QLineEdit(this);
        Loadfactor[i]->setObjectName(QString("Loadfactor%1").arg(k));
        // Fourteen digits wide, which leaves room for the ten characters FormShow writes.
        Loadfactor[i]->setMaximumWidth(Loadfactor[i]->fontMetrics().horizontalAdvance("0") * 14);
        grid->addWidget(number, k + 1, 0);
        grid->addWidget(Loadname[i], k + 1, 1);
        grid->addWidget(Loadfactor[i], k + 1, 2);
        // Name 1, factor 1, name 2, factor 2, ...
        if (previous != nullptr)
            setTabOrder(previous, Loadname[i]);
        // Each call links one pair, so the chain closes only because previous carries the factor
        // field over to the next row.
        setTabOrder(Loadname[i], Loadfactor[i]);
        previous = Loadfactor[i];
    }
    auto* ok = AddButton("ButtonOK", "OK", [this] { ButtonOKClick(); });
    auto* cancel = AddButton("ButtonCancel", "Cancel", [this] { ButtonCancelClick(); });
    auto* help = AddButton("ButtonHelp", "Help", [this] { ButtonHelpClick(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(ButtonRow(ok, cancel, help));
}

// The model's case arrays are read from 1 to 9, the fields from 0 to 8. Refilling at each showing
// also discards text left behind by a cancelled edit.
void TFormLoadCases::FormShow() {
    const TStructuur& s = Structure();
    for (std::size_t k = 1; k <= 9; ++k) {
        Loadname[k - 1]->setText(FromAnsi(s.CaseNames[k].str()));
        Loadfactor[k - 1]->setText(FromAnsi(FormatFixed(10, 3, s.CaseFactors[k])));
    }
    Loadname[0]->setFocus();
}

void TFormLoadCases::ButtonOKClick() {
    TStructuur& s = Structure();
    // Every factor is read before anything is stored: a refused one keeps the
    // dialog open and the cases as they were.
    std::array<double, 9> factors{};
    for (std::size_t k = 1; k <= 9; ++k)
        if (!ReadNumber(Loadfactor[k - 1], "Factor of load case " + std::to_string(k),
                        factors[k - 1]))
            return;
    // No return is possible from here on, so names and factors of the nine cases are stored
    // together.
    for (std::size_t k = 1; k <= 9; ++k) {
        // The name holds 20 characters; a longer one is cut.
        s.CaseNames[k] =
            ToAnsiTold(Loadname[k - 1]->text(), "the name of load case " + std::to_string(k));
        s.CaseFactors[k] = factors[k - 1];
    }
    // The factors weigh the load cases in the results, so the old results no longer hold once they
    // are stored.
    s.Calculated = false;
    s.Saved = false;
    RedrawMainWindow();
    hide();
}

// The typed text stays in the hidden fields until the next FormShow overwrites it.
void TFormLoadCases::ButtonCancelClick() {
    hide();
}

void TFormLoadCases::ButtonHelpClick() {
    ShowHelp(HelpContextId);
}

// ---- units

TFormUnits::TFormUnits(QWidget* parent) : TDialogWindow("FormUnits", "Units", parent) {
    ComboUnits = new QComboBox(this);
    ComboUnits->setObjectName("ComboUnits");
    // The entries of unit systems 1 to 6, in this order.
    static const char* const entries[] = {
        "meter [m]          -  kNewton [kN]  -  kNewtonmeter [kNm]",
        "millimeter [mm]  -  kNewton [kN]  -  kNewtonmeter [kNm]",
        "foot [ft]             -  Kpound [Kip]    -  Kpoundfoot [Kipft]",
        "inch [in]            -  Kpound [Kip]    -  Kpoundfoot [Kipft]",
        "meter [m]          -  kilogram [kg]    -  kilogrammeter [kgm]",
        "millimeter [m]     -  kilogram [kg]    -  kilogrammeter [kgm]",
    };
    // The position in the list is the unit system minus 1, and both FormShow and ButtonOKClick
    // rely on that; reordering the entries would select another system.
    for (const char* entry : entries)
        ComboUnits->addItem(QString::fromLatin1(entry));
    auto* ok = AddButton("ButtonOK", "OK", [this] { ButtonOKClick(); });
    auto* cancel = AddButton("ButtonCancel", "Cancel", [this] { ButtonCancelClick(); });
    auto* help = AddButton("ButtonHelp", "Help", [this] { ButtonHelpClick(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Select the default Units fom the list below. ", this));
    layout->addWidget(new QLabel("Distance                  Force                 Moment", this));
    layout->addWidget(ComboUnits);
    layout->addLayout(ButtonRow(ok, cancel, help));
}

void TFormUnits::FormShow() {
    // System 3 selects index 2, the foot entry; 0 or 7 gives -1, which leaves the box without a
    // selection.
    const int system = Library().UnitSystem;
    // A system outside 1 to 6 selects nothing rather than a wrong entry.
    ComboUnits->setCurrentIndex(system >= 1 && system <= 6 ? system - 1 : -1);
    ComboUnits->setFocus();
}

void TFormUnits::ButtonOKClick() {
    // Qt returns -1 when no entry is selected, the state FormShow leaves for an unknown system.
    // Index 2 is stored as system 3.
    const int position = ComboUnits->currentIndex();
    // Nothing chosen changes nothing.
    if (position >= 0)
        Library().UnitSystem = position + 1;
    // Results stay: the model holds fixed units and every window converts.
    Structure().Saved = false;
    hide();
}

void TFormUnits::ButtonCancelClick() {
    hide();
}

void TFormUnits::ButtonHelpClick() {
    ShowHelp(HelpContextId);
}

// ---- temperature

TFormTemperatuur::TFormTemperatuur(QWidget* parent)
    : TDialogWindow("FormTemperatuur", "Temperature", parent) {
    EditTemperatuur = new QLineEdit(this);
    EditTemperatuur->setObjectName("EditTemperatuur");
    auto* ok = AddButton("ButtonOK", "OK", [this] { ButtonOKClick(); });
    auto* cancel = AddButton("Cancel", "Cancel", [this] { CancelClick(); });
    auto* help = AddButton("ButtonHelp", "Help", [this] { ButtonHelpClick(); });
    auto* field = new QHBoxLayout();
    field->addWidget(new QLabel("Temperature increase [*K]", this));
    field->addWidget(EditTemperatuur);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(field);
    layout->addLayout(ButtonRow(ok, cancel, help));
}

void TFormTemperatuur::FormShow() {
    // FormatFixed pads to a width of 10, so the text is trimmed: 20 appears as "20.00", with no
    // spaces before it.
    EditTemperatuur->setText(FromAnsi(Trimmed(FormatFixed(10, 2, Structure().DeltaT))));
    EditTemperatuur->setFocus();
}

void TFormTemperatuur::ButtonOKClick() {
    TStructuur& s = Structure();
    // A text that is no number is refused as in every other number field: the
    // dialog stays open with the text selected and nothing changes.
    double deltaT = 0;
    if (!ReadNumber(EditTemperatuur, "", deltaT))
        return;
    // Unlike a change of units, a new temperature changes the results themselves, so Calculated is
    // dropped as well as Saved.
    s.DeltaT = deltaT;
    s.Saved = false;
    s.Calculated = false;
    if (FormKavelorn != nullptr)
        FormKavelorn->SetTemperatureMark();
    RedrawMainWindow();
    hide();
}

void TFormTemperatuur::CancelClick() {
    hide();
}

void TFormTemperatuur::ButtonHelpClick() {
    ShowHelp(HelpContextId);
}

// ---- header

TFormHeader::TFormHeader(QWidget* parent) : TDialogWindow("FormHeader", "Header", parent) {
    MemoHeader = new QPlainTextEdit(this);
    MemoHeader->setObjectName("MemoHeader");
    // Tab leaves the field; the header is plain lines.
    MemoHeader->setTabChangesFocus(true);
    auto* ok = AddButton("ButtonOK", "OK", [this] { ButtonOKClick(); });
    auto* cancel = AddButton("ButtonCancel", "Cancel", [this] { ButtonCancelClick(); });
    auto* help = AddButton("ButtonHelp", "Help", [this] { ButtonHelpClick(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Specify the header for this structure.", this));
    layout->addWidget(MemoHeader);
    layout->addLayout(ButtonRow(ok, cancel, help));
}

void TFormHeader::FormShow() {
    // appendPlainText adds below what is there, so the lines of an earlier showing must go first.
    MemoHeader->clear();
    for (const std::string& line : Structure().HeaderLines)
        MemoHeader->appendPlainText(FromAnsi(line));
    MemoHeader->setFocus();
}

void TFormHeader::ButtonOKClick() {
    std::vector<std::string>& lines = Structure().HeaderLines;
    lines.clear();
    // The text blocks come back joined by '\n'. "A\nB\n" loses its last break and is stored as the
    // two lines A and B.
    QString text = MemoHeader->toPlainText();
    // A last line break ends the last line; it starts no empty one.
    if (text.endsWith('\n'))
        text.chop(1);
    // One record gathers the character changes of all the lines, so the user gets one message at
    // most.
    TTextChanges changes;
    // An empty memo must store no line, yet splitting an empty text would give one. A memo with a
    // single line break is also empty after the chop, but it has two blocks and is stored as one
    // empty line.
    if (!text.isEmpty() || MemoHeader->blockCount() > 1)
        for (const QString& line : text.split('\n'))
            lines.push_back(ToStoredText(line, changes));
    const std::string message = ChangedCharactersMessage(changes, "the header");
    if (!message.empty())
        MessageInformation(message);
    hide();
}

void TFormHeader::ButtonCancelClick() {
    hide();
}

void TFormHeader::ButtonHelpClick() {
    ShowHelp(HelpContextId);
}

// ---- the windows of the run

TFormLoadCases& FormLoadCases() {
    // Created at the first call, which must come after the QApplication exists. The static is a
    // plain pointer, so no widget destructor runs at program exit; the three functions below work
    // the same way.
    static TFormLoadCases* form = new TFormLoadCases();
    return *form;
}

TFormUnits& FormUnits() {
    static TFormUnits* form = new TFormUnits();
    return *form;
}

TFormTemperatuur& FormTemperatuur() {
    static TFormTemperatuur* form = new TFormTemperatuur();
    return *form;
}

TFormHeader& FormHeader() {
    static TFormHeader* form = new TFormHeader();
    return *form;
}
