/*
 * Checks the operations that edit a structure: closing gaps in the numbering, merging joints that
 * coincide, removing members without length, looking up sections and materials, and finding the
 * largest factored load. Supports, loads and members refer to joints or members by number, so a
 * change of number has to carry these references along or delete them. Small helpers fill the
 * structure and others reduce it to plain lists for comparison. Markers in fields that the
 * operations leave alone show which record survived. Renumbering and merging are also held against
 * plainly written rules on random data.
 */
#include "model/Editing.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "support/TestSupport.h"

namespace {

// The number is stored as given and need not match the place in the list; the renumbering tests
// use this to make gaps.
void AddJoint(TStructuur& s, int number, double x, double y = 0, double z = 0) {
    s.Joints.Add(TKnoop{number, 0, x, y, z});
}

void AddMember(TStructuur& s, int number, int j1, int j2) {
    TStaaf m;
    m.Number = number;
    m.Joint1 = j1;
    m.Joint2 = j2;
    m.Hinge = '0';
    // These two names are the ones in the library of the CheckSectionsAndMaterials test, so a
    // member passes that check until a test changes them.
    m.SectionName = "IPE 300";
    m.MaterialName = "S235";
    m.CreateParts();
    s.Members.Add(std::move(m));
}

void AddSupport(TStructuur& s, int joint) {
    TSteun support;
    support.Joint = joint;
    support.Codes = {'R', 'R', ' ', ' ', ' ', ' '};
    // Remember where it came from in a value the operations do not touch.
    support.Values[0] = joint;
    s.Supports.Add(support);
}

void AddJointLoad(TStructuur& s, int joint, int loadCase = 1, double fy = -10) {
    TKnoopBelast l;
    l.Joint = joint;
    l.LoadCase = loadCase;
    l.Fy = fy;
    s.JointLoads.Add(l);
}

void AddMemberLoad(TStructuur& s, int member, int loadCase = 1, double fy = -5) {
    TStaafbelast l;
    l.Member = member;
    l.LoadCase = loadCase;
    l.LoadType = 3;
    l.Fy1 = fy;
    // The marker keeps the original member number while l.Member changes, so a test can tell whose
    // load it was.
    l.A = member; // origin marker
    s.MemberLoads.Add(l);
}

// Keeps the order of the list, so comparing the result also checks that the operations do not
// reorder the supports.
std::vector<int> SupportJoints(const TStructuur& s) {
    std::vector<int> v;
    for (const TSteun& x : s.Supports)
        v.push_back(x.Joint);
    return v;
}

std::vector<std::array<int, 3>> Members(const TStructuur& s) {
    std::vector<std::array<int, 3>> v;
    for (const TStaaf& m : s.Members)
        v.push_back({m.Number, m.Joint1, m.Joint2});
    return v;
}

// Pairs the current member number with the marker: {1, 2.0} is a load now on member 1 that was
// made for member 2.
std::vector<std::pair<int, double>> MemberLoads(const TStructuur& s) {
    std::vector<std::pair<int, double>> v;
    for (const TStaafbelast& l : s.MemberLoads)
        v.emplace_back(l.Member, l.A);
    return v;
}

using M = std::array<int, 3>;

// Joint 2 was deleted from the list: 1, 3, 4 are left.
TEST(Renumber, ClosesAGapAndDeletesWhatReferredToTheMissingJoint) {
    TStructuur s;
    AddJoint(s, 1, 0);
    AddJoint(s, 3, 2);
    AddJoint(s, 4, 3);
    for (int j : {1, 2, 3, 4})
        AddSupport(s, j);
    AddJointLoad(s, 2);
    AddJointLoad(s, 4);
    AddMember(s, 1, 1, 2);
    AddMember(s, 2, 1, 3);
    AddMember(s, 3, 3, 4);
    AddMember(s, 4, 2, 4);
    for (int m : {1, 2, 3, 4})
        AddMemberLoad(s, m);

    // Old joints 3 and 4 become 2 and 3. Members 1 and 4 used joint 2 and go; member 2 from 1 to 3
    // becomes member 1 from 1 to 2, and member 3 from 3 to 4 becomes member 2 from 2 to 3.
    RenumberJoints(s);

    // A wrong count ends the test here, before the list is indexed.
    ASSERT_EQ(s.Joints.Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(s.Joints[i].Number, i + 1);
    // Joint(2) looks up by number and Joints[i] by place from zero. X = 2 shows that the old joint
    // 3 now carries number 2.
    EXPECT_EQ(s.Joints.Joint(2).X, 2.0);
    EXPECT_EQ(SupportJoints(s), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(s.Supports[1].Values[0], 3.0); // the support of old joint 3
    ASSERT_EQ(s.JointLoads.Count(), 1);
    EXPECT_EQ(s.JointLoads[0].Joint, 3);
    EXPECT_EQ(Members(s), (std::vector<M>{{1, 1, 2}, {2, 2, 3}}));
    // The loads of members 1 and 4 went with them; those of 2 and 3 follow.
    EXPECT_EQ(MemberLoads(s), (std::vector<std::pair<int, double>>{{1, 2.0}, {2, 3.0}}));
}

TEST(Renumber, AppendedJointsOfACombineFollowTheList) {
    TStructuur s;
    AddJoint(s, 1, 0);
    AddJoint(s, 2, 1);
    AddMember(s, 1, 1, 2);
    // A second batch with high numbers, standing at places 3, 4 and 5. Those become its numbers,
    // and since nothing refers to 3, 4 or 5 beforehand, nothing is deleted.
    AddJoint(s, 10001, 5);
    AddJoint(s, 10002, 6);
    AddJoint(s, 10003, 7);
    AddSupport(s, 10003);
    AddJointLoad(s, 10002);
    AddMember(s, 10001, 10001, 10002);
    AddMember(s, 10002, 10002, 10003);
    AddMemberLoad(s, 10002);

    RenumberJoints(s);

    EXPECT_EQ(s.Joints[4].Number, 5);
    EXPECT_EQ(SupportJoints(s), (std::vector<int>{5}));
    EXPECT_EQ(s.JointLoads[0].Joint, 4);
    EXPECT_EQ(Members(s), (std::vector<M>{{1, 1, 2}, {2, 3, 4}, {3, 4, 5}}));
    // Member 10002 is third in the list and becomes 3; the marker shows that its load moved with
    // it.
    EXPECT_EQ(MemberLoads(s), (std::vector<std::pair<int, double>>{{3, 10002.0}}));
}

TEST(Renumber, PurgesReferencesBeyondTheLastJointAndMemberGaps) {
    TStructuur s;
    AddJoint(s, 1, 0);
    AddJoint(s, 2, 1);
    AddSupport(s, 3); // joint 3 was the last one and is gone
    AddSupport(s, 0); // never a joint
    AddJointLoad(s, 3);
    AddMember(s, 1, 1, 3);
    AddMember(s, 3, 1, 2); // member 2 was deleted
    AddMemberLoad(s, 2);
    AddMemberLoad(s, 3);
    AddMemberLoad(s, 7);

    // The joints already have the right numbers, so what changes here comes from purging and from
    // closing the member gap. Member 1 names joint 3 and goes, the old member 3 becomes 1 and
    // takes its load along, and the loads on 2 and 7 disappear.
    RenumberJoints(s);

    EXPECT_TRUE(s.Supports.Empty());
    EXPECT_TRUE(s.JointLoads.Empty());
    EXPECT_EQ(Members(s), (std::vector<M>{{1, 1, 2}}));
    EXPECT_EQ(MemberLoads(s), (std::vector<std::pair<int, double>>{{1, 3.0}}));
}

TEST(Renumber, StepsOfOneJoint) {
    TStructuur s;
    for (int j : {1, 2, 3, 4})
        AddSupport(s, j);
    // (3, 2): what is still at 2 belonged to a joint that is gone; 3 becomes 2.
    s.Supports.JointRenumbered(3, 2, 3);
    // The support at 2 went and the one at 3 took its number. The support at 4 is beyond the count
    // of 3 but stays, because a step between two different numbers only clears the target number.
    EXPECT_EQ(SupportJoints(s), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(s.Supports[1].Values[0], 3.0);
    // (3, 3): the final purge beyond the joint count.
    s.Supports.JointRenumbered(3, 3, 3);
    EXPECT_EQ(SupportJoints(s), (std::vector<int>{1, 2}));

    // A member with both ends at the renumbered joint keeps both ends on it.
    AddMember(s, 1, 5, 5);
    // Here the step from 5 to 4 has to move one end.
    AddMember(s, 2, 1, 5);
    AddMember(s, 3, 4, 1);
    AddMemberLoad(s, 3);
    // The member loads are passed along because deleting a member takes its loads with it.
    s.Members.JointRenumbered(5, 4, 4, s.MemberLoads);
    EXPECT_EQ(Members(s), (std::vector<M>{{1, 4, 4}, {2, 1, 4}}));
    EXPECT_TRUE(s.MemberLoads.Empty()); // member 3 at the reused number 4 went

    AddMemberLoad(s, 1);
    AddMemberLoad(s, 2);
    AddMemberLoad(s, 5);
    // Equal numbers ask for the purge: loads on members above 2 go, the others stay.
    s.MemberLoads.MemberRenumbered(2, 2, 2);
    EXPECT_EQ(MemberLoads(s), (std::vector<std::pair<int, double>>{{1, 1.0}, {2, 2.0}}));
}

TEST(Merge, WithinOneMillimetreInEachDirection) {
    // The limit holds for each axis separately and is strict. Offsets of 0.0009 in both y and z
    // merge although the joints are about 0.00127 apart, while exactly 0.001 along one axis does
    // not.
    const struct {
        double dx, dy, dz;
        bool merge;
    } cases[] = {
        {0.0005, 0, 0, true},
        {0.001, 0, 0, false},
        {0, -0.0009, 0.0009, true},
        {0, 0, 0.001, false},
        {0.0009, 0.0009, 0.0011, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.dy << " " << c.dz);
        TStructuur s;
        AddJoint(s, 1, 0, 0, 0);
        AddJoint(s, 2, c.dx, c.dy, c.dz);
        MergeCoincidentJoints(s);
        EXPECT_EQ(s.Joints.Count(), c.merge ? 1 : 2);
    }
}

TEST(Merge, TheLowerNumberStaysAndTheRestClosesUp) {
    TStructuur s;
    AddJoint(s, 1, 0);
    AddJoint(s, 2, 1);
    AddJoint(s, 3, 2);
    // Within a millimetre of joint 1 in both x and y, so joint 4 is the one that disappears.
    AddJoint(s, 4, 0.0002, 0.0003);
    AddJoint(s, 5, 4);
    AddSupport(s, 4);
    AddSupport(s, 5);
    AddJointLoad(s, 4);
    AddJointLoad(s, 5);
    AddMember(s, 1, 4, 5);
    AddMember(s, 2, 2, 3);

    // Unlike renumbering after a deletion, merging moves references: what was at joint 4 goes to
    // joint 1. Joint 5 then closes up to 4, so the member from 4 to 5 ends up from 1 to 4.
    MergeCoincidentJoints(s);

    ASSERT_EQ(s.Joints.Count(), 4);
    // The kept joint stays where it was; the position is not averaged with that of the removed
    // one.
    EXPECT_EQ(s.Joints.Joint(1).X, 0.0);
    EXPECT_EQ(s.Joints.Joint(4).X, 4.0);
    EXPECT_EQ(s.Joints[3].Number, 4);
    EXPECT_EQ(SupportJoints(s), (std::vector<int>{1, 4}));
    EXPECT_EQ(s.JointLoads[0].Joint, 1);
    EXPECT_EQ(s.JointLoads[1].Joint, 4);
    EXPECT_EQ(Members(s), (std::vector<M>{{1, 1, 4}, {2, 2, 3}}));
}

// Pairs found late must not be skipped: 3 and 3 as well as 2 and 2 become one.
TEST(Merge, GoesOnUntilNothingIsLeftToMerge) {
    TStructuur s;
    const double xs[] = {0, 1, 2, 3, 3, 2};
    for (int i = 0; i < 6; ++i)
        AddJoint(s, i + 1, xs[i]);
    AddMember(s, 1, 4, 5); // both ends at x = 3
    AddMember(s, 2, 5, 6); // x = 3 to x = 2
    AddSupport(s, 6);

    // Joint 5 goes into 4 and joint 6 into 3. Two merges are needed, and the second involves a
    // number above the first one removed.
    MergeCoincidentJoints(s);

    ASSERT_EQ(s.Joints.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.Joints[i].X, static_cast<double>(i));
        EXPECT_EQ(s.Joints[i].Number, i + 1);
    }
    // Merging keeps a member whose ends fell together and does not turn one that now runs from a
    // higher to a lower number; members without length are left to RemoveDegenerateMembers.
    EXPECT_EQ(Members(s), (std::vector<M>{{1, 4, 4}, {2, 4, 3}}));
    EXPECT_EQ(SupportJoints(s), (std::vector<int>{3}));
}

// A member that became one joint to itself in an earlier merge must keep both
// ends on that joint, not point one of them at a neighbour.
TEST(Merge, ReplacesBothEndsThatNameTheRemovedJoint) {
    TStructuur s;
    AddJoint(s, 1, 0);
    AddJoint(s, 2, 0);
    AddJoint(s, 3, 0);
    AddJoint(s, 4, 1);
    AddMember(s, 1, 2, 3);
    AddMember(s, 2, 3, 4);

    // Joints 2 and 3 both end at 1, so member 1 becomes 1 to 1, and joint 4 closes up to 2.
    MergeCoincidentJoints(s);

    ASSERT_EQ(s.Joints.Count(), 2);
    EXPECT_EQ(Members(s), (std::vector<M>{{1, 1, 1}, {2, 1, 2}}));
    EXPECT_EQ(s.Joints.Joint(2).X, 1.0);
}

// Against the plain rule (every joint goes into the first kept joint that it
// coincides with), on a cloud dense enough for chains and many merges.
TEST(Merge, AgreesWithThePairwiseRuleOnADenseCloud) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-0.004, 0.004);
    TStructuur s;
    // All joints lie in a cube with sides of 8 mm, against a merge limit of 1 mm, so many of them
    // coincide.
    for (int i = 0; i < 400; ++i)
        AddJoint(s, i + 1, 10 + coordinate(random), coordinate(random), coordinate(random));
    for (int i = 1; i < 400; ++i)
        AddMember(s, i, i, i + 1);

    // Worked out beforehand, because the merge changes the joints in place.
    std::vector<TKnoop> kept;
    std::vector<int> newNumber;
    for (const TKnoop& p : s.Joints) {
        int target = 0;
        // A joint is compared with kept joints only, and the first match wins. For x = 0, 0.0008
        // and 0.0016 the second goes into the first, but the third stays: it is near the second,
        // which is gone, and 0.0016 from the first.
        for (std::size_t k = 0; k < kept.size() && target == 0; ++k)
            if (std::fabs(kept[k].X - p.X) < 0.001 && std::fabs(kept[k].Y - p.Y) < 0.001 &&
                std::fabs(kept[k].Z - p.Z) < 0.001)
                target = static_cast<int>(k) + 1;
        if (target == 0) {
            kept.push_back(p);
            // Kept joints close up in their old order, so the size after adding is the new number.
            target = static_cast<int>(kept.size());
        }
        newNumber.push_back(target);
    }

    MergeCoincidentJoints(s);

    ASSERT_EQ(s.Joints.Count(), static_cast<int>(kept.size()));
    // At least 101 of the 400 joints must have merged; otherwise the cloud would test little.
    ASSERT_LT(kept.size(), 300u);
    for (int i = 0; i < s.Joints.Count(); ++i)
        EXPECT_EQ(s.Joints[i].X, kept[static_cast<std::size_t>(i)].X);
    // Member i was made between the joints at places i and i + 1 from zero. This match by index
    // needs the merge to leave the member list in order, collapsed members included.
    for (int i = 0; i < s.Members.Count(); ++i) {
        EXPECT_EQ(s.Members[i].Joint1, newNumber[static_cast<std::size_t>(i)]);
        EXPECT_EQ(s.Members[i].Joint2, newNumber[static_cast<std::size_t>(i) + 1]);
    }
    // No two remaining joints may still coincide, whatever order the merges took.
    for (int i = 0; i < s.Joints.Count(); ++i)
        for (int j = 0; j < i; ++j) {
            const TKnoop& p = s.Joints[i];
            const TKnoop& q = s.Joints[j];
            EXPECT_FALSE(std::fabs(p.X - q.X) < 0.001 && std::fabs(p.Y - q.Y) < 0.001 &&
                         std::fabs(p.Z - q.Z) < 0.001);
        }
}

TEST(Merge, LeavesDistinctJointsAlone) {
    TStructuur s;
    AddJoint(s, 1, 0);
    AddJoint(s, 2, 1);
    // A difference with NaN compares false with the limit, so the two NaN joints coincide with
    // nothing, not even with each other.
    AddJoint(s, 3, std::nan(""));
    AddJoint(s, 4, std::nan(""));
    AddMember(s, 1, 1, 2);
    MergeCoincidentJoints(s);
    EXPECT_EQ(s.Joints.Count(), 4);
    EXPECT_EQ(Members(s), (std::vector<M>{{1, 1, 2}}));
}

TEST(RemoveDegenerate, KeepsRealMembersOrientedAndNumbered) {
    TStructuur s;
    AddJoint(s, 1, 5, 0);
    AddJoint(s, 2, 0, 0);
    AddJoint(s, 3, 2, 2);
    AddMember(s, 1, 3, 3);
    AddMember(s, 2, 1, 2);
    AddMember(s, 3, 2, 2);
    // Member 2 runs from joint 1 at x = 5 to joint 2 at x = 0 and will be turned round. The hinge
    // code has to change with it from B to E, or the hinge would move to the other joint.
    s.Members[1].Hinge = 'B';
    for (int m : {1, 2, 3})
        AddMemberLoad(s, m);

    // Members 1 and 3 begin and end at the same joint and go together with their loads; the member
    // left over becomes number 1, and its load follows.
    RemoveDegenerateMembers(s);

    EXPECT_EQ(Members(s), (std::vector<M>{{1, 2, 1}}));
    EXPECT_EQ(s.Members[0].Hinge, 'E'); // the hinge stays at its joint
    EXPECT_EQ(MemberLoads(s), (std::vector<std::pair<int, double>>{{1, 2.0}}));
}

TEST(CheckSectionsAndMaterials, NamesTheFirstMissingOne) {
    TLibrary library;
    TProfiel section;
    section.Name = "IPE 300";
    library.Sections.Add(section);
    TMateriaal material;
    material.Name = "S235";
    library.Materials.Add(material);

    {
        // Each block has its own recorder, so messages from one block do not count in the next.
        TRecordingMessages messages;
        TStructuur s;
        // A structure without members has nothing to look up and passes.
        EXPECT_TRUE(CheckSectionsAndMaterials(s, library));
        AddMember(s, 1, 1, 2);
        EXPECT_TRUE(CheckSectionsAndMaterials(s, library));
        EXPECT_TRUE(messages.All().empty());
    }
    {
        TRecordingMessages messages;
        TStructuur s;
        AddMember(s, 1, 1, 2);
        AddMember(s, 2, 2, 3);
        s.Members[1].SectionName = "HEA 100";
        // Both names of this member are missing, yet one message is expected: the section is
        // reported and the material is not mentioned.
        s.Members[1].MaterialName = "S355";
        EXPECT_FALSE(CheckSectionsAndMaterials(s, library));
        EXPECT_EQ(messages.Infos, (std::vector<std::string>{"Section not found: HEA 100"}));
    }
    {
        TRecordingMessages messages;
        TStructuur s;
        AddMember(s, 1, 1, 2);
        AddMember(s, 2, 2, 3);
        s.Members[0].MaterialName = "S355";
        // Both members lack their material; only the name of the first is reported.
        s.Members[1].MaterialName = "S460";
        EXPECT_FALSE(CheckSectionsAndMaterials(s, library));
        EXPECT_EQ(messages.Infos, (std::vector<std::string>{"Material not found: S355"}));
    }
}

TEST(MaxLoad, LargestFactoredValue) {
    TStructuur s;
    // Without loads the answer is exactly 0, unlike the case with loads and zero factors in the
    // next test.
    EXPECT_EQ(s.JointLoads.MaxLoad(s.CaseFactors), 0.0);
    EXPECT_EQ(s.MemberLoads.MaxLoad(s.CaseFactors), 0.0);

    s.CaseFactors[1] = 1.5;
    // A negative factor checks that the size counts and not the sign: 9 * -2 counts as 18.
    s.CaseFactors[2] = -2.0;
    AddJointLoad(s, 1, 1, -10); // 15
    AddJointLoad(s, 2, 2, 0);
    s.JointLoads[1].Mz = 9;       // 18 (moments count alike)
    // Cases 0 and 10 fall outside 1 to 9. If they counted, their 1000 would outweigh the other
    // loads.
    AddJointLoad(s, 3, 0, -1000); // a damaged case takes no part
    AddJointLoad(s, 3, 10, -1000);
    EXPECT_TRUE(Near(18.0, s.JointLoads.MaxLoad(s.CaseFactors)));

    AddMemberLoad(s, 1, 1, -4); // 6
    s.MemberLoads[0].Fz2 = 5;   // 7.5
    // Both ends of a member load count: 5 * 1.5 = 7.5 from Fz2 beats 4 * 1.5 = 6 from Fy1.
    EXPECT_TRUE(Near(7.5, s.MemberLoads.MaxLoad(s.CaseFactors)));
    EXPECT_TRUE(Near(18.0, MaxFactoredLoad(s)));
}

TEST(MaxLoad, CaseFactorsOfZeroGiveATinyScale) {
    TStructuur s;
    for (int k = 1; k <= 9; ++k)
        s.CaseFactors[static_cast<std::size_t>(k)] = 0;
    AddJointLoad(s, 1, 1, -10);
    AddJointLoad(s, 2, 4, 50);
    AddMemberLoad(s, 1, 2, -3);
    // Loads are present but every factor is zero, so the result is a small positive number instead
    // of 0, with a different value for joint loads and member loads.
    EXPECT_EQ(s.JointLoads.MaxLoad(s.CaseFactors), 1e-6);
    EXPECT_EQ(s.MemberLoads.MaxLoad(s.CaseFactors), 1e-8);
}

// The renumbering done one joint at a time, as the record editors and tables
// expect it: for each joint whose number is not its place, what still refers to
// the place belonged to a deleted joint and goes, then the old number moves to
// the place; members close up likewise after every step, their loads following;
// a last step purges every reference beyond the counts. Written plainly on
// numbers only, to hold the renumbering of the model against it.
struct TPlainModel {
    // Joints holds the numbers; the place of a joint is its index + 1.
    std::vector<int> Joints, Supports, JointLoads;
    std::vector<M> Members;                       // number, joint 1, joint 2
    std::vector<std::pair<int, int>> MemberLoads; // member, tag

