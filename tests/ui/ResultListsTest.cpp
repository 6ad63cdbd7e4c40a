// The result lists: member end forces, reactions and joint displacements in
// the display units of the unit system, checked against hand-converted values
// and against equilibrium and the elongation of the members.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTimer>

#include "CommandFixture.h"
#include "model/NumberText.h"
#include "platform/Ansi.h"
#include "ui/tables/GridWindow.h"
#include "ui/resultwindows/ResultLists.h"

namespace {

// ---- the texts of the cells

TEST(ResultListTexts, ConvertByUnitSystem) {
    struct TCase {
        const char* What;
        std::string Text;
        const char* Expected;
    } cases[] = {
        // 9.80665 kN is 1000 kg force, 9.80665 kNm 1000 kgm.
        {"force kg", MemberForceText(9.80665, 6), "  1000.000"},
        {"moment kgm", MemberMomentText(9.80665, 6), "  1000.000"},
        {"force kN", MemberForceText(-12.5, 2), "   -12.500"},
        {"force kip", MemberForceText(4.44822, 3), "     1.000"},
        // 1 kip-ft = 4.44822 kN x 0.3048 m.
        {"moment kip-ft", MemberMomentText(4.44822 * 0.3048, 4), "     1.000"},
        {"reaction kip", ReactionForceText(4.44822, 4), "         1.000"},
        {"reaction moment kgm", ReactionMomentText(-9.80665, 5), "     -1000.000"},
        {"displacement in", DisplacementText(0.0254, 4), "          1.000"},
        {"displacement mm", DisplacementText(0.0254, 1), "         25.400"},
        {"displacement mm, kg system", DisplacementText(-0.001, 6), "         -1.000"},
        // 0.01 rad = 0.5729... degrees, in every unit system.
        {"rotation", RotationText(0.01), "          0.573"},
        {"weight lb", WeightText(0.45359237 * 250, 3), "    250.00"},
        {"weight kg", WeightText(1200, 5), "   1200.00"},
        {"wide value", MemberForceText(12345678.5, 1), "12345678.500"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(c.Text, c.Expected);
    }
    for (int us : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(us);
        const bool kip = us == 3 || us == 4, kg = us == 5 || us == 6;
        EXPECT_EQ(ListForceUnits(us), kip ? "[Kip]" : kg ? "[kg]" : "[kN]");
        EXPECT_EQ(ListMomentUnits(us), kip ? "[Kip-ft]" : kg ? "[kgm]" : "[kNm]");
        EXPECT_EQ(ListDisplacementUnits(us), kip ? "[in]" : "[mm]");
    }
}

// ---- the windows

class ResultListsTest : public CommandTest {
protected:
    void TearDown() override {
        FormStaafKracht().hide();
        FormReacties().hide();
        FormKnoopVerpl().hide();
        CommandTest::TearDown();
    }

    static std::string Cell(const TResultListWindow& w, int row, int column) {
        return w.Columns->Rows().Cell(row, column);
    }
    static double Value(const TResultListWindow& w, int row, int column) {
        double v = 0;
        EXPECT_TRUE(TryReadReal(Cell(w, row, column), v)) << Cell(w, row, column);
        return v;
    }
    static int RowCount(const TResultListWindow& w) { return w.Columns->Rows().RowCount(); }
    static std::string Text(const QLineEdit* e) { return ToAnsi(e->text()); }
    static std::string Unit(const TResultListWindow& w, const char* name) {
        const QLabel* l = w.Columns->UnitLabel(name);
        return l != nullptr ? ToAnsi(l->text()) : "(none)";
    }
    // What the list views show, row by row, for one column.
    static std::vector<std::string> Shown(const TResultListWindow& w, int column) {
        std::vector<std::string> texts;
        const QAbstractItemModel* m = w.Columns->List(column)->model();
        for (int r = 0; r < m->rowCount(); ++r)
            texts.push_back(ToAnsi(m->index(r, column).data().toString()));
        return texts;
    }

    // Cantilever of 2 m along x, fixed at joint 1, 10 kN down at the tip: by hand
    // the tip rotates -P L^2 / (2 EI) and sinks P L^3 / (3 EI), EI = 21000 x
    // 1000 / 10000 = 2100 kNm2.
    static void Cantilever(TStructuur& s) {
        s.Clear();
        s.Is3D = false;
        s.IsFrame = true;
        AddJoint(s, 0, 0);
        AddJoint(s, 2, 0);
        AddMember(s, 1, 2);
        AddSupport(s, 1, "RR   R");
        TKnoopBelast l;
        l.Joint = 2;
        l.LoadCase = 1;
        l.Fy = -10;
        s.JointLoads.Add(l);
    }
};

TEST_F(ResultListsTest, PlaneTrussMemberForcesOneRowPerMemberWithTheEndForces) {
    TStructuur& s = Structure();
    Triangle(s);
    HelpContextId = 10;
    ASSERT_TRUE(window->Run("MemberForcesClick"));
    EXPECT_EQ(HelpContextId, 502);
    EXPECT_TRUE(s.Calculated);
    EXPECT_EQ(Beeps(), 1);
    TFormStaafKracht& w = FormStaafKracht();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle().toStdString(), "Member Forces");
    EXPECT_EQ(Unit(w, "LabelUnitsKracht"), "[kN]");
    EXPECT_EQ(Unit(w, "LabelUnitsMoment"), "[kNm]");

    // By joint equilibrium: N12 = 0, N23 = -27.5 kN, N13 = +12.5 kN; at the end
    // of a member in tension the joint pulls in +x.
    ASSERT_EQ(RowCount(w), 3);
    const int endJoints[] = {2, 3, 3};
    const double endFx[] = {0, -27.5, 12.5};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(Cell(w, r, 0), KeyText(r + 1));
        EXPECT_EQ(Cell(w, r, 1), KeyText(endJoints[r]));
        EXPECT_NEAR(Value(w, r, 2), endFx[r], 1e-3);
        EXPECT_NEAR(Value(w, r, 3), 0, 1e-3);
        EXPECT_EQ(Cell(w, r, 2).size(), 10u);
        for (int c = 4; c < 8; ++c)
            EXPECT_EQ(Cell(w, r, c), "");
    }
    EXPECT_EQ(Cell(w, 1, 2), "   -27.500");
    EXPECT_EQ(Cell(w, 2, 2), "    12.500");
    // The views show the rows of the model side by side.
    EXPECT_EQ(Shown(w, 0), (std::vector<std::string>{KeyText(1), KeyText(2), KeyText(3)}));
    EXPECT_EQ(Shown(w, 2)[1], "   -27.500");

