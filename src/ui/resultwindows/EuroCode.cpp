/*
 * Shows one member at a time, checks it against a section and a design method, and writes the
 * justification into a memo. Showing the window, leaving the number field and the arrows lead to
 * showstaaf, which loads the member with its own section and ends in Calculate. The Calculate
 * button and the two combo boxes reach Calculate without reloading, so a section picked by the
 * user is tried without being stored in the member. Calculate takes its input from the number
 * field, the section box and the design method of the library, so these must be set before it
 * runs. Only ButtonKeepSectionClick writes the tried section into the structure.
 */
#include "ui/resultwindows/EuroCode.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "model/Kern.h"
#include "model/NumberText.h"
#include "model/Units.h"
#include "platform/Ansi.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/Printer.h"
#include "results/CheckAllMembers.h"
#include "results/MemberCheck.h"
#include "results/SectionClass.h"
#include "ui/help/HelpContext.h"
#include "ui/main/Menu.h"

namespace {

// The position is the value kept in Library().DesignMethod and the index in ComboDesignMethod, so
// the order must not change. Calculate treats 2, "Eurocode 3", specially.
const char* const kDesignMethods[] = {"Plastic Design", "Elastic Design", "Eurocode 3"};

struct TUnitCaptions {
    const char* Force;
    const char* Moment;
    const char* Displacement;
    const char* Length;
};

// By unit system 1 to 6.
const TUnitCaptions kUnitCaptions[] = {
    {"[kN]", "[kNm]", "[mm]", "[m]"},      {"[kN]", "[kNm]", "[mm]", "[mm]"},
    {"[Kip]", "[Kip-ft]", "[in]", "[ft]"}, {"[Kip]", "[Kip-ft]", "[in]", "[in]"},
    {"[kg]", "[kgm]", "[mm]", "[m]"},      {"[kg]", "[kgm]", "[mm]", "[mm]"},
};

// Cuts blanks and control characters from both ends; a text of nothing else becomes empty. The
// cast to unsigned matters: as a signed char an accented Windows-1252 letter is negative and would
// be cut like a blank.
std::string Trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ')
        --e;
    return s.substr(b, e - b);
}

QLineEdit* ReadOnlyEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    return edit;
}

QLabel* Label(QWidget* parent, const char* text) {
    return new QLabel(QString::fromLatin1(text), parent);
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(name);
    // QDialog makes its buttons auto-default, and the focused one would then answer Enter.
    // Switched off, Enter stays with ButtonCalculate, the default button.
    button->setAutoDefault(false);
    return button;
}

// The member number as the field holds it; false when it is not an integer.
bool FieldNumber(const QLineEdit* edit, int32_t& n) {
    return TryReadInt(ToAnsi(edit->text()), n);
}

QString Number(int32_t n) {
    return QString::number(n);
}

} // namespace

