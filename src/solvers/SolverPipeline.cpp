#include "solvers/SolverPipeline.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <new>
#include <stdexcept>
#include <string>

#include "model/BandFactor.h"
#include "model/Messages.h"

namespace {

// Belongs to the latest run: RunSolver resets it, Solve fills it and LastSolveFigures hands it
// out. A run that stops early leaves the figures it did not reach at their defaults.
TSolveFigures figures;

// Each lap restarts the clock, so successive laps measure adjoining steps. The steady clock is not
// disturbed by a change of the system time.
class TStopwatch {
public:
    double Lap() {
        const auto now = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(now - start_).count();
        start_ = now;
        return seconds;
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

bool Finite(double x) {
    return std::isfinite(x);
}

// Folds over the arguments, so one NaN or infinity makes the whole result false.
template <class... T> bool AllFinite(T... x) {
    return (Finite(x) && ...);
}

// A code as the message shows it: quoted when it can be read, by its number
// when it is a control character.
std::string Quoted(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f)
        return "(character " + std::to_string(byte) + ")";
    return std::string("\"") + c + "\"";
}

bool HingeDefined(char hinge) {
    return hinge == '0' || hinge == '2' || hinge == 'B' || hinge == 'E';
}

// Components 0 to 2 are the displacements and 3 to 5 the rotations, the numbering also used for
// support codes and reactions.
bool IsTranslation(int component) {
    return component < 3;
}

// The component must be 0 to 5; for example 5 gives Mz. Callers take it from the kind's component
// table.
double JointLoadComponent(const TKnoopBelast& load, int component) {
    const double values[6] = {load.Fx, load.Fy, load.Fz, load.Mx, load.My, load.Mz};
    return values[component];
}

// A value for a message, to six digits.
std::string Number(double x) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, x, std::chars_format::general, 6);
    return std::string(text, end.ptr);
}

std::string Metres(double x) {
    return Number(x) + " m";
}

// Whether the load reaches outside a member of `length` by more than rounding
// could put it there; `why` then says how, after the load's name. Before any
// arithmetic: a load beyond a member's end would be lost along the member, and
// its shares amplified by the ratio of the two lengths.
bool OutsideMember(const TStaafbelast& load, double length, std::string& why) {
    const double margin = MemberLoadMargin(length);
    const std::string member = "; the member is " + Metres(length) + " long.";
    const bool pointLike = load.LoadType == 1 || load.LoadType == 2;
    if ((pointLike || load.LoadType == 4 || load.LoadType == 5) && load.A < -margin) {
        why = "has a negative distance a = " + Metres(load.A) + ".";
        return true;
    }
    if (pointLike && load.A > length + margin) {
        why = "stands outside the member, at a = " + Metres(load.A) + member;
        return true;
    }
    if (load.LoadType == 4 && 2 * load.A > length + 2 * margin) {
        why = "has slopes longer than half the member, a = " + Metres(load.A) + member;
        return true;
    }
    if (load.LoadType == 5 && load.B < -margin) {
        why = "has a negative length b = " + Metres(load.B) + ".";
        return true;
    }
    if (load.LoadType == 5 && load.A + load.B > length + margin) {
        why = "reaches beyond the member, to a + b = " + Metres(load.A + load.B) + member;
        return true;
    }
    return false;
}