    // Member 1 in the fields; its weight 4 m x 100 kg/m, the total 12 m x 100.
    EXPECT_EQ(Text(w.EditStaafnr), "1");
    EXPECT_EQ(Text(w.EditJ1), "1");
    EXPECT_EQ(Text(w.EditJ2), "2");
    EXPECT_EQ(Text(w.EditProfiel), "S");
    EXPECT_EQ(Text(w.EditMateriaal), "M");
    EXPECT_EQ(ToAnsi(w.ComboScharnier->currentText()), "0");
    EXPECT_EQ(Text(w.EditHoek), "0");
    EXPECT_EQ(Text(w.EditGewicht), "    400.00");
    EXPECT_EQ(Text(w.EditTotaalGewicht), "   1200.00");

    // Help asks for the topic of the command that opened the list.
    dialogs.Calls.clear();
    w.ButtonHelpClick();
    ASSERT_EQ(dialogs.Kinds(), std::vector<std::string>{"help"});
    EXPECT_EQ(dialogs.Calls[0].Context, 502);
}

TEST_F(ResultListsTest, SelectingARowShowsItsMember) {
    TStructuur& s = Structure();
    Triangle(s);
    Library().UnitSystem = 3;
    ASSERT_TRUE(window->Run("MemberForcesClick"));
    TFormStaafKracht& w = FormStaafKracht();
    // No selection: the fields keep member 1.
    w.Columns->KeyList()->clearSelection();
    w.ListStaafnrKeyDown();
    EXPECT_EQ(Text(w.EditStaafnr), "1");

    w.Columns->KeyList()->setCurrentIndex(w.Columns->Model().index(1, 0));
    w.ListStaafnrMouseDown();
    EXPECT_EQ(Text(w.EditStaafnr), "2");
    EXPECT_EQ(Text(w.EditJ1), "2");
    EXPECT_EQ(Text(w.EditJ2), "3");
    // 3 m x 100 kg/m = 300 kg = 661.39 lb; 1200 kg = 2645.55 lb.
    EXPECT_EQ(Text(w.EditGewicht), "    661.39");
    EXPECT_EQ(Text(w.EditTotaalGewicht), "   2645.55");
    // -27.5 kN = -6.182 kip.
    EXPECT_EQ(Cell(w, 1, 2), "    -6.182");
    EXPECT_EQ(Unit(w, "LabelUnitsKracht"), "[Kip]");
    EXPECT_EQ(Unit(w, "LabelUnitsMoment"), "[Kip-ft]");
}