    void MemberStep(int a, int b) {
        const int m = static_cast<int>(Members.size());
        // Clearing the target has to come before moving: afterwards the loads brought from a would
        // carry number b and be deleted too. With a equal to b the step is the purge above the
        // member count.
        std::erase_if(MemberLoads,
                      [&](const auto& l) { return a != b ? l.first == b : l.first > m; });
        for (auto& l : MemberLoads)
            if (l.first == a)
                l.first = b;
    }
    void JointStep(int a, int b) {
        const int n = static_cast<int>(Joints.size());
        for (std::vector<int>* refs : {&Supports, &JointLoads}) {
            std::erase_if(*refs, [&](int j) { return a != b ? j == b : j > n; });
            for (int& j : *refs)
                if (j == a)
                    j = b;
        }
        // Members that lost a joint go first, so that the count and the places used below are
        // those of the members that remain.
        std::erase_if(Members, [&](const M& m) {
            return a != b ? (m[1] == b || m[2] == b) : (m[1] > n || m[2] > n);
        });
        const int count = static_cast<int>(Members.size());
        for (int i = 0; i < count; ++i)
            if (i + 1 < Members[static_cast<std::size_t>(i)][0]) {
                // Moves the loads while the member still holds its old number; the next line
                // overwrites it.
                MemberStep(Members[static_cast<std::size_t>(i)][0], i + 1);
                Members[static_cast<std::size_t>(i)][0] = i + 1;
            }
        MemberStep(count, count);
        for (M& m : Members) {
            if (m[1] == a)
                m[1] = b;
            else if (m[2] == a)
                m[2] = b;
        }
    }
    void Renumber() {
        const int n = static_cast<int>(Joints.size());
        for (int i = 0; i < n; ++i) {
            const int a = Joints[static_cast<std::size_t>(i)];
            // A joint already in its place takes no step, since a step would treat what refers to
            // it as left over. For joints 1, 3, 4 the steps are 3 to 2, then 4 to 3. Going
            // upwards, number 3 has been vacated before 4 moves into it.
            if (a != i + 1) {
                Joints[static_cast<std::size_t>(i)] = i + 1;
                JointStep(a, i + 1);
            }
        }
        // Equal arguments make this the purge of references above the joint count; without joints
        // that removes everything above 0.
        JointStep(n, n);
    }
};

// Random deletions of joints and members (the gaps the tables and editors leave),
// with supports, loads and members at joints that are gone or beyond the last.
TEST(Renumber, AgreesWithTheStepByStepRenumberingOnRandomGaps) {
    std::mt19937 random(11);
    for (int trial = 0; trial < 3000; ++trial) {
        SCOPED_TRACE(trial);
        const int before = 1 + static_cast<int>(random() % 9);
        TPlainModel plain;
        TStructuur s;
        for (int j = 1; j <= before; ++j)
            if (random() % 3 != 0) {
                plain.Joints.push_back(j);
                AddJoint(s, j, j);
            }
        // Draws 1 to before + 1, so some references name a joint past the last one. 0 is not
        // drawn, because the plain purge only removes numbers that are too high.
        const auto anyJoint = [&] { return 1 + static_cast<int>(random() % (before + 1)); };
        for (int k = static_cast<int>(random() % 5); k > 0; --k) {
            const int j = anyJoint();
            plain.Supports.push_back(j);
            AddSupport(s, j);
        }
        for (int k = static_cast<int>(random() % 5); k > 0; --k) {
            const int j = anyJoint();
            plain.JointLoads.push_back(j);
            AddJointLoad(s, j);
        }
        const int membersBefore = static_cast<int>(random() % 8);
        for (int k = 1; k <= membersBefore; ++k) {
            if (random() % 3 == 0)
                continue;
            const int j1 = anyJoint();
            int j2 = anyJoint();
            // A plain step moves one end of a member, so the two ends have to differ. The next
            // number is taken, wrapping round: with before = 4, joint 5 is followed by 1.
            if (j2 == j1)
                j2 = j1 % (before + 1) + 1;
            plain.Members.push_back({k, j1, j2});
            AddMember(s, k, j1, j2);
        }
        for (int k = static_cast<int>(random() % 6); k > 0; --k) {
            // May name a member that was skipped above or the number just past the last, so loads
            // without a member occur too.
            const int member = 1 + static_cast<int>(random() % (membersBefore + 1));
            plain.MemberLoads.emplace_back(member, k);
            AddMemberLoad(s, member);
            // Replaces the member number by a tag that differs for each load, so two loads on one
            // member can be told apart and their order is checked.
            s.MemberLoads.Items.back().A = k;
        }

        plain.Renumber();
        RenumberJoints(s);

        ASSERT_EQ(s.Joints.Count(), static_cast<int>(plain.Joints.size()));
        for (int i = 0; i < s.Joints.Count(); ++i)
            EXPECT_EQ(s.Joints[i].Number, i + 1);
        EXPECT_EQ(SupportJoints(s), plain.Supports);
        std::vector<int> loadJoints;
        for (const TKnoopBelast& l : s.JointLoads)
            loadJoints.push_back(l.Joint);
        EXPECT_EQ(loadJoints, plain.JointLoads);
        EXPECT_EQ(Members(s), plain.Members);
        // The tags are integers in the plain model, while field A is a double, so they are
        // converted before comparing.
        std::vector<std::pair<int, double>> expectedLoads;
        for (const auto& l : plain.MemberLoads)
            expectedLoads.emplace_back(l.first, l.second);
        EXPECT_EQ(MemberLoads(s), expectedLoads);
    }
}

} // namespace