// The faults only a file or a program can bring. Each is shown once, plainly,
// and nothing is calculated.
bool DataFault(const TStructuur& s, const TSolveData& data, const TElementKind& kind,
               std::string& fault) {
    const int joints = s.Joints.Count();
    const int members = s.Members.Count();
    auto jointExists = [&](int32_t j) { return j >= 1 && j <= joints; };

    for (const TKnoop& j : s.Joints)
        if (!AllFinite(j.X, j.Y, s.Is3D ? j.Z : 0.0)) {
            fault = "Joint " + std::to_string(j.Number) + " has a coordinate that is not a number.";
            return true;
        }
    for (int i = 0; i < members; ++i) {
        const TStaaf& m = s.Members[i];
        for (int32_t j : {m.Joint1, m.Joint2})
            if (!jointExists(j)) {
                fault = "Member " + std::to_string(m.Number) + " refers to joint " +
                        std::to_string(j) + ", which does not exist.";
                return true;
            }
        if (!AllFinite(m.Length, m.Cx, m.Cy, m.Cz, m.Cxz)) {
            fault = "Member " + std::to_string(m.Number) +
                    " has a length or direction that is not a number.";
            return true;
        }
        if (m.Joint1 == m.Joint2 || !(m.Length > 0)) {
            fault = "Member " + std::to_string(m.Number) + " has zero length.";
            return true;
        }
        // A member with any other code would drop out with all its loads.
        if (kind.HasHinges && !HingeDefined(m.Hinge)) {
            fault = "Member " + std::to_string(m.Number) + " has the undefined hinge code " +
                    Quoted(m.Hinge) + "; hinge codes are 0, 2, B and E.";
            return true;
        }
        if (const TProfiel* p = data.Sections[static_cast<std::size_t>(i)]) {
            if (!AllFinite(p->Ax, p->Ix, p->Iy, p->It, p->M)) {
                fault = "Section " + p->Name.str() + " has a value that is not a number.";
                return true;
            }
            // The weight is a result: the file keeps it.
            if (!Finite(m.Weight)) {
                fault = "Member " + std::to_string(m.Number) +
                        " weighs more than can be calculated: its section " + p->Name.str() +
                        " has " + Number(p->M) + " kg/m.";
                return true;
            }
        }
        if (const TMateriaal* mat = data.Materials[static_cast<std::size_t>(i)])
            if (!AllFinite(mat->E, mat->G, mat->Alpha, mat->Re)) {
                fault = "Material " + mat->Name.str() + " has a value that is not a number.";
                return true;
            }
    }
    if (!Finite(s.TotalWeight)) {
        fault = "The members together weigh more than can be calculated.";
        return true;
    }
    for (const TSteun& support : s.Supports) {
        if (!jointExists(support.Joint)) {
            fault = "A support refers to joint " + std::to_string(support.Joint) +
                    ", which does not exist.";
            return true;
        }
        const std::string at = "The support of joint " + std::to_string(support.Joint);
        for (int k = 0; k < kind.Dof; ++k) {
            const int c = kind.Component[static_cast<std::size_t>(k)];
            const char code = support.Codes[static_cast<std::size_t>(c)];
            if (code != ' ' && code != 'R' && code != 'D' && code != 'S') {
                fault = at + " has the unknown code " + Quoted(code) + ".";
                return true;
            }
            if (!IsTranslation(c) && code != ' ' && code != 'R') {
                fault = at + " has the code " + Quoted(code) +
                        " on a rotation; a rotation is free or restrained.";
                return true;
            }
            if (IsTranslation(c) && (code == 'D' || code == 'S') &&
                !Finite(support.Values[static_cast<std::size_t>(c)])) {
                fault = at + " has a displacement or spring constant that is not a number.";
                return true;
            }
        }
    }
    for (const TKnoopBelast& load : s.JointLoads) {
        const std::string at = "A joint load on joint " + std::to_string(load.Joint);
        if (!jointExists(load.Joint)) {
            fault = "A joint load refers to joint " + std::to_string(load.Joint) +
                    ", which does not exist.";
            return true;
        }
        if (load.LoadCase < 1 || load.LoadCase > 9) {
            fault = at + " has load case " + std::to_string(load.LoadCase) +
                    "; load cases run from 1 to 9.";
            return true;
        }
        if (!AllFinite(load.Fx, load.Fy, load.Fz, load.Mx, load.My, load.Mz)) {
            fault = at + " has a value that is not a number.";
            return true;
        }
    }
    for (const TStaafbelast& load : s.MemberLoads) {
        const std::string at = "A member load on member " + std::to_string(load.Member);
        if (load.Member < 1 || load.Member > members) {
            fault = "A member load refers to member " + std::to_string(load.Member) +
                    ", which does not exist.";
            return true;
        }
        if (load.LoadCase < 1 || load.LoadCase > 9) {
            fault = at + " has load case " + std::to_string(load.LoadCase) +
                    "; load cases run from 1 to 9.";
            return true;
        }
        if (load.LoadType < 1 || load.LoadType > 5) {
            fault = at + " has load type " + std::to_string(load.LoadType) +
                    "; load types run from 1 to 5.";
            return true;
        }
        if (!AllFinite(load.A, load.B, load.Fx1, load.Fx2, load.Fy1, load.Fy2, load.Fz1,
                       load.Fz2)) {
            fault = at + " has a value that is not a number.";
            return true;
        }
        if (OutsideMember(load, s.Members[load.Member - 1].Length, fault)) {
            fault = at + " (type " + std::to_string(load.LoadType) + " in load case " +
                    std::to_string(load.LoadCase) + ") " + fault;
            return true;
        }
    }
    for (int c = 1; c <= 9; ++c)
        if (!Finite(s.CaseFactors[static_cast<std::size_t>(c)])) {
            fault = "The factor of load case " + std::to_string(c) + " is not a number.";
            return true;
        }
    if (!Finite(s.DeltaT)) {
        fault = "The temperature change is not a number.";
        return true;
    }
    for (const TStaafbelast& load : s.MemberLoads)
        if (s.CaseFactors[static_cast<std::size_t>(load.LoadCase)] != 0 &&
            kind.MemberLoadFault(data, load, fault))
            return true;
    return false;
}

