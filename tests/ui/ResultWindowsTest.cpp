// The internal-force window, the member end stresses and the buckling table:
// their rows for small calculated structures against values worked out by
// hand, the marks on the largest and on exceeded values, and the commands that
// open them.
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "CommandFixture.h"
#include "model/NumberText.h"
#include "platform/Ansi.h"
#include "results/NTM.h"
#include "ui/resultwindows/BucklingWindow.h"
#include "ui/tables/GridRows.h"
#include "ui/resultwindows/MemberDesign.h"
#include "ui/resultwindows/MemberStress.h"
#include "ui/resultwindows/NTMWindow.h"
#include "ui/resultwindows/ResultListView.h"

namespace {

class ResultWindowsTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        // Fibre distances for the bending stresses: 100 mm to the flange, 9 mm
        // for torsion.
        TProfiel& p = Library().Sections[0];
        p.Ex = 100;
        p.Ey = 50;
        p.Et = 9;
        // The windows live for the whole run: each test starts from an empty one.
        TFormNTM& ntm = FormNTM();
        ntm.hide();
        ntm.EditStaafnr->clear();
        ntm.EditDivisions->clear();
        ntm.ListStaafnr->clear();
        ntm.CheckAll->setChecked(false);
        ntm.Maaklijstenleeg();
        FormMemberStress().hide();
        FormMemberStress().Maaklijstenleeg();
        FormBuckling().hide();
        FormBuckling().Maaklijstenleeg();
    }
    void TearDown() override {
        FormNTM().hide();
        FormMemberStress().hide();
        FormBuckling().hide();
        Library().UnitSystem = 1;
        CommandTest::TearDown();
    }

    static double Value(const TResultColumns& c, int row, int column) {
        double v = 0;
        const std::string& text = c.Rows().Cell(row, column);
        EXPECT_TRUE(TryReadReal(text, v))
            << "row " << row << " column " << column << ": '" << text << "'";
        return v;
    }
    static std::string Label(const QLabel* l) { return ToAnsi(l->text()); }
    // The rows a value column's view shows selected.
    static std::vector<int> Selected(const TResultColumns& c, int column) {
        std::vector<int> rows;
        for (const QModelIndex& i : c.List(column)->selectionModel()->selectedIndexes())
            rows.push_back(i.row());
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    // Simple beam of 4 m along x, pinned at joint 1, on a roller at joint 2,
    // with an upward uniform load of q kN/m in member y. By hand, with the
    // reaction R = qL/2 pulling down on the member: Ty = qL/2 - q x,
    // Mz = qL x/2 - q x^2/2, deflection q x (L^3 - 2 L x^2 + x^3) / (24 EI),
    // EI = 21000 x 1000 / 10000 = 2100 kNm2.
    static void SimpleBeam(TStructuur& s, double q, double length = 4) {
        s.Clear();
        s.Is3D = false;
        s.IsFrame = true;
        AddJoint(s, 0, 0);
        AddJoint(s, length, 0);
        AddMember(s, 1, 2);
        AddSupport(s, 1, "RR");
        AddSupport(s, 2, " R");
        TStaafbelast l;
        l.Member = 1;
        l.LoadCase = 1;
        l.LoadType = 3;
        l.Axes = 'L';
        l.Fy1 = q;
        s.MemberLoads.Add(l);
    }

    // Cantilever of 2 m along x, fixed at joint 1, pulled by 20 kN and pressed
    // down by P kN at its tip.
    static void Cantilever(TStructuur& s, double p) {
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
        l.Fx = 20;
        l.Fy = -p;
        s.JointLoads.Add(l);
    }
};

constexpr double EI = 2100; // kNm2

double BeamMoment(double q, double L, double x) {
    return q * L * x / 2 - q * x * x / 2;
}
double BeamDeflection(double q, double L, double x) {
    return q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EI);
}

// ---- internal-force window

TEST_F(ResultWindowsTest, NTMForcesOfASimpleBeamAtItsPoints) {
    TStructuur& s = Structure();
    const double q = 15, L = 4;
    SimpleBeam(s, q, L);
    HelpContextId = 10;
    ASSERT_TRUE(window->Run("NTMForcesClick"));
    EXPECT_EQ(HelpContextId, 506);
    EXPECT_TRUE(s.Calculated);
    EXPECT_EQ(Beeps(), 1);
    EXPECT_FALSE(s.StressMode);
    TFormNTM& w = FormNTM();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle().toStdString(), "NTM Forces");
    // Empty boxes: member 1 with 20 divisions.
    EXPECT_EQ(w.EditStaafnr->text().toStdString(), "1");
    EXPECT_EQ(w.EditDivisions->text().toStdString(), "20");
    EXPECT_EQ(w.Columns->Rows().RowCount(), 21);
    EXPECT_EQ(w.ListStaafnr->count(), 1);
    EXPECT_EQ(w.ListStaafnr->item(0)->text().toStdString(), KeyText(1));

    w.EditDivisions->setText("4");
    w.ButtonCalculateClick();
    const TResultColumns& c = *w.Columns;
    ASSERT_EQ(c.Rows().RowCount(), 5);
    for (int i = 0; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const double x = i * L / 4;
        EXPECT_EQ(c.Rows().Key(i), FormatFixed(8, 3, x));
        EXPECT_TRUE(Near(0, Value(c, i, NTMColumn::Fx), 0, 1e-3));
        EXPECT_TRUE(Near(q * L / 2 - q * x, Value(c, i, NTMColumn::Fy), 0, 1e-3));
        EXPECT_TRUE(Near(BeamMoment(q, L, x), Value(c, i, NTMColumn::Mz), 0, 1e-3));
        // Deflections in mm.
        EXPECT_TRUE(Near(1000 * BeamDeflection(q, L, x), Value(c, i, NTMColumn::By), 0, 1e-3));
        EXPECT_EQ(c.Rows().Cell(i, NTMColumn::Mz).size(), 10u);
        for (int col : {NTMColumn::Fz, NTMColumn::Mx, NTMColumn::My, NTMColumn::Bz})
            EXPECT_EQ(c.Rows().Cell(i, col), "");
    }
    // 5 q L^4 / (384 EI) at midspan.
    EXPECT_EQ(c.Rows().Cell(2, NTMColumn::By), FormatFixed(10, 3, 1000 * 5 * q * 256 / (384 * EI)));
    // The largest magnitudes: N all 0 and Ty equal at both ends give the first
    // row; Mz, the deflection and the resulting stress peak at midspan.
    EXPECT_EQ(Selected(c, NTMColumn::Fx), std::vector<int>{0});
    EXPECT_EQ(Selected(c, NTMColumn::Fy), std::vector<int>{0});
    EXPECT_EQ(Selected(c, NTMColumn::Mz), std::vector<int>{2});
    EXPECT_EQ(Selected(c, NTMColumn::By), std::vector<int>{2});
    EXPECT_EQ(Selected(c, NTMColumn::Sres), std::vector<int>{2});
    EXPECT_EQ(w.Marks().Count(), 5);
    EXPECT_EQ(Label(w.LabelUnits), "[m]");
    EXPECT_EQ(Label(w.LabelUnits1), "Forces [kN]");
    EXPECT_EQ(Label(w.LabelUnits2), "Moments [kNm]");
    EXPECT_EQ(Label(w.LabelUnits3), "Deflection [mm]");
    EXPECT_EQ(Label(w.LabelUnits4), "Stress [N/mm\xB2]");
    // The listed member is chosen for the diagrams.
    EXPECT_TRUE(w.ListStaafnr->item(0)->isSelected());
}

