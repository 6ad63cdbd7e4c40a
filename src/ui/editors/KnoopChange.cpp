/*
 * Edits one joint at a time: its coordinates, its support and its load in one load case, each on a
 * tab page. Toon copies a joint into the fields in display units; Bewaarknoop converts the fields
 * back and stores the parts whose change flag is set. Moving to another joint therefore follows a
 * fixed order: check the field being edited, store, then show. ControlExit does the checking when
 * the focus moves, and stores when it leaves certain pages. The number one past the last joint
 * stands for a new joint, added when a changed part of it is stored.
 */
#include "ui/editors/KnoopChange.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include "drawing/grafisch.h"
#include "model/Editing.h"
#include "model/Kern.h"
#include "platform/Ansi.h"
#include "platform/Dialogs.h"
#include "platform/EditReaders.h"
#include "ui/help/HelpContext.h"
#include "ui/main/Menu.h"
#include "ui/main/Program.h"

namespace {

// Texts for the unit labels only; the conversions take the unit system number themselves.
struct TJointUnits {
    const char* Coordinates;
    const char* Displacement;
    const char* Spring;
    const char* Force;
    const char* Moment;
};

const TJointUnits& UnitsOf(int unitSystem) {
    static const TJointUnits table[] = {
        {"[m]", "[mm]", "[kN/cm]", "[kN]", "[kNm]"},
        {"[mm]", "[mm]", "[kN/cm]", "[kN]", "[kNm]"},
        {"[ft]", "[in]", "[Kip/in]", "[kip]", "[kipft]"},
        {"[in]", "[in]", "[Kip/in]", "[kip]", "[kipft]"},
        {"[m]", "[mm]", "[kN/cm]", "[kg]", "[kgm]"},
        {"[mm]", "[mm]", "[kN/cm]", "[kg]", "[kgm]"},
    };
    // System 3 gives row 2, with feet and inches. A system outside 1 to 6 falls back to row 0, so
    // the labels always have a text.
    const int i = unitSystem >= 1 && unitSystem <= 6 ? unitSystem - 1 : 0;
    return table[i];
}

const char* const CodeRefusal = "A support code must be blank, R, S or D.";

// An empty field and a single space both mean no code. The test is case-sensitive: "r" is refused.
bool IsCode(const std::string& t) {
    return t.empty() || t == "R" || t == "D" || t == "S" || t == " ";
}

// A code field's code: its text when that is one character, else blank.
char CodeOf(const QLineEdit* edit) {
    const std::string t = TRecordEditor::Text(edit);
    return t.size() == 1 ? t[0] : ' ';
}

// A code R holds the direction without a value, so its value field stays closed; Toon and
// EditRxExit both decide by this test.
bool TakesValue(char code) {
    return code == 'D' || code == 'S';
}

QLabel* Label(QWidget* parent, const char* text) {
    return new QLabel(FromAnsi(text), parent);
}

} // namespace