TEST_F(ResultListsTest, PlaneFrameHasABeginAndAnEndRowPerMember) {
    Cantilever(Structure());
    ASSERT_TRUE(window->Run("MemberForcesClick"));
    TFormStaafKracht& w = FormStaafKracht();
    ASSERT_EQ(RowCount(w), 2);
    // Begin: the support holds the member up with 10 kN and 20 kNm; end: the
    // joint passes the load down.
    EXPECT_EQ(Cell(w, 0, 1), KeyText(1));
    EXPECT_EQ(Cell(w, 1, 1), KeyText(2));
    EXPECT_NEAR(Value(w, 0, 2), 0, 1e-3);
    EXPECT_NEAR(Value(w, 0, 3), 10, 1e-3);
    EXPECT_NEAR(Value(w, 0, 7), 20, 1e-3);
    EXPECT_NEAR(Value(w, 1, 3), -10, 1e-3);
    EXPECT_NEAR(Value(w, 1, 7), 0, 1e-3);
    for (int r = 0; r < 2; ++r)
        for (int c : {4, 5, 6})
            EXPECT_EQ(Cell(w, r, c), "");
}

TEST_F(ResultListsTest, SpaceFrameFillsAllSixColumnsBeginRowFirst) {
    TStructuur& s = Structure();
    s.Clear();
    s.Is3D = true;
    s.IsFrame = true;
    AddJoint(s, 0, 0);
    AddJoint(s, 2, 0);
    s.Joints.Add(TKnoop{3, 0, 2, 0, 2});
    AddMember(s, 1, 2);
    AddMember(s, 2, 3);
    AddSupport(s, 1, "RRRRRR");
    TKnoopBelast l;
    l.Joint = 3;
    l.LoadCase = 1;
    l.Fx = 3;
    l.Fy = -10;
    s.JointLoads.Add(l);
    ASSERT_TRUE(window->Run("MemberForcesClick"));
    ASSERT_TRUE(s.Calculated);
    TFormStaafKracht& w = FormStaafKracht();
    ASSERT_EQ(RowCount(w), 4);
    const int keys[] = {1, 1, 2, 2};
    const int joints[] = {1, 2, 2, 3};
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(Cell(w, r, 0), KeyText(keys[r]));
        EXPECT_EQ(Cell(w, r, 1), KeyText(joints[r]));
        for (int c = 2; c < 8; ++c)
            EXPECT_NE(Cell(w, r, c), "");
    }
}