TEST_F(ResultWindowsTest, NTMStressesMarkOnlyValuesAboveTheirLimits) {
    TStructuur& s = Structure();
    const double q = 15, L = 4;
    SimpleBeam(s, q, L);
    ASSERT_TRUE(window->Run("NTMStressesClick"));
    EXPECT_EQ(HelpContextId, 507);
    EXPECT_TRUE(s.StressMode);
    TFormNTM& w = FormNTM();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle().toStdString(), "NTM Stress");
    w.EditDivisions->setText("4");
    w.ButtonCalculateClick();
    const TResultColumns& c = *w.Columns;
    ASSERT_EQ(c.Rows().RowCount(), 5);
    // By hand: SMz = Mz / Ix x Ex x 100, STy = 10 Ty Sx / (Tw/10 Ix), SRes =
    // sqrt(SMz^2 + 3 STy^2) without axial force; fy = 235.
    for (int i = 0; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const double x = i * L / 4;
        const double smz = BeamMoment(q, L, x) / 1000 * 100 * 100;
        const double sty = 10 * (q * L / 2 - q * x) * 110 / (0.6 * 1000);
        EXPECT_TRUE(Near(smz, Value(c, i, NTMColumn::Mz), 0, 1e-3));
        EXPECT_TRUE(Near(sty, Value(c, i, NTMColumn::Fy), 0, 1e-3));
        EXPECT_TRUE(
            Near(std::sqrt(smz * smz + 3 * sty * sty), Value(c, i, NTMColumn::Sres), 0, 1e-3));
        // Deflections stay in both modes.
        EXPECT_TRUE(Near(1000 * BeamDeflection(q, L, x), Value(c, i, NTMColumn::By), 0, 1e-3));
    }
    // Midspan: SMz = 300 > 235 and SRes = 300 > 282; at the quarter points
    // 225 and 230 stay below; the shear stress of 55 N/mm2 at the supports is far
    // below 0.58 fy, and the negative one at the end is never marked.
    EXPECT_EQ(Selected(c, NTMColumn::Mz), std::vector<int>{2});
    EXPECT_EQ(Selected(c, NTMColumn::Sres), std::vector<int>{2});
    EXPECT_EQ(w.Marks().Count(), 2);
    EXPECT_EQ(Label(w.LabelUnits1), "Stress [N/mm\xB2]");
    EXPECT_EQ(Label(w.LabelUnits2), "");
}

TEST_F(ResultWindowsTest, NTMStressLimitsAreSignedAndStrict) {
    TStructuur& s = Structure();
    SimpleBeam(s, 15);
    ASSERT_TRUE(window->Run("NTMStressesClick"));
    TFormNTM& w = FormNTM();
    w.Maaklijstenleeg();
    const double fy = 235;
    struct TCase {
        const char* What;
        double Tntm::*Field;
        double Value;
        int Column; // -1: not marked
    } cases[] = {
        {"compression of any size", &Tntm::SNx, -10 * fy, -1},
        {"tension above fy", &Tntm::SNx, fy + 0.01, NTMColumn::Fx},
        {"shear at its limit", &Tntm::STy, 0.58 * fy, -1},
        {"shear above its limit", &Tntm::STy, 0.58 * fy + 0.01, NTMColumn::Fy},
        {"bending at fy", &Tntm::SMz, fy, -1},
        {"resulting 1.1 fy", &Tntm::SRes, 1.1 * fy, -1},
        {"resulting 1.21 fy", &Tntm::SRes, 1.21 * fy, NTMColumn::Sres},
    };
    int row = 0;
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.What);
        Tntm p;
        p.Distance = row;
        p.*k.Field = k.Value;
        w.NTMnaarlist(p, true, fy);
        for (int col = 1; col < NTMColumn::Count; ++col)
            EXPECT_EQ(w.Marked(row, col), col == k.Column) << col;
        ++row;
    }
    // Without the material nothing is marked.
    Tntm p;
    p.SNx = 2 * fy;
    w.NTMnaarlist(p, false, 0);
    EXPECT_FALSE(w.Marked(row, NTMColumn::Fx));
}

TEST_F(ResultWindowsTest, NTMIsRefusedForATrussWithoutCalculating) {
    TStructuur& s = Structure();
    Triangle(s);
    for (const char* command : {"NTMForcesClick", "NTMStressesClick"}) {
        SCOPED_TRACE(command);
        dialogs.Calls.clear();
        ASSERT_TRUE(window->Run(command));
        EXPECT_EQ(
            dialogs.Texts("info"),
            std::vector<std::string>{"This option is not valid for Trusses but only for Frames."});
        EXPECT_FALSE(s.Calculated);
        EXPECT_EQ(Beeps(), 0);
        EXPECT_FALSE(FormNTM().isVisible());
    }
}