TFormKnoopChange::TFormKnoopChange(QWidget* parent)
    : TRecordEditor("FormKnoopChange", "Joints ", "Joint Number", "EditKnoopnr", parent) {
    // No joint is shown yet. The change signals are connected further down, so this write raises
    // no flag.
    SetText(EditKnoopnr, "0");

    // ---- Joint Coordinates
    TabCoordinates = new QWidget();
    TabCoordinates->setObjectName("TabCoordinates");
    PageControl1->addTab(TabCoordinates, "Joint Coordinates");
    auto* c = new QGridLayout(TabCoordinates);
    EditX = AddEdit(TabCoordinates, "EditX", 10);
    EditY = AddEdit(TabCoordinates, "EditY", 10);
    EditZ = AddEdit(TabCoordinates, "EditZ", 10);
    c->addWidget(Label(TabCoordinates, "X coordinate"), 0, 0);
    c->addWidget(EditX, 0, 1);
    c->addWidget(Label(TabCoordinates, "Y coordinate"), 1, 0);
    c->addWidget(EditY, 1, 1);
    c->addWidget(Label(TabCoordinates, "Z coordinate"), 2, 0);
    c->addWidget(EditZ, 2, 1);
    c->addWidget(Label(TabCoordinates, "Coordinate units:"), 3, 0);
    LabelUnits = Label(TabCoordinates, "");
    LabelUnits->setObjectName("LabelUnits");
    c->addWidget(LabelUnits, 3, 1);

    // ---- Supports
    TabSupport = new QWidget();
    TabSupport->setObjectName("TabSupport");
    PageControl1->addTab(TabSupport, "Supports");
    auto* s = new QGridLayout(TabSupport);
    s->addWidget(Label(TabSupport, "R: Restraint  D: Displaced  S: Spring"), 0, 0, 1, 6);
    const char* codeNames[] = {"EditRx", "EditRy", "EditRz", "EditRmx", "EditRmy", "EditRMz"};
    const char* codeLabels[] = {"Rx", "Ry", "Rz", "Mx", "My", "Mz"};
    // Addresses of the member pointers, so that one loop can create the six edits and still fill
    // the named members. The three arrays must keep the same order.
    QLineEdit** codeFields[] = {&EditRx, &EditRy, &EditRz, &EditRmx, &EditRmy, &EditRMz};
    for (int k = 0; k < 6; ++k) {
        *codeFields[k] = AddEdit(TabSupport, codeNames[k], 1, true);
        (*codeFields[k])->setFixedWidth(28);
        // The first three go down the left side, the last three down the right: k = 4 gives row 2,
        // columns 4 and 5, which is My.
        s->addWidget(Label(TabSupport, codeLabels[k]), 1 + k % 3, k < 3 ? 0 : 4);
        s->addWidget(*codeFields[k], 1 + k % 3, k < 3 ? 1 : 5);
    }
    s->addWidget(Label(TabSupport, "Displacements            Spring Constants"), 4, 0, 1, 6);
    const char* valueNames[] = {"EditDx", "EditDy", "EditDz"};
    const char* valueLabels[] = {"Dx", "Dy", "Dz"};
    QLineEdit** valueFields[] = {&EditDx, &EditDy, &EditDz};
    for (int k = 0; k < 3; ++k) {
        *valueFields[k] = AddEdit(TabSupport, valueNames[k], 10);
        s->addWidget(Label(TabSupport, valueLabels[k]), 5 + k, 0);
        s->addWidget(*valueFields[k], 5 + k, 1, 1, 2);
    }
    LabelUnits1 = Label(TabSupport, "");
    LabelUnits1->setObjectName("LabelUnits1");
    LabelUnits2 = Label(TabSupport, "");
    LabelUnits2->setObjectName("LabelUnits2");
    s->addWidget(LabelUnits1, 8, 1);
    s->addWidget(LabelUnits2, 8, 4);
    // The three values take part in Tab and Enter only under a code D or S.
    for (QLineEdit* v : Values())
        SetActive(v, false);

    // ---- Joint Load
    TabLoad = new QWidget();
    TabLoad->setObjectName("TabLoad");
    PageControl1->addTab(TabLoad, "Joint Load");
    auto* l = new QGridLayout(TabLoad);
    l->addWidget(Label(TabLoad, "Load Case"), 0, 0);
    EditLoadCase = AddEdit(TabLoad, "EditLoadCase", 1);
    EditLoadCase->setFixedWidth(28);
    SetText(EditLoadCase, "1");
    auto* caseRow = new QHBoxLayout();
    caseRow->addWidget(EditLoadCase);
    UpDown1 = MakeUpDown(TabLoad, "UpDown1", [this](bool up) { UpDown1Click(up); });
    caseRow->addWidget(UpDown1);
    caseRow->addStretch(1);
    l->addLayout(caseRow, 0, 1);
    l->addWidget(Label(TabLoad, "Forces"), 1, 1);
    l->addWidget(Label(TabLoad, "Moments"), 1, 3);
    const char* loadNames[] = {"EditFx", "EditFy", "EditFz", "EditMx", "EditMy", "EditMz"};
    const char* loadLabels[] = {"Fx", "Fy", "Fz", "Mx", "My", "Mz"};
    QLineEdit** loadFields[] = {&EditFx, &EditFy, &EditFz, &EditMx, &EditMy, &EditMz};
    for (int k = 0; k < 6; ++k) {
        *loadFields[k] = AddEdit(TabLoad, loadNames[k], 10);
        // Same layout as the support codes, one row lower: k = 4 lands in row 3, columns 2 and 3.
        l->addWidget(Label(TabLoad, loadLabels[k]), 2 + k % 3, k < 3 ? 0 : 2);
        l->addWidget(*loadFields[k], 2 + k % 3, k < 3 ? 1 : 3);
    }
    LabelUnits3 = Label(TabLoad, "");
    LabelUnits3->setObjectName("LabelUnits3");
    LabelUnits4 = Label(TabLoad, "");
    LabelUnits4->setObjectName("LabelUnits4");
    l->addWidget(LabelUnits3, 5, 1);
    l->addWidget(LabelUnits4, 5, 3);

    // ---- change flags: every change of a text, the editor's own writes too
    connect(EditKnoopnr, &QLineEdit::textChanged, this, [this] { JointNumberChanged = true; });
    for (QLineEdit* e : {EditX, EditY, EditZ})
        connect(e, &QLineEdit::textChanged, this, [this] { JointCoordinatesChanged = true; });
    for (QLineEdit* e : Codes())
        connect(e, &QLineEdit::textChanged, this, [this] { JointSupportChanged = true; });
    for (QLineEdit* e : Values())
        connect(e, &QLineEdit::textChanged, this, [this] { JointSupportChanged = true; });
    // The load case field is connected to no flag: another case number alone does not count as a
    // changed load.
    for (QLineEdit* e : Loads())
        connect(e, &QLineEdit::textChanged, this, [this] { JointLoadChanged = true; });

    ConnectSpeedButtons();
}

