// Section class (1 to 4) of a member by the width-to-thickness limits of
// EN 1993-1-1 Table 5.2, and the buckling length factor of a member from its
// end conditions.
#pragma once

#include <vector>

#include "model/Kern.h"

// Sets member.SectionClass from its maximum forces. Reads library.DesignMethod
// and puts an unknown method back to 0 (plastic).
void ClassifySection(TStaaf& member, const TProfiel& section, const TMateriaal& material,
                     TLibrary& library);

// Every member whose section and material are in the library; nothing when the
// structure has no valid results.
void ClassifyAllMembers(TStructuur& structure, TLibrary& library);

// The buckling length factor of a frame member with a free end.
constexpr double FreeEndBucklingFactor = 2.0;

// Sets member.BucklingFactor: 0.5, sqrt(2)/2, 1 or 2.
void BucklingLengthFactor(TStaaf& member, const TStructuur& structure);

// Per joint, how many member ends meet there and its first support: built once
// so that the buckling factors of all members take linear time.
class TJointUse {
public:
    explicit TJointUse(const TStructuur& structure);
    // Another member than `member` ends at the joint.
    bool SharedByOther(const TStaaf& member, int32_t joint) const;
    // Index of the joint's first support in the structure, -1 for none.
    int SupportIndex(int32_t joint) const;

private:
    std::vector<int> ends_;
    std::vector<int> support_;
};
void BucklingLengthFactor(TStaaf& member, const TStructuur& structure, const TJointUse& use);

// Ratio of the smaller to the larger edge stress of a plate element (compression
// positive) under axial force n (kN, tension positive) and a moment m (kNm)
// about an axis with modulus w (cm3), area a (cm2). 1 when the element is not
// compressed at all.
double EdgeStressRatio(double n, double m, double a, double w);
