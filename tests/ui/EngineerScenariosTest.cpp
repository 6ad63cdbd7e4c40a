// End to end as an engineer works, through the main window's commands with the
// default library: a structure file written by hand is opened and calculated,
// the deformed shape is drawn, Text Out writes the report, Save and Open give
// the same results again, and the geometry goes out to DXF and comes back.
// Every figure is checked against a hand calculation written out here.
#include <cctype>
#include <cmath>
#include <sstream>

#include "CommandFixture.h"
#include "drawing/grafisch.h"

namespace {

constexpr double Pi = 3.14159265358979;
constexpr double Degrees = 180 / Pi;
constexpr double E = 21000; // kN/cm2, S235 of the library
constexpr double G = 8100;
constexpr double Fy = 235; // N/mm2

using TRow = std::vector<std::string>;

class EngineerScenario : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        ASSERT_TRUE(Library().LoadFromFile(KAVELORN_SOURCE_DIR "/data/Kavelorn.lbr").Ok());
        dialogs.Calls.clear();
    }

    static std::string Data(const std::string& name) {
        return std::string(KAVELORN_TEST_DATA) + "/" + name;
    }
    static const TProfiel& Section(const char* name) {
        const TProfiel* p = Library().Sections.Find(name);
        EXPECT_NE(p, nullptr) << name;
        return *p;
    }
    // EI in kNm2 and EA in kN of a library section.
    static double EI(const char* name) { return E * Section(name).Ix / 1e4; }
    static double EA(const char* name) { return E * Section(name).Ax; }

    void OpenAndCalculate(const std::string& file) {
        Open(Data(file));
        ASSERT_EQ(Structure().Joints.Count() > 0, true) << file;
        dialogs.Calls.clear();
        ASSERT_TRUE(window->Run("CalculateClick"));
        ASSERT_EQ(dialogs.Kinds(), std::vector<std::string>{"beep"});
        ASSERT_TRUE(Structure().Calculated);
    }

    std::string TextOut(const std::string& name) {
        dialogs.FileAnswers.push_back(Absolute(name));
        EXPECT_TRUE(window->Run("TextoutClick"));
        return Bytes(Absolute(name));
    }

    // The rows of the report table whose title line begins with `title`: the
    // blank-separated fields of each line after its underline, up to the
    // separator line or the next title.
    static std::vector<TRow> Table(const std::string& report, const std::string& title) {
        std::vector<TRow> rows;
        std::istringstream in(report);
        std::string line;
        bool inTitle = false, inRows = false;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!inTitle) {
                inTitle = line.rfind(title, 0) == 0;
                continue;
            }
            if (!inRows) {
                inRows = line.rfind("____", 0) == 0;
                continue;
            }
            const std::size_t first = line.find_first_not_of(' ');
            if (first == std::string::npos ||
                !std::isdigit(static_cast<unsigned char>(line[first])))
                break;
            std::istringstream fields(line);
            TRow row;
            for (std::string f; fields >> f;)
                row.push_back(f);
            rows.push_back(row);
        }
        EXPECT_FALSE(rows.empty()) << "no table " << title;
        return rows;
    }
    static double Num(const TRow& row, std::size_t i) {
        return i < row.size() ? std::stod(row[i]) : std::nan("");
    }
    // A report figure, written with `decimals` decimals, against its hand value.
    static ::testing::AssertionResult Shows(double hand, const TRow& row, std::size_t i,
                                            int decimals) {
        return Near(hand, Num(row, i), 0, 0.51 * std::pow(10.0, -decimals) + 1e-12);
    }

    // The deformed shape is on the screen: with the displacements magnified it
    // adds pixels of its colour that are not there without it.
    void ExpectDeformedShapeDrawn(double factor) {
        TStructuur& s = Structure();
        s.View.DisplacementFactor = factor;
        s.View.ShowDisplacements = false;
        window->FormPaint();
        const QImage without = window->BackBuffer().copy();
        s.View.ShowDisplacements = true;
        window->FormPaint();
        const QImage& with = window->BackBuffer();
        ASSERT_EQ(with.size(), without.size());
        const TColor c = Library().Colors.Displacements;
        const QColor shape(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
        const QColor red(255, 0, 0);
        int added = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x) {
                const QColor p = with.pixelColor(x, y);
                added += p != without.pixelColor(x, y) && (p == shape || p == red);
            }
        EXPECT_GT(added, 50);
    }

    // Save to a new name, open it again (which calculates again): the same
    // results, and the same report but for the file name.
    void ExpectSaveAndOpenGiveTheSameResults(const std::string& report) {
        TStructuur& s = Structure();
        const std::vector<double> displacements = s.Displacements;
        std::vector<std::array<double, 12>> forces;
        for (const TStaaf& m : s.Members)
            forces.push_back(m.EndForces);
        std::vector<std::array<double, 6>> reactions;
        for (const TSteun& st : s.Supports)
            reactions.push_back(st.Reactions);
        std::vector<bool> chosen;
        for (const TStaaf& m : s.Members)
            chosen.push_back(m.NtmSelected);

        dialogs.FileAnswers.push_back(Absolute("saved.kvl"));
        ASSERT_TRUE(window->Run("SaveClick"));
        ASSERT_TRUE(window->Run("NewClick"));
        ASSERT_EQ(s.Joints.Count(), 0);
        dialogs.Calls.clear();
        Open(Absolute("saved.kvl"));
        EXPECT_EQ(dialogs.Kinds(), (std::vector<std::string>{"open", "beep"}));
        ASSERT_TRUE(s.Calculated);
        ASSERT_EQ(s.Displacements.size(), displacements.size());
        for (std::size_t i = 0; i < displacements.size(); ++i)
            EXPECT_TRUE(Near(displacements[i], s.Displacements[i], 1e-9, 1e-15)) << i;
        ASSERT_EQ(s.Members.Count(), static_cast<int>(forces.size()));
        for (int i = 0; i < s.Members.Count(); ++i)
            for (std::size_t k = 0; k < 12; ++k)
                EXPECT_TRUE(Near(forces[std::size_t(i)][k], s.Members[i].EndForces[k], 1e-9, 1e-9));
        ASSERT_EQ(s.Supports.Count(), static_cast<int>(reactions.size()));
        for (int i = 0; i < s.Supports.Count(); ++i)
            for (std::size_t k = 0; k < 6; ++k)
                EXPECT_TRUE(
                    Near(reactions[std::size_t(i)][k], s.Supports[i].Reactions[k], 1e-9, 1e-9));

        // The choice of the internal-force window is not kept in the file.
        for (int i = 0; i < s.Members.Count(); ++i)
            s.Members[i].NtmSelected = chosen[std::size_t(i)];
        std::string again = TextOut("again.txt");
        std::string first = report;
        // Line 3 names the file.
        const auto withoutName = [](std::string text) {
            const std::size_t a = text.find("\r\n\r\n") + 4;
            return text.erase(a, text.find("\r\n", a) - a);
        };
        EXPECT_EQ(withoutName(first), withoutName(again));
    }

    // Export DXF and Import DXF: the same members between joints at the same
    // places, on their sections.
    void ExpectDxfGivesTheSameGeometry() {
        const TStructuur before = Structure();
        dialogs.FileAnswers.push_back(Absolute("plan.dxf"));
        ASSERT_TRUE(window->Run("ExportClick"));
        dialogs.FileAnswers.push_back(Absolute("plan.dxf"));
        ASSERT_TRUE(window->Run("ImportClick"));
        const TStructuur& after = Structure();
        ASSERT_EQ(after.Members.Count(), before.Members.Count());
        EXPECT_LE(after.Joints.Count(), before.Joints.Count());
        for (int i = 0; i < before.Members.Count(); ++i) {
            SCOPED_TRACE("member " + std::to_string(i + 1));
            const TStaaf& a = before.Members[i];
            const TStaaf& b = after.Members[i];
            EXPECT_EQ(std::string(a.SectionName), std::string(b.SectionName));
            for (const auto& [ja, jb] : {std::pair{a.Joint1, b.Joint1}, {a.Joint2, b.Joint2}}) {
                const TKnoop& p = before.Joints.Joint(ja);
                const TKnoop& q = after.Joints.Joint(jb);
                EXPECT_TRUE(Near(p.X, q.X, 0, 1e-6));
                EXPECT_TRUE(Near(p.Y, q.Y, 0, 1e-6));
                EXPECT_TRUE(Near(p.Z, q.Z, 0, 1e-6));
            }
            EXPECT_TRUE(Near(a.Length, b.Length, 1e-9));
        }
        EXPECT_EQ(Caption(), FileCaption() + Absolute("plan.kvl"));
    }
    static std::string FileCaption() { return TFormKavelorn::FileCaption; }
};