// Must follow each filling of the fields, or values just read from the model would pass for typed
// ones and be stored again.
void TFormKnoopChange::ClearFlags() {
    JointNumberChanged = false;
    JointCoordinatesChanged = false;
    JointSupportChanged = false;
    JointLoadChanged = false;
}

void TFormKnoopChange::FocusNumber() {
    FocusControl(EditKnoopnr);
}

// The joint being edited is identified by the text of this field, so a store must come before Toon
// writes another number into it.
int32_t TFormKnoopChange::Number() const {
    return IntOr0(EditKnoopnr);
}

void TFormKnoopChange::FormShow() {
    HelpContextId = HelpContext::JointEditor;
    ClearFlags();
    const TJointUnits& u = UnitsOf(Library().UnitSystem);
    LabelUnits->setText(FromAnsi(u.Coordinates));
    LabelUnits1->setText(FromAnsi(u.Displacement));
    LabelUnits2->setText(FromAnsi(u.Spring));
    LabelUnits3->setText(FromAnsi(u.Force));
    LabelUnits4->setText(FromAnsi(u.Moment));

    const TStructuur& st = Structure();
    // The dialog is reused for the whole run, so fields closed for an earlier plane or truss model
    // are opened first and then closed again as the present model asks.
    for (QLineEdit* e : {EditX, EditY, EditZ})
        SetActive(e, true);
    for (QLineEdit* e : Codes())
        SetActive(e, true);
    for (QLineEdit* e : Loads())
        SetActive(e, true);
    // A plane model keeps X, Y, the codes Rx, Ry and RMz, and the loads Fx, Fy and Mz.
    if (!st.Is3D)
        for (QLineEdit* e : {EditZ, EditRz, EditRmx, EditRmy, EditDz, EditFz, EditMx, EditMy})
            SetActive(e, false);
    // Without a frame the moment fields close too, so a plane truss is left with X, Y, Rx, Ry, Fx
    // and Fy.
    if (!st.IsFrame)
        for (QLineEdit* e : {EditRmx, EditRmy, EditRMz, EditMx, EditMy, EditMz})
            SetActive(e, false);

    PageControl1->setCurrentWidget(TabCoordinates);
    // SelectedJoint1 must be set before the dialog is shown. After FormHide it is 0, which Toon
    // turns down, leaving the fields as they are.
    Toon(SelectedJoint1);
    FocusNumber();
}