// Reads and clears K(row, row + col); entries beyond the band are 0.
double TakeBandEntry(TBandMatrix& K, std::size_t bw, std::size_t row, std::size_t col) {
    // The band keeps bw columns for each row, column 0 being the diagonal.
    if (col >= bw)
        return 0.0;
    double& entry = K.At(row, col);
    const double value = entry;
    entry = 0.0;
    return value;
}

// The matrix is symmetric and only its upper half is stored, so the smaller index is the row: i =
// 7, j = 4 reads K.At(4, 3).
double TakeMatrixEntry(TBandMatrix& K, std::size_t bw, std::size_t i, std::size_t j) {
    return i < j ? TakeBandEntry(K, bw, i, j - i) : TakeBandEntry(K, bw, j, i - j);
}

bool FiniteDisplacements(const TStructuur& s) {
    return std::all_of(s.Displacements.begin(), s.Displacements.end(), Finite);
}

bool FiniteResults(const TStructuur& s) {
    if (!FiniteDisplacements(s))
        return false;
    for (const TStaaf& member : s.Members)
        for (double f : member.EndForces)
            if (!Finite(f))
                return false;
    for (const TSteun& support : s.Supports)
        for (double r : support.Reactions)
            if (!Finite(r))
                return false;
    return true;
}

// Starts the right-hand side from the factored joint loads. Neq and Bw must be known by now, since
// they size the vector and the band matrix.
void InitLoadVector(TSolveData& data, const TElementKind& kind) {
    TStructuur& s = data.Structure;
    s.Displacements.assign(data.Neq, 0.0);
    // A refused allocation is turned into an exception so that RunSolver handles it like other
    // memory failures.
    if (!data.K.Allocate(data.Neq, data.Bw))
        throw std::bad_alloc();
    for (const TKnoopBelast& load : s.JointLoads) {
        const double f = s.CaseFactors[static_cast<std::size_t>(load.LoadCase)];
        if (f == 0)
            continue;
        double* block = data.Block(load.Joint);
        for (int k = 0; k < kind.Dof; ++k)
            block[k] += f * JointLoadComponent(load, kind.Component[static_cast<std::size_t>(k)]);
    }
}

// Must run after the joint loads are in the vector and before the member loads are added. A joint
// load goes straight into the support, hence the minus sign; member loads reach the reactions
// later through the end forces, and would be counted twice if they were already in the block.
void InitReactions(TSolveData& data, const TElementKind& kind) {
    for (TSteun& support : data.Structure.Supports) {
        const double* block = data.Block(support.Joint);
        for (int k = 0; k < kind.Dof; ++k) {
            const auto c = static_cast<std::size_t>(kind.Component[static_cast<std::size_t>(k)]);
            support.Reactions[c] = support.Codes[c] == ' ' ? 0.0 : -block[k];
        }
    }
}

void AddLoadSteps(TSolveData& data, const TElementKind& kind) {
    TStructuur& s = data.Structure;
    const int members = s.Members.Count();
    if (s.OwnWeight)
        for (int m = 0; m < members; ++m)
            kind.AddOwnWeight(data, m);
    for (const TStaafbelast& load : s.MemberLoads) {
        const double f = s.CaseFactors[static_cast<std::size_t>(load.LoadCase)];
        if (f != 0)
            kind.AddMemberLoad(data, load.OnMember(s.Members[load.Member - 1].Length), f);
    }
    if (s.DeltaT != 0)
        for (int m = 0; m < members; ++m)
            kind.AddTemperature(data, m);
}

// Code numbers of one end: equation + 1, or 0 for a restrained degree of freedom.
void EndCodes(const TSolveData& data, const TElementKind& kind, int32_t joint, std::size_t* codes) {
    const TSteun* support = data.SupportAt(joint);
    const std::size_t first = data.Equation(joint, 0);
    for (int k = 0; k < kind.Dof; ++k) {
        const auto c = static_cast<std::size_t>(kind.Component[static_cast<std::size_t>(k)]);
        // Only 'R' drops out of the assembly. The codes 'D' and 'S' keep their equation, because
        // ApplyPrescribedAndSprings needs the assembled stiffness there. The + 1 leaves 0 free to
        // mean restrained.
        codes[k] =
            support && support->Codes[c] == 'R' ? 0 : first + static_cast<std::size_t>(k) + 1;
    }
}

