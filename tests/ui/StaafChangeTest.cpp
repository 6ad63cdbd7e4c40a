// The member record editor: filled from the model in display units, its field
// checks and the two length messages, its store of member data and of loads
// per case and type straight into the model, navigation, delete, OK and Cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include "CommandFixture.h"
#include "drawing/grafisch.h"
#include "ui/editors/StaafChange.h"

namespace {

std::string T(const QLineEdit* e) {
    return e->text().toStdString();
}
std::string T(const QLabel* l) {
    return l->text().toStdString();
}
// For an editable list this is the text in its edit field, so a typed text that is not among the
// entries is returned too.
std::string T(const QComboBox* c) {
    return c->currentText().toStdString();
}

// The fixture adds a second section and a second material to the library, so that the list fields
// have something to choose. A test calls Frame to build the structure, Open to show the editor on
// two joints, and then either calls the handlers of the form directly or moves the real focus with
// MoveTo.
class MemberEditorTest : public CommandTest {
protected:
    void SetUp() override {
        // The base set-up has to come first: the entries added below are renamed copies of the
        // section and material at index 0, which the tests know as "S" and "M".
        CommandTest::SetUp();
        TProfiel p = Library().Sections[0];
        p.Name = "HEA 100";
        Library().Sections.Add(p);
        TMateriaal m = Library().Materials[0];
        m.Name = "Fe 360";
        Library().Materials.Add(m);
    }
    TFormStaafChange& Form() { return FormStaafChange(); }
    void TearDown() override {
        // Hidden here rather than in the tests, so that the editor is also closed when a test
        // stops early at an ASSERT.
        Form().hide();
        CommandTest::TearDown();
    }

    // Plane frame: joints 1 (0,0), 2 (6,0), 3 (6,4), 4 (0,4) and 5..9 on a row
    // at y = -3; members 1-2 (6 m), 2-3 (4 m, "HEA 100", "Fe 360", hinge B,
    // angle 30), 4-3 (6 m). Loads: member 1 case 1 uniform -5 kN/m and case 2
    // moment 8 kNm at 2.5 m; member 2 case 1 linear -2 to -4 kN/m from 1 m over 2 m;
    // member 3 case 1 point -10 kN at 3 m in member axes.
    void Frame() {
        TStructuur& s = Structure();
        // Clear makes Frame repeatable: the units test calls it once per unit system, and without
        // this the joints and members would pile up.
        s.Clear();
        s.Is3D = false;
        s.IsFrame = true;
        AddJoint(s, 0, 0);
        AddJoint(s, 6, 0);
        AddJoint(s, 6, 4);
        AddJoint(s, 0, 4);
        // These joints carry no members. The last one, joint 9 at (4,-3), serves as the end of a
        // new member, and the number 9 as the upper limit in the field checks.
        for (int k = 0; k < 5; ++k)
            AddJoint(s, k, -3);
        AddMember(s, 1, 2);
        // AddMember returns the member number, counted from 1, which is what Member takes.
        const int m2 = AddMember(s, 2, 3);
        s.Members.Member(m2).SectionName = "HEA 100";
        s.Members.Member(m2).MaterialName = "Fe 360";
        s.Members.Member(m2).Hinge = 'B';
        s.Members.Member(m2).Angle = 30;
        AddMember(s, 4, 3);
        Load(1, 1, 3, 'G', [](TStaafbelast& l) { l.Fy1 = -5; });
        Load(1, 2, 2, 'G', [](TStaafbelast& l) {
            l.Fz1 = 8;
            l.A = 2.5;
        });
        // B is the length of the loaded part and not its end point: the load runs from 1 m to 3 m.
        Load(2, 1, 5, 'L', [](TStaafbelast& l) {
            l.Fy1 = -2;
            l.Fy2 = -4;
            l.A = 1;
            l.B = 2;
        });
        Load(3, 1, 1, 'L', [](TStaafbelast& l) {
            l.Fy1 = -10;
            l.A = 3;
        });
        // Comes after the last joint and member, as it works out the member lengths that the
        // distance checks and the length messages rely on.
        s.Members.UpdateGeometry(s.Joints, s.Is3D, Library().Sections);
        // Set last, so that a test starts from a saved and calculated structure and can see which
        // action drops which flag.
        s.Saved = true;
        s.Calculated = true;
    }
    // Adds a load straight to the model, past the editor. The type codes are 1 point load, 2
    // moment, 3 uniform and 5 linear; the callback fills in just the values that matter and leaves
    // the others at their defaults.
    template <class F> static void Load(int member, int loadCase, int type, char axes, F set) {
        TStaafbelast l;
        l.Member = member;
        l.LoadCase = loadCase;
        l.LoadType = type;
        l.Axes = axes;
        set(l);
        Structure().MemberLoads.Add(l);
    }
    // Member, case and type together identify a load. The result is null when there is none, and
    // otherwise points into the list of the model itself, so look a load up again after the list
    // has changed.
    static const TStaafbelast* FindLoad(int member, int loadCase, int type) {
        int index = 0;
        if (!Structure().MemberLoads.Find(member, loadCase, type, index))
            return nullptr;
        return &Structure().MemberLoads[index];
    }