void TFormKnoopChange::FormHide() {
    SelectedJoint1 = 0;
    SelectedJoint2 = 0;
    HelpContextId = HelpContext::MainWindow;
}

// Shows joint n, from 1 to the count plus 1. It overwrites the fields without asking, so callers
// store pending changes first.
void TFormKnoopChange::Toon(int32_t n) {
    const TStructuur& st = Structure();
    const int unit = Library().UnitSystem;
    const int count = st.Joints.Count();
    // With 5 joints, 1 to 6 pass. Anything else leaves the fields untouched, drops the change
    // flags and puts the focus on the number.
    if (n < 1 || n > count + 1) {
        FocusNumber();
        ClearFlags();
        return;
    }
    SetText(EditKnoopnr, std::to_string(n));
    // A new joint starts with empty fields. The load case keeps its number, so a load typed next
    // goes to that case.
    if (n == count + 1) {
        for (QLineEdit* e : {EditX, EditY, EditZ})
            e->clear();
        for (QLineEdit* e : Codes())
            e->clear();
        for (QLineEdit* e : Values())
            e->clear();
        for (QLineEdit* e : Loads())
            e->clear();
    } else {
        // Works on a copy, because ToDisplayUnits changes the object it is called on and the model
        // must keep its own units. The support below is handled the same way.
        TKnoop joint = st.Joints.Joint(n);
        joint.ToDisplayUnits(unit);
        SetText(EditX, RealText(joint.X));
        SetText(EditY, RealText(joint.Y));
        if (st.Is3D)
            SetText(EditZ, RealText(joint.Z));
        else
            EditZ->clear();

        int index = 0;
        if (st.Supports.FindByJoint(n, index)) {
            TSteun support = st.Supports[index];
            support.ValuesToDisplayUnits(unit);
            const auto codes = Codes();
            for (std::size_t k = 0; k < 6; ++k)
                SetText(codes[k], std::string(1, support.Codes[k]));
            const auto values = Values();
            for (std::size_t k = 0; k < 3; ++k) {
                // Only the first three codes have a value field beside them, and it is filled for
                // D or S alone; under R or a blank it stays empty.
                if (TakesValue(support.Codes[k]))
                    SetText(values[k], RealText(support.Values[k]));
                else
                    values[k]->clear();
            }
        } else {
            for (QLineEdit* e : Codes())
                SetText(e, " ");
            for (QLineEdit* e : Values())
                e->clear();
        }
        // With case 0 the number shown is taken from the load that is found; if there is none, the
        // case field keeps its number.
        ToonKnoopBelast(n, 0);
    }
    // A value takes part in Tab and Enter where its code asks for one.
    const auto codes = Codes();
    const auto values = Values();
    // Has to come after the codes are filled in, since they decide which value fields open. The
    // third one stays closed in a plane model even if its code is D or S.
    for (std::size_t k = 0; k < 3; ++k) {
        const bool used = k < 2 || st.Is3D;
        SetActive(values[k], used && TakesValue(CodeOf(codes[k])));
    }
    // Filling the fields has raised the flags through textChanged; from here on they stand for
    // what the user types.
    ClearFlags();
}

