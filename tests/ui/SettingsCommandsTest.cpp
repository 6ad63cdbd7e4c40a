// The commands that switch the structure type and the own weight, and those
// that open the small dialogs and the drawing options.
#include <QAction>
#include <QMenu>

#include "DialogFixture.h"

namespace {

using SettingsCommands = DialogTest;

std::string Title(const QMenu* menu) {
    return menu->title().toStdString();
}

// The four commands run in turn on one structure, and a row lists both flags after the steps so
// far: Frame1Click starts with Is3D already false from the row above it.
TEST_F(SettingsCommands, StructureTypeSwitchesMarkUncalculatedAndKeepTheView) {
    struct TCase {
        const char* Handler;
        QMenu* (TFormKavelorn::*Parent)() const;
        const char* Caption;
        bool Is3D, IsFrame;
    };
    const TCase cases[] = {
        {"N3DimensionsClick", &TFormKavelorn::DimensionsMenu, "3-Dimensional", true, false},
        {"N2DimensionsClick", &TFormKavelorn::DimensionsMenu, "2-Dimensional", false, false},
        {"Frame1Click", &TFormKavelorn::TrussMenu, "&Frame", false, true},
        {"Truss1Click", &TFormKavelorn::TrussMenu, "&Truss", false, false},
    };
    TStructuur& s = Structure();
    Triangle(s);
    // A joint outside the plane shows that the switch to two dimensions changes the flag and
    // leaves the coordinates alone.
    s.Joints.Joint(3).Z = 2.5;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Handler);
        s.Calculated = true;
        s.Saved = true;
        HelpContextId = 205;
        // The menu is fetched through a pointer to a member function, as the dimension and truss
        // commands put their caption and mark on different parent menus.
        QMenu* parent = (window.get()->*c.Parent)();
        // The mark is cleared first, so a checked menu afterwards is the work of the command.
        parent->menuAction()->setChecked(false);
        // Must run before the command: ViewWasKept compares with the state set up here.
        UserView();
        ASSERT_TRUE(window->Run(c.Handler));
        EXPECT_EQ(Title(parent), c.Caption);
        EXPECT_TRUE(parent->menuAction()->isChecked());
        EXPECT_EQ(s.Is3D, c.Is3D);
        EXPECT_EQ(s.IsFrame, c.IsFrame);
        EXPECT_FALSE(s.Calculated);
        EXPECT_FALSE(s.Saved);
        EXPECT_EQ(HelpContextId, 10);
        EXPECT_TRUE(ViewWasKept());
        EXPECT_EQ(SelectedJoint1, 2);
        // The model data stay: the plane structure keeps its z.
        EXPECT_EQ(s.Joints.Joint(3).Z, 2.5);
        EXPECT_EQ(s.Joints.Count(), 3);
    }
}

// The switch makes the results out of date, so the calculated flag and the force diagrams go off
// with it. Unlike the structure type commands it leaves the help number at 502.
TEST_F(SettingsCommands, OwnWeightSwitchLeavesTheDiagramsAndTheHelpNumber) {
    struct TCase {
        const char* Handler;
        const char* Caption;
        bool OwnWeight;
    };
    const TCase cases[] = {
        {"CalculateWeightClick", "Calculate own &Weight", true},
        {"NeglectWeightClick", "Neglect own &Weight", false},
    };
    TStructuur& s = Structure();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Handler);
        // Starting from the opposite value makes the change visible in both directions.
        s.OwnWeight = !c.OwnWeight;
        s.Calculated = true;
        s.Saved = true;
        s.View.ShowNTM = true;
        HelpContextId = 502;
        window->OwnWeightMenu()->menuAction()->setChecked(false);
        UserView();
        ASSERT_TRUE(window->Run(c.Handler));
        EXPECT_EQ(Title(window->OwnWeightMenu()), c.Caption);
        EXPECT_TRUE(window->OwnWeightMenu()->menuAction()->isChecked());
        EXPECT_EQ(s.OwnWeight, c.OwnWeight);
        EXPECT_FALSE(s.Calculated);
        EXPECT_FALSE(s.Saved);
        EXPECT_FALSE(s.View.ShowNTM);
        EXPECT_EQ(HelpContextId, 502);
        EXPECT_TRUE(ViewWasKept());
    }
}

TEST_F(SettingsCommands, OwnWeightTakesPartInTheNextCalculation) {
    TStructuur& s = Structure();
    Triangle(s);
    // Without the joint loads, own weight is the sole load, and the reactions can be compared with
    // it directly.
    s.JointLoads.Clear();
    ASSERT_TRUE(window->Run("CalculateWeightClick"));
    ASSERT_TRUE(window->Run("CalculateClick"));
    ASSERT_TRUE(s.Calculated);
    // 100 kg/m on 12 m of members at 9.81 m/s2, carried by the two supports.
    double ry = 0;
    // How the two supports share the load does not matter: by vertical equilibrium their sum must
    // be the whole weight, 12 x 100 x 9.81 / 1000 = 11.772 kN.
    for (const TSteun& st : s.Supports)
        ry += st.Reactions[1];
    EXPECT_TRUE(Near(12 * 100 * 9.81 / 1000, ry, 1e-9));
}

TEST_F(SettingsCommands, DialogCommandsWriteTheirNumberAndShowTheirDialog) {
    struct TCase {
        const char* Handler;
        QWidget* Form;
        int32_t Context;
    };
    const TCase cases[] = {
        {"UnitsClick", &FormUnits(), 214},
        {"LoadCombinationsClick", &FormLoadCases(), 2095},
        {"TemperatureClick", &FormTemperatuur(), 213},
        {"DrawingOptionsClick", &FormDrawingOptions(), 301},
        // The header dialog has no number of its own.
        {"Header1Click", &FormHeader(), 77},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Handler);
        HelpContextId = 77;
        // A dialog still open from before would make the visibility check below meaningless;
        // hiding it at the end of the pass keeps this true for the next run.
        ASSERT_FALSE(c.Form->isVisible());
        ASSERT_TRUE(window->MenuItem(c.Handler)->isEnabled());
        Structure().Saved = true;
        Structure().Calculated = true;
        ASSERT_TRUE(window->Run(c.Handler));
        EXPECT_TRUE(c.Form->isVisible());
        // The dialogs are modeless, so Run returns while they are open; a modal loop would hold
        // the test at that call.
        EXPECT_FALSE(c.Form->isModal());
        EXPECT_EQ(HelpContextId, c.Context);
        // Opening changes no flag; the dialogs do on their OK.
        EXPECT_TRUE(Structure().Saved);
        EXPECT_TRUE(Structure().Calculated);
        c.Form->hide();
    }
    EXPECT_TRUE(dialogs.Calls.empty());
}

TEST_F(SettingsCommands, TemperatureKeepsItsMarkWhenItsDialogOpens) {
    Structure().DeltaT = 20;
    window->SetTemperatureMark();
    // Triggering a checkable action makes Qt flip its check mark before the handler runs. The mark
    // set for the temperature difference of 20 would be lost here unless the command puts it back.
    window->MenuItem("TemperatureClick")->trigger();
    EXPECT_TRUE(FormTemperatuur().isVisible());
    EXPECT_TRUE(window->MenuItem("TemperatureClick")->isChecked());
}

} // namespace