// Lateral-torsional buckling resistance of a rolled I beam under a uniform
// load, both ends fork-supported (EN 1993-1-1 6.3.2.2, curve a for h/b <= 2,
// C1 = 1.132), from the section's published values [cm4, cm6, cm3].
double LtbResistance(double span, double iz, double it, double iw, double wpl) {
    const double c1 = 1.132;
    const double eiz = E * iz / 1e4, git = G * it / 1e4, eiw = E * iw / 1e8; // kNm2, kNm4
    const double mcr = c1 * Pi * Pi * eiz / (span * span) *
                       std::sqrt(eiw / eiz + span * span * git / (Pi * Pi * eiz));
    const double mpl = wpl * Fy / 1000;
    const double lambda = std::sqrt(mpl / mcr);
    const double phi = 0.5 * (1 + 0.21 * (lambda - 0.2) + lambda * lambda);
    const double chi = std::min(1.0, 1 / (phi + std::sqrt(phi * phi - lambda * lambda)));
    return chi * mpl;
}

// IPE 300 over 6 m, 20 kN/m downward, pinned and on a roller.
TEST_F(EngineerScenario, SimplySupportedBeamUnderAUniformLoad) {
    OpenAndCalculate("engineer_beam.kvl");
    TStructuur& s = Structure();
    const double q = 20, L = 6, ei = EI("IPE 300");
    const double moment = q * L * L / 8;                           // 90 kNm
    const double deflection = 5 * q * std::pow(L, 4) / (384 * ei); // 19.2 mm
    const double rotation = q * std::pow(L, 3) / (24 * ei);        // at the ends

    TStaaf& beam = s.Members.Member(1);
    EXPECT_TRUE(Near(-moment, beam.MaxRecord.Mz, 1e-9));
    EXPECT_TRUE(Near(q * L / 2, std::fabs(beam.MaxRecord.Ty), 1e-9));
    EXPECT_TRUE(Near(-deflection, beam.MaxRecord.DeflectionY, 1e-6));

    // The member check: the cross-section resists Wpl fy = 628.4 cm3 x 235 =
    // 147.7 kNm > 90 kNm, but unrestrained over 6 m the beam buckles
    // laterally at 78 kNm, so it fails; over 4 m it resists 108 kNm.
    EXPECT_TRUE(Near(147.67, 2 * Section("IPE 300").Sx * Fy / 1000, 2e-3));
    EXPECT_FALSE(beam.CheckOK);
    EXPECT_TRUE(
        Near(LtbResistance(6, 603.8, 20.12, 125.9e3, 628.4), beam.ResistanceRecord.Mz, 5e-3));
    EXPECT_TRUE(Near(1264.6, beam.ResistanceRecord.N, 1e-3)); // A fy
    ExpectDeformedShapeDrawn(50);

    // The internal-force window chose the beam: its table joins the report.
    beam.NtmSelected = true;
    const std::string report = TextOut("beam.txt");
    const auto reactions = Table(report, "Reaction Forces [kN]");
    ASSERT_EQ(reactions.size(), 2u);
    for (const TRow& r : reactions) {
        EXPECT_TRUE(Shows(0, r, 1, 2));
        EXPECT_TRUE(Shows(q * L / 2, r, 2, 2));
        EXPECT_TRUE(Shows(0, r, 3, 2));
    }
    const auto joints = Table(report, "Joint Displacements [mm]");
    ASSERT_EQ(joints.size(), 2u);
    EXPECT_TRUE(Shows(-rotation * Degrees, joints[0], 3, 3));
    EXPECT_TRUE(Shows(rotation * Degrees, joints[1], 3, 3));
    const auto forces = Table(report, "Member Forces [kN]");
    ASSERT_EQ(forces.size(), 2u);
    for (const TRow& r : forces) {
        EXPECT_TRUE(Shows(q * L / 2, r, 3, 2));
        EXPECT_TRUE(Shows(0, r, 4, 2));
    }
    // Twenty divisions: midspan is the eleventh point.
    const auto along = Table(report, "Axial- and Shear Forces [kN]");
    ASSERT_EQ(along.size(), 21u);
    EXPECT_TRUE(Shows(L / 2, along[10], 0, 2));
    EXPECT_TRUE(Shows(0, along[10], 2, 2));
    EXPECT_TRUE(Shows(-moment, along[10], 3, 2));
    EXPECT_TRUE(Shows(-deflection * 1000, along[10], 4, 2));
    EXPECT_TRUE(Shows(q * L / 2, along[20], 2, 2));

    ExpectSaveAndOpenGiveTheSameResults(report);
    ExpectDxfGivesTheSameGeometry();

    // The same beam over 4 m passes.
    Open(Data("engineer_beam.kvl"));
    s.Joints.Joint(2).X = 4;
    ASSERT_TRUE(window->Run("CalculateClick"));
    ASSERT_TRUE(s.Calculated);
    EXPECT_TRUE(Near(-q * 16 / 8, s.Members.Member(1).MaxRecord.Mz, 1e-9));
    EXPECT_TRUE(s.Members.Member(1).CheckOK);
    EXPECT_TRUE(Near(LtbResistance(4, 603.8, 20.12, 125.9e3, 628.4),
                     s.Members.Member(1).ResistanceRecord.Mz, 5e-3));
}