// Shows the load of joint n in one case. Besides Toon, the case field and its buttons call this
// directly to change the case without reloading the rest of the joint.
void TFormKnoopChange::ToonKnoopBelast(int32_t n, int32_t loadCase) {
    const TStructuur& st = Structure();
    int index = 0;
    if (st.JointLoads.Find(n, loadCase, index)) {
        // A copy again, so the conversion leaves the stored load alone.
        TKnoopBelast load = st.JointLoads[index];
        load.ToDisplayUnits(Library().UnitSystem);
        SetText(EditLoadCase, std::to_string(load.LoadCase));
        SetText(EditFx, RealText(load.Fx));
        SetText(EditFy, RealText(load.Fy));
        if (st.Is3D) {
            SetText(EditFz, RealText(load.Fz));
            if (st.IsFrame) {
                SetText(EditMx, RealText(load.Mx));
                SetText(EditMy, RealText(load.My));
            } else {
                EditMx->clear();
                EditMy->clear();
            }
        } else {
            EditFz->clear();
        }
        if (st.IsFrame)
            SetText(EditMz, RealText(load.Mz));
        else
            EditMz->clear();
    } else {
        // Case 0 is a request and no real case, so it is never written to the field.
        if (loadCase > 0)
            SetText(EditLoadCase, std::to_string(loadCase));
        for (QLineEdit* e : Loads())
            e->clear();
    }
    // Only the load flag is cleared: changes to coordinates or support may still be waiting when
    // just the case is changed.
    JointLoadChanged = false;
}

// The caller makes sure that n is the count plus 1, so the number agrees with the position at the
// end of the list. Changed supports and loads of a new joint come through here as well, since
// their records refer to a joint by number.
void TFormKnoopChange::AppendJointFromFields(int32_t n) {
    TKnoop joint;
    joint.Number = n;
    joint.X = RealOr0(EditX);
    joint.Y = RealOr0(EditY);
    joint.Z = RealOr0(EditZ);
    joint.FromDisplayUnits(Library().UnitSystem);
    Structure().Joints.Add(joint);
}

void TFormKnoopChange::Bewaarknoop() {
    TStructuur& st = Structure();
    const int unit = Library().UnitSystem;
    const int32_t n = Number();
    // Only a shown joint or the new one after the last is stored; the number
    // field may hold anything when a speed button is pressed.
    if (n < 1 || n > st.Joints.Count() + 1)
        return;

    // The three parts are handled in this order because the first changed one adds a new joint.
    // With 4 joints and n = 5, the count is 5 afterwards, so the tests n > Count() below fail and
    // the joint is not added twice.
    if (JointCoordinatesChanged) {
        if (n > st.Joints.Count()) {
            AppendJointFromFields(n);
        } else {
            TKnoop joint;
            joint.Number = n;
            joint.X = RealOr0(EditX);
            joint.Y = RealOr0(EditY);
            joint.Z = RealOr0(EditZ);
            joint.FromDisplayUnits(unit);
            // The band order belongs to the joint, not to what was typed.
            joint.Seq = st.Joints.Joint(n).Seq;
            // Assign overwrites the whole joint, so what is not typed has to be put into the new
            // object beforehand.
            st.Joints.Joint(n).Assign(joint);
        }
    }

    if (JointSupportChanged) {
        // Built from the fields from scratch, so a code that was blanked leaves nothing of its old
        // value behind.
        TSteun support;
        support.Joint = n;
        const auto codes = Codes();
        for (std::size_t k = 0; k < 6; ++k)
            support.Codes[k] = CodeOf(codes[k]);
        const auto values = Values();
        for (std::size_t k = 0; k < 3; ++k)
            if (support.Codes[k] != ' ')
                support.Values[k] = RealOr0(values[k]);
        support.ValuesFromDisplayUnits(unit);
        // A support without any code is no support: an existing record is deleted, and none is
        // added.
        bool anyCode = false;
        for (char code : support.Codes)
            anyCode = anyCode || code != ' ';
        int index = 0;
        if (n <= st.Joints.Count() && st.Supports.FindByJoint(n, index)) {
            if (!anyCode)
                st.Supports.Delete(index);
            else
                st.Supports[index].Assign(support);
        } else {
            // Reached for a new joint and for an existing one without a support; only the new one
            // needs the joint itself first.
            if (n > st.Joints.Count())
                AppendJointFromFields(n);
            if (anyCode)
                st.Supports.Add(support);
        }
    }

    if (JointLoadChanged) {
        TKnoopBelast load;
        load.Joint = n;
        load.LoadCase = IntOr0(EditLoadCase);
        const auto fields = Loads();
        // Pairs with Loads() by position, so both must run through the forces first and then the
        // moments.
        double* values[] = {&load.Fx, &load.Fy, &load.Fz, &load.Mx, &load.My, &load.Mz};
        for (std::size_t k = 0; k < 6; ++k)
            *values[k] = RealOr0(fields[k]);
        load.FromDisplayUnits(unit);
        // A load of six zeros is not kept. If Fy was the only value and is set to 0, the record of
        // that joint and case is deleted.
        bool any = false;
        for (const double* v : values)
            any = any || *v != 0;
        // The case field is checked on leaving it; a store can come before.
        if (load.LoadCase >= 1 && load.LoadCase <= 9) {
            int index = 0;
            if (n <= st.Joints.Count() && st.JointLoads.Find(n, load.LoadCase, index)) {
                if (any)
                    st.JointLoads[index].Assign(load);
                else
                    st.JointLoads.Delete(index);
            } else {
                if (n > st.Joints.Count())
                    AppendJointFromFields(n);
                if (any)
                    st.JointLoads.Add(load);
            }
        }
    }

    ClearFlags();
    // Joints, supports and loads all enter the calculation, so the old results are dropped
    // whichever part was stored.
    st.Calculated = false;
    // The members' geometry depends on the joint coordinates, so it is brought up to date before
    // the drawing is repainted.
    st.Members.UpdateGeometry(st.Joints, st.Is3D, Library().Sections);
    RedrawStructure();
}