    // The form is made active and the waiting events are handled before a test looks, as the focus
    // checks need an active window.
    void Open(int joint1, int joint2) {
        ShowMemberEditor(joint1, joint2);
        QApplication::setActiveWindow(&Form());
        QApplication::processEvents();
    }
    // Moves the focus as Tab would, so that the exit check of the field left behind runs. The page
    // of the target is brought to the front first, because a widget on a hidden page cannot take
    // the focus; PageOf gives null for a field outside the pages. Events are handled twice to let
    // work queued in the first round finish, such as a refused field taking the focus back.
    void MoveTo(QWidget* w) {
        if (QWidget* page = Form().PageOf(w))
            Form().PageControl1->setCurrentWidget(page);
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QApplication::processEvents();
    }
    // Also true for an empty field, where both texts are empty.
    static bool Selected(const QLineEdit* e) { return e->selectedText() == e->text(); }
};

TEST_F(MemberEditorTest, ShowsTheMemberOfTheTwoJointsWithItsFirstLoadInDisplayUnits) {
    // Member 2's linear load: a 1 m, b 2 m, -2 and -4 kN/m. By hand: 1 m = 3.281 ft;
    // -2 kN/m = -2 / 4.44822 kip * 0.3048 m/ft = -0.137 kip/ft, -4 kN/m = -0.274.
    struct Case {
        // System 2 differs from 1 in distances only: loads per length stay in kN/m, while 1 m
        // becomes 1000 mm.
        int system;
        const char *force, *moment, *distance;
        const char *a, *b, *fy1, *fy2;
    } cases[] = {
        {1, "[kN]", "[kNm]", "[m]", "1.000", "2.000", "-2.000", "-4.000"},
        {2, "[kN]", "[kNm]", "[mm]", "1000.000", "2000.000", "-2.000", "-4.000"},
        {3, "[Kip]", "[kipft]", "[ft]", "3.281", "6.562", "-0.137", "-0.274"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        Frame();
        Library().UnitSystem = c.system;
        HelpContextId = HelpContext::MainWindow;
        Open(3, 2); // either direction
        TFormStaafChange& f = Form();
        EXPECT_EQ(f.windowTitle().toStdString(), "Change Members");
        EXPECT_EQ(HelpContextId, 2062);
        EXPECT_EQ(T(f.LabelUnits1), c.force);
        EXPECT_EQ(T(f.LabelUnits2), c.moment);
        EXPECT_EQ(T(f.LabelUnits3), c.distance);
        EXPECT_EQ(f.PageControl1->currentWidget(), f.TabMember);
        ASSERT_EQ(f.ComboProfiel->count(), 2);
        EXPECT_EQ(f.ComboProfiel->itemText(1).toStdString(), "HEA 100");
        EXPECT_EQ(f.ComboMateriaal->itemText(1).toStdString(), "Fe 360");
        EXPECT_EQ(T(f.EditStaafnr), "2");
        EXPECT_EQ(T(f.EditJ1), "2");
        EXPECT_EQ(T(f.EditJ2), "3");
        EXPECT_EQ(T(f.ComboProfiel), "HEA 100");
        EXPECT_EQ(T(f.ComboMateriaal), "Fe 360");
        EXPECT_EQ(T(f.ComboScharnier), "B");
        EXPECT_EQ(T(f.EditHoek), "30");
        EXPECT_EQ(T(f.EditLoadCase), "1");
        // The linear load is the only one of member 2, so it is the first one shown.
        EXPECT_EQ(T(f.EditLoadType), "5");
        EXPECT_EQ(T(f.EditLokaal), "L");
        EXPECT_EQ(T(f.Edita), c.a);
        EXPECT_EQ(T(f.Editb), c.b);
        EXPECT_EQ(T(f.EditFy1), c.fy1);
        EXPECT_EQ(T(f.EditFy2), c.fy2);
        // Fx2 applies to a linear load and therefore shows its zero; fields that do not apply are
        // left empty.
        EXPECT_EQ(T(f.EditFx2), "0.000");
        // Filling the fields from the model is not an edit, so none of the three change flags may
        // be set.
        EXPECT_FALSE(f.MemberNumberChanged || f.MemberDataChanged || f.MemberLoadChanged);
        // Joint number 0 stands for no selection: opening the editor clears the two selected
        // joints.
        EXPECT_EQ(SelectedJoint1, 0);
        EXPECT_EQ(SelectedJoint2, 0);
        EXPECT_EQ(f.FocusedControl(), f.EditStaafnr);
        EXPECT_TRUE(Selected(f.EditStaafnr));
        // Opening on an existing member stores nothing.
        EXPECT_TRUE(Structure().Calculated);
        f.hide();
        // Topic 2062 holds while the editor is open; once hidden it gives way to 10.
        EXPECT_EQ(HelpContextId, 10);
    }
}

TEST_F(MemberEditorTest, TheMembersLocalAxesAreDrawnOnTheMainWindow) {
    Frame();
    // Painted once beforehand, so that the structure is already in the first count and the gain
    // comes from the axes.
    window->FormPaint();
    const int before = DrawnPixels();
    Open(1, 2);
    EXPECT_GT(DrawnPixels(), before);
}

TEST_F(MemberEditorTest, TwoJointsWithoutAMemberOpenANewOneThatIsStoredAtOnce) {
    Frame();
    // Frame has three members and none between joints 4 and 9, so the editor starts a new one with
    // number 4.
    Open(4, 9);
    TFormStaafChange& f = Form();
    EXPECT_EQ(T(f.EditStaafnr), "4");
    EXPECT_EQ(T(f.EditJ1), "4");
    EXPECT_EQ(T(f.EditJ2), "9");
    EXPECT_EQ(T(f.ComboScharnier), "0");
    EXPECT_EQ(T(f.EditHoek), "0");
    EXPECT_EQ(T(f.EditLoadCase), "1");
    // Without a load the type and the values are empty, while the case starts at 1 and the axes at
    // G.
    EXPECT_EQ(T(f.EditLoadType), "");
    EXPECT_EQ(T(f.EditLokaal), "G");
    EXPECT_EQ(T(f.EditFy1), "");
    // Section and material of the last member, as there are two or more.
    EXPECT_EQ(T(f.ComboProfiel), "S");
    EXPECT_EQ(T(f.ComboMateriaal), "M");
    // Entering the number field with a number above the count stores the member.
    ASSERT_EQ(Structure().Members.Count(), 4);
    const TStaaf& m = Structure().Members.Member(4);
    EXPECT_EQ(m.Number, 4);
    EXPECT_EQ(m.SectionName.str(), "S");
    EXPECT_EQ(m.Hinge, '0');
    // A new member makes the results invalid at once, while the saved flag stays until OK is
    // pressed.
    EXPECT_FALSE(Structure().Calculated);
    EXPECT_TRUE(Structure().Saved);
    // Joint 9 lies at (4, -3), joint 4 at (0, 4): the smaller x comes first.
    EXPECT_EQ(m.Joint1, 4);
    EXPECT_EQ(m.Joint2, 9);
    // From (0,4) to (4,-3) is 4 across and 7 down, so the length is the root of 16 + 49, about
    // 8.06 m.
    EXPECT_TRUE(Near(std::sqrt(16.0 + 49.0), m.Length));
}

TEST_F(MemberEditorTest, WithOneMemberANewMemberHasNoSectionOrMaterial) {
    Frame();
    // Just member 1 is left, so joints 2 and 3 have no member between them and the new one gets
    // number 2.
    Structure().Members.Items.resize(1);
    Open(2, 3);
    TFormStaafChange& f = Form();
    EXPECT_EQ(T(f.EditStaafnr), "2");
    EXPECT_EQ(T(f.ComboProfiel), "");
    EXPECT_EQ(T(f.ComboMateriaal), "");
}

TEST_F(MemberEditorTest, LoadsAreShownByTheirTypeWithTheFieldsThatDoNotApplyEmptied) {
    Frame();
    Open(1, 2);
    TFormStaafChange& f = Form();
    // The first load of member 1: uniform, in a plane frame Fz1 and a are emptied.
    EXPECT_EQ(T(f.EditLoadType), "3");
    EXPECT_EQ(T(f.EditFx1), "0.000");
    EXPECT_EQ(T(f.EditFy1), "-5.000");
    EXPECT_EQ(T(f.EditFz1), "");
    EXPECT_EQ(T(f.Edita), "");
    // The moment of case 2: a stays, Fx1 and Fy1 and the second group are empty.
    f.EditLoadCase->setText("2");
    // setText does not leave the field, so the tests call the exit method themselves. It looks up
    // the load of the new case with the type still in its field, here case 2 with type 3.
    EXPECT_TRUE(f.EditLoadCaseExit());
    EXPECT_EQ(T(f.EditFy1), ""); // case 2 has no uniform load
    f.EditLoadType->setText("2");
    EXPECT_TRUE(f.EditLoadTypeExit());
    EXPECT_EQ(T(f.EditFz1), "8.000");
    EXPECT_EQ(T(f.Edita), "2.500");
    for (QLineEdit* e : {f.EditFx1, f.EditFy1, f.EditFx2, f.EditFy2, f.EditFz2, f.Editb})
        EXPECT_EQ(T(e), "") << e->objectName().toStdString();
    // Browsing through loads, with fields being emptied on the way, does not count as a change.
    EXPECT_FALSE(f.MemberLoadChanged);
}

TEST_F(MemberEditorTest, TheLoadTypeSetsTheActiveLoadFields) {
    Frame();
    Open(1, 2);
    TFormStaafChange& f = Form();
    // Fx1, Fy1, Fz1, a, Fx2, Fy2, Fz2, b
    struct Case {
        bool space;
        int type;
        // In a plane Fz1 is active for a moment only and Fz2 not at all; in space both follow the
        // type. Type 3 acts over the whole member and has no a, and type 5 opens the second group
        // with b.
        std::array<bool, 8> on;
    } cases[] = {
        {false, 1, {1, 1, 0, 1, 0, 0, 0, 0}}, {true, 1, {1, 1, 1, 1, 0, 0, 0, 0}},
        {false, 2, {0, 0, 1, 1, 0, 0, 0, 0}}, {true, 2, {1, 1, 1, 1, 0, 0, 0, 0}},
        {false, 3, {1, 1, 0, 0, 0, 0, 0, 0}}, {false, 4, {1, 1, 0, 1, 0, 0, 0, 0}},
        {false, 5, {1, 1, 0, 1, 1, 1, 0, 1}}, {true, 5, {1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.space ? " space" : " plane"));
        // Is3D is switched under the open form, so the exit method has to read it from the model
        // again on each call.
        Structure().Is3D = c.space;
        f.EditLoadType->setText(QString::number(c.type));
        ASSERT_TRUE(f.EditLoadTypeExit());
        const auto fields = f.LoadValues();
        for (std::size_t k = 0; k < 8; ++k)
            EXPECT_EQ(f.IsActive(fields[k]), c.on[k]) << k;
    }
}

TEST_F(MemberEditorTest, FieldChecksRefuseBadTextsWithoutAMessage) {
    Frame();
    Open(1, 2);
    TFormStaafChange& f = Form();
    // The limits that follow from the rows: joints 1 to 9, as Frame has nine, load cases up to 9,
    // types 1 to 5, and axes G or L in either letter case. An empty load value is accepted, an
    // empty axes field is not.
    struct Case {
        QLineEdit* field;
        const char* text;
        bool ok;
    } cases[] = {
        {f.EditJ1, "0", false},      {f.EditJ1, "9", true},        {f.EditJ2, "10", false},
        {f.EditJ2, "x", false},      {f.EditLoadCase, "0", false}, {f.EditLoadCase, "a", false},
        {f.EditLoadCase, "9", true}, {f.EditLoadType, "6", false}, {f.EditLoadType, "0", false},
        {f.EditLoadType, "5", true}, {f.EditLokaal, "X", false},   {f.EditLokaal, "g", true},
        {f.EditLokaal, "", false},   {f.EditFx1, "abc", false},    {f.EditFx1, "", true},
        {f.EditFy2, "1e3", true},
    };
    // The rows share one form, so their order counts: type 5 is accepted before EditFy2 is tried,
    // which makes Fy2 an active field whose text is really checked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field->objectName().toStdString() + " '" + c.text + "'");
        c.field->setText(c.text);
        bool ok = false;
        // One exit method serves both joint fields and another the load values, so these are told
        // which field to check; the others know theirs.
        if (c.field == f.EditJ1 || c.field == f.EditJ2)
            ok = f.EditJ1Exit(c.field);
        else if (c.field == f.EditLoadCase)
            ok = f.EditLoadCaseExit();
        else if (c.field == f.EditLoadType)
            ok = f.EditLoadTypeExit();
        else if (c.field == f.EditLokaal)
            ok = f.EditLokaalExit();
        else
            ok = f.EditFx1Exit(c.field);
        EXPECT_EQ(ok, c.ok);
    }
    EXPECT_EQ(T(f.EditLokaal), ""); // "g" was turned into "G", then cleared by the last case
    f.EditLokaal->setText("l");
    EXPECT_TRUE(f.EditLokaalExit());
    EXPECT_EQ(T(f.EditLokaal), "L");
    // An inactive value field is not checked: a uniform load has no a.
    f.EditLoadType->setText("3");
    ASSERT_TRUE(f.EditLoadTypeExit());
    f.Edita->setText("abc");
    EXPECT_TRUE(f.EditaExit());
    // These refusals are told by the return value alone.
    EXPECT_TRUE(dialogs.Calls.empty());
}

TEST_F(MemberEditorTest, ListFieldsTakeTheLibrarysSpellingOrAreRefused) {
    Frame();
    Open(1, 2);
    TFormStaafChange& f = Form();
    struct Case {
        QComboBox* combo;
        const char* text;
        bool ok;
        // An accepted text takes the spelling of the library: letter case and surrounding blanks
        // do not matter in the comparison. A refused text stays in the field in capitals, as
        // "st37" does.
        const char* after;
    } cases[] = {
        {f.ComboProfiel, "hea 100", true, "HEA 100"}, {f.ComboProfiel, " S ", true, "S"},
        {f.ComboProfiel, "IPE 80", false, "IPE 80"},  {f.ComboProfiel, "", false, ""},
        {f.ComboMateriaal, "FE 360", true, "Fe 360"}, {f.ComboMateriaal, "st37", false, "ST37"},
        {f.ComboScharnier, "e", true, "E"},           {f.ComboScharnier, "3", false, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combo->objectName().toStdString() + " '" + c.text + "'");
        c.combo->setEditText(c.text);
        // This one method checks the section, material and hinge lists and tells them apart by its
        // argument.
        EXPECT_EQ(f.ComboProfielExit(c.combo), c.ok);
        EXPECT_EQ(T(c.combo), c.after);
    }
}

TEST_F(MemberEditorTest, DistancesBeyondTheMemberAreRefusedWithTheLength) {
    Frame();
    Open(1, 2); // member 1, 6 m
    TFormStaafChange& f = Form();
    f.EditLoadType->setText("5");
    ASSERT_TRUE(f.EditLoadTypeExit());
    // A distance equal to the member length is still accepted.
    f.Edita->setText("6");
    EXPECT_TRUE(f.EditaExit());
    f.Edita->setText("6.5");
    EXPECT_FALSE(f.EditaExit());
    EXPECT_EQ(dialogs.Texts("info"),
              std::vector<std::string>{"The length of this member is: 6.00 [m]"});
    f.Edita->setText("x");
    EXPECT_FALSE(f.EditaExit());
    // A text that is no number is refused without a message, so the count stays at the one from
    // 6.5.
    EXPECT_EQ(dialogs.Texts("info").size(), 1u);

    // In mm: a 2000 and b 3000 fit in 6000; b 4500 leaves 4000 for the load.
    dialogs.Calls.clear();
    // Opened anew so that the form takes up the new unit system.
    f.hide();
    Library().UnitSystem = 2;
    Open(1, 2);
    f.EditLoadType->setText("5");
    ASSERT_TRUE(f.EditLoadTypeExit());
    f.Edita->setText("2000");
    EXPECT_TRUE(f.EditaExit());
    f.Editb->setText("3000");
    EXPECT_TRUE(f.EditbExit());
    EXPECT_TRUE(dialogs.Calls.empty());
    f.Editb->setText("4500");
    EXPECT_FALSE(f.EditbExit());
    EXPECT_EQ(dialogs.Texts("info"),
              std::vector<std::string>{"The maximimum length of this load is:  4000.00 [mm]"});
    // A new member has no length yet: nothing to compare.
    f.ButtonInsertClick();
    f.EditLoadType->setText("5");
    ASSERT_TRUE(f.EditLoadTypeExit());
    f.Edita->setText("99999");
    EXPECT_TRUE(f.EditaExit());
}

TEST_F(MemberEditorTest, ARefusedDistancePutsTheFocusBackAfterItsMessage) {
    Frame();
    Open(1, 2);
    TFormStaafChange& f = Form();
    MoveTo(f.EditLoadType);
    // With type 1 the field a applies. Moving on from the type field runs its exit check, which
    // makes a active.
    f.EditLoadType->setText("1");
    MoveTo(f.Edita);
    ASSERT_EQ(f.FocusedControl(), f.Edita);
    f.Edita->setText("7");
    // The focus has already left the field when the 7 is compared with the 6 m, so the form has to
    // bring it back after the message, with the text selected for typing over.
    MoveTo(f.EditFx2);
    EXPECT_EQ(dialogs.Texts("info"),
              std::vector<std::string>{"The length of this member is: 6.00 [m]"});
    EXPECT_EQ(QApplication::focusWidget(), f.Edita);
    EXPECT_TRUE(Selected(f.Edita));
}

TEST_F(MemberEditorTest, ASpeedButtonChecksTheFieldBeingTypedInBeforeItStores) {
    Frame();
    Open(1, 2);
    TFormStaafChange& f = Form();
    MoveTo(f.ComboProfiel);
    f.ComboProfiel->setEditText("IPE 999");
    // The handler runs with the focus still in the section list. No change of focus has checked
    // the text, so the button must do that itself before it stores.
    f.ButtonOKClick();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Structure().Members.Member(1).SectionName.str(), "S");
    EXPECT_EQ(f.FocusedControl(), f.ComboProfiel);
    EXPECT_EQ(dialogs.Texts("info"),
              std::vector<std::string>{"The section is not in the library."});
    // The angle is a whole number or nothing is stored.
    f.ComboProfiel->setEditText("hea 100");
    MoveTo(f.EditHoek);
    // Leaving the list ran its check, which put in the spelling of the library.
    EXPECT_EQ(T(f.ComboProfiel), "HEA 100");
    f.EditHoek->setText("12.5");
    dialogs.Calls.clear();
    f.ButtonNextClick();
    // A refused field also holds up the navigation: the editor stays on member 1 and stores
    // nothing of it.
    EXPECT_EQ(T(f.EditStaafnr), "1");
    EXPECT_EQ(Structure().Members.Member(1).Angle, 0);
    EXPECT_EQ(dialogs.Texts("info"), std::vector<std::string>{"A whole number is expected."});
    dialogs.Calls.clear();
    f.EditHoek->setText("12");
    f.ButtonNextClick();
    EXPECT_EQ(T(f.EditStaafnr), "2");
    // The accepted Next stores the member data in one go: the angle just typed and the section
    // chosen before the refusal.
    EXPECT_EQ(Structure().Members.Member(1).Angle, 12);
    EXPECT_EQ(Structure().Members.Member(1).SectionName.str(), "HEA 100");
    // A distance beyond the member speaks before the store.
    MoveTo(f.EditLoadType);
    f.EditLoadType->setText("1");
    MoveTo(f.Edita);
    f.Edita->setText("9"); // member 2 is 4 m
    f.ButtonPreviousClick();
    EXPECT_EQ(T(f.EditStaafnr), "2");
    EXPECT_EQ(dialogs.Texts("info"),
              std::vector<std::string>{"The length of this member is: 4.00 [m]"});
    // The refusal comes before the store, so no point load was added to member 2.
    EXPECT_EQ(FindLoad(2, 1, 1), nullptr);
}