// Columns HEA 200 of 4 m fixed at their feet, beam IPE 300 of 6 m, 10 kN
// sideways at the top of the left column.
TEST_F(EngineerScenario, FixedPortalFrameUnderAHorizontalLoad) {
    OpenAndCalculate("engineer_portal.kvl");
    const double H = 10, h = 4, L = 6;
    ExpectDeformedShapeDrawn(10);

    const std::string report = TextOut("portal.txt");
    const auto r = Table(report, "Reaction Forces [kN]");
    ASSERT_EQ(r.size(), 2u);
    ASSERT_EQ(r[0][0], "1");
    ASSERT_EQ(r[1][0], "4");
    // Equilibrium: forces, and moments about the left foot (the right foot at x = 6).
    EXPECT_TRUE(Near(-H, Num(r[0], 1) + Num(r[1], 1), 0, 0.011));
    EXPECT_TRUE(Near(0, Num(r[0], 2) + Num(r[1], 2), 0, 0.011));
    EXPECT_TRUE(Near(H * h, Num(r[0], 3) + Num(r[1], 3) + L * Num(r[1], 2), 0, 0.03));
    // Without axial strains the frame sways antisymmetrically; with
    // k = (Ib/L)/(Ic/h) the foot moments are Hh/2 (3k+1)/(6k+1) and the
    // moments at the top of the columns Hh/2 3k/(6k+1).
    const double k = (Section("IPE 300").Ix / L) / (Section("HEA 200").Ix / h);
    const double foot = H * h / 2 * (3 * k + 1) / (6 * k + 1);
    const double top = H * h / 2 * 3 * k / (6 * k + 1);
    EXPECT_TRUE(Near(foot, Num(r[0], 3), 0.01));
    EXPECT_TRUE(Near(foot, Num(r[1], 3), 0.01));
    EXPECT_TRUE(Near(H / 2, -Num(r[0], 1), 0.01));
    const auto f = Table(report, "Member Forces [kN]");
    ASSERT_EQ(f.size(), 6u);
    EXPECT_TRUE(Near(top, std::fabs(Num(f[1], 4)), 0.01)); // member 1 at joint 2
    EXPECT_TRUE(Near(top, std::fabs(Num(f[5], 4)), 0.01)); // member 3 at joint 3
    for (const TStaaf& m : Structure().Members)
        EXPECT_TRUE(m.CheckOK) << m.Number;

    ExpectSaveAndOpenGiveTheSameResults(report);
    ExpectDxfGivesTheSameGeometry();
}