void TFormKnoopChange::ShowAndFocus(int32_t n) {
    Toon(n);
    FocusNumber();
}

// The pattern of the navigation buttons: a refused field stops the move, changes are stored while
// the number field still names their joint, and then another joint is shown. In an empty model
// joint 1 is the count plus 1, so blank fields appear.
void TFormKnoopChange::ButtonFirstClick() {
    if (!PendingFieldAccepted())
        return;
    if (ContentChanged())
        Bewaarknoop();
    ShowAndFocus(1);
}

void TFormKnoopChange::ButtonPreviousClick() {
    if (!PendingFieldAccepted())
        return;
    if (ContentChanged())
        Bewaarknoop();
    const int32_t n = Number();
    // At joint 1 nothing is reloaded; the focus just returns to the number.
    if (n > 1)
        Toon(n - 1);
    FocusNumber();
}

void TFormKnoopChange::ButtonNextClick() {
    if (!PendingFieldAccepted())
        return;
    if (ContentChanged())
        Bewaarknoop();
    const int32_t n = Number();
    // Stops at the last joint: with 5 joints, 4 moves to 5 and 5 stays. The blank joint 6 is
    // reached with Insert.
    if (n < Structure().Joints.Count())
        Toon(n + 1);
    FocusNumber();
}

void TFormKnoopChange::ButtonLastClick() {
    if (!PendingFieldAccepted())
        return;
    if (ContentChanged())
        Bewaarknoop();
    ShowAndFocus(Structure().Joints.Count());
}

void TFormKnoopChange::ButtonInsertClick() {
    if (!PendingFieldAccepted())
        return;
    if (ContentChanged())
        Bewaarknoop();
    // Adds nothing to the model yet; it shows blank fields under the next free number, read after
    // the store because that may have added a joint.
    ShowAndFocus(Structure().Joints.Count() + 1);
}

// Typed changes are not stored first; Toon replaces the fields with the joint shown next.
void TFormKnoopChange::ButtonDeleteClick() {
    TStructuur& st = Structure();
    int32_t n = Number();
    if (n >= 1 && n <= st.Joints.Count()) {
        // Delete counts from 0, while joints are numbered from 1. Renumbering must follow at once
        // to close the gap in the numbers.
        st.Joints.Delete(n - 1);
        RenumberJoints(st);
    }
    // Deleting the last of 5 joints shows joint 4; deleting joint 3 keeps number 3, now the joint
    // that followed.
    n = std::min(n, static_cast<int32_t>(st.Joints.Count()));
    Toon(n);
    st.Calculated = false;
    st.Members.UpdateGeometry(st.Joints, st.Is3D, Library().Sections);
    RedrawStructure();
}