void Assemble(TSolveData& data, const TElementKind& kind) {
    const auto& members = data.Structure.Members;
    const std::size_t n = 2 * static_cast<std::size_t>(kind.Dof);
    // Room for the largest element, 12 x 12; a smaller kind fills only the first n * n values, row
    // by row.
    std::array<double, 144> ke{};
    std::array<std::size_t, 12> codes{};
    for (int m = 0; m < members.Count(); ++m) {
        ke.fill(0.0);
        // A member without a stiffness matrix keeps HasElement at 0, and the recovery of end
        // forces then skips it.
        if (!kind.Stiffness(data, m, ke.data()))
            continue;
        data.HasElement[static_cast<std::size_t>(m)] = 1;
        EndCodes(data, kind, members[m].Joint1, codes.data());
        EndCodes(data, kind, members[m].Joint2, codes.data() + kind.Dof);
        for (std::size_t r = 0; r < n; ++r) {
            const std::size_t ci = codes[r];
            if (ci == 0)
                continue;
            // Only pairs with cj >= ci are stored, as the upper half is enough. Codes 5 and 8 add
            // to K.At(4, 3): row 5 - 1, and 8 - 5 columns from the diagonal.
            for (std::size_t c = 0; c < n; ++c) {
                const std::size_t cj = codes[c];
                if (cj != 0 && cj >= ci)
                    data.K.At(ci - 1, cj - ci) += ke[r * n + c];
            }
        }
    }
}

// Changes the assembled system, so it has to follow Assemble and come before the solution.
void ApplyPrescribedAndSprings(TSolveData& data, const TElementKind& kind) {
    TStructuur& s = data.Structure;
    std::vector<double>& F = s.Displacements;
    const std::size_t bw = data.Bw;
    // Only the record that the assembly used for a joint counts; a second
    // record for the same joint (possible only from a file) is passed over.
    auto inUse = [&](const TSteun& support) { return data.SupportAt(support.Joint) == &support; };
    for (const TSteun& support : s.Supports)
        for (int k = 0; k < kind.Dof; ++k) {
            const int c = kind.Component[static_cast<std::size_t>(k)];
            if (!inUse(support) || !IsTranslation(c) ||
                support.Codes[static_cast<std::size_t>(c)] != 'D')
                continue;
            const std::size_t d = data.Equation(support.Joint, static_cast<std::size_t>(k));
            const double v = support.Values[static_cast<std::size_t>(c)];
            // Column d moves to the right-hand side; beyond the band it is 0.
            const std::size_t lo = d + 1 >= bw ? d + 1 - bw : 0;
            // The range covers the equations that can be coupled to d: with bw = 4 and d = 10 it
            // runs from 7 up to and including 13, less where the matrix ends sooner.
            const std::size_t hi = std::min(data.Neq, d + bw);
            // Reading an entry also clears it, which cuts row and column d loose from the others.
            // A later prescribed displacement then finds 0 at this equation and leaves its value
            // alone.
            for (std::size_t i = lo; i < hi; ++i)
                F[i] -= TakeMatrixEntry(data.K, bw, i, d) * v;
            // Set after the loop, which has also changed F[d] through the diagonal; the equation
            // now reads 1 * u = v.
            F[d] = v;
            std::fill(data.K.Row(d), data.K.Row(d) + bw, 0.0);
            data.K.At(d, 0) = 1.0;
        }
    for (const TSteun& support : s.Supports)
        for (int k = 0; k < kind.Dof; ++k) {
            const int c = kind.Component[static_cast<std::size_t>(k)];
            if (!inUse(support) || !IsTranslation(c) ||
                support.Codes[static_cast<std::size_t>(c)] != 'S')
                continue;
            const std::size_t d = data.Equation(support.Joint, static_cast<std::size_t>(k));
            // A spring to the ground adds stiffness to its own equation only, so the diagonal is
            // enough.
            data.K.At(d, 0) += support.Values[static_cast<std::size_t>(c)];
        }
}