TFormEuroCode::TFormEuroCode(QWidget* parent) : QDialog(parent) {
    setObjectName("FormEuroCode");
    setWindowTitle("Detailed Design");
    // The main window stays usable while this one is open, so the structure can change between two
    // actions here; the handlers fetch it anew each time.
    setModal(false);

    auto* top = new QGridLayout();
    top->addWidget(Label(this, "Member"), 0, 0);
    EditStaafnr = new QLineEdit("1", this);
    EditStaafnr->setObjectName("EditStaafnr");
    UpDown1 = new QWidget(this);
    UpDown1->setObjectName("UpDown1");
    {
        auto* arrows = new QVBoxLayout(UpDown1);
        arrows->setContentsMargins(0, 0, 0, 0);
        arrows->setSpacing(0);
        for (bool up : {true, false}) {
            auto* b = new QToolButton(UpDown1);
            b->setObjectName(up ? "UpDown1Up" : "UpDown1Down");
            b->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
            // Without focus on the arrows, a click on them leaves the focus in the number field,
            // so FocusChanged does not run EditStaafnrExit ahead of UpDown1Click and check a
            // member twice.
            b->setFocusPolicy(Qt::NoFocus);
            b->setFixedSize(16, 11);
            connect(b, &QToolButton::clicked, this, GuardedSlot([this, up] { UpDown1Click(up); }));
            arrows->addWidget(b);
        }
    }
    auto* number = new QHBoxLayout();
    number->setSpacing(0);
    number->addWidget(EditStaafnr);
    number->addWidget(UpDown1);
    top->addLayout(number, 1, 0);

    EditJ1 = ReadOnlyEdit(this, "EditJ1");
    EditJ2 = ReadOnlyEdit(this, "EditJ2");
    EditMateriaal = ReadOnlyEdit(this, "EditMateriaal");
    EditHoek = ReadOnlyEdit(this, "EditHoek");
    EditScharnier = ReadOnlyEdit(this, "EditScharnier");
    EditLengte = ReadOnlyEdit(this, "EditLengte");
    ComboProfiel = new QComboBox(this);
    ComboProfiel->setObjectName("ComboProfiel");
    ComboProfiel->setEditable(false);
    ComboDesignMethod = new QComboBox(this);
    ComboDesignMethod->setObjectName("ComboDesignMethod");
    for (const char* m : kDesignMethods)
        ComboDesignMethod->addItem(QString::fromLatin1(m));
    LabelUnitslengte = new QLabel(this);
    LabelUnitslengte->setObjectName("LabelUnitslengte");

    struct TColumn {
        const char* Caption;
        QWidget* Field;
    };
    // The order gives the grid column, counted from 1 because column 0 holds the member number:
    // "Begin" lands in column 1 and "Design method" in column 9.
    const TColumn columns[] = {
        {"Begin", EditJ1},           {"End", EditJ2},        {"Section", ComboProfiel},
        {"Material", EditMateriaal}, {"Angle", EditHoek},    {"Hinge", EditScharnier},
        {"Length", EditLengte},      {"", LabelUnitslengte}, {"Design method", ComboDesignMethod}};
    int col = 1;
    for (const TColumn& c : columns) {
        top->addWidget(Label(this, c.Caption), 0, col);
        top->addWidget(c.Field, 1, col);
        ++col;
    }
    // Column 3 is the section box, which gets the spare width for long section names.
    top->setColumnStretch(3, 2);

    // The two rows of resistances and maxima.
    auto* rows = new QGridLayout();
    // These three lists, the EditEuro and EditMax arrays and the value arrays in Calculate share
    // one order; a change in one has to be made in all of them.
    const char* heads[] = {"N", "Ty", "Tz", "Mx", "My", "Mz", "by", "bz"};
    const char* euroNames[] = {"EditEuroN",  "EditEuroTy", "EditEuroTz", "EditEuroMx",
                               "EditEuroMy", "EditEuroMz", "EditEuroby", "EditEurobz"};
    const char* maxNames[] = {"EditMaxN",  "EditMaxTy", "EditMaxTz", "EditMaxMx",
                              "EditMaxMy", "EditMaxMz", "EditMaxby", "EditMaxbz"};
    LabelUnitsKracht = new QLabel(this);
    LabelUnitsKracht->setObjectName("LabelUnitsKracht");
    LabelUnitsMoment = new QLabel(this);
    LabelUnitsMoment->setObjectName("LabelUnitsMoment");
    LabelUnitsVerpl = new QLabel(this);
    LabelUnitsVerpl->setObjectName("LabelUnitsVerpl");
    // Each unit spans the columns it applies to: force over N, Ty, Tz (1 to 3), moment over Mx,
    // My, Mz (4 to 6), displacement over by and bz (7 and 8).
    rows->addWidget(LabelUnitsKracht, 0, 1, 1, 3, Qt::AlignHCenter);
    rows->addWidget(LabelUnitsMoment, 0, 4, 1, 3, Qt::AlignHCenter);
    rows->addWidget(LabelUnitsVerpl, 0, 7, 1, 2, Qt::AlignHCenter);
    // Index i stands in column i + 1, since column 0 holds the row titles: My, index 4, has its
    // resistance in row 2 and its maximum in row 3 of column 5.
    for (int i = 0; i < 8; ++i) {
        rows->addWidget(Label(this, heads[i]), 1, i + 1, Qt::AlignHCenter);
        EditEuro[i] = ReadOnlyEdit(this, euroNames[i]);
        EditMax[i] = ReadOnlyEdit(this, maxNames[i]);
        rows->addWidget(EditEuro[i], 2, i + 1);
        rows->addWidget(EditMax[i], 3, i + 1);
    }
    rows->addWidget(Label(this, "Maximum allowed"), 2, 0);
    rows->addWidget(Label(this, "Actual maximum"), 3, 0);
    rows->addWidget(Label(this, "Proposal"), 4, 0);
    EditprofielTB = ReadOnlyEdit(this, "EditprofielTB");
    rows->addWidget(EditprofielTB, 4, 1, 1, 2);

    Memo = new QPlainTextEdit(this);
    Memo->setObjectName("Memo");
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The justification lines are columns of fixed width.
    Memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Memo->setMinimumSize(720, 300);

    ButtonOK = Button(this, "ButtonOK", "OK");
    ButtonHelp = Button(this, "ButtonHelp", "Help");
    ButtonCalculate = Button(this, "ButtonCalculate", "Calculate");
    // Enter in the window triggers this button.
    ButtonCalculate->setDefault(true);
    ButtonKeepSection = Button(this, "ButtonKeepSection", "Keep Section");
    ButtonPrint = Button(this, "ButtonPrint", "Print");
    auto* buttons = new QHBoxLayout();
    for (QPushButton* b : {ButtonOK, ButtonHelp, ButtonCalculate, ButtonKeepSection, ButtonPrint})
        buttons->addWidget(b);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(rows);
    layout->addWidget(Memo, 1);
    layout->addLayout(buttons);

    connect(ButtonOK, &QPushButton::clicked, this, GuardedSlot([this] { ButtonOKClick(); }));
    connect(ButtonHelp, &QPushButton::clicked, this, GuardedSlot([this] { ButtonHelpClick(); }));
    connect(ButtonCalculate, &QPushButton::clicked, this,
            GuardedSlot([this] { ButtonCalculateClick(); }));
    connect(ButtonKeepSection, &QPushButton::clicked, this,
            GuardedSlot([this] { ButtonKeepSectionClick(); }));
    connect(ButtonPrint, &QPushButton::clicked, this, GuardedSlot([this] { ButtonPrintClick(); }));
    // A choice of the user, not the window's own selection.
    connect(ComboDesignMethod, &QComboBox::activated, this,
            GuardedSlot([this] { ButtonCalculateClick(); }));
    // The signal of the application reports focus moves between all its widgets, so FocusChanged
    // has to sort out those of this window. With this window as context the connection ends when
    // the window is destroyed.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* old, QWidget* now) { Guarded([&] { FocusChanged(old, now); }); });
}