TEST_F(MemberEditorTest, MemberDataIsStoredAndTheEndsComeBackOrdered) {
    Frame();
    Open(1, 2);
    TFormStaafChange& f = Form();
    f.EditJ1->setText("2");
    f.EditJ2->setText("1");
    // The hinge is given for the ends as typed, so B is at joint 2 here.
    f.ComboScharnier->setEditText("B");
    f.ComboProfiel->setEditText("HEA 100");
    f.ComboMateriaal->setEditText("Fe 360");
    // One click moves the angle by 5 degrees.
    f.UpDownAngleClick(true);
    EXPECT_EQ(T(f.EditHoek), "5");
    // Next stores the pending member data and then shows the following member.
    f.ButtonNextClick();
    EXPECT_EQ(T(f.EditStaafnr), "2");
    const TStaaf& m = Structure().Members.Member(1);
    EXPECT_EQ(m.SectionName.str(), "HEA 100");
    EXPECT_EQ(m.MaterialName.str(), "Fe 360");
    EXPECT_EQ(m.Angle, 5);
    // Joint 1 lies at x 0: it becomes the begin again, and the hinge moves with it.
    EXPECT_EQ(m.Joint1, 1);
    EXPECT_EQ(m.Joint2, 2);
    EXPECT_EQ(m.Hinge, 'E');
    // Going back shows the member as stored: the ends in their new order and the hinge at the
    // other letter.
    f.ButtonPreviousClick();
    EXPECT_EQ(T(f.EditJ1), "1");
    EXPECT_EQ(T(f.ComboScharnier), "E");
    EXPECT_FALSE(Structure().Calculated);
    EXPECT_TRUE(Structure().Saved);
}