void TFormKnoopChange::ButtonOKClick() {
    if (!PendingFieldAccepted())
        return;
    TStructuur& st = Structure();
    if (ContentChanged())
        Bewaarknoop();
    // The last edit must be in the model before joints are renumbered and coincident ones merged,
    // and the member geometry comes after both, as they can change which joints there are.
    RenumberJoints(st);
    MergeCoincidentJoints(st);
    st.Calculated = false;
    st.Saved = false;
    st.Members.UpdateGeometry(st.Joints, st.Is3D, Library().Sections);
    RedrawStructure();
    hide();
}

void TFormKnoopChange::UpDown1Click(bool up) {
    if (!PendingFieldAccepted())
        return;
    // Bewaarknoop reads the case from the field, so the load is stored while the old case number
    // still stands there. The next line then overwrites the load fields.
    if (JointLoadChanged)
        Bewaarknoop();
    ToonKnoopBelast(Number(), StepWithin(IntOr0(EditLoadCase), up, 1, 9));
    FocusControl(EditLoadCase);
}

// ---- field checks

void TFormKnoopChange::EditKnoopnrEnter() {
    // Entering the number field is the last moment to store: once another number is typed, the
    // fields would be saved under it.
    if (ContentChanged() || Number() > Structure().Joints.Count())
        Bewaarknoop();
}

bool TFormKnoopChange::EditKnoopnrExit() {
    // An unchanged number must not reload the joint, since that would throw away what the fields
    // hold.
    if (!JointNumberChanged)
        return true;
    int32_t n = 0;
    if (!EditToInt(EditKnoopnr, n))
        n = -1; // not a number: refused as out of range
    // With 5 joints, typing 6 leaves the fields as they are, while 1 to 5 load that joint. Toon
    // deals with an impossible number, so leaving the field is never refused here.
    if (n != Structure().Joints.Count() + 1)
        Toon(n);
    return true;
}

// Serves the coordinates and the six loads. A closed or empty field passes; anything else must be
// a number.
bool TFormKnoopChange::EditXExit(QLineEdit* field) {
    return !IsActive(field) || field->text().isEmpty() || IsReal(field) ||
           Refuse(refusal::Number);
}

bool TFormKnoopChange::EditRxExit(QLineEdit* field) {
    if (!IsCode(Text(field)))
        return Refuse(CodeRefusal);
    // After Toon the value fields already match the codes, so this is needed only once something
    // was changed. Going from D to R empties the value beside it and takes it out of the Tab
    // order.
    if (JointSupportChanged) {
        const auto codes = Codes();
        const auto values = Values();
        for (std::size_t k = 0; k < 3; ++k) {
            if (TakesValue(CodeOf(codes[k]))) {
                SetActive(values[k], true);
            } else {
                values[k]->clear();
                SetActive(values[k], false);
            }
        }
    }
    return true;
}

// A value is checked only while its own code is D or S; in a closed field the text does not
// matter.
bool TFormKnoopChange::EditDxExit(QLineEdit* field) {
    const auto values = Values();
    const auto codes = Codes();
    for (std::size_t k = 0; k < 3; ++k)
        if (values[k] == field && TakesValue(CodeOf(codes[k])))
            return IsReal(field) || Refuse(refusal::Number);
    return true;
}

bool TFormKnoopChange::EditLoadCaseExit() {
    int32_t loadCase = 0;
    if (!EditToInt(EditLoadCase, loadCase))
        return Refuse(refusal::WholeNumber);
    if (loadCase < 1 || loadCase > 9)
        return Refuse(LoadCaseRange);
    // Only a case from 1 to 9 gets here; its load replaces the contents of the load fields.
    ToonKnoopBelast(Number(), loadCase);
    return true;
}

