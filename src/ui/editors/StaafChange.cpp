/*
 * Edits one member of the structure and its loads: the fields are a working copy, filled from the
 * model by Toon and ToonStaafBelast and written back by BewaarStaaf. Text changes raise change
 * flags, and those flags decide whether a store is needed before other data is shown. Moves to
 * another member therefore keep one order: check the field being typed in, store, then show,
 * because showing overwrites the fields and drops the flags. Exit checks run through ControlExit,
 * while the speed buttons use FieldValid, which must not reload anything. SelectedJoint1 and
 * SelectedJoint2 carry the pair of joints a showing starts from and are reset once used.
 */
#include "ui/editors/StaafChange.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

#include "drawing/grafisch.h"
#include "model/Editing.h"
#include "model/Kern.h"
#include "model/NumberText.h"
#include "model/Units.h"
#include "platform/Ansi.h"
#include "platform/Dialogs.h"
#include "platform/EditReaders.h"
#include "platform/QPainterCanvas.h"
#include "ui/help/HelpContext.h"
#include "ui/main/Menu.h"
#include "ui/main/Program.h"

namespace {

// Unit captions with their brackets, used beside the load fields and at the end of the length
// messages.
struct TMemberUnits {
    const char* Force;
    const char* Moment;
    const char* Distance;
};

// Unit systems count from 1, the table from 0: system 3 reads row 2, "[Kip]", "[kipft]", "[ft]". A
// number outside 1..6 falls back to the first row, so the index stays within the table.
const TMemberUnits& UnitsOf(int unitSystem) {
    static const TMemberUnits table[] = {
        {"[kN]", "[kNm]", "[m]"},     {"[kN]", "[kNm]", "[mm]"}, {"[Kip]", "[kipft]", "[ft]"},
        {"[Kip]", "[kipft]", "[in]"}, {"[kg]", "[kgm]", "[m]"},  {"[kg]", "[kgm]", "[mm]"},
    };
    const int i = unitSystem >= 1 && unitSystem <= 6 ? unitSystem - 1 : 0;
    return table[i];
}

// Strips spaces only; tabs stay. "  12.50" gives b = 2 and a last position of 6, so 5 characters
// are kept.
std::string Trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    // Text that is empty or all spaces has to return here: substr with npos as its start would
    // throw.
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Handles a to z only; other characters pass unchanged. Empty text gives '\0', which BewaarStaaf
// turns into hinge '0' or axes 'G'.
char FirstUpper(const std::string& s) {
    if (s.empty())
        return '\0';
    const char c = s[0];
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

QLabel* Label(QWidget* parent, const char* text) {
    return new QLabel(FromAnsi(text), parent);
}

} // namespace

// The starting texts are written before the change signals are connected further down, so building
// the form raises no flag.
TFormStaafChange::TFormStaafChange(QWidget* parent)
    : TRecordEditor("FormStaafChange", "Change Members", "Member Number", "EditStaafnr", parent) {
    SetText(EditStaafnr, "0");

    // ---- Member
    TabMember = new QWidget();
    TabMember->setObjectName("TabMember");
    PageControl1->addTab(TabMember, "Member");
    auto* m = new QGridLayout(TabMember);
    m->addWidget(Label(TabMember, "Joints"), 0, 0);
    m->addWidget(Label(TabMember, "Begin"), 1, 0);
    EditJ1 = AddEdit(TabMember, "EditJ1", 32767);
    m->addWidget(EditJ1, 1, 1);
    m->addWidget(Label(TabMember, "End"), 2, 0);
    EditJ2 = AddEdit(TabMember, "EditJ2", 32767);
    m->addWidget(EditJ2, 2, 1);
    m->addWidget(Label(TabMember, "Section"), 3, 0);
    ComboProfiel = AddCombo(TabMember, "ComboProfiel");
    m->addWidget(ComboProfiel, 3, 1);
    m->addWidget(Label(TabMember, "Material"), 4, 0);
    ComboMateriaal = AddCombo(TabMember, "ComboMateriaal");
    m->addWidget(ComboMateriaal, 4, 1);
    m->addWidget(Label(TabMember, "Hinge"), 5, 0);
    ComboScharnier = AddCombo(TabMember, "ComboScharnier");
    ComboScharnier->addItems({"0", "2", "B", "E"});
    // Limits typing to one character but lets lower case through; a typed "b" becomes "B" when
    // ComboProfielExit matches it with the list.
    ComboScharnier->lineEdit()->setValidator(new TTypingValidator(1, false, ComboScharnier));
    m->addWidget(ComboScharnier, 5, 1);
    m->addWidget(Label(TabMember, "Angle"), 6, 0);
    EditHoek = AddEdit(TabMember, "EditHoek", 32767);
    SetText(EditHoek, "0");
    auto* angleRow = new QHBoxLayout();
    angleRow->addWidget(EditHoek);
    UpDownHoek = MakeUpDown(TabMember, "UpDownHoek", [this](bool up) { UpDownAngleClick(up); });
    angleRow->addWidget(UpDownHoek);
    m->addLayout(angleRow, 6, 1);

    // ---- Member Load
    TabMemberLoad = new QWidget();
    TabMemberLoad->setObjectName("TabMemberLoad");
    PageControl1->addTab(TabMemberLoad, "Member Load");
    auto* l = new QGridLayout(TabMemberLoad);
    l->addWidget(Label(TabMemberLoad, "Load Case"), 0, 0);
    EditLoadCase = AddEdit(TabMemberLoad, "EditLoadCase", 1);
    SetText(EditLoadCase, "1");
    auto* caseRow = new QHBoxLayout();
    caseRow->addWidget(EditLoadCase);
    UpDownLoadCase =
        MakeUpDown(TabMemberLoad, "UpDownLoadCase", [this](bool up) { UpDownLoadCaseClick(up); });
    caseRow->addWidget(UpDownLoadCase);
    l->addLayout(caseRow, 0, 1);
    l->addWidget(Label(TabMemberLoad, "Load Type"), 0, 2);
    EditLoadType = AddEdit(TabMemberLoad, "EditLoadType", 1);
    SetText(EditLoadType, "1");
    auto* typeRow = new QHBoxLayout();
    typeRow->addWidget(EditLoadType);
    UpDownLoadType =
        MakeUpDown(TabMemberLoad, "UpDownLoadType", [this](bool up) { UpDownLoadTypeClick(up); });
    typeRow->addWidget(UpDownLoadType);
    l->addLayout(typeRow, 0, 3);
    l->addWidget(Label(TabMemberLoad, "Local/ Global"), 0, 4);
    EditLokaal = AddEdit(TabMemberLoad, "EditLokaal", 1);
    l->addWidget(EditLokaal, 0, 5);

    l->addWidget(Label(TabMemberLoad, "Foces"), 1, 1);
    LabelUnits1 = Label(TabMemberLoad, "");
    LabelUnits1->setObjectName("LabelUnits1");
    l->addWidget(LabelUnits1, 1, 2);
    l->addWidget(Label(TabMemberLoad, "Moments"), 1, 3);
    LabelUnits2 = Label(TabMemberLoad, "");
    LabelUnits2->setObjectName("LabelUnits2");
    l->addWidget(LabelUnits2, 1, 4);
    const char* names[] = {"EditFx1", "EditFy1", "EditFz1", "Edita",
                           "EditFx2", "EditFy2", "EditFz2", "Editb"};
    const char* captions[] = {"Fx1", "Fy1", "Fz1", "a", "Fx2", "Fy2", "Fz2", "b"};
    // Addresses of the member pointers, so that the loop can create each edit and store it in its
    // own field. The three arrays must keep the same order.
    QLineEdit** fields[] = {&EditFx1, &EditFy1, &EditFz1, &Edita,
                            &EditFx2, &EditFy2, &EditFz2, &Editb};
    for (int k = 0; k < 8; ++k) {
        // The distances a and b (k = 3 and 7) take 7 characters, the forces 9.
        const bool distance = k == 3 || k == 7;
        *fields[k] = AddEdit(TabMemberLoad, names[k], distance ? 7 : 9);
        // Four caption and edit pairs to a row: k = 6 (Fz2) gives row 3 and column 4, with its
        // edit in column 5.
        const int row = 2 + k / 4;
        const int col = (k % 4) * 2;
        l->addWidget(Label(TabMemberLoad, captions[k]), row, col);
        l->addWidget(*fields[k], row, col + 1);
    }
    l->addWidget(Label(TabMemberLoad, "Distance"), 4, 6);
    LabelUnits3 = Label(TabMemberLoad, "");
    LabelUnits3->setObjectName("LabelUnits3");
    l->addWidget(LabelUnits3, 4, 7);

    // ---- change flags: every change of a text, the editor's own writes too
    connect(EditStaafnr, &QLineEdit::textChanged, this, [this] { MemberNumberChanged = true; });
    for (QLineEdit* e : {EditJ1, EditJ2, EditHoek})
        connect(e, &QLineEdit::textChanged, this, [this] { MemberDataChanged = true; });
    // An editable combo also reports a change when its list is cleared or refilled, so FormShow
    // raises this flag and relies on Toon to lower it.
    for (QComboBox* c : {ComboProfiel, ComboMateriaal, ComboScharnier})
        connect(c, &QComboBox::editTextChanged, this, [this] { MemberDataChanged = true; });
    for (QLineEdit* e : {EditLoadCase, EditLoadType, EditLokaal})
        connect(e, &QLineEdit::textChanged, this, [this] { MemberLoadChanged = true; });
    for (QLineEdit* e : LoadValues())
        connect(e, &QLineEdit::textChanged, this, [this] { MemberLoadChanged = true; });

    ConnectSpeedButtons();
}

// Forgets pending changes without storing them. A number above the member count is still stored by
// BewaarStaaf, flag or no flag.
void TFormStaafChange::ClearFlags() {
    MemberNumberChanged = false;
    MemberDataChanged = false;
    MemberLoadChanged = false;
}

void TFormStaafChange::FocusNumber() {
    FocusControl(EditStaafnr);
}

// Read from the field at each call, so the result follows what is typed. Unreadable text gives 0,
// which lies below the first member number and fails the range checks of the callers.
int32_t TFormStaafChange::Number() const {
    return IntOr0(EditStaafnr);
}

// Returns false, leaving length untouched, when the number is not that of an existing member; the
// checks on a and b then skip the length test. The result is in display units, as are the fields
// it is compared with.
bool TFormStaafChange::MemberLength(double& length) const {
    const TStructuur& st = Structure();
    const int32_t n = Number();
    if (n < 1 || n > st.Members.Count())
        return false;
    length = LengthToDisplayUnits(st.Members.Member(n).Length, Library().UnitSystem);
    return true;
}

// Chooses the tab stops for a load type. An inactive field is also passed over by the checks in
// EditFx1Exit, EditaExit and EditbExit. In a plane structure type 2 leaves just Fz1 and a active,
// and type 5 everything except Fz1 and Fz2. A type outside 1..5 makes all eight active.
void TFormStaafChange::SetActiveLoadFields(int32_t loadType) {
    const bool space = Structure().Is3D;
    // Fx1, Fy1, Fz1, a, Fx2, Fy2, Fz2, b
    std::array<bool, 8> on{};
    switch (loadType) {
    case 1:
    case 4:
        on = {true, true, space, true, false, false, false, false};
        break;
    case 2:
        on = {space, space, true, true, false, false, false, false};
        break;
    case 3:
        on = {true, true, space, false, false, false, false, false};
        break;
    case 5:
        on = {true, true, space, true, true, true, space, true};
        break;
    default:
        on.fill(true);
        break;
    }
    const auto fields = LoadValues();
    for (std::size_t k = 0; k < 8; ++k)
        SetActive(fields[k], on[k]);
}

// Prepares a showing: captions and lists first, then the member. The lists have to be filled
// before Toon, which writes names into the combos and lowers the flags that the refill raised.
void TFormStaafChange::FormShow() {
    HelpContextId = HelpContext::MemberEditor;
    ClearFlags();
    const TMemberUnits& u = UnitsOf(Library().UnitSystem);
    LabelUnits1->setText(FromAnsi(u.Force));
    LabelUnits2->setText(FromAnsi(u.Moment));
    LabelUnits3->setText(FromAnsi(u.Distance));

    const TLibrary& lib = Library();
    ComboProfiel->clear();
    for (const TProfiel& p : lib.Sections)
        ComboProfiel->addItem(FromAnsi(p.Name.str()));
    ComboMateriaal->clear();
    for (const TMateriaal& mat : lib.Materials)
        ComboMateriaal->addItem(FromAnsi(mat.Name.str()));

    PageControl1->setCurrentWidget(TabMember);

    const TStructuur& st = Structure();
    int index = 0;
    // The index found counts from 0, member numbers from 1. Without a member between the two
    // joints the form opens on the next new number: with 4 members and joints 2 and 7, number 5
    // appears with 2 and 7 filled in.
    if (st.Members.FindByJoints(SelectedJoint1, SelectedJoint2, index)) {
        const int32_t number = index + 1;
        if (FormKavelorn) {
            QPainter painter(&FormKavelorn->BackBuffer());
            TQPainterCanvas canvas(painter);
            DrawMemberLocalAxes(canvas, st, lib, DrawState(), number);
            // Ends painting on the back buffer before the repaint is requested.
            painter.end();
            FormKavelorn->Surface()->update();
        }
        Toon(number);
    } else {
        Toon(st.Members.Count() + 1);
    }
    // If this enters the number field while a new number is shown, EditStaafnrEnter stores at
    // once, so a new member between two existing joints is added on opening.
    FocusNumber();
}

// The pair of joints holds for one showing; a leftover pair would otherwise decide what the next
// one starts with.
void TFormStaafChange::FormHide() {
    SelectedJoint1 = 0;
    SelectedJoint2 = 0;
    HelpContextId = HelpContext::MainWindow;
}

// Shows member n, or an empty form for the number just above the last. With any other n, such as
// the -1 that EditStaafnrExit passes for unreadable text, the fields keep their text, but the
// pending changes and the selected joints are dropped. Callers that want to keep changes must
// store first.
void TFormStaafChange::Toon(int32_t n) {
    const TStructuur& st = Structure();
    const int count = st.Members.Count();
    if (n < 1 || n > count + 1) {
        FocusNumber();
        ClearFlags();
        SelectedJoint1 = 0;
        SelectedJoint2 = 0;
        return;
    }
    SetText(EditStaafnr, std::to_string(n));
    if (n == count + 1) {
        if (SelectedJoint1 > 0)
            SetText(EditJ1, std::to_string(SelectedJoint1));
        else
            EditJ1->clear();
        if (SelectedJoint2 > 0)
            SetText(EditJ2, std::to_string(SelectedJoint2));
        else
            EditJ2->clear();
        if (count >= 2) {
            // The index counts from 0 here, so this is the last member; Member(n) counts from 1.
            SetText(ComboProfiel, st.Members[count - 1].SectionName.str());
            SetText(ComboMateriaal, st.Members[count - 1].MaterialName.str());
        } else {
            SetText(ComboProfiel, "");
            SetText(ComboMateriaal, "");
        }
        SetText(ComboScharnier, "0");
        SetText(EditHoek, "0");
        SetText(EditLoadCase, "1");
        // An empty type reads as 0, which BewaarStaaf rejects, so a new member gets no load until
        // a type has been entered.
        EditLoadType->clear();
        SetText(EditLokaal, "G");
        for (QLineEdit* e : LoadValues())
            e->clear();
    } else {
        TStaaf member;
        member.AssignInput(st.Members.Member(n));
        SetText(EditJ1, std::to_string(member.Joint1));
        SetText(EditJ2, std::to_string(member.Joint2));
        SetText(ComboProfiel, member.SectionName.str());
        SetText(ComboMateriaal, member.MaterialName.str());
        // A '\0' hinge is shown as empty text; a string built from it would hold one invisible
        // character.
        SetText(ComboScharnier,
                member.Hinge == '\0' ? std::string() : std::string(1, member.Hinge));
        SetText(EditHoek, std::to_string(member.Angle));
        // Zeros ask for no particular case or type. If no load is found, both fields keep the text
        // they had.
        ToonStaafBelast(n, 0, 0);
    }
    // Must come after the writes above, since each text that changed has raised a flag.
    ClearFlags();
    SelectedJoint1 = 0;
    SelectedJoint2 = 0;
}

// Fills the load page for one member, load case and load type. When no such load exists, a case or
// type above 0 is still written and the eight values are emptied, ready for a new load. The load
// flag ends up lowered either way, so typed values must have been stored before the call.
void TFormStaafChange::ToonStaafBelast(int32_t n, int32_t loadCase, int32_t loadType) {
    const TStructuur& st = Structure();
    int index = 0;
    if (st.MemberLoads.Find(n, loadCase, loadType, index)) {
        // Works on a copy: the conversion to display units changes the load in place and would
        // otherwise alter the model.
        TStaafbelast load = st.MemberLoads[index];
        load.ToDisplayUnits(Library().UnitSystem);
        SetText(EditLoadCase, std::to_string(load.LoadCase));
        SetText(EditLoadType, std::to_string(load.LoadType));
        SetText(EditLokaal, std::string(1, load.Axes));
        SetText(EditFx1, RealText(load.Fx1));
        SetText(EditFy1, RealText(load.Fy1));
        SetText(EditFz1, RealText(load.Fz1));
        SetText(Edita, RealText(load.A));
        if (load.LoadType == 5) {
            SetText(EditFx2, RealText(load.Fx2));
            SetText(EditFy2, RealText(load.Fy2));
            SetText(EditFz2, RealText(load.Fz2));
            SetText(Editb, RealText(load.B));
        }
        // For types 1 to 4 the fields that SetActiveLoadFields makes inactive are shown blank
        // instead of as zero. Blank fields read back as 0, so a later store gives them the value
        // 0.
        const bool plane = !st.Is3D;
        switch (load.LoadType) {
        case 1:
        case 4:
            if (plane)
                EditFz1->clear();
            break;
        case 2:
            if (plane) {
                EditFx1->clear();
                EditFy1->clear();
            }
            break;
        case 3:
            if (plane)
                EditFz1->clear();
            Edita->clear();
            break;
        default:
            break;
        }
        if (load.LoadType != 5)
            for (QLineEdit* e : {EditFx2, EditFy2, EditFz2, Editb})
                e->clear();
    } else {
        if (loadCase > 0)
            SetText(EditLoadCase, std::to_string(loadCase));
        if (loadType > 0)
            SetText(EditLoadType, std::to_string(loadType));
        for (QLineEdit* e : LoadValues())
            e->clear();
    }
    MemberLoadChanged = false;
}

// Writes the fields to the model, the member before its load: a load is accepted only for a number
// within the count, and a new member raises that count first. A number outside 1..count + 1
// returns at once and leaves the flags up.
void TFormStaafChange::BewaarStaaf() {
    TStructuur& st = Structure();
    const int unit = Library().UnitSystem;
    const int32_t n = Number();
    if (n < 1 || n > st.Members.Count() + 1)
        return;

    // A new number goes through without any change flag, so a form with prefilled joints can be
    // stored as it stands.
    if (MemberDataChanged || n > st.Members.Count()) {
        TStaaf member;
        member.Number = n;
        member.CreateParts();
        member.Joint1 = IntOr0(EditJ1);
        member.Joint2 = IntOr0(EditJ2);
        member.SectionName = Trimmed(Text(ComboProfiel));
        member.MaterialName = Trimmed(Text(ComboMateriaal));
        member.Hinge = FirstUpper(Text(ComboScharnier));
        member.Angle = IntOr0(EditHoek);
        // A store can run before the fields were left (a speed button takes no
        // focus; entering the number field stores a new member at once): a
        // member needs two existing joints and a hinge code.
        const int joints = st.Joints.Count();
        const bool endsExist = member.Joint1 >= 1 && member.Joint1 <= joints &&
                               member.Joint2 >= 1 && member.Joint2 <= joints;
        // An empty or unknown hinge code becomes '0'.
        if (member.Hinge != '0' && member.Hinge != '2' && member.Hinge != 'B' &&
            member.Hinge != 'E')
            member.Hinge = '0';
        // Without two existing joints nothing is added. With 4 members and n = 5 the count then
        // stays 4, so the load below is skipped too and no load can refer to a missing member.
        if (endsExist) {
            if (n > st.Members.Count())
                st.Members.Add(member);
            else
                st.Members.Member(n).AssignInput(member);
        }
    }

    // The count is read again here, because the step above may just have added member n.
    if (MemberLoadChanged && n <= st.Members.Count()) {
        TStaafbelast load;
        load.Member = n;
        load.LoadCase = IntOr0(EditLoadCase);
        load.LoadType = IntOr0(EditLoadType);
        const char axes = FirstUpper(Text(EditLokaal));
        // Anything other than L, empty text included, is stored as G.
        load.Axes = axes == 'L' ? 'L' : 'G';
        const auto fields = LoadValues();
        double* values[] = {&load.Fx1, &load.Fy1, &load.Fz1, &load.A,
                            &load.Fx2, &load.Fy2, &load.Fz2, &load.B};
        for (std::size_t k = 0; k < 8; ++k)
            *values[k] = RealOr0(fields[k]);
        // The fields hold display units; this is the counterpart of ToDisplayUnits in
        // ToonStaafBelast and has to run before the load is stored.
        load.FromDisplayUnits(unit);
        // Eight zeros mean no load: an existing entry is deleted and a new one is not added, so
        // emptying the fields is the way to remove a load. A distance alone already counts as a
        // value.
        bool any = false;
        for (const double* v : values)
            any = any || *v != 0;
        // Case and type are checked on leaving their fields; a store can come before.
        if (load.LoadCase >= 1 && load.LoadCase <= 9 && load.LoadType >= 1 && load.LoadType <= 5) {
            int index = 0;
            // Member, case and type together identify a load. Storing the same three again
            // overwrites the entry instead of adding a second one.
            if (st.MemberLoads.Find(n, load.LoadCase, load.LoadType, index)) {
                if (any)
                    st.MemberLoads[index].Assign(load);
                else
                    st.MemberLoads.Delete(index);
            } else if (any) {
                st.MemberLoads.Add(load);
            }
        }
    }

    MemberDataChanged = false;
    MemberLoadChanged = false;
    // Calculated results no longer belong to the changed input. The geometry is brought up to date
    // before the redraw, and MemberLength reads the lengths from the same members.
    st.Calculated = false;
    st.Members.UpdateGeometry(st.Joints, st.Is3D, Library().Sections);
    RedrawStructure();
}

void TFormStaafChange::ShowAndFocus(int32_t n) {
    Toon(n);
    FocusNumber();
}

// The order shared by the browse buttons: a refused field stops everything, then changes are
// stored, and only then are the fields overwritten. With no members, number 1 is the new number
// and an empty form appears.
void TFormStaafChange::ButtonFirstClick() {
    if (!PendingFieldAccepted())
        return;
    if (MemberDataChanged || MemberLoadChanged)
        BewaarStaaf();
    ShowAndFocus(1);
}

void TFormStaafChange::ButtonPreviousClick() {
    if (!PendingFieldAccepted())
        return;
    if (MemberDataChanged || MemberLoadChanged)
        BewaarStaaf();
    // At member 1 nothing new is shown and just the focus moves.
    const int32_t n = Number();
    if (n > 1)
        Toon(n - 1);
    FocusNumber();
}

void TFormStaafChange::ButtonNextClick() {
    if (!PendingFieldAccepted())
        return;
    if (MemberDataChanged || MemberLoadChanged)
        BewaarStaaf();
    const int32_t n = Number();
    // Stops at the last member; the empty form for a new one is reached through ButtonInsertClick.
    if (n < Structure().Members.Count())
        Toon(n + 1);
    FocusNumber();
}

void TFormStaafChange::ButtonLastClick() {
    if (!PendingFieldAccepted())
        return;
    if (MemberDataChanged || MemberLoadChanged)
        BewaarStaaf();
    // Counted after the store, which may have added the member on show.
    ShowAndFocus(Structure().Members.Count());
}

void TFormStaafChange::ButtonInsertClick() {
    if (!PendingFieldAccepted())
        return;
    if (MemberDataChanged || MemberLoadChanged)
        BewaarStaaf();
    // Also counted after the store: if new member 5 has just been added, the empty form opens on
    // 6.
    ShowAndFocus(Structure().Members.Count() + 1);
}

// Neither checks nor stores the fields, as the member they describe is going. On a new number
// nothing is deleted and the form steps back to the last member.
void TFormStaafChange::ButtonDeleteClick() {
    TStructuur& st = Structure();
    int32_t n = Number();
    if (n >= 1 && n <= st.Members.Count()) {
        st.Members.Delete(n - 1);
        auto& loads = st.MemberLoads.Items;
        // The loads of member n have to go before the renumbering below. Otherwise the loads of n
        // + 1, renumbered to n, would be erased with them. Deleting 3 of 5 removes the loads of 3,
        // then 4 becomes 3 and 5 becomes 4, for members and loads alike.
        loads.erase(std::remove_if(loads.begin(), loads.end(),
                                   [n](const TStaafbelast& l) { return l.Member == n; }),
                    loads.end());
        for (TStaaf& m : st.Members)
            if (m.Number > n)
                --m.Number;
        for (TStaafbelast& l : st.MemberLoads)
            if (l.Member > n)
                --l.Member;
        RenumberJoints(st);
    }
    // The member that moved into the place is shown, or the new last one: deleting 5 of 5 shows 4.
    n = std::min(n, static_cast<int32_t>(st.Members.Count()));
    Toon(n);
    st.Calculated = false;
    st.Members.UpdateGeometry(st.Joints, st.Is3D, Library().Sections);
    RedrawStructure();
}

// BewaarStaaf returns early on a number out of range, so the geometry update and redraw are
// repeated here to run in that case too.
void TFormStaafChange::ButtonOKClick() {
    if (!PendingFieldAccepted())
        return;
    TStructuur& st = Structure();
    BewaarStaaf();
    st.Calculated = false;
    st.Saved = false;
    st.Members.UpdateGeometry(st.Joints, st.Is3D, Library().Sections);
    RedrawStructure();
    hide();
}

// The store comes first, while the field still holds the old case: the values belong to that case,
// and ToonStaafBelast replaces them with those of the next.
void TFormStaafChange::UpDownLoadCaseClick(bool up) {
    if (!PendingFieldAccepted())
        return;
    if (MemberLoadChanged)
        BewaarStaaf();
    ToonStaafBelast(Number(), StepWithin(IntOr0(EditLoadCase), up, 1, 9), IntOr0(EditLoadType));
    FocusControl(EditLoadCase);
}

// Works as the load case buttons do, within 1..5. The tab stops are not set here; they follow when
// the field is left, in EditLoadTypeExit.
void TFormStaafChange::UpDownLoadTypeClick(bool up) {
    if (!PendingFieldAccepted())
        return;
    if (MemberLoadChanged)
        BewaarStaaf();
    ToonStaafBelast(Number(), IntOr0(EditLoadCase), StepWithin(IntOr0(EditLoadType), up, 1, 5));
    FocusControl(EditLoadType);
}

// Steps by 5 and holds the result within -360..360: 358 up gives 363, held at 360. Nothing is
// stored here; the write raises MemberDataChanged and the next store picks it up.
void TFormStaafChange::UpDownAngleClick(bool up) {
    const int32_t angle = std::clamp(IntOr0(EditHoek) + (up ? 5 : -5), -360, 360);
    SetText(EditHoek, std::to_string(angle));
}

// ---- field checks

void TFormStaafChange::EditStaafnrEnter() {
    // Coming back to the number field completes the member, so that another number can be typed
    // without losing its changes.
    if (MemberDataChanged || MemberLoadChanged || Number() > Structure().Members.Count())
        BewaarStaaf();
}

// Never refuses. Unreadable text becomes -1, which Toon handles as out of range.
bool TFormStaafChange::EditStaafnrExit() {
    if (!MemberNumberChanged)
        return true;
    int32_t n = 0;
    if (!EditToInt(EditStaafnr, n))
        n = -1;
    // Typing the next new number leaves the fields alone, so the new member starts as a copy of
    // the one on show. With 4 members, typing 3 loads member 3, while typing 5 keeps the present
    // data.
    if (n != Structure().Members.Count() + 1)
        Toon(n);
    return true;
}

// Serves both ends of the member. Refuse supplies the false result together with the reason.
bool TFormStaafChange::EditJ1Exit(QLineEdit* field) {
    int32_t joint = 0;
    if (!EditToInt(field, joint))
        return Refuse(refusal::WholeNumber);
    return (joint >= 1 && joint <= Structure().Joints.Count()) ||
           Refuse("Joint number not found.");
}

// Shared by section, material and hinge; each must match an entry of its own list, with spaces
// around the text ignored.
bool TFormStaafChange::ComboProfielExit(QComboBox* combo) {
    const QString text = combo->currentText().trimmed();
    // Names are matched whatever their case, and the field then holds the
    // library's own spelling, so the model never names an entry that is not there.
    const int found = combo->findText(text, Qt::MatchFixedString);
    if (found < 0) {
        combo->setEditText(combo->currentText().toUpper());
        return Refuse(combo == ComboProfiel    ? refusal::Section
                      : combo == ComboMateriaal ? refusal::Material
                                                : "Hinge must be: 0, 2, B or E");
    }
    // Typing in the combo need not move its current index, so index and text are both set. A typed
    // "b" for the hinge finds entry 2, and the field then reads "B".
    if (combo->currentIndex() != found || combo->currentText() != combo->itemText(found)) {
        combo->setCurrentIndex(found);
        combo->setEditText(combo->itemText(found));
    }
    return true;
}

// Any whole number passes; the limit of 360 applies only to the up-down buttons.
bool TFormStaafChange::EditHoekExit() {
    int32_t angle = 0;
    return EditToInt(EditHoek, angle) || Refuse(refusal::WholeNumber);
}

bool TFormStaafChange::EditLoadCaseExit() {
    int32_t loadCase = 0;
    if (!EditToInt(EditLoadCase, loadCase))
        return Refuse(refusal::WholeNumber);
    if (loadCase < 1 || loadCase > 9)
        return Refuse(LoadCaseRange);
    // Leaving the field brings up the stored load of this case and the present type, or empty
    // values if there is none.
    ToonStaafBelast(Number(), loadCase, IntOr0(EditLoadType));
    return true;
}

bool TFormStaafChange::EditLoadTypeExit() {
    int32_t loadType = 0;
    if (!EditToInt(EditLoadType, loadType))
        return Refuse(refusal::WholeNumber);
    if (loadType < 1 || loadType > 5)
        return Refuse(LoadTypeRange);
    SetActiveLoadFields(loadType);
    ToonStaafBelast(Number(), IntOr0(EditLoadCase), loadType);
    return true;
}

// Lower case is rewritten before the test, so "l" is accepted as "L"; empty text is refused.
bool TFormStaafChange::EditLokaalExit() {
    const QString upper = EditLokaal->text().toUpper();
    if (upper != EditLokaal->text())
        EditLokaal->setText(upper);
    return upper == "L" || upper == "G" || Refuse("The axes must be L or G.");
}

// Serves the six force fields. Empty is allowed, since the store reads it as 0.
bool TFormStaafChange::EditFx1Exit(QLineEdit* field) {
    return !IsActive(field) || field->text().isEmpty() || IsReal(field) ||
           Refuse(refusal::Number);
}

bool TFormStaafChange::EditaExit() {
    if (!IsActive(Edita))
        return true;
    if (!IsReal(Edita))
        return Refuse(refusal::Number);
    double length = 0;
    // Both sides are in display units. A distance equal to the length is accepted: with length 5,
    // a = 5 passes and 5.2 does not.
    if (MemberLength(length) && RealOr0(Edita) > length) {
        const TMemberUnits& u = UnitsOf(Library().UnitSystem);
        // The message has already given the reason, so the refusal is a plain false instead of a
        // call to Refuse.
        MessageInformation("The length of this member is: " + Trimmed(FormatFixed(10, 2, length)) +
                           " " + u.Distance);
        return false;
    }
    return true;
}

bool TFormStaafChange::EditbExit() {
    if (!IsActive(Editb))
        return true;
    if (!IsReal(Editb))
        return Refuse(refusal::Number);
    double length = 0;
    const double a = RealOr0(Edita);
    // The load starts at a and runs over b, so their sum may not exceed the length. With length 6
    // and a = 2, b = 4.5 gives 6.5 and is refused, and the message names 4.00 as the most that
    // fits.
    if (MemberLength(length) && a + RealOr0(Editb) > length) {
        const TMemberUnits& u = UnitsOf(Library().UnitSystem);
        MessageInformation("The maximimum length of this load is: " +
                           FormatFixed(8, 2, length - a) + " " + u.Distance);
        return false;
    }
    return true;
}

// Leaving the load page stores what changed and asks for the focus on the number field. Without
// changes the focus move is left alone.
void TFormStaafChange::TabMemberLoadExit() {
    if (!MemberDataChanged && !MemberLoadChanged)
        return;
    BewaarStaaf();
    FocusNumber();
}

// Sends each field to its check by comparing pointers, which also makes the casts valid. The
// field's own check must pass before the page exit runs, since that exit stores the data.
bool TFormStaafChange::ControlExit(QWidget* left, QWidget* entered) {
    bool accepted = true;
    if (left == EditStaafnr)
        accepted = EditStaafnrExit();
    else if (left == EditJ1 || left == EditJ2)
        accepted = EditJ1Exit(static_cast<QLineEdit*>(left));
    else if (left == ComboProfiel || left == ComboMateriaal || left == ComboScharnier)
        accepted = ComboProfielExit(static_cast<QComboBox*>(left));
    else if (left == EditHoek)
        accepted = EditHoekExit();
    else if (left == EditLoadCase)
        accepted = EditLoadCaseExit();
    else if (left == EditLoadType)
        accepted = EditLoadTypeExit();
    else if (left == EditLokaal)
        accepted = EditLokaalExit();
    else if (left == Edita)
        accepted = EditaExit();
    else if (left == Editb)
        accepted = EditbExit();
    else if (left == EditFx1 || left == EditFy1 || left == EditFz1 || left == EditFx2 ||
             left == EditFy2 || left == EditFz2)
        accepted = EditFx1Exit(static_cast<QLineEdit*>(left));
    if (!accepted)
        return false;
    // A control outside the pages, such as the number field, has no page and so counts as leaving;
    // going from a to Fx2 does not.
    if (PageOf(left) == TabMemberLoad && PageOf(entered) != TabMemberLoad)
        TabMemberLoadExit();
    return true;
}

// Used before a button stores, so it must leave the typed values in place. The exit handlers of
// case and type would reload the load from the model, and that of the number another member, so
// these three are handled separately. For the rest, passing the field as both left and entered
// keeps the page the same, and TabMemberLoadExit does not run.
bool TFormStaafChange::FieldValid(QWidget* field) {
    if (field == EditLoadCase) {
        const int32_t loadCase = IntOr0(EditLoadCase);
        return (loadCase >= 1 && loadCase <= 9) || Refuse(LoadCaseRange);
    }
    if (field == EditLoadType) {
        const int32_t loadType = IntOr0(EditLoadType);
        return (loadType >= 1 && loadType <= 5) || Refuse(LoadTypeRange);
    }
    if (field == EditStaafnr)
        return true;
    // The other checks show nothing new.
    return ControlExit(field, field);
}

void TFormStaafChange::ControlEnter(QWidget* entered) {
    if (entered == EditStaafnr)
        EditStaafnrEnter();
}

// One form, created on first use and kept. The static holds a pointer, so the widget is not
// destroyed along with the static objects at program end, after the application object may be
// gone.
TFormStaafChange& FormStaafChange() {
    static TFormStaafChange* form = new TFormStaafChange();
    return *form;
}

// Opens the editor on the member between two joints. The pair has to be set before the form is
// shown, because FormShow reads it and Toon then resets it.
void ShowMemberEditor(int32_t joint1, int32_t joint2) {
    TFormStaafChange& form = FormStaafChange();
    if (form.isVisible()) {
        // Open already: what was typed for the member shown is kept, and the
        // form shows the member of the new pair as on opening.
        if (!form.PendingFieldAccepted())
            return;
        // FormShow refills every field, so changes have to be stored before it runs.
        if (form.MemberDataChanged || form.MemberLoadChanged)
            form.BewaarStaaf();
        SelectedJoint1 = joint1;
        SelectedJoint2 = joint2;
        // Called directly, because a window that is already visible gets no new show event from
        // being shown again.
        form.FormShow();
        ShowWindow(form);
        return;
    }
    SelectedJoint1 = joint1;
    SelectedJoint2 = joint2;
    ShowWindow(form);
}
