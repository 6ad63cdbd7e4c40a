// Stability of a steel member (EN 1993-1-1 6.3 and Annex A): flexural buckling
// about both section axes, lateral-torsional buckling of the major axis, and the
// interaction factors of a member in compression with bending. y is the major
// axis (Ix, Wx, Sx, moment Mz), z the minor one (Iy, Wy, Sy, moment My).
#pragma once

#include "model/Kern.h"

// The check takes pi as 3.1415.
constexpr double CheckPi = 3.1415;
constexpr double CheckPi2 = 9.86902225;

struct TFlexuralBuckling {
    double LambdaY = 0, LambdaZ = 0;
    double NcrY = 0, NcrZ = 0; // kN
    double AlphaY = 0, AlphaZ = 0;
    double ChiY = 1, ChiZ = 1;
};

// a: the area for compression (effective for class 4), cm2. True when the
// larger slenderness exceeds 0.2; the reductions are set only then.
bool FlexuralBuckling(const TStaaf& member, const TProfiel& section, const TMateriaal& material,
                      double a, TFlexuralBuckling& out);

struct TLateralBuckling {
    int LoadKind = 0; // 0 no member load, 1 a point load, 3 other member loads
    double Psi = 1;   // ratio of the major-axis end moments
    double PsiZ = 1;  // the same for the minor axis
    double C1 = 1;
    double Mcr0 = 0; // kNm, with C1 = 1
    double LambdaLT = 0, LambdaLT0 = 0;
    double AlphaLT = 0;
    double ChiLT = 1;
};

// Ratio of the end moments m1 (begin) and m2 (end) as the moment factor wants it,
// between -1 and 1.
double EndMomentRatio(double m1, double m2);

// iw in cm6, mRd the major-axis bending resistance in kNm. True when the
// slenderness is at least 0.2; chi_LT is 1 otherwise. The kind of load and the shape factor come from
// the member loads of the structure that act.
bool LateralTorsionalBuckling(const TStaaf& member, const TProfiel& section,
                              const TMateriaal& material, const TStructuur& structure, double iw,
                              double mRd, TLateralBuckling& out);
// The same with the kind of load (MemberLoadKind) and the shape factor
// (MomentShapeFactor, 0 for none) already known. C1 is the larger of the factor
// of the end moments and that of the kind of load, but at most the shape factor.
bool LateralTorsionalBuckling(const TStaaf& member, const TProfiel& section,
                              const TMateriaal& material, int loadKind, double iw, double mRd,
                              TLateralBuckling& out, double shapeFactor = 0);

// The member loads that set the moment factor, among those that act (case factor
// not 0): 1 when the member carries a point load, 3 when it carries another
// load, 0 without.
int MemberLoadKind(const TStructuur& structure, int32_t memberNumber);
int MemberLoadKind(const TStructuur& structure, const TStaafbelast* const* begin,
                   const TStaafbelast* const* end);

// The moment factor of the member's actual moment about member z where member
// loads act: 12.5 Mmax / (2.5 Mmax + 3 MA + 4 MB + 3 MC), with the moments at
// the quarter points and the largest one found at the eighths and the load
// positions. 0 when no load acts or the loads carry nothing (the moment is then
// the line between the end moments).
double MomentShapeFactor(const TStructuur& structure, const TStaaf& member,
                         const TStaafbelast* const* begin, const TStaafbelast* const* end);

struct TInteraction {
    double Kyy = 0, Kyz = 0, Kzy = 0, Kzz = 0;
    double NcrT = 0; // kN, elastic torsional buckling force
    double CmY = 1, CmZ = 1, CmLT = 1;
    // The axial force reaches the torsional buckling force: the factors have no
    // meaning and the member cannot be judged by them.
    bool BeyondTorsionalCritical = false;
};

// forces: the member's maxima turned into the section axes. a the compression
// area, wMajor the major modulus (effective for class 4). True when the factors
// apply and were computed; false also when BeyondTorsionalCritical is set.
bool InteractionFactors(const TStaaf& member, const TProfiel& section, const TMateriaal& material,
                        const Tntm& forces, const TLateralBuckling& lt, const TFlexuralBuckling& fb,
                        double a, double wMajor, double iw, TInteraction& out);
