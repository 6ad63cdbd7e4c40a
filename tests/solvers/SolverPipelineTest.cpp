#include "solvers/SolverPipeline.h"

#include <gtest/gtest.h>

#include "solvers/SolverFixtures.h"
#include "support/TestSupport.h"

namespace {

// A kind with a rotation, to see what the shared solve does with rotation
// codes before any element is involved.
class TRotatingKind final : public TElementKind {
public:
    TRotatingKind() {
        Dof = 3;
        Component = {{0, 1, 5, 0, 0, 0}};
        MemberCountFactor = 3;
    }
    void AddOwnWeight(TSolveData&, int) const override {}
    void AddMemberLoad(TSolveData&, const TStaafbelast&, double) const override {}
    void AddTemperature(TSolveData&, int) const override {}
    bool Stiffness(TSolveData&, int, double*) const override { return false; }
    void AddEndForces(TSolveData&, int, const double*) const override {}
    void EndForcesToGlobal(const TSolveData&, int, int, double*) const override {}
};

TEST(SolverPipeline, PrescribedDisplacementOrSpringOnARotationIsRefused) {
    for (char code : {'D', 'S'}) {
        SCOPED_TRACE(code);
        TRecordingMessages messages;
        TModel t(false, true);
        const int a = t.Joint(0, 0), b = t.Joint(1, 0);
        t.Member(a, b);
        t.Support(a, std::string("RR   ") + code);
        bool ok = true;
        t.s.Members.UpdateGeometry(t.s.Joints, false, t.lib.Sections);
        RunSolver(t.s, t.lib, TRotatingKind(), ok);
        EXPECT_FALSE(ok);
        EXPECT_EQ(messages.All(), std::vector<std::string>{
                                      std::string("The support of joint 1 has the code \"") + code +
                                      "\" on a rotation; a rotation is free or restrained."});
    }
}

// Only restrained rotations get a reaction; their diagonal is set to 1 when no
// member gives stiffness there.
TEST(SolverPipeline, RestrainedRotationWithoutStiffnessIsFixed) {
    TRecordingMessages messages;
    TModel t(false, true);
    const int a = t.Joint(0, 0);
    t.Support(a, "RR   R");
    bool ok = false;
    RunSolver(t.s, t.lib, TRotatingKind(), ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(t.s.Displacements, std::vector<double>(3, 0.0));
}

} // namespace