TEST_F(MemberEditorTest, LoadsAreStoredPerCaseAndTypeInModelUnits) {
    Frame();
    Library().UnitSystem = 2; // mm
    Open(4, 3);               // member 3, point load in case 1
    TFormStaafChange& f = Form();
    EXPECT_EQ(T(f.EditLoadType), "1");
    EXPECT_EQ(T(f.Edita), "3000.000");
    // A uniform load in case 1 beside the point load.
    f.EditLoadType->setText("3");
    // Case 1 has no load of type 3, so the value fields come up empty, but the axes field keeps
    // the L of the point load shown before.
    ASSERT_TRUE(f.EditLoadTypeExit());
    EXPECT_EQ(T(f.EditFy1), "");
    f.EditFy1->setText("-7");
    f.UpDownLoadCaseClick(true); // stores, then case 2 of type 3
    EXPECT_EQ(T(f.EditLoadCase), "2");
    EXPECT_EQ(T(f.EditLoadType), "3");
    const TStaafbelast* uniform = FindLoad(3, 1, 3);
    ASSERT_NE(uniform, nullptr);
    // Stored as typed, as system 2 shows forces per length in kN/m like the model.
    EXPECT_EQ(uniform->Fy1, -7);
    EXPECT_EQ(uniform->Axes, 'L'); // the axes field kept its text
    // Change the point load: a is typed in mm.
    f.EditLoadCase->setText("1");
    f.EditLoadType->setText("1");
    // Case and type are both set by now and the load is looked up by the two together, so this one
    // call brings back the point load.
    ASSERT_TRUE(f.EditLoadTypeExit());
    f.Edita->setText("1500");
    f.EditLokaal->setText("g");
    f.ButtonFirstClick();
    const TStaafbelast* point = FindLoad(3, 1, 1);
    ASSERT_NE(point, nullptr);
    // The typed 1500 mm is stored as 1.5 m, the unit of the model.
    EXPECT_TRUE(Near(1.5, point->A));
    EXPECT_EQ(point->Fy1, -10);
    EXPECT_EQ(point->Axes, 'G');
    // Four loads from Frame plus the uniform one. The changed point load was replaced and not
    // added a second time.
    EXPECT_EQ(Structure().MemberLoads.Count(), 5);
}