void TFormEuroCode::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Coming back from a minimised state is no new showing.
    if (!event->spontaneous())
        Guarded([this] { FormShow(); });
}

void TFormEuroCode::keyPressEvent(QKeyEvent* event) {
    // The window has no Cancel: Escape does not hide it.
    if (event->key() == Qt::Key_Escape) {
        // Accepted here, the key never reaches QDialog, which would reject and so hide the dialog.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFormEuroCode::FocusChanged(QWidget* old, QWidget* now) {
    // Leaving a control means the focus went to another control of this window;
    // switching to another window is no exit.
    if (old == nullptr || now == nullptr || now->window() != this || !isVisible())
        return;
    // Leaving the number field reloads the member and puts its own section back in the box.
    // Leaving a combo box only checks again, so the section under trial survives.
    if (old == EditStaafnr)
        EditStaafnrExit();
    else if (old == ComboProfiel || old == ComboDesignMethod)
        ButtonCalculateClick();
}

void TFormEuroCode::SetUnitCaptions() {
    int us = Library().UnitSystem;
    // An unknown unit system is shown as system 1, which also keeps the index below inside the
    // table. System 4 reads row 3: [Kip], [Kip-ft], [in], [in].
    if (us < 1 || us > 6)
        us = 1;
    const TUnitCaptions& c = kUnitCaptions[us - 1];
    LabelUnitsKracht->setText(QString::fromLatin1(c.Force));
    LabelUnitsMoment->setText(QString::fromLatin1(c.Moment));
    LabelUnitsVerpl->setText(QString::fromLatin1(c.Displacement));
    LabelUnitslengte->setText(QString::fromLatin1(c.Length));
}

// Runs at each showing, because members, sections and units may differ from the last one. The
// section box must be filled before showstaaf, which selects the member's section in it by name.
void TFormEuroCode::FormShow() {
    SetUnitCaptions();
    UpDown1Max = Structure().Members.Count();
    {
        const QSignalBlocker block(ComboProfiel);
        ComboProfiel->clear();
        for (const TProfiel& p : Library().Sections)
            ComboProfiel->addItem(FromAnsi(p.Name.str()));
    }
    // The field keeps its text while the window is hidden, so the window returns to the member
    // shown last; an unreadable number falls back to member 1.
    int32_t k = 1;
    if (!FieldNumber(EditStaafnr, k))
        k = 1;
    showstaaf(k);
    const QSignalBlocker block(ComboDesignMethod);
    // Setting the box after the check does no harm, as Calculate reads the method from the library
    // and not from the box. A value outside 0 to 2 is shown as the first entry.
    const int32_t method = Library().DesignMethod;
    ComboDesignMethod->setCurrentIndex(method >= 0 && method <= 2 ? method : 0);
}

// Reports the member count and puts it in the number field as the highest valid number. It loads
// nothing: both callers return right after it, and the other fields keep their contents.
void TFormEuroCode::TooFewMembers() {
    const int32_t count = Structure().Members.Count();
    MessageInformation("This structure has only " + std::to_string(count) + " members.");
    EditStaafnr->setText(Number(count));
}

void TFormEuroCode::showstaaf(int32_t k) {
    TStructuur& s = Structure();
    if (k > s.Members.Count()) {
        TooFewMembers();
        return;
    }
    // No member 0 or below: the first member stands for them.
    if (k < 1)
        k = 1;
    // Numbers count from 1, positions from 0. The field then receives m.Number, which Calculate
    // reads back as a position, so member k must carry the number k.
    const TStaaf& m = s.Members[k - 1];
    EditStaafnr->setText(Number(m.Number));
    EditJ1->setText(Number(m.Joint1));
    EditJ2->setText(Number(m.Joint2));
    {
        const QSignalBlocker block(ComboProfiel);
        // findText gives -1 for a name the library does not have, which leaves the box without a
        // selection; Calculate then falls back to the member's own section name.
        ComboProfiel->setCurrentIndex(ComboProfiel->findText(
            FromAnsi(m.SectionName.str()), Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    EditMateriaal->setText(FromAnsi(m.MaterialName.str()));
    // The string constructor takes a count and a character: no hinge, the zero character, gives an
    // empty text, and any other character gives a text of that one character.
    EditScharnier->setText(FromAnsi(std::string(m.Hinge == '\0' ? 0 : 1, m.Hinge)));
    EditHoek->setText(Number(m.Angle));
    EditLengte->setText(
        FromAnsi(FormatFixed(10, 2, LengthToDisplayUnits(m.Length, Library().UnitSystem))));
    // Comes last, since it reads the number and the section from the fields set above.
    Calculate();
}

void TFormEuroCode::AddMemoLine(const std::string& line) {
    Memo->appendPlainText(FromAnsi(line));
}

std::vector<std::string> TFormEuroCode::MemoLines() const {
    std::vector<std::string> lines;
    // An empty document still has one empty block, so without this test a cleared memo would yield
    // one blank line instead of none.
    if (Memo->document()->isEmpty())
        return lines;
    for (QTextBlock b = Memo->document()->begin(); b.isValid(); b = b.next())
        lines.push_back(ToAnsi(b.text()));
    return lines;
}

// Checks the member and refills the memo, both value rows and the proposal. The member's section
// name is left alone, but the check works on the member of the structure itself, whose result
// records are read back below.
void TFormEuroCode::Calculate() {
    TStructuur& s = Structure();
    TLibrary& lib = Library();
    int32_t n = 0;
    // Text that is no number and numbers below 1 both become member 1, and the field is corrected
    // to match.
    if (!FieldNumber(EditStaafnr, n) || n < 1) {
        EditStaafnr->setText("1");
        n = 1;
    }
    if (n > s.Members.Count()) {
        TooFewMembers();
        return;
    }
    TStaaf& member = s.Members[n - 1];

    // The section of the combo box, not necessarily the member's own.
    // Nothing selected: the member's own section is not in the library.
    const std::string sectionName = ComboProfiel->currentIndex() < 0
                                        ? member.SectionName.str()
                                        : ToAnsi(ComboProfiel->currentText());
    // Find returns a null pointer for an unknown name; both results are tested before use.
    const TProfiel* section = lib.Sections.Find(sectionName);
    const TMateriaal* material = lib.Materials.Find(member.MaterialName.str());
    if (section == nullptr || material == nullptr) {
        // Nothing to check against: say what is missing rather than guess.
        Memo->clear();
        MessageInformation(section == nullptr ? "Section not found: " + sectionName
                                              : "Material not found: " + member.MaterialName.str());
        return;
    }
    // The library may be read again by a check below; keep our own copies.
    const TProfiel sec = *section;
    const TMateriaal mat = *material;

    // Must run before the heading is put together, which prints member.SectionClass.
    ClassifySection(member, sec, mat, lib);
    Memo->clear();
    // For member 3 with section HE200A and method 2 this gives "Member: 3  Cross-section: HE200A
    // Eurocode 3 : Section Class 2" when the class is 2. The clamp keeps a method outside 0 to 2
    // from reading past the names.
    std::string first = "Member: " + std::to_string(n) +
                        "  Cross-section: " + Trim(sec.Name.str()) + "   " +
                        kDesignMethods[std::clamp(lib.DesignMethod, 0, 2)];
    if (lib.DesignMethod == 2)
        first += " : Section Class " + std::to_string(member.SectionClass);
    AddMemoLine(first);

    TReportLines report;
    // The check collects its lines in report, and its result decides below whether the memo also
    // names a section that would do.
    const bool ok = CheckMember(member, sec, mat, s, lib.UnitSystem, &report);
    for (const std::string& line : report)
        AddMemoLine(line);

    // Converted as copies, so the member's own records keep their units; converting those in place
    // would scale them again at the next check.
    Tntm allowed = member.ResistanceRecord;
    Tntm actual = member.MaxRecord;
    allowed.ToDisplayUnits(lib.UnitSystem);
    actual.ToDisplayUnits(lib.UnitSystem);
    // Same order as the columns of the window, with by and bz taken from DeflectionY and
    // DeflectionZ.
    const double euro[8] = {allowed.N,  allowed.Ty, allowed.Tz,          allowed.Mx,
                            allowed.My, allowed.Mz, allowed.DeflectionY, allowed.DeflectionZ};
    const double max[8] = {actual.N,  actual.Ty, actual.Tz,          actual.Mx,
                           actual.My, actual.Mz, actual.DeflectionY, actual.DeflectionZ};
    for (int i = 0; i < 8; ++i) {
        EditEuro[i]->setText(FromAnsi(FormatFixed(10, 3, euro[i])));
        EditMax[i]->setText(FromAnsi(FormatFixed(10, 3, max[i])));
    }

    // The proposal field is filled whether or not the check passed; the memo names the proposal
    // only after a failed one.
    TProfiel proposal;
    SmallestSection(member, proposal, s, lib);
    EditprofielTB->setText(FromAnsi(proposal.Name.str()));
    if (!ok)
        AddMemoLine("Smallest acceptable cross-section: " + Trim(proposal.Name.str()));
    // Appending can leave the memo scrolled to its end; this brings the heading line back into
    // view.
    Memo->moveCursor(QTextCursor::Start);
}

void TFormEuroCode::EditStaafnrExit() {
    int32_t k = 0;
    // Text that is no number is ignored: the field keeps it and the member shown before stays.
    if (FieldNumber(EditStaafnr, k))
        showstaaf(k);
}

void TFormEuroCode::UpDown1Click(bool up) {
    // With no members the maximum is 0 and the minimum 1. There is nothing to step to, and
    // std::clamp requires a lower bound not above the upper one.
    if (UpDown1Max < UpDown1Min)
        return;
    int32_t k = UpDown1Min;
    if (FieldNumber(EditStaafnr, k))
        k += up ? 1 : -1;
    // Holds the step at the ends: with 12 members, up from 12 gives 13 and back to 12, and down
    // from a typed 40 gives 39 and then 12.
    k = std::clamp(k, UpDown1Min, UpDown1Max);
    EditStaafnr->setText(Number(k));
    showstaaf(k);
}

void TFormEuroCode::ButtonCalculateClick() {
    // Stored before the check, because Calculate takes the method from the library. The choice
    // therefore holds for the whole program at once, without waiting for OK.
    Library().DesignMethod = ComboDesignMethod->currentIndex();
    int32_t n = 0;
    if (FieldNumber(EditStaafnr, n))
        Calculate();
}

void TFormEuroCode::ButtonKeepSectionClick() {
    TStructuur& s = Structure();
    int32_t n = 0;
    // Unlike Calculate, which turns a bad number into member 1, this refuses it, so a mistyped
    // number cannot change the section of another member.
    if (!FieldNumber(EditStaafnr, n) || n < 1 || n > s.Members.Count()) {
        MessageInformation("This structure has only " + std::to_string(s.Members.Count()) +
                           " members.");
        return;
    }
    // Without a selection there is no section to keep, and the member stays as it is.
    if (ComboProfiel->currentIndex() < 0)
        return;
    // Only the name is stored; Calculate looks the section up by that name.
    s.Members[n - 1].SectionName = ToAnsi(ComboProfiel->currentText());
    Calculate();
    // One member now has another section, so the structure no longer counts as calculated.
    s.Calculated = false;
    // The member changed: leaving without OK must not lose it.
    s.Saved = false;
}

// Takes over the design method and redraws the main window if there is one. A section only tried
// in the box is not stored here; that takes Keep Section.
void TFormEuroCode::ButtonOKClick() {
    Library().DesignMethod = ComboDesignMethod->currentIndex();
    if (FormKavelorn != nullptr)
        FormKavelorn->RedrawClick();
    Structure().Saved = false;
    hide();
}

void TFormEuroCode::ButtonHelpClick() {
    ShowHelp(HelpContextId);
}

void TFormEuroCode::ButtonPrintClick() {
    // The memo is printed as it stands, without a new check, so the page shows the member and
    // section of the last calculation.
    const std::vector<std::string> lines = MemoLines();
    TPrintJob job;
    // A false answer ends the handler before anything is printed.
    if (!AskPrintUnlessPrinterChosen(job))
        return;
    // Lines wider than the page go on in the next line.
    PrintText(job, [&lines](TTextPrinter& printer) {
        printer.WriteLine("Kavelorn for Windows v2.04");
        printer.WriteLine(Structure().FileName);
        for (const std::string& line : lines)
            printer.WriteLine(line);
        printer.WriteLine("");
    });
}

TFormEuroCode& FormEuroCode() {
    // Created once and never deleted, so the number field and the tried texts outlive hiding the
    // window. The first call needs a running QApplication.
    static TFormEuroCode* form = new TFormEuroCode();
    return *form;
}
