// The joint record editor: filled from the model in display units, its field
// checks with the focus put back, its store of coordinates, support and loads
// per case straight into the model, navigation, delete, OK and Cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "CommandFixture.h"
#include "drawing/grafisch.h"
#include "ui/editors/KnoopChange.h"

namespace {

std::string T(const QLineEdit* e) {
    return e->text().toStdString();
}
std::string T(const QLabel* l) {
    return l->text().toStdString();
}

class JointEditorTest : public CommandTest {
protected:
    TFormKnoopChange& Form() { return FormKnoopChange(); }
    void TearDown() override {
        Form().hide();
        CommandTest::TearDown();
    }

    // A space frame of three joints: 1 (0,0,0) fixed, 2 (4,3,2) with codes
    // " SD" (spring 1000 kN/m in y, 10 mm down in z), 3 (4,0,0); members 1-2 and
    // 2-3; at joint 2 a load in case 2 and one in case 5.
    void SpaceFrame() {
        TStructuur& s = Structure();
        s.Clear();
        s.Is3D = true;
        s.IsFrame = true;
        s.Joints.Add(TKnoop{1, 0, 0, 0, 0});
        s.Joints.Add(TKnoop{2, 0, 4, 3, 2});
        s.Joints.Add(TKnoop{3, 0, 4, 0, 0});
        AddMember(s, 1, 2);
        AddMember(s, 2, 3);
        AddSupport(s, 1, "RRRRRR");
        TSteun spring;
        spring.Joint = 2;
        spring.Codes = {' ', 'S', 'D', ' ', ' ', ' '};
        spring.Values = {0, 1000, -0.01};
        s.Supports.Add(spring);
        TKnoopBelast l;
        l.Joint = 2;
        l.LoadCase = 2;
        l.Fx = 10;
        l.Fy = -20;
        l.Fz = 5;
        l.Mx = 1;
        l.My = 2;
        l.Mz = 3;
        s.JointLoads.Add(l);
        l.LoadCase = 5;
        l.Fx = 7;
        s.JointLoads.Add(l);
        s.Members.UpdateGeometry(s.Joints, s.Is3D, Library().Sections);
        s.Saved = true;
        s.Calculated = true;
    }

    // Plane truss: joints 1 (0,0), 2 (4,0), 3 (4,3), members 1-2, 2-3, 1-3.
    void PlaneTruss() {
        Triangle(Structure());
        Structure().Members.UpdateGeometry(Structure().Joints, false, Library().Sections);
        Structure().Saved = true;
    }

    void Open(int joint) {
        ShowJointEditor(joint);
        QApplication::setActiveWindow(&Form());
        QApplication::processEvents();
    }

    // The user puts the focus on another control (a click or Tab).
    void MoveTo(QWidget* w) {
        if (TFormKnoopChange* f = &Form(); f->PageOf(w))
            f->PageControl1->setCurrentWidget(f->PageOf(w));
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QApplication::processEvents();
    }
    void Enter(QWidget* w) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QApplication::processEvents();
    }
    // A click on the tab of a page: the tab bar takes the focus, then the page turns.
    void ClickTab(QWidget* page) {
        QTabBar* bar = Form().PageControl1->tabBar();
        bar->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        bar->setCurrentIndex(Form().PageControl1->indexOf(page));
        QApplication::processEvents();
        QApplication::processEvents();
    }
    bool Selected(const QLineEdit* e) const { return e->selectedText() == e->text(); }
};