// The same portal with pinned feet and a hinge in the middle of the beam:
// statically determinate, so every reaction follows from statics.
TEST_F(EngineerScenario, ThreeHingedPortalFrame) {
    OpenAndCalculate("engineer_portal3.kvl");
    const double H = 10, h = 4, L = 6;
    // Moments about the left foot give the vertical reactions, about the crown
    // hinge for the right half the horizontal ones.
    const double ry = H * h / L;
    const double rx = ry * (L / 2) / h;
    ExpectDeformedShapeDrawn(10);
    const std::string report = TextOut("portal3.txt");
    const auto r = Table(report, "Reaction Forces [kN]");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_TRUE(Shows(-rx, r[0], 1, 2));
    EXPECT_TRUE(Shows(-ry, r[0], 2, 2));
    EXPECT_TRUE(Shows(-(H - rx), r[1], 1, 2));
    EXPECT_TRUE(Shows(ry, r[1], 2, 2));
    EXPECT_TRUE(Shows(0, r[0], 3, 2));
    const auto f = Table(report, "Member Forces [kN]");
    ASSERT_EQ(f.size(), 8u);
    EXPECT_TRUE(Shows(rx * h, f[1], 4, 2)); // the left corner
    EXPECT_TRUE(Shows(0, f[3], 4, 2));      // at the hinge
    // Sway of the beam by virtual work: bending of both columns (M = 5 y) and
    // both beam halves, plus the axial strain of columns and beam.
    const double eic = EI("HEA 200"), eib = EI("IPE 300");
    const double unit = 1 / H; // the moments of a unit load are M / H
    double sway = unit * (2 * rx * rx * std::pow(h, 3) / 3 / eic +
                          2 * std::pow(rx * h, 2) * (L / 2) / 3 / eib);
    sway += 2 * ry * (ry * unit) * h / EA("HEA 200") + rx * (rx * unit) * L / EA("IPE 300");
    const auto d = Table(report, "Joint Displacements [mm]");
    EXPECT_TRUE(Shows(sway * 1000, d[1], 1, 3));
    EXPECT_TRUE(
        Near(sway, Structure().Displacements.at(std::size_t((Structure().Joints.SeqOf(2) - 1) * 3)),
             1e-3));

    ExpectSaveAndOpenGiveTheSameResults(report);
    ExpectDxfGivesTheSameGeometry();
}