TEST_F(ResultWindowsTest, NTMStressModeIsSetEvenWhenTheCalculationFails) {
    TStructuur& s = Structure();
    SimpleBeam(s, 15);
    s.Supports.Clear(); // a beam in the air
    s.StressMode = false;
    ASSERT_TRUE(window->Run("NTMStressesClick"));
    EXPECT_FALSE(s.Calculated);
    EXPECT_TRUE(s.StressMode);
    EXPECT_FALSE(FormNTM().isVisible());
}

TEST_F(ResultWindowsTest, NTMDistancesInMillimetresStayInNumericOrder) {
    TStructuur& s = Structure();
    Library().UnitSystem = 2;
    SimpleBeam(s, 15, 12);
    ASSERT_TRUE(window->Run("NTMForcesClick"));
    TFormNTM& w = FormNTM();
    w.ButtonCalculateClick();
    const TResultColumns& c = *w.Columns;
    ASSERT_EQ(c.Rows().RowCount(), 21);
    for (int i = 0; i <= 20; ++i)
        EXPECT_TRUE(Near(600.0 * i, Value(c, i, NTMColumn::Distance), 0, 1e-6)) << i;
    EXPECT_EQ(c.Rows().Key(16), "9600.000");
    EXPECT_EQ(c.Rows().Key(17), "10200.000");
    // The largest moment at midspan, qL^2/8 = 270 kNm, stays on its row.
    EXPECT_EQ(Selected(c, NTMColumn::Mz), std::vector<int>{10});
    EXPECT_TRUE(Near(270, Value(c, 10, NTMColumn::Mz), 0, 1e-3));
}

TEST_F(ResultWindowsTest, NTMUnitCaptionsFollowTheUnitSystemOnlyWithAChangeOfMode) {
    TStructuur& s = Structure();
    SimpleBeam(s, 15);
    TFormNTM& w = FormNTM();
    ASSERT_TRUE(window->Run("NTMStressesClick"));
    w.hide();
    ASSERT_TRUE(window->Run("NTMForcesClick"));
    w.hide();
    EXPECT_EQ(Label(w.LabelUnits1), "Forces [kN]");
    Library().UnitSystem = 3;
    ASSERT_TRUE(window->Run("NTMForcesClick"));
    EXPECT_EQ(Label(w.LabelUnits), "[m]");
    EXPECT_EQ(Label(w.LabelUnits1), "Forces [kN]");
    w.hide();
    ASSERT_TRUE(window->Run("NTMStressesClick"));
    EXPECT_EQ(Label(w.LabelUnits), "[ft]");
    EXPECT_EQ(Label(w.LabelUnits1), "Stress [Kips/inch\xB2]");
    EXPECT_EQ(Label(w.LabelUnits2), "");
    EXPECT_EQ(Label(w.LabelUnits3), "Deflection [in]");
    EXPECT_EQ(Label(w.LabelUnits4), "Stress [Kips/inch\xB2]");
    const auto kg = NTMUnitCaptions(false, 6);
    EXPECT_EQ(kg[0], "[mm]");
    EXPECT_EQ(kg[1], "Forces [kg]");
    EXPECT_EQ(kg[2], "Moments [kgm]");
}

TEST_F(ResultWindowsTest, NTMOutOfRangeNumbersDoNothing) {
    TStructuur& s = Structure();
    SimpleBeam(s, 15);
    ASSERT_TRUE(window->Run("NTMForcesClick"));
    TFormNTM& w = FormNTM();
    const int rows = w.Columns->Rows().RowCount();
    for (const char* member : {"0", "2", "x"}) {
        w.EditStaafnr->setText(member);
        w.ButtonCalculateClick();
        EXPECT_EQ(w.Columns->Rows().RowCount(), rows) << member;
    }
    w.EditStaafnr->setText("1");
    for (const char* divisions : {"0", "-3", ""}) {
        w.EditDivisions->setText(divisions);
        w.ButtonCalculateClick();
        EXPECT_EQ(w.Columns->Rows().RowCount(), rows) << divisions;
    }
    // After a change of the structure the old results are not listed again.
    w.EditDivisions->setText("4");
    s.Calculated = false;
    w.ButtonCalculateClick();
    EXPECT_EQ(w.Columns->Rows().RowCount(), rows);
}

TEST_F(ResultWindowsTest, NTMOkChoosesTheMembersToDrawAndCancelHidesTheDiagrams) {
    TStructuur& s = Structure();
    SimpleBeam(s, 15);
    AddJoint(s, 4, 3);
    AddMember(s, 2, 3);
    ASSERT_TRUE(window->Run("NTMForcesClick"));
    TFormNTM& w = FormNTM();
    ASSERT_EQ(w.ListStaafnr->count(), 2);
    const Tntm before = s.Members[0].MaxRecord;
    // A click on member 2's row takes its number into the box.
    w.ListStaafnr->item(1)->setSelected(true);
    w.ListStaafnrMouseUp(1);
    EXPECT_EQ(w.EditStaafnr->text().toStdString(), "2");
    w.ListStaafnr->item(1)->setSelected(false);
    w.ListStaafnrMouseUp(1);
    EXPECT_EQ(w.EditStaafnr->text().toStdString(), "2");

    w.ListStaafnr->item(0)->setSelected(true);
    w.EditDivisions->setText("5");
    s.Saved = true;
    w.ButtonOKClick();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(s.Members[0].NtmSelected);
    EXPECT_FALSE(s.Members[1].NtmSelected);
    EXPECT_EQ(s.Members[0].Points.Count(), 6);
    EXPECT_TRUE(s.View.ShowNTM);
    EXPECT_FALSE(s.Saved);
    // The maxima stay as the calculation's search left them.
    EXPECT_EQ(s.Members[0].MaxRecord.Mz, before.Mz);

    ASSERT_TRUE(window->Run("NTMForcesClick"));
    // The choice survives hiding and showing.
    EXPECT_TRUE(w.ListStaafnr->item(0)->isSelected());
    w.CheckAll->setChecked(true);
    w.ButtonOKClick();
    EXPECT_TRUE(s.Members[0].NtmSelected);
    EXPECT_TRUE(s.Members[1].NtmSelected);
    EXPECT_EQ(s.Members[1].Points.Count(), 6);

    ASSERT_TRUE(window->Run("NTMForcesClick"));
    w.CancelClick();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(s.View.ShowNTM);
}