TEST_F(JointEditorTest, ShowsTheJointWithItsSupportAndFirstLoadInDisplayUnits) {
    // Values in model units: 4 m, 3 m, 2 m; spring 1000 kN/m; displacement -0.01 m;
    // forces 10, -20, 5 kN; moments 1, 2, 3 kNm. Worked by hand per system:
    // 1 ft = 0.3048 m, 1 in = 0.0254 m, 1 kip = 4.44822 kN, 1 kg force = 9.80665 N.
    struct Case {
        int system;
        const char *coord, *disp, *spring, *force, *moment;
        const char *x, *y, *z, *dy, *dz, *fx, *fy, *mz;
    } cases[] = {
        {1, "[m]", "[mm]", "[kN/cm]", "[kN]", "[kNm]", "4.000", "3.000", "2.000", "10.000",
         "-10.000", "10.000", "-20.000", "3.000"},
        {2, "[mm]", "[mm]", "[kN/cm]", "[kN]", "[kNm]", "4000.000", "3000.000", "2000.000",
         "10.000", "-10.000", "10.000", "-20.000", "3.000"},
        // 4 m = 13.123 ft; 1000 kN/m = 1000 / 4.44822 kip * 0.0254 m/in = 5.710 kip/in;
        // 10 mm = 0.394 in; 10 kN = 2.248 kip; 3 kNm = 3 / 4.44822 / 0.3048 = 2.213 kipft.
        {3, "[ft]", "[in]", "[Kip/in]", "[kip]", "[kipft]", "13.123", "9.843", "6.562", "5.710",
         "-0.394", "2.248", "-4.496", "2.213"},
        // 10 kN = 10000 / 9.80665 = 1019.716 kg; 3 kNm = 305.915 kgm.
        {6, "[mm]", "[mm]", "[kN/cm]", "[kg]", "[kgm]", "4000.000", "3000.000", "2000.000",
         "10.000", "-10.000", "1019.716", "-2039.432", "305.915"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        SpaceFrame();
        Library().UnitSystem = c.system;
        HelpContextId = HelpContext::MainWindow;
        Open(2);
        TFormKnoopChange& f = Form();
        EXPECT_EQ(f.windowTitle().toStdString(), "Joints ");
        EXPECT_EQ(HelpContextId, 2053);
        EXPECT_EQ(T(f.LabelUnits), c.coord);
        EXPECT_EQ(T(f.LabelUnits1), c.disp);
        EXPECT_EQ(T(f.LabelUnits2), c.spring);
        EXPECT_EQ(T(f.LabelUnits3), c.force);
        EXPECT_EQ(T(f.LabelUnits4), c.moment);
        EXPECT_EQ(f.PageControl1->currentWidget(), f.TabCoordinates);
        EXPECT_EQ(T(f.EditKnoopnr), "2");
        EXPECT_EQ(T(f.EditX), c.x);
        EXPECT_EQ(T(f.EditY), c.y);
        EXPECT_EQ(T(f.EditZ), c.z);
        // Codes " ", "S", "D": Dx empty, Dy the spring, Dz the displacement.
        EXPECT_EQ(T(f.EditRx), " ");
        EXPECT_EQ(T(f.EditRy), "S");
        EXPECT_EQ(T(f.EditRz), "D");
        EXPECT_EQ(T(f.EditDx), "");
        EXPECT_EQ(T(f.EditDy), c.dy);
        EXPECT_EQ(T(f.EditDz), c.dz);
        EXPECT_FALSE(f.IsActive(f.EditDx));
        EXPECT_TRUE(f.IsActive(f.EditDy));
        EXPECT_TRUE(f.IsActive(f.EditDz));
        // The first load of the joint, in any case.
        EXPECT_EQ(T(f.EditLoadCase), "2");
        EXPECT_EQ(T(f.EditFx), c.fx);
        EXPECT_EQ(T(f.EditFy), c.fy);
        EXPECT_EQ(T(f.EditMz), c.mz);
        // Showing sets no flag; the focus is in the number field, text selected.
        EXPECT_FALSE(f.JointNumberChanged || f.ContentChanged());
        EXPECT_EQ(f.FocusedControl(), f.EditKnoopnr);
        EXPECT_TRUE(Selected(f.EditKnoopnr));
        f.hide();
        EXPECT_EQ(HelpContextId, 10);
    }
}

TEST_F(JointEditorTest, PlaneTrussFieldsAreInactiveAndEmptiedAndAJointWithoutSupportShowsBlanks) {
    PlaneTruss();
    Open(3);
    TFormKnoopChange& f = Form();
    for (QLineEdit* e : {f.EditZ, f.EditRz, f.EditRmx, f.EditRmy, f.EditRMz, f.EditDz, f.EditFz,
                         f.EditMx, f.EditMy, f.EditMz}) {
        SCOPED_TRACE(e->objectName().toStdString());
        EXPECT_FALSE(f.IsActive(e));
    }
    for (QLineEdit* e : {f.EditX, f.EditY, f.EditRx, f.EditRy, f.EditFx, f.EditFy})
        EXPECT_TRUE(f.IsActive(e));
    // No code D or S: the three values are out of the tab order.
    for (QLineEdit* e : f.Values())
        EXPECT_FALSE(f.IsActive(e));
    EXPECT_EQ(T(f.EditZ), "");
    EXPECT_EQ(T(f.EditFz), "");
    EXPECT_EQ(T(f.EditMz), "");
    for (QLineEdit* e : f.Codes())
        EXPECT_EQ(T(e), " ");
    EXPECT_EQ(T(f.EditX), "4.000");
    EXPECT_EQ(T(f.EditFy), "-20.000");
    f.hide();

    // A space frame makes them all active again.
    SpaceFrame();
    Open(1);
    for (QLineEdit* e : {f.EditZ, f.EditRmx, f.EditMx, f.EditMz})
        EXPECT_TRUE(f.IsActive(e));
}

TEST_F(JointEditorTest, FieldChecksRefuseBadTextsWithoutAMessage) {
    SpaceFrame();
    Open(2);
    TFormKnoopChange& f = Form();
    struct Case {
        QLineEdit* field;
        const char* text;
        bool ok;
    } cases[] = {
        {f.EditX, "abc", false}, {f.EditX, "", true},    {f.EditX, "-1.5e2", true},
        {f.EditX, "1,5", false}, {f.EditFy, "x", false}, {f.EditMz, "2.5", true},
        {f.EditRx, "X", false},  {f.EditRx, "R", true},  {f.EditRx, "", true},
        {f.EditRx, " ", true},   {f.EditRmx, "D", true}, {f.EditRmx, "Q", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field->objectName().toStdString() + " '" + c.text + "'");
        c.field->setText(c.text);
        const bool isCode = c.field == f.EditRx || c.field == f.EditRmx;
        EXPECT_EQ(isCode ? f.EditRxExit(c.field) : f.EditXExit(c.field), c.ok);
    }
    // An inactive field is not checked.
    PlaneTruss();
    f.hide();
    Open(1);
    f.EditZ->setText("abc");
    EXPECT_TRUE(f.EditXExit(f.EditZ));
    // Dx must be a number only under a code D or S.
    f.EditRx->setText("R");
    f.EditDx->setText("abc");
    EXPECT_TRUE(f.EditDxExit(f.EditDx));
    f.EditRx->setText("D");
    EXPECT_FALSE(f.EditDxExit(f.EditDx));
    f.EditDx->setText("3");
    EXPECT_TRUE(f.EditDxExit(f.EditDx));
    // The load case must be 1 to 9.
    for (const char* text : {"0", "a", ""}) {
        f.EditLoadCase->setText(text);
        EXPECT_FALSE(f.EditLoadCaseExit()) << text;
    }
    EXPECT_TRUE(dialogs.Calls.empty());
}

TEST_F(JointEditorTest, ARefusedExitPutsTheFocusBackWithTheTextSelected) {
    SpaceFrame();
    Open(2);
    TFormKnoopChange& f = Form();
    MoveTo(f.EditX);
    ASSERT_EQ(QApplication::focusWidget(), f.EditX);
    f.EditX->setText("4.x");
    MoveTo(f.EditY);
    EXPECT_EQ(QApplication::focusWidget(), f.EditX);
    EXPECT_EQ(f.FocusedControl(), f.EditX);
    EXPECT_TRUE(Selected(f.EditX));
    // One message says why.
    EXPECT_EQ(dialogs.Texts("info"), std::vector<std::string>{"A number is expected."});
    // Corrected, the same move goes through, without a word.
    dialogs.Calls.clear();
    f.EditX->setText("5");
    MoveTo(f.EditY);
    EXPECT_EQ(QApplication::focusWidget(), f.EditY);
    EXPECT_EQ(f.FocusedControl(), f.EditY);
    EXPECT_TRUE(dialogs.Calls.empty());
}

TEST_F(JointEditorTest, ASpeedButtonChecksTheFieldBeingTypedInBeforeItStores) {
    PlaneTruss();
    Open(2);
    TFormKnoopChange& f = Form();
    MoveTo(f.EditX);
    f.EditX->setText("4,5"); // never left: the buttons take no focus
    f.ButtonNextClick();
    EXPECT_EQ(T(f.EditKnoopnr), "2");
    EXPECT_EQ(Structure().Joints.Joint(2).X, 4);
    EXPECT_EQ(QApplication::focusWidget(), f.EditX);
    EXPECT_TRUE(Selected(f.EditX));
    f.ButtonOKClick();
    EXPECT_TRUE(f.isVisible());
    f.EditX->setText("4.5");
    f.ButtonNextClick();
    EXPECT_EQ(T(f.EditKnoopnr), "3");
    EXPECT_EQ(Structure().Joints.Joint(2).X, 4.5);
}

TEST_F(JointEditorTest, EnterStepsToTheNextActiveFieldAndLeavingThePagesStores) {
    PlaneTruss();
    Open(2);
    TFormKnoopChange& f = Form();
    MoveTo(f.EditX);
    Enter(f.EditX);
    EXPECT_EQ(f.FocusedControl(), f.EditY);
    // Z is inactive in a plane structure, the other pages are hidden: Enter
    // leaves the page control for the number field, which stores the change.
    f.EditY->setText("1");
    Enter(f.EditY);
    EXPECT_EQ(f.FocusedControl(), f.EditKnoopnr);
    EXPECT_EQ(Structure().Joints.Joint(2).Y, 1);
    EXPECT_FALSE(f.ContentChanged());

    // On the Supports page, turning to the Joint Load page stores the support
    // and puts the focus in the number field.
    MoveTo(f.EditRx);
    f.EditRx->setText("R");
    ClickTab(f.TabLoad);
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabLoad);
    EXPECT_EQ(f.FocusedControl(), f.EditKnoopnr);
    EXPECT_EQ(QApplication::focusWidget(), f.EditKnoopnr);
    int index = 0;
    ASSERT_TRUE(Structure().Supports.FindByJoint(2, index));
    EXPECT_EQ(Structure().Supports[index].Codes[0], 'R');
    EXPECT_EQ(Structure().Supports[index].Codes[1], 'R'); // " R" before, y kept
}