TEST_F(MemberEditorTest, AllLoadValuesZeroDeleteTheLoadOfThatCaseAndType) {
    Frame();
    Open(1, 2);
    TFormStaafChange& f = Form();
    // LoadValues returns all eight value fields, those that do not apply to the type included.
    for (QLineEdit* e : f.LoadValues())
        e->setText("0");
    f.ButtonNextClick();
    EXPECT_EQ(FindLoad(1, 1, 3), nullptr);
    // The moment of case 2 stays: only the load of the case and type on show is deleted.
    EXPECT_NE(FindLoad(1, 2, 2), nullptr);
    // For a case and type without a load nothing is added.
    f.EditLoadCase->setText("7");
    f.EditLoadType->setText("1");
    ASSERT_TRUE(f.EditLoadTypeExit());
    for (QLineEdit* e : f.LoadValues())
        e->setText("0");
    f.ButtonNextClick();
    // One of the four loads of Frame was deleted, and the zeros for case 7 added nothing.
    EXPECT_EQ(Structure().MemberLoads.Count(), 3);
}

TEST_F(MemberEditorTest, DeleteRenumbersTheMembersAboveWithTheirLoads) {
    Frame();
    Open(2, 3);
    TFormStaafChange& f = Form();
    f.EditHoek->setText("45"); // pending: not stored by Delete
    f.ButtonDeleteClick();
    ASSERT_EQ(Structure().Members.Count(), 2);
    const TStaaf& m = Structure().Members.Member(2);
    EXPECT_EQ(m.Number, 2);
    // Number 2 is now the former member 3, with section S and 6 m; the deleted one had HEA 100 and
    // 4 m.
    EXPECT_EQ(m.SectionName.str(), "S");
    EXPECT_TRUE(Near(6, m.Length));
    EXPECT_EQ(FindLoad(2, 1, 5), nullptr); // the deleted member's load is gone
    const TStaafbelast* point = FindLoad(2, 1, 1);
    ASSERT_NE(point, nullptr); // member 3's load follows it
    EXPECT_EQ(point->A, 3);
    EXPECT_EQ(Structure().MemberLoads.Count(), 3);
    // Deleting a member leaves its joints in place.
    EXPECT_EQ(Structure().Joints.Count(), 9);
    // The editor stays on number 2 and so shows the member that moved up, with its point load at 3
    // m.
    EXPECT_EQ(T(f.EditStaafnr), "2");
    EXPECT_EQ(T(f.Edita), "3.000");
    EXPECT_FALSE(Structure().Calculated);
    // Outside the members nothing is deleted.
    f.EditStaafnr->setText("5");
    f.ButtonDeleteClick();
    EXPECT_EQ(Structure().Members.Count(), 2);
}