TEST_F(ResultWindowsTest, ACalculationRefillsTheMemberListWithTheWindowsDivisions) {
    TStructuur& s = Structure();
    SimpleBeam(s, 15);
    ASSERT_TRUE(window->Run("NTMForcesClick"));
    TFormNTM& w = FormNTM();
    w.ListStaafnr->item(0)->setSelected(true);
    w.EditDivisions->setText("8");
    w.hide();
    ASSERT_TRUE(window->Run("CalculateClick"));
    ASSERT_TRUE(s.Calculated);
    EXPECT_EQ(s.Members[0].Points.Count(), 9);
    ASSERT_EQ(w.ListStaafnr->count(), 1);
    EXPECT_FALSE(w.ListStaafnr->item(0)->isSelected());
    EXPECT_EQ(w.Divisions(), 8);
    w.EditDivisions->setText("0");
    EXPECT_EQ(w.Divisions(), 20);
}

TEST_F(ResultWindowsTest, NTMEnterInAnEditListsTheMemberAndHelpUsesTheWindowsNumber) {
    TStructuur& s = Structure();
    SimpleBeam(s, 15);
    ASSERT_TRUE(window->Run("NTMForcesClick"));
    TFormNTM& w = FormNTM();
    w.EditDivisions->setText("2");
    emit w.EditDivisions->returnPressed();
    EXPECT_EQ(w.Columns->Rows().RowCount(), 3);
    EXPECT_EQ(w.Columns->Rows().Key(2), "   4.000");
    dialogs.Calls.clear();
    w.ButtonHelpClick();
    ASSERT_EQ(dialogs.Kinds(), std::vector<std::string>{"help"});
    EXPECT_EQ(dialogs.Calls[0].Context, 506);
}

TEST_F(ResultWindowsTest, NTMOfASpaceFrameCantileverFillsTheZColumns) {
    // 2 m along x, fixed at joint 1, 10 kN in -z at the tip: by hand |Tz| = 10,
    // |My| = 10 (L - x), the tip moves P L^3 / (3 E Iy), E Iy = 21000 x 500 /
    // 10000 = 1050 kNm2.
    TStructuur& s = Structure();
    s.Clear();
    s.Is3D = true;
    s.IsFrame = true;
    AddJoint(s, 0, 0);
    AddJoint(s, 2, 0);
    AddMember(s, 1, 2);
    AddSupport(s, 1, "RRRRRR");
    TKnoopBelast l;
    l.Joint = 2;
    l.LoadCase = 1;
    l.Fz = -10;
    s.JointLoads.Add(l);
    ASSERT_TRUE(window->Run("NTMForcesClick"));
    TFormNTM& w = FormNTM();
    w.EditDivisions->setText("2");
    w.ButtonCalculateClick();
    const TResultColumns& c = *w.Columns;
    ASSERT_EQ(c.Rows().RowCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Near(10, std::fabs(Value(c, i, NTMColumn::Fz)), 0, 1e-3));
        EXPECT_TRUE(Near(10 * (2 - i), std::fabs(Value(c, i, NTMColumn::My)), 0, 1e-3));
        EXPECT_TRUE(Near(0, Value(c, i, NTMColumn::Mx), 0, 1e-3));
        EXPECT_TRUE(Near(0, Value(c, i, NTMColumn::Mz), 0, 1e-3));
    }
    EXPECT_TRUE(Near(1000 * 10 * 8 / (3 * 1050.0), std::fabs(Value(c, 2, NTMColumn::Bz)), 0, 1e-3));
    // The largest |My| at the fixed end, the largest |fz| at the tip.
    EXPECT_EQ(Selected(c, NTMColumn::My), std::vector<int>{0});
    EXPECT_EQ(Selected(c, NTMColumn::Bz), std::vector<int>{2});
    EXPECT_EQ(Selected(c, NTMColumn::Fz), std::vector<int>{0});
}

TEST_F(ResultWindowsTest, NTMValueColumnsFollowTheDistanceColumnOnTheTimer) {
    TStructuur& s = Structure();
    SimpleBeam(s, 15);
    ASSERT_TRUE(window->Run("NTMForcesClick"));
    TFormNTM& w = FormNTM();
    w.EditDivisions->setText("200");
    w.ButtonCalculateClick();
    QApplication::processEvents();
    TResultColumns& c = *w.Columns;
    c.SetTopIndex(NTMColumn::Distance, 50);
    const int top = c.TopIndex(NTMColumn::Distance);
    ASSERT_GT(top, 0);
    w.Timer1Timer();
    for (int col = 1; col < NTMColumn::Count; ++col)
        EXPECT_EQ(c.TopIndex(col), top) << col;
}

// ---- member end stresses