TEST_F(JointEditorTest,
       ChangingACodeFromDToRClearsAndDeactivatesItsValueAndTheStoreKeepsTheSupport) {
    SpaceFrame();
    Structure().Supports[1].Codes[0] = 'D';
    Structure().Supports[1].Values[0] = 0.005;
    Open(2);
    TFormKnoopChange& f = Form();
    EXPECT_EQ(T(f.EditDx), "5.000");
    f.EditRx->setText("R");
    EXPECT_TRUE(f.EditRxExit(f.EditRx));
    EXPECT_EQ(T(f.EditDx), "");
    EXPECT_FALSE(f.IsActive(f.EditDx));
    EXPECT_TRUE(f.IsActive(f.EditDy)); // still S
    f.ButtonNextClick();
    int index = 0;
    ASSERT_TRUE(Structure().Supports.FindByJoint(2, index));
    const TSteun& s = Structure().Supports[index];
    EXPECT_EQ(std::string(s.Codes.begin(), s.Codes.end()), "RSD   ");
    EXPECT_EQ(s.Values[0], 0);
    EXPECT_TRUE(Near(1000, s.Values[1])); // 10 kN/cm back to kN/m
    EXPECT_TRUE(Near(-0.01, s.Values[2]));
    EXPECT_EQ(T(f.EditKnoopnr), "3");
}