// Looks for zero diagonals at the supported joints. Joints without a support are passed over here.
void FixRestrainedRows(TSolveData& data, const TElementKind& kind, bool& Ok) {
    TStructuur& s = data.Structure;
    for (const TKnoop& joint : s.Joints) {
        const TSteun* support = data.SupportAt(joint.Number);
        if (!support)
            continue;
        bool failed = false;
        for (int k = 0; k < kind.Dof; ++k) {
            const std::size_t d = data.Equation(joint.Number, static_cast<std::size_t>(k));
            if (data.K.At(d, 0) != 0.0)
                continue;
            const auto c = static_cast<std::size_t>(kind.Component[static_cast<std::size_t>(k)]);
            // Assembly skipped the restrained equations, so their diagonal is still empty. It
            // becomes 1 and the load there is cleared, which makes the displacement 0; the joint
            // load itself is already in the reaction. A zero diagonal under another code means
            // that nothing holds that movement.
            if (support->Codes[c] == 'R') {
                data.K.At(d, 0) = 1.0;
                s.Displacements[d] = 0;
            } else {
                ReportNotStable(s, Ok);
                failed = true;
            }
        }
        if (failed)
            return;
    }
}

// Works in two passes: the end forces of the members are completed first, because the reactions
// are sums of them.
void AddEndForcesAndReactions(TSolveData& data, const TElementKind& kind) {
    TStructuur& s = data.Structure;
    const std::size_t dof = static_cast<std::size_t>(kind.Dof);
    std::array<double, 12> u{};
    for (int m = 0; m < s.Members.Count(); ++m) {
        if (!data.HasElement[static_cast<std::size_t>(m)])
            continue;
        const TStaaf& member = s.Members[m];
        // After SolveBand these blocks hold displacements in place of loads.
        const double* b = data.Block(member.Joint1);
        const double* e = data.Block(member.Joint2);
        std::copy(b, b + dof, u.begin());
        std::copy(e, e + dof, u.begin() + static_cast<std::ptrdiff_t>(dof));
        kind.AddEndForces(data, m, u.data());
    }
    std::array<double, 6> global{};
    // A kind can ask for members without an element to count as well; the first pass gave those no
    // stiffness response, so only what the load steps left in them can reach the support.
    for (int m = 0; m < s.Members.Count(); ++m) {
        if (!data.HasElement[static_cast<std::size_t>(m)] && !kind.ReactionsWithoutElement)
            continue;
        const TStaaf& member = s.Members[m];
        for (int end = 0; end < 2; ++end) {
            const int32_t joint = end == 0 ? member.Joint1 : member.Joint2;
            const int index = data.SupportOf[static_cast<std::size_t>(joint - 1)];
            if (index < 0)
                continue;
            TSteun& support = s.Supports[index];
            kind.EndForcesToGlobal(data, m, end, global.data());
            for (std::size_t k = 0; k < dof; ++k) {
                const auto c = static_cast<std::size_t>(kind.Component[k]);
                const char code = support.Codes[c];
                // A translation counts with a restraint, a prescribed displacement or a spring, a
                // rotation only when restrained. For a restrained joint with a load of -10, the
                // reaction starts at 10, and a member end force of 4 makes it 14.
                if (IsTranslation(static_cast<int>(c)) ? code != ' ' : code == 'R')
                    support.Reactions[c] += global[k];
            }
        }
    }
}

// The largest estimated error of the direct solution, relative to the
// displacements, that one correction mends (three correct digits, and one more
// for the estimate itself).
constexpr double ForwardErrorLimit = 1e-4;

// A system whose every pivot keeps more than this share of its diagonal has
// lost at most six of its sixteen digits in any elimination step: its
// solution is good as it stands and is not refined.
constexpr double SoundPivotRatio = 1e-6;

// Where the direct solution alone keeps too few digits, conjugate gradients
// with the factors go on until a step is this small against the displacements,
// for at most MaxRefinements steps.
constexpr double RefinedError = 1e-10;
// The error that the true residual then tells must be below this: the
// solution of a sound structure, however stiff in parts or finely subdivided,
// comes to 1e-7 and below, while that of a structure whose supports meet 3e-8 m
// off one point stays above 1e-5, at the rounding of the residual magnified by
// its near-singular stiffness.
constexpr double ConvergedError = 1e-6;
// A pivot at this share of its joint's stiffness or below is the round-off of
// a mechanism; a sound structure with a member of 0.1 mm keeps 5e-15.
constexpr double RoundOffPivotRatio = 1e-15;
constexpr int MaxRefinements = 20;