TEST_F(ResultWindowsTest, MemberStressesOfACantileverAreNOverAPlusMOverW) {
    TStructuur& s = Structure();
    const double P = 15;
    Cantilever(s, P);
    HelpContextId = 10;
    ASSERT_TRUE(window->Run("voldoet"));
    EXPECT_EQ(HelpContextId, 503);
    EXPECT_TRUE(s.Calculated);
    EXPECT_EQ(Beeps(), 1);
    TFormMemberStress& w = FormMemberStress();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle().toStdString(), "Member Stress");
    EXPECT_EQ(Label(w.LabelUnits), "[N/mm\xB2]");
    const TResultColumns& c = *w.Columns;
    // A frame: the end row, then the begin row.
    ASSERT_EQ(c.Rows().RowCount(), 2);
    EXPECT_EQ(c.Rows().Key(0), KeyText(1));
    EXPECT_EQ(c.Rows().Cell(0, StressColumn::Joint), KeyText(2));
    EXPECT_EQ(c.Rows().Cell(1, StressColumn::Joint), KeyText(1));
    // By hand: N = 20 kN tension over A = 10 cm2 is 20 N/mm2, negative at the
    // begin end; the fixing moment P L = 30 kNm over Ix / Ex = 10 cm3 is 300
    // N/mm2; the shear 10 P Sx / (Tw/10 Ix) = 27.5 N/mm2. At the extreme fibre
    // axial and bending stress add: SRes = sqrt((|SAx| + |SBz|)^2 + 3 SDy^2).
    const double sax = 20, sbz = 300, sdy = 27.5;
    struct TRow {
        int Row;
        double SAx, SDy, SBz, SRes;
    } rows[] = {
        {0, sax, -sdy, 0, std::sqrt(sax * sax + 3 * sdy * sdy)},
        {1, -sax, sdy, sbz, std::sqrt((sax + sbz) * (sax + sbz) + 3 * sdy * sdy)},
    };
    for (const TRow& r : rows) {
        SCOPED_TRACE(r.Row);
        EXPECT_TRUE(Near(r.SAx, Value(c, r.Row, StressColumn::Fx), 0, 1e-3));
        EXPECT_TRUE(Near(r.SDy, Value(c, r.Row, StressColumn::Fy), 0, 1e-3));
        EXPECT_TRUE(Near(r.SBz, Value(c, r.Row, StressColumn::Mz), 0, 1e-3));
        EXPECT_TRUE(Near(r.SRes, Value(c, r.Row, StressColumn::SResult), 0, 1e-3));
        for (int col : {StressColumn::Fz, StressColumn::Mx, StressColumn::My})
            EXPECT_EQ(c.Rows().Cell(r.Row, col), "");
    }
    EXPECT_EQ(c.Rows().Cell(1, StressColumn::Mz), " 300.000");
    // 300 > fy and 323.5 > 1.2 fy at the fixed end; nothing at the tip.
    EXPECT_EQ(Selected(c, StressColumn::Mz), std::vector<int>{1});
    EXPECT_EQ(Selected(c, StressColumn::SResult), std::vector<int>{1});
    EXPECT_EQ(w.Marks().Count(), 2);
    // Member 1 in the fields.
    EXPECT_EQ(w.EditStaafnr->text().toStdString(), "1");
    EXPECT_EQ(w.EditJ1->text().toStdString(), "1");
    EXPECT_EQ(w.EditJ2->text().toStdString(), "2");
    EXPECT_EQ(w.EditProfiel->text().toStdString(), "S");
    EXPECT_EQ(w.EditMateriaal->text().toStdString(), "M");
}

TEST_F(ResultWindowsTest, MemberStressesOfATrussShowOnlyTheAxialStressAtTheEnd) {
    TStructuur& s = Structure();
    Triangle(s);
    ASSERT_TRUE(window->Run("voldoet"));
    const TResultColumns& c = *FormMemberStress().Columns;
    ASSERT_EQ(c.Rows().RowCount(), 3);
    // N12 = 0, N23 = -27.5 kN, N13 = +12.5 kN over 10 cm2.
    const double sax[] = {0, -27.5, 12.5};
    const int joints[] = {2, 3, 3};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(c.Rows().Cell(r, StressColumn::Joint), KeyText(joints[r]));
        EXPECT_TRUE(Near(sax[r], Value(c, r, StressColumn::Fx), 0, 1e-3));
        for (int col = StressColumn::Fy; col < StressColumn::Count; ++col)
            EXPECT_EQ(c.Rows().Cell(r, col), "") << col;
    }
    EXPECT_EQ(FormMemberStress().Marks().Count(), 0);
}

TEST_F(ResultWindowsTest, MemberStressesOpenedAgainWhileShownKeepTheirRows) {
    TStructuur& s = Structure();
    Cantilever(s, 15);
    ASSERT_TRUE(window->Run("voldoet"));
    TFormMemberStress& w = FormMemberStress();
    w.Columns->Rows().SetCell(0, StressColumn::Fx, "old");
    ASSERT_TRUE(window->Run("voldoet"));
    EXPECT_EQ(w.Columns->Rows().Cell(0, StressColumn::Fx), "old");
    // Shown anew, the window fills itself from the results.
    w.hide();
    ASSERT_TRUE(window->Run("voldoet"));
    EXPECT_TRUE(Near(20, Value(*w.Columns, 0, StressColumn::Fx), 0, 1e-3));
}

TEST_F(ResultWindowsTest, MemberStressesInKsiAreComparedWithFyInKsi) {
    TStructuur& s = Structure();
    Library().UnitSystem = 4;
    Cantilever(s, 15);
    ASSERT_TRUE(window->Run("voldoet"));
    TFormMemberStress& w = FormMemberStress();
    EXPECT_EQ(Label(w.LabelUnits), "[Kips/in\xB2]");
    // 300 N/mm2 = 300 / 6.894757 ksi.
    EXPECT_TRUE(Near(300 / 6.894757, Value(*w.Columns, 1, StressColumn::Mz), 1e-4, 1e-3));
    EXPECT_TRUE(w.Marked(1, StressColumn::Mz));
    EXPECT_FALSE(w.Marked(0, StressColumn::Fx));
}

TEST_F(ResultWindowsTest, MemberStressesFollowTheChosenMemberAndNeedTheMaterialForMarks) {
    TStructuur& s = Structure();
    Cantilever(s, 15);
    AddJoint(s, 0, 2);
    AddMember(s, 1, 3);
    AddSupport(s, 3, "RR");
    ASSERT_TRUE(window->Run("voldoet"));
    TFormMemberStress& w = FormMemberStress();
    ASSERT_EQ(w.Columns->Rows().RowCount(), 4);
    EXPECT_EQ(w.Columns->Rows().Key(2), KeyText(2));
    QListView* key = w.Columns->KeyList();
    key->setCurrentIndex(key->model()->index(2, 0));
    w.ListStaafnrMouseUp();
    EXPECT_EQ(w.EditStaafnr->text().toStdString(), "2");
    EXPECT_EQ(w.EditJ2->text().toStdString(), "3");
    EXPECT_GT(w.Marks().Count(), 0);
    // Without its material a member is never marked.
    Library().Materials[0].Name = "OTHER";
    w.Maaklijstenleeg();
    w.StaafSpanningnaarlist();
    EXPECT_EQ(w.Columns->Rows().RowCount(), 4);
    EXPECT_EQ(w.Marks().Count(), 0);
}

// ---- buckling table