TEST_F(JointEditorTest, AllCodesBlankDeletesTheSupportOnNext) {
    SpaceFrame();
    Open(2);
    TFormKnoopChange& f = Form();
    for (QLineEdit* e : f.Codes())
        e->setText(" ");
    f.ButtonNextClick();
    int index = 0;
    EXPECT_FALSE(Structure().Supports.FindByJoint(2, index));
    EXPECT_EQ(Structure().Supports.Count(), 1);
}

TEST_F(JointEditorTest, LoadsAreStoredPerCaseAndAllZeroDeletesOrAddsNothing) {
    SpaceFrame();
    Open(2);
    TFormKnoopChange& f = Form();
    // Case 3 has no load: typing one adds it, in model units.
    Library().UnitSystem = 1;
    f.EditLoadCase->setText("3");
    ASSERT_TRUE(f.EditLoadCaseExit());
    EXPECT_EQ(T(f.EditFx), "");
    f.EditFy->setText("-12.5");
    f.EditMz->setText("4");
    f.UpDown1Click(true); // stores, then shows case 4
    EXPECT_EQ(T(f.EditLoadCase), "4");
    int index = 0;
    ASSERT_TRUE(Structure().JointLoads.Find(2, 3, index));
    EXPECT_EQ(Structure().JointLoads[index].Fy, -12.5);
    EXPECT_EQ(Structure().JointLoads[index].Mz, 4);
    EXPECT_EQ(Structure().JointLoads.Count(), 3);

    // All values 0 in case 4, which has none: nothing is added.
    for (QLineEdit* e : f.Loads())
        e->setText("0");
    f.ButtonNextClick();
    EXPECT_EQ(Structure().JointLoads.Count(), 3);

    // All values 0 in case 2, which has a load: it is deleted; case 5 stays.
    f.Toon(2);
    EXPECT_EQ(T(f.EditLoadCase), "2");
    for (QLineEdit* e : f.Loads())
        e->clear();
    f.ButtonNextClick();
    EXPECT_FALSE(Structure().JointLoads.Find(2, 2, index));
    ASSERT_TRUE(Structure().JointLoads.Find(2, 5, index));
    EXPECT_EQ(Structure().JointLoads[index].Fx, 7);
}