// The residual F - K u of the system as it was factorised, for any u and F (F
// = 0 gives -K u): at every equation that keeps its own row, F minus K u,
// with K rebuilt member by member (the factorisation has overwritten it) from
// everything the solve put in: the element matrices with the 1.0 kNm/rad of
// released ends, and the springs. Restrained and prescribed equations are rows
// of the identity that the solution meets exactly: 0 there.
std::vector<double> Residual(TSolveData& data, const TElementKind& kind,
                             const std::vector<double>& loads, const std::vector<double>& u) {
    const TStructuur& s = data.Structure;
    const std::size_t dof = data.Dof, n = 2 * dof;
    // In extended precision: a residual rounded to double carries an error of
    // eps x sum |K u|, which a short stiff member or a fine subdivision makes
    // larger than the error of u it is to measure.
    std::vector<long double> r(loads.begin(), loads.end());
    std::array<double, 144> ke{};
    std::array<std::size_t, 2> first{};
    for (int m = 0; m < s.Members.Count(); ++m) {
        if (!data.HasElement[static_cast<std::size_t>(m)])
            continue;
        ke.fill(0.0);
        kind.Stiffness(data, m, ke.data());
        first[0] = data.Equation(s.Members[m].Joint1, 0);
        first[1] = data.Equation(s.Members[m].Joint2, 0);
        for (std::size_t i = 0; i < n; ++i) {
            long double sum = 0;
            for (std::size_t j = 0; j < n; ++j)
                sum += static_cast<long double>(ke[i * n + j]) * u[first[j / dof] + j % dof];
            r[first[i / dof] + i % dof] -= sum;
        }
    }
    for (const TKnoop& joint : s.Joints) {
        const TSteun* support = data.SupportAt(joint.Number);
        if (!support)
            continue;
        for (int k = 0; k < kind.Dof; ++k) {
            const auto c = static_cast<std::size_t>(kind.Component[static_cast<std::size_t>(k)]);
            const std::size_t d = data.Equation(joint.Number, static_cast<std::size_t>(k));
            const bool translation = IsTranslation(static_cast<int>(c));
            if (support->Codes[c] == 'S' && translation)
                r[d] -= static_cast<long double>(support->Values[c]) * u[d];
            if (support->Codes[c] == 'R' || (support->Codes[c] == 'D' && translation))
                r[d] = 0;
        }
    }
    return std::vector<double>(r.begin(), r.end());
}

// The largest side of the box around the joints: the lever that turns a
// rotation into a translation of the structure's own size.
double Extent(const TStructuur& s) {
    double lo[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL}, hi[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (const TKnoop& j : s.Joints) {
        const double x[3] = {j.X, j.Y, s.Is3D ? j.Z : 0.0};
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], x[k]);
            hi[k] = std::max(hi[k], x[k]);
        }
    }
    return std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]});
}

// The size of a correction d of the displacements against them: translations
// and rotations apart, each against the larger of its own size and what the
// other gives over the structure's extent (the turns of a structure that only
// moves are rounding alone). NaN keeps no digit.
double RelativeCorrection(const TSolveData& data, const TElementKind& kind,
                          const std::vector<double>& d, double lever) {
    const std::vector<double>& u = data.Structure.Displacements;
    // Largest size of u and of d over the translations [0] and the rotations [1].
    double size[2] = {0, 0}, error[2] = {0, 0};
    for (std::size_t e = 0; e < data.Neq; ++e) {
        const int group = IsTranslation(kind.Component[e % data.Dof]) ? 0 : 1;
        size[group] = std::max(size[group], std::fabs(u[e]));
        if (!(std::fabs(d[e]) <= error[group]))
            error[group] = std::isnan(d[e]) ? HUGE_VAL : std::fabs(d[e]);
    }
    const double scale[2] = {std::max(size[0], size[1] * lever),
                             std::max(size[1], lever > 0 ? size[0] / lever : 0.0)};
    double worst = 0;
    for (int g = 0; g < 2; ++g)
        if (error[g] > 0)
            worst = std::max(worst, scale[g] > 0 ? error[g] / scale[g] : HUGE_VAL);
    return worst;
}

// sum of a[e] b[e] in extended precision.
long double Dot(const std::vector<double>& a, const std::vector<double>& b) {
    long double sum = 0;
    for (std::size_t e = 0; e < a.size(); ++e)
        sum += static_cast<long double>(a[e]) * b[e];
    return sum;
}