TEST_F(MemberEditorTest, OkStoresAndMarksUnsavedCancelKeepsWhatWasStored) {
    Frame();
    Open(1, 2);
    TFormStaafChange& f = Form();
    f.EditHoek->setText("10");
    // Next stores the 10 for member 1, which the later Cancel does not take back.
    f.ButtonNextClick();
    f.EditHoek->setText("20"); // pending, dropped by Cancel
    f.ButtonCancelClick();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Structure().Members.Member(1).Angle, 10);
    // Still the 30 from Frame.
    EXPECT_EQ(Structure().Members.Member(2).Angle, 30);
    // The store by Next has not touched the saved flag; OK is what clears it further down.
    EXPECT_TRUE(Structure().Saved);
    EXPECT_EQ(HelpContextId, 10);

    Open(2, 3);
    f.EditHoek->setText("-15");
    f.ButtonOKClick();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Structure().Members.Member(2).Angle, -15);
    EXPECT_FALSE(Structure().Saved);
    EXPECT_FALSE(Structure().Calculated);
    EXPECT_EQ(SelectedJoint1, 0);
    EXPECT_EQ(SelectedJoint2, 0);
}

TEST_F(MemberEditorTest, AStoreWithoutTwoExistingJointsAddsNoMember) {
    Frame();
    Open(1, 2);
    TFormStaafChange& f = Form();
    // Opening the editor cleared the selected joints, so Insert finds none to fill in. The number
    // offered is the count of three plus one.
    f.ButtonInsertClick(); // no joints selected: Begin and End empty
    EXPECT_EQ(T(f.EditStaafnr), "4");
    EXPECT_EQ(T(f.EditJ1), "");
    // With an end but no begin the member is incomplete, and OK must leave the count at three.
    f.EditJ2->setText("3");
    f.ButtonOKClick();
    EXPECT_EQ(Structure().Members.Count(), 3);
}