// Six panels of 3 m, 3 m high, HEA 100 bars, 10 kN at both inner joints of
// the bottom chord; pinned at joint 1, on a roller at joint 4.
TEST_F(EngineerScenario, PlaneTruss) {
    OpenAndCalculate("engineer_truss.kvl");
    ExpectDeformedShapeDrawn(1000);
    const std::string report = TextOut("truss.txt");
    // Joint by joint: R = 10 up at each support; at joint 1 the diagonal takes
    // 10 / sin 45, the chord 10; the middle diagonal carries nothing.
    const double diagonal = -10 * std::sqrt(2.0);
    const struct {
        int Member;
        double N; // tension positive
    } bars[] = {{1, 10},       {2, 10}, {3, 10}, {4, -10}, {5, diagonal},
                {6, diagonal}, {7, 10}, {8, 10}, {9, 0}};
    const auto f = Table(report, "Member Forces [kN]");
    ASSERT_EQ(f.size(), 9u); // end rows only
    for (const auto& b : bars) {
        SCOPED_TRACE(b.Member);
        const TRow& row = f[std::size_t(b.Member - 1)];
        EXPECT_EQ(row[0], std::to_string(b.Member));
        // The end joint pulls the member end along its axis when it is in tension.
        EXPECT_TRUE(Shows(b.N, row, 2, 2));
        EXPECT_TRUE(Near(b.N, Structure().Members.Member(b.Member).MaxRecord.N, 1e-9, 1e-9));
    }
    const auto r = Table(report, "Reaction Forces [kN]");
    ASSERT_EQ(r.size(), 2u);
    for (const TRow& row : r) {
        EXPECT_TRUE(Shows(0, row, 1, 2));
        EXPECT_TRUE(Shows(10, row, 2, 2));
    }
    // The roller moves by the stretch of the bottom chord: 3 x 10 kN x 3 m / EA.
    const double roller = 3 * 10 * 3 / EA("HEA 100");
    const auto d = Table(report, "Joint Displacements [mm]");
    ASSERT_EQ(d.size(), 6u);
    EXPECT_TRUE(Shows(roller * 1000, d[3], 1, 3));
    EXPECT_TRUE(Shows(0, d[3], 2, 3));

    ExpectSaveAndOpenGiveTheSameResults(report);
    ExpectDxfGivesTheSameGeometry();
}