// sigma_k by hand with pi 3.1416: Euler range, straight line, short range.
double SigmaK(double lambda, double E, double Re, double SF, double LF) {
    const double pi = 3.1416;
    const double lambdaE = pi * std::sqrt(10 * E / (0.7 * Re));
    if (lambda >= lambdaE)
        return pi * pi * 10 * E / (lambda * lambda) / SF * LF;
    const double s20 = Re / 1.5 * LF;
    if (lambda <= 20)
        return s20;
    const double d = s20 - 0.7 * Re / SF * LF;
    return s20 - (lambda - 20) * d / (lambdaE - 20);
}

TEST_F(ResultWindowsTest, BucklingOfTheCompressedTrussMember) {
    TStructuur& s = Structure();
    Triangle(s);
    HelpContextId = 10;
    ASSERT_TRUE(window->Run("BucklingClick"));
    EXPECT_EQ(HelpContextId, 504);
    EXPECT_TRUE(s.Calculated);
    TFormBuckling& w = FormBuckling();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle().toStdString(), "Buckling");
    EXPECT_EQ(Label(w.LabelUnits1), "[N/mm\xB2]");
    EXPECT_EQ(Label(w.LabelUnits2), "[kN]");
    EXPECT_EQ(w.EditBelastingsfaktor->text().toStdString(), " 1.5");
    EXPECT_EQ(w.EditKniksafetyFaktor->text().toStdString(), " 2.5");
    // Only member 2 (joints 2 and 3, 3 m) is in compression: 27.5 kN.
    const TResultColumns& c = *w.Columns;
    ASSERT_EQ(c.Rows().RowCount(), 1);
    EXPECT_EQ(c.Rows().Key(0), KeyText(2));
    EXPECT_EQ(c.Rows().Cell(0, BucklingColumn::J1), KeyText(2));
    EXPECT_EQ(c.Rows().Cell(0, BucklingColumn::J2), KeyText(3));
    const double beta = s.Members[1].BucklingFactor;
    ASSERT_GT(beta, 0);
    const double lambdaE = 3.1416 * std::sqrt(210000 / (0.7 * 235));
    const double lambda = 100 * beta * 3 / std::sqrt(500.0 / 10);
    const double sk = SigmaK(lambda, 21000, 235, 2.5, 1.5);
    EXPECT_TRUE(Near(lambdaE, Value(c, 0, BucklingColumn::MaxSlank), 0, 1e-3));
    EXPECT_TRUE(Near(lambda, Value(c, 0, BucklingColumn::CalcSlank), 0, 1e-3));
    EXPECT_TRUE(Near(sk, Value(c, 0, BucklingColumn::MaxKnik), 0, 1e-3));
    EXPECT_TRUE(Near(27.5, Value(c, 0, BucklingColumn::CalcKnik), 0, 1e-3));
    EXPECT_TRUE(Near(sk * 10 / 10, Value(c, 0, BucklingColumn::MaxKracht), 0, 1e-3));
    EXPECT_EQ(c.Rows().Cell(0, BucklingColumn::CalcKnik), "  27.500");
    EXPECT_FALSE(w.Marked(0, BucklingColumn::CalcKnik));

    // A load factor of 0.1 brings the allowable stress below 27.5: marked. The
    // library is not marked unsaved by it.
    Library().Saved = true;
    w.EditBelastingsfaktor->setText("0.1");
    w.EditBelastingsfaktorExit();
    EXPECT_EQ(Library().BucklingLoadFactor, 0.1);
    EXPECT_TRUE(Library().Saved);
    EXPECT_TRUE(
        Near(SigmaK(lambda, 21000, 235, 2.5, 0.1), Value(c, 0, BucklingColumn::MaxKnik), 0, 1e-3));
    EXPECT_TRUE(w.Marked(0, BucklingColumn::CalcKnik));
    EXPECT_EQ(Selected(c, BucklingColumn::CalcKnik), std::vector<int>{0});
    // A text that is no number leaves its factor, and says why.
    dialogs.Calls.clear();
    w.EditKniksafetyFaktor->setText("abc");
    w.EditBelastingsfaktorExit();
    EXPECT_EQ(Library().BucklingSafetyFactor, 2.5);
    EXPECT_EQ(dialogs.Texts("info"),
              std::vector<std::string>{"Safety factor: A number is expected."});
    EXPECT_EQ(w.EditKniksafetyFaktor->selectedText(), "abc");
    w.EditKniksafetyFaktor->setText("2.5");
    w.ButtonOKClick();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(HelpContextId, 10);
}