TEST_F(MemberEditorTest, LeavingTheLoadPageStoresAndFocusesTheNumber) {
    Frame();
    Open(1, 2);
    TFormStaafChange& f = Form();
    MoveTo(f.EditFy1);
    f.EditFy1->setText("-6");
    // The number field lies outside the load page, so this move leaves the page and stores the
    // load without a button.
    MoveTo(f.EditStaafnr);
    EXPECT_EQ(FindLoad(1, 1, 3)->Fy1, -6);
    EXPECT_EQ(f.FocusedControl(), f.EditStaafnr);
    // FocusedControl is what the form takes as the focused field and focusWidget what Qt says; the
    // two have to agree.
    EXPECT_EQ(QApplication::focusWidget(), f.EditStaafnr);
}

TEST_F(MemberEditorTest, EnterWalksTheMemberFieldsAndClosingTheWindowHidesIt) {
    Frame();
    Open(1, 2);
    TFormStaafChange& f = Form();
    MoveTo(f.EditJ2);
    // sendEvent does not take ownership, so an event on the stack can be sent twice.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(f.EditJ2, &press);
    QApplication::processEvents();
    EXPECT_EQ(f.FocusedControl(), f.ComboProfiel);
    // The lists are editable, so a key goes to the line edit inside the list and not to the list
    // itself.
    QApplication::sendEvent(f.ComboProfiel->lineEdit(), &press);
    QApplication::processEvents();
    EXPECT_EQ(f.FocusedControl(), f.ComboMateriaal);
    // Set by hand after opening, so that closing can be seen to clear it.
    SelectedJoint1 = 5;
    // close() takes the path of the window's own close button instead of ButtonCancelClick, with
    // the same clean-up.
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(HelpContextId, 10);
    EXPECT_EQ(SelectedJoint1, 0);
}