// An L-shaped cantilever in the horizontal plane, CHS 273x10: 3 m along x
// from a fixed joint, then 2 m along z, 10 kN down at the free end.
TEST_F(EngineerScenario, SpaceFrameCantileverInBendingAndTorsion) {
    OpenAndCalculate("engineer_space.kvl");
    const double P = 10, L = 3, a = 2;
    const double ei = EI("CHS 273x10"), git = G * Section("CHS 273x10").It / 1e4;
    // Tip: bending of both arms, and the first arm twisted by P a.
    const double tip =
        P * std::pow(a, 3) / (3 * ei) + P * std::pow(L, 3) / (3 * ei) + P * a * L / git * a;
    const double twist = P * a * L / git;                 // about x at the corner
    const double slope = P * L * L / (2 * ei);            // about z at the corner
    const double tipTwist = twist + P * a * a / (2 * ei); // about x at the tip
    ExpectDeformedShapeDrawn(10);

    const std::string report = TextOut("space.txt");
    const auto d = Table(report, "Joint Displacements [mm]");
    ASSERT_EQ(d.size(), 3u);
    EXPECT_TRUE(Shows(-tip * 1000, d[2], 2, 3));
    EXPECT_TRUE(Shows(0, d[2], 1, 3));
    EXPECT_TRUE(Shows(0, d[2], 3, 3));
    EXPECT_TRUE(Shows(twist * Degrees, d[1], 4, 3));
    EXPECT_TRUE(Shows(-slope * Degrees, d[1], 6, 3));
    EXPECT_TRUE(Shows(tipTwist * Degrees, d[2], 4, 3));
    // The support holds P and the moment of P about it: r x F = (3, 0, 2) x
    // (0, -10, 0) = (20, 0, -30), taken with the other sign.
    const auto r = Table(report, "Reaction Forces [kN]");
    ASSERT_EQ(r.size(), 1u);
    const double hand[] = {0, P, 0, -P * a, 0, P * L};
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_TRUE(Shows(hand[k], r[0], k + 1, 2)) << k;
    // The first arm: torsion P a and bending P L at the support.
    const TStaaf& arm = Structure().Members.Member(1);
    EXPECT_TRUE(Near(P * a, std::fabs(arm.MaxRecord.Mx), 1e-9));
    EXPECT_TRUE(Near(P * L, std::fabs(arm.MaxRecord.Mz), 1e-9));

    ExpectSaveAndOpenGiveTheSameResults(report);
    ExpectDxfGivesTheSameGeometry();
}