TEST_F(ResultListsTest, ReactionsInJointOrderByEquilibrium) {
    TStructuur& s = Structure();
    Triangle(s);
    // Supports entered with the roller first: the list still starts at joint 1.
    std::swap(s.Supports[0], s.Supports[1]);
    ASSERT_TRUE(window->Run("ReactionsClick"));
    EXPECT_EQ(HelpContextId, 505);
    TFormReacties& w = FormReacties();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle().toStdString(), "Reactions");
    // Load (10, -20) at (4, 3): Fx1 = -10; moments about joint 1:
    // 4 Fy2 = 3 x 10 + 4 x 20, Fy2 = 27.5; Fy1 = 20 - 27.5 = -7.5.
    ASSERT_EQ(RowCount(w), 2);
    EXPECT_EQ(Cell(w, 0, 0), KeyText(1));
    EXPECT_EQ(Cell(w, 0, 1), "       -10.000");
    EXPECT_EQ(Cell(w, 0, 2), "        -7.500");
    EXPECT_EQ(Cell(w, 1, 0), KeyText(2));
    EXPECT_NEAR(Value(w, 1, 1), 0, 1e-9);
    EXPECT_EQ(Cell(w, 1, 2), "        27.500");
    for (int r = 0; r < 2; ++r)
        for (int c = 3; c < 7; ++c)
            EXPECT_EQ(Cell(w, r, c), "");

    // Shown again in kg: -10 kN = -1019.716 kg, 27.5 kN = 2804.220 kg.
    w.hide();
    EXPECT_EQ(RowCount(w), 0);
    Library().UnitSystem = 5;
    ASSERT_TRUE(window->Run("ReactionsClick"));
    EXPECT_EQ(Unit(w, "LabelUnitsKracht"), "[kg]");
    EXPECT_EQ(Unit(w, "LabelUnitsMoment"), "[kgm]");
    EXPECT_EQ(Cell(w, 0, 1), "     -1019.716");
    EXPECT_EQ(Cell(w, 1, 2), "      2804.220");
}

TEST_F(ResultListsTest, PlaneFrameReactionCarriesTheFixingMoment) {
    Cantilever(Structure());
    Library().UnitSystem = 4;
    ASSERT_TRUE(window->Run("ReactionsClick"));
    TFormReacties& w = FormReacties();
    ASSERT_EQ(RowCount(w), 1);
    // The support holds 10 kN up and 10 x 2 = 20 kNm anticlockwise:
    // 10 / 4.44822 = 2.248 kip, 20 / 4.44822 / 0.3048 = 14.751 kip-ft.
    EXPECT_NEAR(Value(w, 0, 1), 0, 1e-9);
    EXPECT_EQ(Cell(w, 0, 2), "         2.248");
    EXPECT_EQ(Cell(w, 0, 6), "        14.751");
    for (int c : {3, 4, 5})
        EXPECT_EQ(Cell(w, 0, c), "");
    EXPECT_EQ(Unit(w, "LabelUnitsMoment"), "[Kip-ft]");
}

TEST_F(ResultListsTest, JointDisplacementsFromTheElongationOfTheMembers) {
    TStructuur& s = Structure();
    Triangle(s);
    ASSERT_TRUE(window->Run("JointDisplacementsClick"));
    EXPECT_EQ(HelpContextId, 501);
    TFormKnoopVerpl& w = FormKnoopVerpl();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle().toStdString(), "Joint Displacements");
    EXPECT_EQ(Unit(w, "LabelUnitsVerpl"), "[mm]");
    // EA = 210000 kN. Member 2-3 (3 m, -27.5 kN) shortens 82.5 / 210000 m, so
    // joint 3 sinks 0.393 mm; member 1-3 (5 m, 12.5 kN) stretches 62.5 / 210000 m
    // along (0.8, 0.6): u3 = (62.5 + 0.6 x 82.5) / 210000 / 0.8 m = 0.667 mm.
    // Member 1-2 carries nothing: joint 2 stays where it is.
    ASSERT_EQ(RowCount(w), 3);
    const double dx[] = {0, 0, 0.6666667}, dy[] = {0, 0, -0.3928571};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(Cell(w, r, 0), KeyText(r + 1));
        EXPECT_EQ(Cell(w, r, 1).size(), 15u);
        EXPECT_NEAR(Value(w, r, 1), dx[r], 6e-4);
        EXPECT_NEAR(Value(w, r, 2), dy[r], 6e-4);
        for (int c = 3; c < 7; ++c)
            EXPECT_EQ(Cell(w, r, c), "");
    }
    EXPECT_EQ(Cell(w, 2, 1), "          0.667");
    EXPECT_EQ(Cell(w, 2, 2), "         -0.393");

    // In inches: 0.6667 mm = 0.026 in, -0.3929 mm = -0.015 in.
    w.hide();
    Library().UnitSystem = 4;
    ASSERT_TRUE(window->Run("JointDisplacementsClick"));
    EXPECT_EQ(Unit(w, "LabelUnitsVerpl"), "[in]");
    EXPECT_EQ(Cell(w, 2, 1), "          0.026");
    EXPECT_EQ(Cell(w, 2, 2), "         -0.015");
}