// The smallest pivot of the free equations against the stiffness of its joint
// in the same kind, the sum of the joint's free translational (or rotational)
// diagonals as assembled. Unlike the pivot's own diagonal, this does not depend
// on the axes: a joint that two bars hold nearly along one line keeps across it
// a stiffness at the round-off of the bars', whichever way the line runs.
double SmallestJointPivotRatio(const TSolveData& data, const TElementKind& kind,
                               const std::vector<double>& diagonal) {
    const TStructuur& s = data.Structure;
    double smallest = HUGE_VAL;
    std::array<bool, 6> free{};
    for (const TKnoop& joint : s.Joints) {
        const TSteun* support = data.SupportAt(joint.Number);
        const std::size_t first = data.Equation(joint.Number, 0);
        double stiffness[2] = {0, 0};
        for (std::size_t k = 0; k < data.Dof; ++k) {
            const int c = kind.Component[k];
            const char code = support ? support->Codes[static_cast<std::size_t>(c)] : ' ';
            free[k] = code != 'R' && !(code == 'D' && IsTranslation(c));
            if (free[k])
                stiffness[IsTranslation(c) ? 0 : 1] += diagonal[first + k];
        }
        for (std::size_t k = 0; k < data.Dof; ++k)
            if (free[k])
                smallest =
                    std::min(smallest, data.K.At(first + k, 0) /
                                           stiffness[IsTranslation(kind.Component[k]) ? 0 : 1]);
    }
    return smallest;
}

// Whether the displacements have kept their digits; if so they are refined.
// The pivot test passes a system so near to singular that rounding decides its
// solution, and the residual cannot tell: a sound structure with a short,
// stiff member leaves one of eps x sum |K u|, far above its loads, and one
// loaded by a settlement alone has no loads to compare with. What counts is
// the error of u itself. A pivot at the round-off of its joint's stiffness is
// a mechanism. Where some pivot lost more than six digits, one step of
// refinement with the factors, K d = r, the residual r in extended precision,
// estimates the error as d; a solution that keeps three digits or more takes
// the correction, which leaves it with about the error of d itself. The direct
// solution of a sound structure that is very stiff in parts or finely
// subdivided may keep fewer, even none; conjugate gradients with the factors
// then find its digits again, while the true residual left at their end still
// shows the error of a structure that rounding decides.
bool KeepsDigits(TSolveData& data, const TElementKind& kind, const std::vector<double>& loads,
                 const std::vector<double>& diagonal) {
    std::vector<double>& u = data.Structure.Displacements;
    figures.MinPivotRatio = HUGE_VAL;
    for (std::size_t i = 0; i < data.Neq; ++i)
        figures.MinPivotRatio = std::min(figures.MinPivotRatio, data.K.At(i, 0) / diagonal[i]);
    figures.MinJointPivotRatio = SmallestJointPivotRatio(data, kind, diagonal);
    if (!(figures.MinJointPivotRatio > RoundOffPivotRatio))
        return false;
    if (figures.MinPivotRatio >= SoundPivotRatio)
        return true;
    figures.Refined = true;
    const double lever = Extent(data.Structure);
    const std::size_t n = data.Neq;
    std::vector<double> r = Residual(data, kind, loads, u);
    std::vector<double> z = r;
    SolveFactoredBand(data.K.Data(), n, data.Bw, z.data());
    double error = RelativeCorrection(data, kind, z, lever);
    figures.ForwardError = error;
    figures.RefinementSteps = 1;
    if (error <= ForwardErrorLimit) {
        for (std::size_t e = 0; e < n; ++e)
            u[e] += z[e];
        figures.RefinedError = error;
        return true;
    }
    // Conjugate gradients with the factors as preconditioner: they reach the
    // solution where plain refinement would swing further at every step.
    const std::vector<double> none(n, 0.0);
    std::vector<double> p = z, step(n);
    long double rz = Dot(r, z);
    for (int k = 1; k < MaxRefinements && std::isfinite(error); ++k) {
        const std::vector<double> q = Residual(data, kind, none, p); // -K p
        const long double pkp = -Dot(p, q);
        if (!(pkp > 0 && rz > 0)) {
            error = HUGE_VAL;
            break;
        }
        const double alpha = static_cast<double>(rz / pkp);
        for (std::size_t e = 0; e < n; ++e) {
            step[e] = alpha * p[e];
            u[e] += step[e];
            r[e] += alpha * q[e];
        }
        error = RelativeCorrection(data, kind, step, lever);
        figures.RefinementSteps = k + 1;
        if (error <= RefinedError)
            break;
        z = r;
        SolveFactoredBand(data.K.Data(), n, data.Bw, z.data());
        const long double next = Dot(r, z);
        const double beta = static_cast<double>(next / rz);
        rz = next;
        for (std::size_t e = 0; e < n; ++e)
            p[e] = z[e] + beta * p[e];
    }
    // The recurrence keeps a residual of its own; the error left is told by
    // the true one.
    if (std::isfinite(error)) {
        z = Residual(data, kind, loads, u);
        SolveFactoredBand(data.K.Data(), n, data.Bw, z.data());
        error = RelativeCorrection(data, kind, z, lever);
    }
    figures.RefinedError = error;
    return error <= ConvergedError;
}