TEST_F(JointEditorTest, ANewJointGetsItsCoordinatesSupportAndLoadInModelUnits) {
    PlaneTruss();
    Library().UnitSystem = 2; // mm
    Open(4);
    TFormKnoopChange& f = Form();
    EXPECT_EQ(T(f.EditKnoopnr), "4");
    EXPECT_EQ(T(f.EditX), "");
    EXPECT_EQ(Structure().Joints.Count(), 3); // entering the number stores nothing yet
    f.EditX->setText("2500");
    f.EditY->setText("-500");
    f.EditRy->setText("D");
    f.EditDy->setText("-15");
    f.EditLoadCase->setText("2");
    f.EditFx->setText("8");
    f.ButtonInsertClick();
    ASSERT_EQ(Structure().Joints.Count(), 4);
    const TKnoop& j = Structure().Joints.Joint(4);
    EXPECT_EQ(j.Number, 4);
    EXPECT_TRUE(Near(2.5, j.X));
    EXPECT_TRUE(Near(-0.5, j.Y));
    int index = 0;
    ASSERT_TRUE(Structure().Supports.FindByJoint(4, index));
    EXPECT_EQ(Structure().Supports[index].Codes[1], 'D');
    EXPECT_TRUE(Near(-0.015, Structure().Supports[index].Values[1]));
    ASSERT_TRUE(Structure().JointLoads.Find(4, 2, index));
    EXPECT_EQ(Structure().JointLoads[index].Fx, 8);
    // Insert then shows the next new joint.
    EXPECT_EQ(T(f.EditKnoopnr), "5");
    EXPECT_FALSE(Structure().Calculated);
    EXPECT_TRUE(Structure().Saved); // only OK marks it unsaved
}

TEST_F(JointEditorTest, ASupportCodeAloneOnANewJointCreatesTheJointFromTheCoordinateFields) {
    PlaneTruss();
    Open(4);
    TFormKnoopChange& f = Form();
    f.EditRx->setText("R");
    f.ButtonNextClick();
    ASSERT_EQ(Structure().Joints.Count(), 4);
    EXPECT_EQ(Structure().Joints.Joint(4).X, 0);
    EXPECT_EQ(Structure().Joints.Joint(4).Y, 0);
    int index = 0;
    ASSERT_TRUE(Structure().Supports.FindByJoint(4, index));
    EXPECT_EQ(Structure().Supports[index].Codes[0], 'R');
}