TEST_F(ResultListsTest, PlaneFrameRotationInDegrees) {
    Cantilever(Structure());
    ASSERT_TRUE(window->Run("JointDisplacementsClick"));
    TFormKnoopVerpl& w = FormKnoopVerpl();
    ASSERT_EQ(RowCount(w), 2);
    // -10 x 4 / 4200 rad = -0.546 degrees; the tip sinks 80 / 6300 m = 12.698 mm.
    EXPECT_EQ(Cell(w, 1, 6), "         -0.546");
    EXPECT_EQ(Cell(w, 1, 2), "        -12.698");
    for (int c : {3, 4, 5})
        EXPECT_EQ(Cell(w, 1, c), "");
}

TEST_F(ResultListsTest, HidingEmptiesTheListAndTheNextShowingFollowsANewCalculation) {
    TStructuur& s = Structure();
    Triangle(s);
    ASSERT_TRUE(window->Run("MemberForcesClick"));
    TFormStaafKracht& w = FormStaafKracht();
    EXPECT_TRUE(w.Columns->Timer()->isActive());
    w.ButtonOKClick();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(RowCount(w), 0);
    EXPECT_FALSE(w.Columns->Timer()->isActive());

    // Twice the load: twice the forces.
    s.JointLoads[0].Fx = 20;
    s.JointLoads[0].Fy = -40;
    s.Calculated = false;
    ASSERT_TRUE(window->Run("MemberForcesClick"));
    EXPECT_EQ(Cell(w, 1, 2), "   -55.000");
}

TEST_F(ResultListsTest, NothingOpensWhenTheCalculationFails) {
    TStructuur& s = Structure();
    Triangle(s);
    s.Supports.Delete(0);
    for (const char* command : {"MemberForcesClick", "ReactionsClick", "JointDisplacementsClick"}) {
        SCOPED_TRACE(command);
        ASSERT_TRUE(window->Run(command));
        EXPECT_FALSE(s.Calculated);
    }
    EXPECT_FALSE(FormStaafKracht().isVisible());
    EXPECT_FALSE(FormReacties().isVisible());
    EXPECT_FALSE(FormKnoopVerpl().isVisible());
    EXPECT_EQ(HelpContextId, 501);
}

TEST_F(ResultListsTest, ValueColumnsFollowTheScrolledKeyColumnWithinATenthOfASecond) {
    TStructuur& s = Structure();
    s.Clear();
    // A long list: results written in by hand, as a calculation leaves them.
    const int joints = 300;
    for (int n = 1; n <= joints; ++n) {
        s.Joints.Add(TKnoop{n, n, static_cast<double>(n), 0, 0});
        s.Displacements.push_back(n / 1000.0);
        s.Displacements.push_back(0);
    }
    s.Calculated = true;
    ASSERT_TRUE(window->Run("JointDisplacementsClick"));
    TFormKnoopVerpl& w = FormKnoopVerpl();
    ASSERT_EQ(RowCount(w), joints);
    EXPECT_EQ(Cell(w, 99, 1), "        100.000");
    // Let the views lay themselves out before the user scrolls.
    QApplication::processEvents();
    w.Columns->SetTopIndex(0, 100);
    const int top = w.Columns->TopIndex(0);
    ASSERT_GT(top, 0);
    // Until the timer runs the value columns stay where they were.
    EXPECT_EQ(w.Columns->TopIndex(1), 0);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 150)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    for (int c = 1; c < 7; ++c)
        EXPECT_EQ(w.Columns->TopIndex(c), top) << c;
}

} // namespace