void Solve(TSolveData& data, const TElementKind& kind, bool& Ok) {
    TStructuur& s = data.Structure;
    const TLibrary& library = data.Library;
    const std::size_t joints = static_cast<std::size_t>(s.Joints.Count());
    const std::size_t members = static_cast<std::size_t>(s.Members.Count());

    data.Sections.resize(members);
    data.Materials.resize(members);
    for (std::size_t m = 0; m < members; ++m) {
        const TStaaf& member = s.Members[static_cast<int>(m)];
        data.Sections[m] = library.Sections.Find(member.SectionName.str());
        data.Materials[m] = library.Materials.Find(member.MaterialName.str());
    }
    std::string fault;
    if (DataFault(s, data, kind, fault)) {
        ShowError(fault);
        Ok = false;
        s.Calculated = false;
        return;
    }
    data.SupportOf.assign(joints, -1);
    for (int i = 0; i < s.Supports.Count(); ++i) {
        int& slot = data.SupportOf[static_cast<std::size_t>(s.Supports[i].Joint - 1)];
        if (slot < 0)
            slot = i;
    }

    int64_t restraints = 0;
    for (const TSteun& support : s.Supports)
        for (int k = 0; k < kind.Dof; ++k)
            if (support
                    .Codes[static_cast<std::size_t>(kind.Component[static_cast<std::size_t>(k)])] !=
                ' ')
                ++restraints;
    if (restraints + int64_t{kind.MemberCountFactor} * static_cast<int64_t>(members) <
        int64_t{kind.Dof} * static_cast<int64_t>(joints)) {
        ShowMessage(kind.CountCheckMessage);
        Ok = false;
        s.Calculated = false;
        return;
    }

    data.Dof = static_cast<std::size_t>(kind.Dof);
    TStopwatch watch;
    data.Bw = RenumberForBandwidth(s, kind.Dof);
    data.Neq = joints * data.Dof;
    figures.RenumberSeconds = watch.Lap();
    figures.Equations = data.Neq;
    figures.BandColumns = data.Bw;
    if (data.Bw < 1) {
        Ok = false;
        ShowMessage("The structure is not consistent");
        return;
    }
    InitLoadVector(data, kind);
    InitReactions(data, kind);
    AddLoadSteps(data, kind);
    const std::vector<double> loads = s.Displacements;
    data.HasElement.assign(members, 0);
    Assemble(data, kind);
    ApplyPrescribedAndSprings(data, kind);

    Ok = true;
    FixRestrainedRows(data, kind, Ok);
    figures.AssemblySeconds = watch.Lap();
    // The diagonal as assembled, for the pivots to be measured against.
    std::vector<double> diagonal(Ok ? data.Neq : 0);
    for (std::size_t i = 0; i < diagonal.size(); ++i)
        diagonal[i] = data.K.At(i, 0);
    if (Ok)
        SolveBand(s, data.K, Ok, data.Bw, data.Neq);
    figures.SolveSeconds = watch.Lap();
    auto tooLarge = [&] {
        ShowError(ResultsTooLarge);
        Ok = false;
        s.Calculated = false;
    };
    if (Ok && !FiniteDisplacements(s))
        tooLarge();
    else if (Ok && !KeepsDigits(data, kind, loads, diagonal))
        ReportNotStable(s, Ok);
    figures.CheckSeconds = watch.Lap();
    data.K.Release();
    if (Ok) {
        AddEndForcesAndReactions(data, kind);
        if (!FiniteResults(s))
            tooLarge();
    }
    // What a failed solve leaves behind is no result.
    if (!Ok)
        s.DiscardResults();
}

} // namespace

const TSolveFigures& LastSolveFigures() {
    return figures;
}

void RunSolver(TStructuur& structure, const TLibrary& library, const TElementKind& kind, bool& Ok) {
    structure.DofPerJoint = kind.Dof;
    // Stays false unless Solve gets as far as its support conditions, so an early return needs no
    // success flag of its own.
    Ok = false;
    figures = TSolveFigures();
    TSolveData data(structure, library);
    try {
        Solve(data, kind, Ok);
    } catch (const std::bad_alloc&) {
        // An exception skips the release at the end of Solve, so the matrix is given back here
        // before the message is shown.
        data.K.Release();
        Ok = false;
        structure.Calculated = false;
        ShowError("The structure is too large to calculate in the memory available.");
    } catch (const std::length_error&) {
        // A standard container throws length_error instead of bad_alloc when asked for more
        // elements than it can ever hold; for the user it is the same problem.
        data.K.Release();
        Ok = false;
        structure.Calculated = false;
        ShowError("The structure is too large to calculate in the memory available.");
    }
}
