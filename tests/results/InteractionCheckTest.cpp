// Buckling with bending (EN 1993-1-1 6.3.3, factors of Annex A) within the member
// check: run for every member in compression with a moment, with the moment
// resistances of its class.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "CheckFixture.h"
#include "results/MemberCheck.h"
#include "results/SectionClass.h"
#include "support/TestSupport.h"

using namespace checktest;

namespace {

struct TBeamColumn {
    TStructuur structure;
    TProfiel section;
    TMateriaal material = Steel();
    TStaaf member;
    TReportLines lines;

    TBeamColumn(const TProfiel& s, double length, int cls) : section(s), member(Member(length)) {
        member.SectionName = s.Name;
        member.SectionClass = cls;
    }

    // A pinned span under a uniform load q [kN/m] across the major (or minor)
    // axis, with the simple-beam end forces: largest moment q L^2 / 8 at midspan.
    void Udl(double q, bool major = true) {
        TStaafbelast load;
        load.Member = member.Number;
        load.LoadCase = 1;
        load.LoadType = 3;
        load.Axes = 'L';
        const double l = member.Length;
        if (major) {
            load.Fy1 = -q;
            member.EndForces[1] = member.EndForces[7] = q * l / 2;
            member.MaxRecord.Mz = -q * l * l / 8;
        } else {
            load.Fz1 = -q;
            member.EndForces[2] = member.EndForces[8] = q * l / 2;
            member.MaxRecord.My = q * l * l / 8;
        }
        structure.MemberLoads.Add(load);
    }
    void UniformMoment(double m) {
        member.EndForces[5] = m;
        member.EndForces[11] = -m;
        member.MaxRecord.Mz = m;
    }

