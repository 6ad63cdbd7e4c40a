// Internal forces, deflections and stresses along the members of a solved
// structure, and the maxima of each member. Everything starts from the member
// end forces and joint displacements the solver left in the model and is
// integrated along the member in closed form; nothing is solved here.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/Kern.h"

// Scale of the internal-force diagrams: the largest force or moment magnitude of
// the member whose maxima were searched last. 1.0 until the first search.
extern double NTMMaxValue;
void ResetNTMMaxValue();

constexpr int DefaultDivisions = 20;

// The member axes as rows of global components, from the direction cosines
// alone (the turn of the section is not part of them).
struct TMemberAxes {
    std::array<std::array<double, 3>, 3> R{};
    bool Is3D = false;

    static TMemberAxes Of(const TStaaf &member, bool is3D);
};

// A vector in member axes: Axes 'G' means (X, Y, Z) is given in global axes; any
// other letter means it already is in member axes.
std::array<double, 3> TransformToLocal(const TMemberAxes &axes, double x, double y, double z,
                                       char axesCode);

// Section values seen in the member axes when the section is turned by `angle`
// degrees: second moments for bending about member z and y [cm4] and the extreme
// fibre distances for the stresses from Mz and My [mm]. The fibre distances are
// compared and returned as magnitudes, so a section turned by 180 or 270 degrees
// keeps the distances it has at 0 and 90.
struct TRotatedSection {
    double Iz = 0, Iy = 0;
    double Ez = 0, Ey = 0;

    static TRotatedSection Of(const TProfiel &section, int32_t angle);
};

// The member loads of every member, in list order, gathered once so that an
// evaluation of all members reads each load once.
class TMemberLoadIndex {
public:
    explicit TMemberLoadIndex(const TStructuur &structure);
    // Loads on member `number` (1-based); empty for an unknown number.
    const TStaafbelast *const *Begin(int32_t number) const;
    const TStaafbelast *const *End(int32_t number) const;

private:
    std::vector<std::size_t> start_; // per member, into loads_; one more than members
    std::vector<const TStaafbelast *> loads_;
};

// Replaces the points of a frame member by divisions + 1 points at i * L /
// divisions and fills every value. Sets member.NtmFault when a load or a section
// value cannot be used (the values stay finite). `member` is one of
// structure.Members.
void Berekenen(const TStructuur &structure, const TLibrary &library, TStaaf &member, int divisions);
void Berekenen(const TStructuur &structure, const TLibrary &library, TStaaf &member, int divisions,
               const TMemberLoadIndex &loads);

// The distances where the member loads that act (case factor not 0) change the
// course of the forces: a point load or couple at a, and just before a, where
// the values jump; a trapezoid at a and L - a; a linear load at a and a + b.
// Only those on the member, in load order, into `at`.
void LoadPositions(const TStructuur &structure, const TStaaf &member,
                   const TStaafbelast *const *first, const TStaafbelast *const *last,
                   std::vector<double> &at);
// True when one of the loads acts (its case factor is not 0).
bool HasActingLoad(const TStructuur &structure, const TStaafbelast *const *first,
                   const TStaafbelast *const *last);

// Adds to the values at the distances already in `points` the forces and moments
// from the member's end forces (unless endForces is false), its own weight
// (member.Weight over its length) and the loads of [first, last) that act, as
// they build up from the begin end; deflections and stresses are left alone. A
// truss member takes no torsion.
void ForcesAt(const TStructuur &structure, const TStaaf &member, const TStaafbelast *const *first,
              const TStaafbelast *const *last, std::vector<Tntm> &points, bool endForces = true);

// The point index holding the largest magnitude of each quantity the maximum
// record keeps (the earlier point on ties); -1 for a quantity the structure type
// does not keep or a member without points.
struct TNtmMaxRows {
    int N = -1, Ty = -1, Tz = -1, Mx = -1, My = -1, Mz = -1;
    int DeflectionY = -1, DeflectionZ = -1, SRes = -1;
};

// Raises member.MaxRecord from the member's points (a value is replaced only by
// one of larger magnitude) and sets NTMMaxValue from this member alone.
TNtmMaxRows Zoekmax(TStaaf &member, bool is3D);

// After a successful solve: a frame evaluates every member with `divisions`
// (20 when 0 or less) and searches its maxima, which also take the values at the
// positions of the loads; a truss takes the begin-end forces of each member as
// its maxima, raised along the member where loads or own weight act on it.
void BerekenAll(TStructuur &structure, const TLibrary &library, int divisions = DefaultDivisions);