// Typed and confirmed as the user does: each factor is read on its own, so a
// valid safety factor is taken although the load factor is refused, and a
// refused factor keeps the window open with the focus on it. Cancel reads
// nothing.
TEST_F(ResultWindowsTest, BucklingReadsEachFactorAndARefusedOneKeepsTheWindowOpen) {
    Triangle(Structure());
    ASSERT_TRUE(window->Run("BucklingClick"));
    TFormBuckling& w = FormBuckling();
    ASSERT_TRUE(WaitUntilActive(w));
    const auto type = [](QLineEdit* edit, const char* text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    };
    dialogs.Calls.clear();
    type(w.EditBelastingsfaktor, "abc");
    type(w.EditKniksafetyFaktor, "3");
    QTest::mouseClick(w.ButtonOK, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Library().BucklingSafetyFactor, 3);
    EXPECT_EQ(Library().BucklingLoadFactor, 1.5);
    ASSERT_FALSE(dialogs.Texts("info").empty());
    for (const std::string& text : dialogs.Texts("info"))
        EXPECT_EQ(text, "Used Load factor: A number is expected.");
    EXPECT_EQ(QApplication::focusWidget(), w.EditBelastingsfaktor);

    // Cancel leaves without reading the field it is clicked away from.
    dialogs.Calls.clear();
    type(w.EditKniksafetyFaktor, "x");
    QTest::mouseClick(w.Cancel, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(dialogs.Calls.empty());
    EXPECT_EQ(Library().BucklingSafetyFactor, 3);

    ASSERT_TRUE(window->Run("BucklingClick"));
    type(w.EditBelastingsfaktor, "1.2");
    QTest::mouseClick(w.ButtonOK, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(Library().BucklingLoadFactor, 1.2);
    Library().BucklingSafetyFactor = 2.5;
    Library().BucklingLoadFactor = 1.5;
}

TEST_F(ResultWindowsTest, BucklingStressByRangeOfSlenderness) {
    TStructuur& s = Structure();
    Triangle(s);
    ASSERT_TRUE(window->Run("CalculateClick"));
    ASSERT_TRUE(s.Calculated);
    // Member 2 in compression; its length and buckling factor set for the
    // case's slenderness lambda = 100 beta L / i, i = sqrt(50) cm.
    const double i = std::sqrt(50.0);
    const double lambdaE = 3.1416 * std::sqrt(210000 / (0.7 * 235));
    struct TCase {
        const char* What;
        double Lambda;
    } cases[] = {{"short", 10},
                 {"at 20", 20},
                 {"straight line", 60},
                 {"at lambda E", lambdaE},
                 {"Euler range", 200}};
    TFormBuckling& w = FormBuckling();
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.What);
        TStaaf& m = s.Members[1];
        m.BucklingFactor = 1;
        m.Length = k.Lambda * i / 100;
        w.Maaklijstenleeg();
        w.Kniknaarlist();
        ASSERT_EQ(w.Columns->Rows().RowCount(), 1);
        const double expected = SigmaK(k.Lambda, 21000, 235, 2.5, 1.5);
        EXPECT_TRUE(Near(expected, Value(*w.Columns, 0, BucklingColumn::MaxKnik), 0, 1e-3));
    }
    // With the default factors a short member may take Re, and at lambda E both
    // formulas give 0.7 Re LF / SF.
    EXPECT_TRUE(Near(235, SigmaK(10, 21000, 235, 2.5, 1.5), 1e-12));
    EXPECT_TRUE(Near(0.7 * 235 * 1.5 / 2.5, SigmaK(lambdaE, 21000, 235, 2.5, 1.5), 1e-4));
}

TEST_F(ResultWindowsTest, BucklingInKipsAndKsi) {
    TStructuur& s = Structure();
    Library().UnitSystem = 4;
    Triangle(s);
    ASSERT_TRUE(window->Run("BucklingClick"));
    TFormBuckling& w = FormBuckling();
    EXPECT_EQ(Label(w.LabelUnits1), "[Kip/in\xB2]");
    EXPECT_EQ(Label(w.LabelUnits2), "[Kips]");
    const double beta = s.Members[1].BucklingFactor;
    const double lambda = 100 * beta * 3 / std::sqrt(50.0);
    const double sk = SigmaK(lambda, 21000, 235, 2.5, 1.5);
    EXPECT_TRUE(Near(lambda, Value(*w.Columns, 0, BucklingColumn::CalcSlank), 0, 1e-3));
    EXPECT_TRUE(Near(sk / 6.894757, Value(*w.Columns, 0, BucklingColumn::MaxKnik), 1e-4, 1e-3));
    EXPECT_TRUE(Near(27.5 / 6.894757, Value(*w.Columns, 0, BucklingColumn::CalcKnik), 1e-4, 1e-3));
    // sigma_k x A / 10 kN in kip.
    EXPECT_TRUE(Near(sk / 4.448222, Value(*w.Columns, 0, BucklingColumn::MaxKracht), 1e-4, 1e-3));
}

} // namespace

namespace {

// ---- member design

class MemberDesignTest : public ResultWindowsTest {
protected:
    void SetUp() override {
        ResultWindowsTest::SetUp();
        FormMemberDesign().hide();
        FormMemberDesign().Maaklijstenleeg();
        // The series "S" in two larger sizes: the fixture's section scaled by 2
        // and by 3 in every dimension.
        for (int k : {2, 3}) {
            TProfiel p = Library().Sections[0];
            p.Name = "S" + std::to_string(k);
            const double k2 = k * k, k3 = k2 * k, k4 = k3 * k;
            p.Ax *= k2;
            p.M *= k2;
            p.Ix *= k4;
            p.Iy *= k4;
            p.It *= k4;
            p.Wx *= k3;
            p.Wy *= k3;
            p.Sx *= k3;
            for (double* d : {&p.H, &p.B, &p.Tw, &p.Tf, &p.R, &p.Ex, &p.Ey, &p.Et})
                *d *= k;
            p.CalcDerived();
            Library().Sections.Add(p);
        }
    }
    void TearDown() override {
        FormMemberDesign().hide();
        ResultWindowsTest::TearDown();
    }
    static const std::string& Cell(int row, int column) {
        return FormMemberDesign().Columns->Rows().Cell(row, column);
    }

    // A cantilever too weak in "S" beside a light strut that passes in it.
    void TwoMembers() {
        TStructuur& s = Structure();
        Cantilever(s, 40);
        AddJoint(s, 0, 2);
        AddMember(s, 1, 3);
        AddSupport(s, 3, "RR");
    }
};

TEST_F(MemberDesignTest, ProposesTheSmallestPassingSectionAndHighlightsFailingMembers) {
    TwoMembers();
    TStructuur& s = Structure();
    HelpContextId = 10;
    ASSERT_TRUE(window->Run("MemberDesignClick"));
    EXPECT_EQ(HelpContextId, 508);
    ASSERT_TRUE(s.Calculated);
    TFormMemberDesign& w = FormMemberDesign();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle().toStdString(), "Member Design");
    ASSERT_EQ(w.Columns->Rows().RowCount(), 2);
    EXPECT_EQ(Cell(0, DesignColumn::Member), KeyText(1));
    EXPECT_EQ(Cell(0, DesignColumn::J2), KeyText(2));
    EXPECT_EQ(Cell(0, DesignColumn::Profiel), "S");
    EXPECT_EQ(Cell(0, DesignColumn::Hoek), "   0");
    // 40 kN at 2 m: 80 kNm against S's 10 cm3 is far beyond fy; S2 carries it.
    ASSERT_FALSE(s.Members[0].CheckOK);
    EXPECT_EQ(Cell(0, DesignColumn::Smallest), "S2");
    EXPECT_TRUE(w.RowSelected(0));
    // The strut between two supports carries nothing: its own section stands.
    ASSERT_TRUE(s.Members[1].CheckOK);
    EXPECT_EQ(Cell(1, DesignColumn::Smallest), "S");
    EXPECT_FALSE(w.RowSelected(1));
    // Member 1 in the edit area; the design method and the total weight.
    EXPECT_EQ(w.EditStaafnr->text().toStdString(), "1");
    EXPECT_EQ(w.ComboProfiel->currentText().toStdString(), "S");
    EXPECT_EQ(w.EditSmallestprofiel->text().toStdString(), "S2");
    EXPECT_EQ(w.ComboDesignMethod->currentIndex(), Library().DesignMethod);
    EXPECT_EQ(w.EditTotaalGewicht->text().toStdString(), FormatFixed(10, 2, 4 * 100));
    EXPECT_EQ(w.ComboProfiel->count(), 3);