TEST_F(JointEditorTest, TypingJointCountPlusOneKeepsTheFieldsForTheNewJoint) {
    PlaneTruss();
    Open(3);
    TFormKnoopChange& f = Form();
    f.EditKnoopnr->setText("4");
    EXPECT_TRUE(f.EditKnoopnrExit());
    EXPECT_EQ(T(f.EditX), "4.000"); // joint 3's values stay
    f.EditX->setText("6");
    f.ButtonNextClick();
    ASSERT_EQ(Structure().Joints.Count(), 4);
    EXPECT_EQ(Structure().Joints.Joint(4).X, 6);
    EXPECT_EQ(Structure().Joints.Joint(4).Y, 3);
    // A number outside 1..count + 1 is neither shown nor stored.
    f.EditKnoopnr->setText("9");
    f.EditX->setText("1");
    EXPECT_TRUE(f.EditKnoopnrExit());
    EXPECT_EQ(T(f.EditX), "1"); // fields as they were
    f.Bewaarknoop();
    EXPECT_EQ(Structure().Joints.Count(), 4);
    f.EditKnoopnr->setText("2");
    EXPECT_TRUE(f.EditKnoopnrExit());
    EXPECT_EQ(T(f.EditX), "4.000");
}

TEST_F(JointEditorTest, NavigationStoresFirstAndStopsAtTheEnds) {
    PlaneTruss();
    Open(1);
    TFormKnoopChange& f = Form();
    f.ButtonPreviousClick();
    EXPECT_EQ(T(f.EditKnoopnr), "1");
    f.ButtonLastClick();
    EXPECT_EQ(T(f.EditKnoopnr), "3");
    f.ButtonNextClick();
    EXPECT_EQ(T(f.EditKnoopnr), "3");
    f.EditX->setText("5");
    f.ButtonFirstClick();
    EXPECT_EQ(T(f.EditKnoopnr), "1");
    EXPECT_EQ(Structure().Joints.Joint(3).X, 5);
    EXPECT_EQ(f.FocusedControl(), f.EditKnoopnr);
    EXPECT_TRUE(Selected(f.EditKnoopnr));
}

TEST_F(JointEditorTest, DeleteRemovesTheJointRenumbersAndDropsItsMembers) {
    PlaneTruss(); // members 1-2, 2-3, 1-3
    Open(2);
    TFormKnoopChange& f = Form();
    f.EditX->setText("99"); // pending: not stored by Delete
    f.ButtonDeleteClick();
    ASSERT_EQ(Structure().Joints.Count(), 2);
    EXPECT_EQ(Structure().Joints.Joint(2).X, 4);
    EXPECT_EQ(Structure().Joints.Joint(2).Y, 3);
    ASSERT_EQ(Structure().Members.Count(), 1);
    EXPECT_EQ(Structure().Members[0].Joint1, 1);
    EXPECT_EQ(Structure().Members[0].Joint2, 2);
    EXPECT_TRUE(Near(5, Structure().Members[0].Length));
    // The load at old joint 3 follows it; the support at old joint 2 goes.
    ASSERT_EQ(Structure().JointLoads.Count(), 1);
    EXPECT_EQ(Structure().JointLoads[0].Joint, 2);
    EXPECT_EQ(Structure().Supports.Count(), 1);
    EXPECT_EQ(T(f.EditKnoopnr), "2");
    EXPECT_EQ(T(f.EditY), "3.000");
    // The last joint deleted: the new last one is shown.
    f.ButtonDeleteClick();
    EXPECT_EQ(T(f.EditKnoopnr), "1");
    // A number outside the joints deletes nothing.
    f.EditKnoopnr->setText("7");
    f.ButtonDeleteClick();
    EXPECT_EQ(Structure().Joints.Count(), 1);
}