// Stores changes to any part of the joint, whichever page was left. With nothing changed the focus
// stays where it went.
void TFormKnoopChange::TabLoadExit() {
    if (!ContentChanged())
        return;
    Bewaarknoop();
    FocusNumber();
}

// Checks the field that is left, then decides whether the joint is stored. False means refused,
// and nothing is stored in that case.
bool TFormKnoopChange::ControlExit(QWidget* left, QWidget* entered) {
    auto* edit = qobject_cast<QLineEdit*>(left);
    bool accepted = true;
    if (edit == EditKnoopnr) {
        accepted = EditKnoopnrExit();
    } else if (edit == EditX || edit == EditY || edit == EditZ) {
        accepted = EditXExit(edit);
    } else if (edit == EditLoadCase) {
        accepted = EditLoadCaseExit();
    } else if (edit == EditDx || edit == EditDy || edit == EditDz) {
        accepted = EditDxExit(edit);
    } else if (edit) {
        // The codes and loads are matched through their lists. An edit found in neither, like a
        // widget that is no edit, counts as accepted.
        for (QLineEdit* code : Codes())
            if (edit == code)
                accepted = EditRxExit(edit);
        for (QLineEdit* load : Loads())
            if (edit == load)
                accepted = EditXExit(edit);
    }
    if (!accepted)
        return false;
    // Leaving the Supports or Joint Load page, or the page control, stores.
    QWidget* from = PageOf(left);
    QWidget* to = PageOf(entered);
    // Going from Supports to Joint Load stores here; going from Joint Coordinates to Supports does
    // not, so changed coordinates wait behind their flag.
    if (from != to && (from == TabSupport || from == TabLoad))
        TabLoadExit();
    // Covers leaving the pages altogether, the coordinates included. If the test above has stored
    // already, the flags are clear and this call does nothing more.
    if (from && !PageControl1->isAncestorOf(entered))
        TabLoadExit();
    return true;
}

// Checks a field without the follow-up work of the exit handlers: no joint or load is loaded, and
// no value field is opened or emptied. The joint number is not checked here.
bool TFormKnoopChange::FieldValid(QWidget* field) {
    auto* edit = qobject_cast<QLineEdit*>(field);
    if (!edit)
        return true;
    if (edit == EditLoadCase) {
        // Calling EditLoadCaseExit here would reload the load fields and clear JointLoadChanged
        // before the typed load could be stored.
        const int32_t loadCase = IntOr0(EditLoadCase);
        return (loadCase >= 1 && loadCase <= 9) || Refuse(LoadCaseRange);
    }
    if (edit == EditDx || edit == EditDy || edit == EditDz)
        return EditDxExit(edit);
    for (QLineEdit* code : Codes())
        if (edit == code)
            return IsCode(Text(edit)) || Refuse(CodeRefusal);
    for (QLineEdit* e : {EditX, EditY, EditZ, EditFx, EditFy, EditFz, EditMx, EditMy, EditMz})
        if (edit == e)
            return EditXExit(edit);
    return true;
}

void TFormKnoopChange::ControlEnter(QWidget* entered) {
    if (entered == EditKnoopnr)
        EditKnoopnrEnter();
}

TFormKnoopChange& FormKnoopChange() {
    // Created on first use, after the QApplication exists. As only a pointer is static, the dialog
    // is not destroyed at program exit.
    static TFormKnoopChange* form = new TFormKnoopChange();
    return *form;
}

void ShowJointEditor(int32_t joint) {
    TFormKnoopChange& form = FormKnoopChange();
    if (!form.isVisible()) {
        // FormShow reads the joint from SelectedJoint1, so it is set before the window is shown.
        SelectedJoint1 = joint;
        ShowWindow(form);
        return;
    }
    // Open already: what was typed for the joint shown is kept before moving.
    if (!form.PendingFieldAccepted())
        return;
    if (form.ContentChanged())
        form.Bewaarknoop();
    // An open dialog is moved directly, because its fields were just stored and only the joint has
    // to change.
    form.Toon(joint);
    form.FocusControl(form.EditKnoopnr);
    ShowWindow(form);
}