    // "Only Selected" takes the proposal over for the failing member; OK writes it.
    w.ButtonChangeSelectedClick();
    EXPECT_EQ(Cell(0, DesignColumn::Profiel), "S2");
    EXPECT_EQ(Cell(1, DesignColumn::Profiel), "S");
    EXPECT_EQ(s.Members[0].SectionName.str(), "S");
    s.Saved = true;
    w.ButtonOKClick();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(HelpContextId, 10);
    EXPECT_EQ(s.Members[0].SectionName.str(), "S2");
    EXPECT_EQ(s.Members[1].SectionName.str(), "S");
    EXPECT_FALSE(s.Calculated);
    EXPECT_FALSE(s.Saved);
    // The member's weight follows its new section: 2 m x 400 kg/m.
    EXPECT_TRUE(Near(800, s.Members[0].Weight, 1e-9));

    // Calculated again, everything passes and nothing is highlighted.
    ASSERT_TRUE(window->Run("MemberDesignClick"));
    ASSERT_TRUE(s.Calculated);
    EXPECT_EQ(Cell(0, DesignColumn::Smallest), "S2");
    EXPECT_FALSE(w.RowSelected(0));
    EXPECT_FALSE(w.RowSelected(1));
}

TEST_F(MemberDesignTest, ChangeTakesTheTypedSectionOrElseTheProposal) {
    TwoMembers();
    TStructuur& s = Structure();
    ASSERT_TRUE(window->Run("MemberDesignClick"));
    TFormMemberDesign& w = FormMemberDesign();
    // Unchanged combo: the proposal, shown in the combo too; the angle from its edit.
    w.ShowStaaf(1);
    w.EditHoek->setText("90");
    w.ButtonChangeClick();
    EXPECT_EQ(Cell(0, DesignColumn::Profiel), "S2");
    EXPECT_EQ(w.ComboProfiel->currentText().toStdString(), "S2");
    EXPECT_EQ(Cell(0, DesignColumn::Hoek), "90");
    EXPECT_FALSE(s.Calculated);
    // A typed name goes in as it is, even one the library does not have, cut
    // to 13 characters on OK; an angle that is no integer is written as 0.
    w.ShowStaaf(2);
    w.ComboProfiel->setEditText("NOSUCHSECTION123");
    w.EditHoek->setText("ab");
    w.ButtonChangeClick();
    EXPECT_EQ(Cell(1, DesignColumn::Profiel), "NOSUCHSECTION123");
    w.ButtonOKClick();
    EXPECT_EQ(s.Members[0].SectionName.str(), "S2");
    EXPECT_EQ(s.Members[0].Angle, 90);
    EXPECT_EQ(s.Members[1].SectionName.str(), "NOSUCHSECTION");
    EXPECT_EQ(s.Members[1].Angle, 0);
}

// A tab pasted into the typed name is stored as a blank, and said; the
// structure then saves.
TEST_F(MemberDesignTest, ATypedNameWithATabGoesInWithABlank) {
    TwoMembers();
    TStructuur& s = Structure();
    ASSERT_TRUE(window->Run("MemberDesignClick"));
    TFormMemberDesign& w = FormMemberDesign();
    w.ShowStaaf(2);
    w.ComboProfiel->setEditText("HEA\t100");
    dialogs.Calls.clear();
    w.ButtonChangeClick();
    EXPECT_EQ(Cell(1, DesignColumn::Profiel), "HEA 100");
    EXPECT_EQ(dialogs.Texts("info"),
              std::vector<std::string>{"Some characters of the section name are control "
                                       "characters, such as a tab or a line break; they are "
                                       "stored as blanks."});
    w.ButtonOKClick();
    EXPECT_EQ(s.Members[1].SectionName.str(), "HEA 100");
    EXPECT_TRUE(s.SaveToFile(Absolute("design.kvl"), Library()));
}

TEST_F(MemberDesignTest, CancelAfterChangeAllLeavesTheModel) {
    TwoMembers();
    TStructuur& s = Structure();
    ASSERT_TRUE(window->Run("MemberDesignClick"));
    TFormMemberDesign& w = FormMemberDesign();
    w.ButtonChangeAllClick();
    EXPECT_EQ(Cell(0, DesignColumn::Profiel), "S2");
    EXPECT_EQ(Cell(1, DesignColumn::Profiel), "S");
    w.ButtonCancelClick();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.Columns->Rows().Empty());
    EXPECT_EQ(s.Members[0].SectionName.str(), "S");
    // Opened again, the grid is rebuilt from the model.
    ASSERT_TRUE(window->Run("MemberDesignClick"));
    EXPECT_EQ(Cell(0, DesignColumn::Profiel), "S");
    // Opened while open, it is rebuilt too rather than left empty.
    ASSERT_TRUE(window->Run("MemberDesignClick"));
    EXPECT_EQ(w.Columns->Rows().RowCount(), 2);
}

TEST_F(MemberDesignTest, AChangeOfDesignMethodRecomputesTheProposals) {
    TwoMembers();
    Library().DesignMethod = 0;
    ASSERT_TRUE(window->Run("MemberDesignClick"));
    TFormMemberDesign& w = FormMemberDesign();
    w.Columns->Rows().SetCell(0, DesignColumn::Smallest, "old");
    w.ComboDesignMethod->setCurrentIndex(1);
    EXPECT_EQ(Library().DesignMethod, 1);
    EXPECT_EQ(Cell(0, DesignColumn::Smallest), "S2");
}

} // namespace