// An IPE 300 cantilever of 3 m in a space frame, turned 90 degrees about its
// axis so that the tip load of 10 kN bends it about its weak axis.
TEST_F(EngineerScenario, TurnedSectionBendsAboutItsWeakAxis) {
    OpenAndCalculate("engineer_turned.kvl");
    const TProfiel& ipe = Section("IPE 300");
    const double L = 3;
    const auto tip = [&](double p) { return p * std::pow(L, 3) / (3 * E * ipe.Iy / 1e4); };
    // The plastic modulus about the weak axis without the root fillets, as the
    // library keeps it: web tw^2 (h - 2 tf) / 4 and flanges 2 tf b^2 / 4.
    const double wplz =
        (ipe.Tw * ipe.Tw * (ipe.H - 2 * ipe.Tf) / 4 + 2 * ipe.Tf * ipe.B * ipe.B / 4) / 1000;
    const double mrdz = wplz * Fy / 1000; // 29.1 kNm, below the 30 kNm at the support
    ExpectDeformedShapeDrawn(10);

    const std::string report = TextOut("turned.txt");
    const auto d = Table(report, "Joint Displacements [mm]");
    ASSERT_EQ(d.size(), 2u);
    EXPECT_TRUE(Shows(-tip(10) * 1000, d[1], 2, 3));
    const auto r = Table(report, "Reaction Forces [kN]");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(Shows(10, r[0], 2, 2));
    EXPECT_TRUE(Shows(10 * L, r[0], 6, 2));

    TStaaf& m = Structure().Members.Member(1);
    EXPECT_TRUE(Near(mrdz, m.ResistanceRecord.My, 1e-6));
    EXPECT_FALSE(m.CheckOK);
    // 9 kN gives 27 kNm: acceptable, though it deflects more than L/200.
    Structure().JointLoads[0].Fy = -9;
    ASSERT_TRUE(window->Run("CalculateClick"));
    EXPECT_TRUE(Near(-tip(9), Structure().Members.Member(1).MaxRecord.DeflectionY, 1e-6));
    EXPECT_GT(tip(9), L / 200);
    EXPECT_TRUE(Structure().Members.Member(1).CheckOK);

    ExpectSaveAndOpenGiveTheSameResults(TextOut("turned9.txt"));
}

// Combine: the beam's file is added to the portal's; its two joints fall on
// the portal's fixed feet and merge with them, so the beam becomes fixed at
// both ends beside the portal, which carries on as before.
TEST_F(EngineerScenario, CombinedBeamBecomesFixedAtTheFeetOfThePortal) {
    OpenAndCalculate("engineer_portal.kvl");
    // The calculated portal counts as changed: it is not saved first.
    dialogs.Answers = {TAnswer::No};
    std::vector<std::array<double, 12>> portal;
    for (const TStaaf& m : Structure().Members)
        portal.push_back(m.EndForces);
    dialogs.FileAnswers.push_back(Data("engineer_beam.kvl"));
    ASSERT_TRUE(window->Run("CombineClick"));
    TStructuur& s = Structure();
    ASSERT_EQ(s.Joints.Count(), 4);
    ASSERT_EQ(s.Members.Count(), 4);
    EXPECT_EQ(s.Members.Member(4).Joint1, 1);
    EXPECT_EQ(s.Members.Member(4).Joint2, 4);
    EXPECT_FALSE(s.Calculated);
    dialogs.Calls.clear();
    ASSERT_TRUE(window->Run("CalculateClick"));
    ASSERT_TRUE(s.Calculated);

    for (int i = 0; i < 3; ++i)
        for (std::size_t k = 0; k < 12; ++k)
            EXPECT_TRUE(Near(portal[std::size_t(i)][k], s.Members[i].EndForces[k], 1e-9, 1e-9));
    // Fixed-end beam: qL^2/12 at the ends, qL^2/24 at midspan, qL/2 shear.
    const double q = 20, L = 6;
    const TStaaf& beam = s.Members.Member(4);
    EXPECT_TRUE(Near(q * L * L / 12, std::fabs(beam.EndForces[5]), 1e-9));
    EXPECT_TRUE(Near(q * L * L / 12, std::fabs(beam.EndForces[11]), 1e-9));
    EXPECT_TRUE(Near(q * L / 2, beam.EndForces[1], 1e-9));
    ASSERT_EQ(beam.Points.Count(), 21);
    EXPECT_TRUE(Near(q * L * L / 24, std::fabs(beam.Points[10].Mz), 1e-9));
    EXPECT_TRUE(Near(q * std::pow(L, 4) / (384 * EI("IPE 300")),
                     std::fabs(beam.Points[10].DeflectionY), 1e-6));
    // All the vertical load goes down through the two feet.
    double ry = 0;
    for (const TSteun& st : s.Supports)
        ry += st.Reactions[1];
    EXPECT_TRUE(Near(q * L, ry, 1e-9));
}

} // namespace