    TCheckResult Run() {
        lines.clear();
        return CheckMemberResult(member, section, material, structure, 1, &lines);
    }
    // The larger of the two interaction ratios; -1 when no interaction line.
    double Interaction() const {
        double s = -1;
        for (const std::string& line : lines)
            if (line.find("=> buckling resistance bending") != std::string::npos)
                s = std::max(s, std::stod(line.substr(0, 10)));
        return s;
    }
};

// Pinned members of 5 m in S235, class 1, under a uniform load (Table A.2:
// Cm,0 = 1 + 0.03 N / Ncr). Hollow sections: It > I, so aLT = 0, Cm = Cm,0,
// CmLT = 1, and lambda_LT < 0.2 (no lateral buckling, chi_LT = 1).
// SHS 200x10: Ncr = pi^2 E I / L^2 = 3706.38 kN, lambda = 0.68925, curve a:
//   chi = 0.85273, Nb = 1501.47; N = 0.5 Nb = 750.73, n/Ncr = 0.20255,
//   mu = 0.96394, Cyy = 1.03292 -> kyy = 1.17738, Mpl,y = 124.754:
//   S1 = 0.5 + kyy M / Mpl,y = 1 at M = 52.979 kNm (q = 16.953 kN/m);
//   minor axis: the square tube has the same plastic modulus about both axes,
//   so wz = wy, Czz = Cyy, kzz = kyy and Mpl,z = Mpl,y: S2 = 1 at M = 52.979 kNm.
// CHS 168.3x5: Ncr = 709.494, lambda = 0.92175, chi = 0.71947, Nb = 433.698;
//   N = 0.7 Nb = 303.588, kyy = 1.51490, Mpl = 31.3434: S1 = 1 at M = 6.2070.
TEST(BucklingWithBending, HollowSectionsAreCheckedThoughTheyDoNotBuckleLaterally) {
    struct Case {
        const char* what;
        TProfiel (*section)();
        double n, m;
        bool major;
        double s; // the larger ratio by hand
        bool ok;
    };
    const Case cases[] = {
        {"SHS major below", Shs200x10, -750.73, 52.5, true, 0.99547, true},
        {"SHS major above", Shs200x10, -750.73, 53.5, true, 1.00491, false},
        {"SHS minor below", Shs200x10, -750.73, 52.5, false, 0.99547, true},
        {"SHS minor above", Shs200x10, -750.73, 53.5, false, 1.00491, false},
        {"CHS below", Chs168x5, -303.59, 6.15, true, 0.99725, true},
        {"CHS above", Chs168x5, -303.59, 6.27, true, 1.00305, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TBeamColumn c(k.section(), 5, 1);
        c.member.MaxRecord.N = k.n;
        c.Udl(8 * k.m / 25, k.major);
        EXPECT_EQ(k.ok, c.Run().Ok);
        EXPECT_TRUE(Near(k.s, c.Interaction(), 0, 0.0006)) << c.Interaction();
    }
}

// The members of the fault report under a uniform moment: SHS 200x10 at N = 0.5 Nb
// with 0.55 Mpl and CHS 168.3x5 at 0.7 Nb with 0.7 Mpl. For a uniform moment
// Table A.2 gives Cm,0 = 1 + 0.2412 N / Ncr and S1 = 1.182 and 1.938: neither
// member is acceptable.
TEST(BucklingWithBending, UniformMomentOnPinnedHollowSections) {
    struct Case {
        const char* what;
        TProfiel (*section)();
        double n, m;
        double s; // S1 by hand
    };
    const Case cases[] = {
        {"SHS 200x10", Shs200x10, -750.73, 0.55 * 124.754, 1.18237},
        {"CHS 168.3x5", Chs168x5, -303.59, 0.7 * 31.3434, 1.93813},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TBeamColumn c(k.section(), 5, 1);
        c.member.MaxRecord.N = k.n;
        c.UniformMoment(k.m);
        EXPECT_FALSE(c.Run().Ok);
        EXPECT_GT(c.Interaction(), 1.05);
        EXPECT_TRUE(Near(k.s, c.Interaction(), 0, 0.0006)) << c.Interaction();
        EXPECT_EQ("Global result: " + std::string(k.section().Name.str()) + " is NOT acceptable",
                  c.lines.back());
    }
}

// Pinned members of 5 m (beta 1, no member load) under N and a uniform moment
// from their end moments, psi = 1. Table A.2 for end moments:
// Cm,0 = 0.79 + 0.21 psi + 0.36 (psi - 0.33) N / Ncr = 1 + 0.2412 N / Ncr, not the
// 1 + 0.03 N / Ncr of a distributed load (flips in brackets).
// SHS 200x10, N = 0.5 Nb = 750.73: N / Ncr,y = 0.20255, Cmy = Cmy,0 = 1.048855
//   (aLT = 0), mu_y = 0.963942, Cyy = 1.021892, kyy = 1.240676:
//   S1 = 0.5 + kyy M / 124.754 = 1 at M = 50.277 kNm (52.980).
// IPE 300, N = 200: Cmy,0 = 1.006964, at the flip eps_y = 2.2098, Cmy = 1.002805,
//   CmLT = 1.38364, Cyy = 0.921912, kyy = 1.547285:
//   S1 = 0.167316 + kyy M / (0.576138 * 147.58) = 1 at M = 45.758 kNm (46.125).
TEST(BucklingWithBending, UniformMomentOnPinnedMembersFlipsWithTheEndMomentFactor) {
    struct Case {
        const char* what;
        TProfiel (*section)();
        double n, m;
        double s; // S1 by hand
        bool ok;
    };
    const Case cases[] = {
        {"SHS below", Shs200x10, -750.73, 50.0, 0.99725, true},
        {"SHS above", Shs200x10, -750.73, 51.0, 1.00719, false},
        {"SHS below the flip of a distributed load", Shs200x10, -750.73, 52.5, 1.02211, false},
        {"IPE below", [] { return Ipe300(); }, -200, 45.5, 0.99532, true},
        {"IPE above", [] { return Ipe300(); }, -200, 46.0, 1.00439, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TBeamColumn c(k.section(), 5, 1);
        ASSERT_EQ(1.0, c.member.BucklingFactor);
        c.member.MaxRecord.N = k.n;
        c.UniformMoment(k.m);
        EXPECT_EQ(k.ok, c.Run().Ok);
        EXPECT_TRUE(Near(k.s, c.Interaction(), 0, 0.0006)) << c.Interaction();
    }
}

// IPE 300 of 4 m, class 3 (as every section under "Elastic Design"), N = 150 kN,
// uniform load: moment resistances with the elastic moduli, Wel,y 557 and
// Wel,z 80.5. Ncr,y = 10823.6, Ncr,z = 782.108; chi_y = 0.96752 (a),
// chi_z = 0.44090 (b): N / (chi_z Npl) = 0.26909. Major axis: Mcr,0 = 159.788,
// C1 = 1.132, lambda_LT = 0.85068, chi_LT = 0.76550; aLT = 0.99759,
// Ncr,T = 1960.23, CmLT = 1.1550 (Cmy = 1.0001 at the flip); mu_z = 0.88287,
// kzy = Cmy CmLT mu_z / (1 - N / Ncr,y) = 1.03421:
// S2 = 0.26909 + kzy M / (chi_LT 130.895) = 1 at M = 70.814 kNm.
// Minor axis alone: kzz = Cmz mu_z / (1 - N / Ncr,z) = 1.09866:
// S2 = 0.26909 + kzz M / 18.9175 = 1 at M = 12.585 kNm.
// With the plastic moduli (628, 125.2) both would pass well beyond these moments.
TEST(BucklingWithBending, ElasticModuliForClassThree) {
    struct Case {
        const char* what;
        double m;
        bool major;
        double s;
        bool ok;
    };
    const Case cases[] = {
        {"major below", 70.0, true, 0.99159, true},
        {"major above", 71.6, true, 1.00811, false},
        {"minor below", 12.45, false, 0.99214, true},
        {"minor above", 12.7, false, 1.00666, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TBeamColumn c(Ipe300(), 4, 3);
        c.member.MaxRecord.N = -150;
        c.Udl(8 * k.m / 16, k.major);
        EXPECT_EQ(k.ok, c.Run().Ok);
        EXPECT_TRUE(Near(k.s, c.Interaction(), 0, 0.0006)) << c.Interaction();
    }

    // "Elastic Design" makes the section class 3 whatever its slenderness.
    TBeamColumn c(Ipe300(), 4, 1);
    TLibrary library;
    library.DesignMethod = 1;
    c.member.MaxRecord.N = -150;
    c.Udl(8 * 71.6 / 16);
    ClassifySection(c.member, c.section, c.material, library);
    EXPECT_EQ(3, c.member.SectionClass);
    EXPECT_FALSE(c.Run().Ok);
}

} // namespace

namespace {

// Channels, tees and angles get no buckling-with-bending check: in compression
// with a moment, where the interaction would run (slenderness above 0.2), such a
// member is not acceptable but not checked, unless a step fails. Members of 3 m:
// UPN 200: Ncr,z = pi^2 E Iz / L^2 = 340.810 kN, lambda_z = 1.49007, curve c:
//   chi_z = 0.31778, Nb = 240.461 kN; Mpl,y = 228 * 0.235 = 53.58, Mb = 27.8 kNm.
// T 100: Ncr,z = 213.361, lambda_z = 1.51323, chi_z = 0.31029, Nb = 151.595.
// L 100x10: Ncr = 414.508, lambda = 1.03787, curve b: chi = 0.57319, Nb = 255.928.
// At 0.3 m the channel has lambda_z = 0.149: no buckling, as before.
TEST(BucklingWithBending, NotCoveredForChannelsTeesAnglesAndSolidBars) {
    struct Case {
        const char* what;
        TProfiel (*section)();
        double length, n, mz, my;
        const char* line; // the line of step 13, none when nullptr
        const char* global;
    };
    const char* channel = "Buckling resistance with bending of channel sections: not covered by "
                          "this check";
    const char* tee = "Buckling resistance with bending of tee sections: not covered by this check";
    const char* angle =
        "Buckling resistance with bending of angle sections: not covered by this check";
    const char* solid =
        "Buckling resistance with bending of solid sections: not covered by this check";
    const Case cases[] = {
        {"channel, major moment", Upn200, 3, -50, 5, 0, channel, "UPN 200 is not checked"},
        {"channel, minor moment", Upn200, 3, -50, 0, 1, channel, "UPN 200 is not checked"},
        {"tee", Tee100, 3, -30, 1, 0, tee, "T 100 is not checked"},
        {"angle", Angle100x10, 3, -30, 1, 0, angle, "L 100x10 is not checked"},
        // A step that fails gives its verdict, whatever the check left out.
        {"channel beyond its buckling resistance", Upn200, 3, -250, 5, 0, channel,
         "UPN 200 is NOT acceptable"},
        {"channel without moment", Upn200, 3, -50, 0, 0, nullptr, "UPN 200 is acceptable"},
        {"channel in tension", Upn200, 3, 50, 5, 0, nullptr, "UPN 200 is acceptable"},
        {"tee without moment", Tee100, 3, -30, 0, 0, nullptr, "T 100 is acceptable"},
        {"tee without moment beyond Nb", Tee100, 3, -152, 0, 0, nullptr, "T 100 is NOT acceptable"},
        {"tee in tension", Tee100, 3, 30, 1, 0, nullptr, "T 100 is acceptable"},
        {"short channel", Upn200, 0.3, -50, 5, 0, nullptr, "UPN 200 is acceptable"},
        // 60 x 60 bar of 3 m: i = 17.32 mm, lambda = 1.844, curve c: chi = 0.2225,
        // Nb = 0.2225 * 36 * 23.5 = 188 kN; 1 kNm is far below its 12.7 kNm.
        {"solid bar", SolidBar60, 3, -30, 1, 0, solid, "FL 60x60 is not checked"},
        {"solid bar without moment", SolidBar60, 3, -30, 0, 0, nullptr,
         "FL 60x60 is acceptable"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TBeamColumn c(k.section(), k.length, 1);
        c.member.MaxRecord.N = k.n;
        if (k.mz != 0)
            c.UniformMoment(k.mz);
        c.member.MaxRecord.My = k.my;
        const TCheckResult r = c.Run();
        const std::string global = std::string("Global result: ") + k.global;
        EXPECT_EQ(global, c.lines.back());
        const bool pass = global.find(" is acceptable") != std::string::npos;
        const bool notChecked = global.find(" is not checked") != std::string::npos;
        EXPECT_EQ(pass, r.Ok);
        EXPECT_EQ(!notChecked, r.Checked);
        if (notChecked) {
            EXPECT_EQ(0u, r.Reason.find("buckling with bending of ")) << r.Reason;
        }
        EXPECT_EQ(pass, CheckMember(c.member, c.section, c.material, c.structure, 1));
        if (k.line) {
            EXPECT_NE(c.lines.end(), std::find(c.lines.begin(), c.lines.end(), k.line));
        } else {
            for (const std::string& line : c.lines)
                EXPECT_EQ(std::string::npos, line.find("not covered by this check")) << line;
        }
        EXPECT_EQ(-1, c.Interaction());
    }
}

// A channel whose web is also too slender for shear (web 2.5 mm: 188.5 / 2.5 =
// 75.4 above 60) is not checked for both reasons.
TEST(BucklingWithBending, EveryUncoveredStepIsNamed) {
    TProfiel s = Upn200();
    s.Tw = 2.5;
    TBeamColumn c(s, 3, 1);
    c.member.MaxRecord.N = -50;
    c.member.MaxRecord.Ty = 10;
    c.UniformMoment(5);
    const TCheckResult r = c.Run();
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(r.Checked);
    EXPECT_EQ("shear buckling of the web is not covered. buckling with bending of channel "
              "sections is not covered.",
              r.Reason);
    EXPECT_EQ("Global result: UPN 200 is not checked", c.lines.back());
}

} // namespace