TEST_F(MemberEditorTest, UpDownsStopAtTheirEnds) {
    Frame();
    Open(1, 2);
    TFormStaafChange& f = Form();
    // Load cases stop at 1 and 9 and load types at 1 and 5; a click beyond the end leaves the
    // number as it is.
    f.EditLoadCase->setText("9");
    f.UpDownLoadCaseClick(true);
    EXPECT_EQ(T(f.EditLoadCase), "9");
    f.EditLoadCase->setText("1");
    f.UpDownLoadCaseClick(false);
    EXPECT_EQ(T(f.EditLoadCase), "1");
    // A click on the arrows also moves the focus to the field they belong to, even when the number
    // does not change.
    EXPECT_EQ(f.FocusedControl(), f.EditLoadCase);
    f.EditLoadType->setText("5");
    f.UpDownLoadTypeClick(true);
    EXPECT_EQ(T(f.EditLoadType), "5");
    f.UpDownLoadTypeClick(false);
    EXPECT_EQ(T(f.EditLoadType), "4");
    f.EditLoadType->setText("1");
    f.UpDownLoadTypeClick(false);
    EXPECT_EQ(T(f.EditLoadType), "1");
    EXPECT_EQ(f.FocusedControl(), f.EditLoadType);
    // The step of 5 is cut off at the limit: 358 + 5 = 363 becomes 360, and further down -357 - 5
    // = -362 becomes -360.
    f.EditHoek->setText("358");
    f.UpDownAngleClick(true);
    EXPECT_EQ(T(f.EditHoek), "360");
    f.EditHoek->setText("-357");
    f.UpDownAngleClick(false);
    EXPECT_EQ(T(f.EditHoek), "-360");
}

TEST_F(MemberEditorTest, EveryStoreResetsTheViewAndHelpAsksForTheTopicInForce) {
    Frame();
    Open(1, 2);
    TFormStaafChange& f = Form();
    // Zoom and view angle are moved away from the 1.0 and 20 expected below, so that the reset
    // shows.
    DrawState().ZoomFactor = 2.5;
    Structure().View.AngleV = 60;
    f.EditHoek->setText("90");
    // Last stores the typed angle before it goes to the last member, and that store resets the
    // view.
    f.ButtonLastClick();
    EXPECT_EQ(DrawState().ZoomFactor, 1.0);
    EXPECT_EQ(Structure().View.AngleV, 20);
    f.SpeedButtonHelpClick();
    ASSERT_FALSE(dialogs.Calls.empty());
    EXPECT_EQ(dialogs.Calls.back().Kind, "help");
    EXPECT_EQ(dialogs.Calls.back().Context, 2062);
}

} // namespace