TEST_F(JointEditorTest, CancelKeepsWhatWasStoredAndOkMergesAndMarksUnsaved) {
    PlaneTruss();
    Open(3);
    TFormKnoopChange& f = Form();
    f.EditX->setText("5");
    f.ButtonPreviousClick();
    f.EditX->setText("77"); // pending, dropped by Cancel
    f.ButtonCancelClick();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Structure().Joints.Joint(3).X, 5);
    EXPECT_EQ(Structure().Joints.Joint(2).X, 4);
    EXPECT_TRUE(Structure().Saved);

    // OK stores, then merges joints closer than 1 mm: joint 3 moved onto 2.
    Open(3);
    f.EditX->setText("4.0004");
    f.EditY->setText("0");
    f.ButtonOKClick();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Structure().Joints.Count(), 2);
    EXPECT_FALSE(Structure().Saved);
    EXPECT_FALSE(Structure().Calculated);
    EXPECT_EQ(HelpContextId, 10);
    EXPECT_EQ(SelectedJoint1, 0);
}

TEST_F(JointEditorTest, EveryStoreResetsTheViewAndRepaints) {
    PlaneTruss();
    Structure().Calculated = true;
    Open(2);
    TFormKnoopChange& f = Form();
    DrawState().ZoomFactor = 3;
    Structure().View.AngleH = 45;
    window->FormPaint();
    const int before = DrawnPixels();
    f.EditX->setText("20"); // far right: the fit shrinks the drawing
    f.ButtonNextClick();
    EXPECT_EQ(DrawState().ZoomFactor, 1.0);
    EXPECT_EQ(Structure().View.AngleH, 20);
    EXPECT_FALSE(Structure().Calculated);
    EXPECT_NE(DrawnPixels(), before);
}

TEST_F(JointEditorTest, TheLoadCaseUpDownStopsAtOneAndNine) {
    SpaceFrame();
    Open(2);
    TFormKnoopChange& f = Form();
    f.EditLoadCase->setText("8");
    f.UpDown1Click(true);
    EXPECT_EQ(T(f.EditLoadCase), "9");
    f.UpDown1Click(true);
    EXPECT_EQ(T(f.EditLoadCase), "9");
    f.EditLoadCase->setText("2");
    f.UpDown1Click(false);
    EXPECT_EQ(T(f.EditLoadCase), "1");
    f.UpDown1Click(false);
    EXPECT_EQ(T(f.EditLoadCase), "1");
    EXPECT_EQ(f.FocusedControl(), f.EditLoadCase);
    // Up to 5 shows that case's load.
    f.EditLoadCase->setText("4");
    f.UpDown1Click(true);
    EXPECT_EQ(T(f.EditFx), "7.000");
}

TEST_F(JointEditorTest, OpeningOnAnotherJointWhileOpenKeepsWhatWasTyped) {
    PlaneTruss();
    Open(1);
    TFormKnoopChange& f = Form();
    f.EditY->setText("-2");
    ShowJointEditor(3);
    EXPECT_EQ(Structure().Joints.Joint(1).Y, -2);
    EXPECT_EQ(T(f.EditKnoopnr), "3");
    EXPECT_EQ(T(f.EditX), "4.000");
}

TEST_F(JointEditorTest, HelpAsksForTheTopicInForce) {
    PlaneTruss();
    Open(1);
    Form().SpeedButtonHelpClick();
    ASSERT_EQ(dialogs.Kinds(), std::vector<std::string>{"help"});
    EXPECT_EQ(dialogs.Calls.back().Context, 2053);
    EXPECT_EQ(Form().ButtonNext->focusPolicy(), Qt::NoFocus);
}

} // namespace

namespace {

void Type(QLineEdit* edit, const QString& text) {
    for (QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(edit, &press);
    }
}

TEST_F(JointEditorTest, LengthsAndUpperCaseHoldForTypingNotForTheProgramsWrites) {
    PlaneTruss();
    Open(1);
    TFormKnoopChange& f = Form();
    f.EditX->clear();
    Type(f.EditX, "123456789012");
    EXPECT_EQ(T(f.EditX), "1234567890");
    f.EditRx->clear();
    Type(f.EditRx, "rd");
    EXPECT_EQ(T(f.EditRx), "R");
    // A value wider than the field is shown whole.
    Structure().Joints.Joint(1).X = -123456.5;
    f.Toon(1);
    EXPECT_EQ(T(f.EditX), "-123456.500");
}

} // namespace
