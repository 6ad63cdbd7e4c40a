/*
 * Converts values and whole records between the fixed model units and the display units of six
 * systems. Each physical quantity has a chain of factors; RecordChain picks the chain from the
 * quantity and the system, and tables of member pointers tell Convert which quantity each member
 * of a record holds. Records are changed in place and carry no mark of the units they are in, so a
 * caller must pair each way out with one way back. The FitsInUnits checks run the same conversions
 * on copies and look for infinities and NaN, leaving their argument untouched.
 */
#include "model/Units.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>

#include "model/Kern.h"

// Every conversion is a short chain of multiplications and divisions by the
// constants, done in the written order. The way back runs the same chain with
// each multiplication turned into a division and vice versa, so both directions
// round the same way as the hand-written formulas of the unit tables.
namespace {

struct TStep {
    bool Divide = false;
    double By = 1.0;
};

// Only the first Count steps run. The slots behind them keep the neutral default, multiply by 1,
// and four slots are enough for the longest chains here, such as cm4 to in4.
struct TChain {
    std::array<TStep, 4> Steps{};
    int Count = 0;

    double To(double x) const {
        for (int i = 0; i < Count; ++i) {
            const TStep& s = Steps[static_cast<std::size_t>(i)];
            x = s.Divide ? x / s.By : x * s.By;
        }
        return x;
    }
    // Walks the steps first to last like To, not backwards. That is valid because multiplications
    // and divisions can be swapped, but a value sent out and back may differ in its last bits.
    // With kKNPerMToKipPerFt, 1 kip/ft becomes 1 * 4.44822 / 0.3048 = 14.594 kN/m.
    double From(double x) const {
        for (int i = 0; i < Count; ++i) {
            const TStep& s = Steps[static_cast<std::size_t>(i)];
            x = s.Divide ? x * s.By : x / s.By;
        }
        return x;
    }
};

constexpr TStep Mul(double by) {
    return {false, by};
}
constexpr TStep Div(double by) {
    return {true, by};
}

// No steps at all: both directions return the value bit for bit, with no rounding.
constexpr TChain Chain() {
    return {};
}
constexpr TChain Chain(TStep a) {
    return {{{a}}, 1};
}
constexpr TChain Chain(TStep a, TStep b) {
    return {{{a, b}}, 2};
}
constexpr TChain Chain(TStep a, TStep b, TStep c) {
    return {{{a, b, c}}, 3};
}
constexpr TChain Chain(TStep a, TStep b, TStep c, TStep d) {
    return {{{a, b, c, d}}, 4};
}

using namespace units;

constexpr TChain kSame = Chain();
constexpr TChain kThousand = Chain(Mul(1000));
constexpr TChain kMetreToFoot = Chain(Div(Foot));
constexpr TChain kMetreToInch = Chain(Div(Inch));
constexpr TChain kMmToInch = Chain(Div(InchMm));
constexpr TChain kKNToKip = Chain(Div(Kip));
constexpr TChain kKNmToKipFt = Chain(Div(Kip), Div(Foot));
// The length stands below the line, so the foot multiplies here where it divides in the moment
// chain: 1 kN/m gives 1 / 4.44822 * 0.3048 = 0.0685 kip/ft, while 1 kNm gives 0.7376 kip-ft.
constexpr TChain kKNPerMToKipPerFt = Chain(Div(Kip), Mul(Foot));
constexpr TChain kKNPerMToKipPerIn = Chain(Div(Kip), Mul(Inch));
// The last step turns N into kN, which the kip constant expects; the two inch factors turn "per
// mm2" into "per in2". 100 N/mm2 gives about 14.50 ksi.
constexpr TChain kNPerMm2ToKsi = Chain(Div(Kip), Mul(InchMm), Mul(InchMm), Div(1000));
// Gravity is in N per kg force, so the factor 1000 brings kN to N: 1 kN is about 101.97 kg.
// Moments and line loads use this chain too, since their metre stays a metre in the kg systems.
constexpr TChain kKNToKg = Chain(Div(Gravity), Mul(1000));
constexpr TChain kKgToLb = Chain(Div(Pound));
// Section values: one division per power of the inch, as the tables were made.
constexpr TChain kCm2ToIn2 = Chain(Div(InchCm), Div(InchCm));
constexpr TChain kCm3ToIn3 = Chain(Div(InchCm), Div(InchCm), Div(InchCm));
constexpr TChain kCm4ToIn4 = Chain(Div(InchCm), Div(InchCm), Div(InchCm), Div(InchCm));
constexpr TChain kKgPerMToLbPerFt = Chain(Mul(Foot), Div(Pound));
// Needs no division by 1000, unlike the N/mm2 chain, because the value is already in kN: 21000
// kN/cm2 gives about 30458 ksi.
constexpr TChain kKNPerCm2ToKsi = Chain(Div(Kip), Mul(InchCm), Mul(InchCm));
// Springs are shown per cm in the metric systems.
constexpr TChain kKNPerMToKNPerCm = Chain(Div(100));

// What a value is; the unit system decides its chain.
enum class Q {
    None,
    // Model unit metre. The one quantity here whose chain differs between the two systems of a
    // pair, such as 3 (ft) and 4 (in).
    Length,
    Force,
    Moment,
    LineLoad,
    Displacement, // prescribed displacements and deflections: mm or in
    Spring,
    Stress,         // N/mm2
    Modulus,        // kN/cm2
    Area,           // cm2
    Inertia,        // cm4
    SectionModulus, // cm3
    Dimension,      // mm
    MassPerLength,
};

// Guards the scalar converters. The record conversions do not call it and take any code.
bool Valid(int unitSystem) {
    return unitSystem >= 1 && unitSystem <= 6;
}

// The chain of a quantity in a record conversion. A code outside 1..6 leaves the
// value as it is, except where only the imperial systems are told apart.
const TChain& RecordChain(Q q, int unitSystem) {
    const bool imperial = IsImperial(unitSystem);
    const bool kg = IsKg(unitSystem);
    switch (q) {
    case Q::None:
        return kSame;
    case Q::Length:
        switch (unitSystem) {
        case 2:
        case 6:
            return kThousand;
        case 3:
            return kMetreToFoot;
        case 4:
            return kMetreToInch;
        // Systems 1 and 5 show metres, which is the model unit; an unknown code ends here too.
        default:
            return kSame;
        }
    case Q::Force:
        return imperial ? kKNToKip : kg ? kKNToKg : kSame;
    // The arm does not follow the length unit: system 4 shows lengths in inches but moments in
    // kip-ft, and systems 2 and 6 keep the metre. MomentUnitLabel matches this choice.
    case Q::Moment:
        return imperial ? kKNmToKipFt : kg ? kKNToKg : kSame;
    case Q::LineLoad:
        return imperial ? kKNPerMToKipPerFt : kg ? kKNToKg : kSame;
    // The model holds these in metres, so the metric systems need the factor: 0.005 m shows as 5
    // mm, or as 0.197 in. A code outside 1..6 also takes the metric branch.
    case Q::Displacement:
        return imperial ? kMetreToInch : kThousand;
    // The kg systems share the metric branch, so a spring of 5000 kN/m shows as 50 kN/cm there as
    // well.
    case Q::Spring:
        return imperial ? kKNPerMToKipPerIn : kKNPerMToKNPerCm;
    case Q::Stress:
        return imperial ? kNPerMm2ToKsi : kSame;
    case Q::Modulus:
        return imperial ? kKNPerCm2ToKsi : kSame;
    case Q::Area:
        return imperial ? kCm2ToIn2 : kSame;
    case Q::Inertia:
        return imperial ? kCm4ToIn4 : kSame;
    case Q::SectionModulus:
        return imperial ? kCm3ToIn3 : kSame;
    case Q::Dimension:
        return imperial ? kMmToInch : kSame;
    case Q::MassPerLength:
        return imperial ? kKgPerMToLbPerFt : kSame;
    }
    // Reached only when q holds none of the listed values. The result is a reference, so it must
    // name a constant that outlives the call, as the chains at namespace scope do.
    return kSame;
}

// Ties a member to its quantity. A double member that no table lists is left alone by Convert and
// not looked at by FieldsFinite.
template <class R> struct TField {
    double R::*Member;
    Q Quantity;
};

// Works in place and does not know whether the record was converted before: a second call on a
// coordinate of 3 m in system 2 would turn 3000 mm into 3000000.
template <class R, std::size_t N>
void Convert(R& record, const std::array<TField<R>, N>& fields, int unitSystem, bool toDisplay) {
    for (const TField<R>& f : fields) {
        const TChain& chain = RecordChain(f.Quantity, unitSystem);
        double& v = record.*(f.Member);
        v = toDisplay ? chain.To(v) : chain.From(v);
    }
}

// A scalar converter that depends on the unit system: 0 for an unknown code.
double SystemScalar(Q q, double x, int unitSystem, bool toDisplay) {
    // Checked before RecordChain, which would pass a value through or scale it for an unknown
    // code; here both directions give 0.
    if (!Valid(unitSystem))
        return 0;
    const TChain& chain = RecordChain(q, unitSystem);
    return toDisplay ? chain.To(x) : chain.From(x);
}

using K = TKnoop;
constexpr std::array<TField<K>, 3> kJointFields{
    {{&K::X, Q::Length}, {&K::Y, Q::Length}, {&K::Z, Q::Length}}};

using JL = TKnoopBelast;
constexpr std::array<TField<JL>, 6> kJointLoadFields{{{&JL::Fx, Q::Force},
                                                      {&JL::Fy, Q::Force},
                                                      {&JL::Fz, Q::Force},
                                                      {&JL::Mx, Q::Moment},
                                                      {&JL::My, Q::Moment},
                                                      {&JL::Mz, Q::Moment}}};

using NTM = Tntm;
// Deflections are metres in the model, like the distance, but use the displacement chain, so they
// show in mm even in system 1. The stresses are already N/mm2 and change only in the imperial
// systems.
constexpr std::array<TField<NTM>, 16> kNtmFields{{{&NTM::Distance, Q::Length},
                                                  {&NTM::N, Q::Force},
                                                  {&NTM::Ty, Q::Force},
                                                  {&NTM::Tz, Q::Force},
                                                  {&NTM::Mx, Q::Moment},
                                                  {&NTM::My, Q::Moment},
                                                  {&NTM::Mz, Q::Moment},
                                                  {&NTM::DeflectionY, Q::Displacement},
                                                  {&NTM::DeflectionZ, Q::Displacement},
                                                  {&NTM::SNx, Q::Stress},
                                                  {&NTM::STy, Q::Stress},
                                                  {&NTM::STz, Q::Stress},
                                                  {&NTM::TMx, Q::Stress},
                                                  {&NTM::SMy, Q::Stress},
                                                  {&NTM::SMz, Q::Stress},
                                                  {&NTM::SRes, Q::Stress}}};

using P = TProfiel;
// All these quantities have the empty chain outside the imperial systems, so a section changes
// only in systems 3 and 4.
constexpr std::array<TField<P>, 18> kSectionFields{{{&P::Ax, Q::Area},
                                                    {&P::It, Q::Inertia},
                                                    {&P::Iy, Q::Inertia},
                                                    {&P::Ix, Q::Inertia},
                                                    {&P::Wx, Q::SectionModulus},
                                                    {&P::Wy, Q::SectionModulus},
                                                    {&P::Sx, Q::SectionModulus},
                                                    {&P::Sy, Q::SectionModulus},
                                                    {&P::Ex, Q::Dimension},
                                                    {&P::Ey, Q::Dimension},
                                                    {&P::Et, Q::Dimension},
                                                    {&P::H, Q::Dimension},
                                                    {&P::B, Q::Dimension},
                                                    {&P::Tw, Q::Dimension},
                                                    {&P::Tf, Q::Dimension},
                                                    {&P::R, Q::Dimension},
                                                    {&P::WebDepth, Q::Dimension},
                                                    {&P::M, Q::MassPerLength}}};

using Mat = TMateriaal;
// Alpha is not listed and so keeps its value in every system; the finite check for materials tests
// it separately.
constexpr std::array<TField<Mat>, 3> kMaterialFields{
    {{&Mat::E, Q::Modulus}, {&Mat::G, Q::Modulus}, {&Mat::Re, Q::Stress}}};

using ML = TStaafbelast;

// The values of a member load by its type: point loads and moments convert only
// their first three values; in the kg systems a uniform load does the same.
void ConvertMemberLoad(TStaafbelast& load, int unitSystem, bool toDisplay) {
    // The type decides the chains, so it must be set before a load is converted and stay the same
    // until it is converted back.
    const int type = load.LoadType;
    const Q first = type == 1 ? Q::Force : type == 2 ? Q::Moment : Q::LineLoad;
    // None leaves the second three values as they are. A type 3 load of 2 kN/m in system 5 gets
    // 203.94 in its first values while the second ones stay put; in system 3 both sets convert.
    const Q second =
        (type == 1 || type == 2 || (type == 3 && IsKg(unitSystem))) ? Q::None : Q::LineLoad;
    // Built on each call because the quantities depend on the type and the system. The positions A
    // and B convert as lengths whatever the type.
    const std::array<TField<ML>, 8> fields{{{&ML::A, Q::Length},
                                            {&ML::B, Q::Length},
                                            {&ML::Fx1, first},
                                            {&ML::Fy1, first},
                                            {&ML::Fz1, first},
                                            {&ML::Fx2, second},
                                            {&ML::Fy2, second},
                                            {&ML::Fz2, second}}};
    Convert(load, fields, unitSystem, toDisplay);
}

// A support value converts by the code of its own direction; a free direction
// keeps its value on the way out and is cleared on the way in.
void ConvertSupportValues(TSteun& support, int unitSystem, bool toDisplay) {
    // Values and Codes run in step, so Codes needs an entry for each value. The codes must be
    // filled in before the values are converted from display units, as they choose the chain.
    for (std::size_t k = 0; k < support.Values.size(); ++k) {
        double& v = support.Values[k];
        const char code = support.Codes[k];
        // Other characters, lower-case letters included, count as a free direction. In system 1,
        // 0.01 under 'D' becomes 10 mm and 5000 under 'S' becomes 50 kN/cm.
        if (code == 'D' || code == 'S') {
            const TChain& chain =
                RecordChain(code == 'D' ? Q::Displacement : Q::Spring, unitSystem);
            v = toDisplay ? chain.To(v) : chain.From(v);
        } else if (!toDisplay) {
            v = 0;
        }
    }
}

void ConvertReactions(TSteun& support, int unitSystem, bool toDisplay) {
    for (std::size_t k = 0; k < support.Reactions.size(); ++k) {
        // The position alone decides: the first three reactions are forces, those after them
        // moments. The support codes play no part.
        const TChain& chain = RecordChain(k < 3 ? Q::Force : Q::Moment, unitSystem);
        double& v = support.Reactions[k];
        v = toDisplay ? chain.To(v) : chain.From(v);
    }
}

} // namespace

// ---- scalar converters

double MetreToFoot(double x) {
    return kMetreToFoot.To(x);
}
double FootToMetre(double x) {
    return kMetreToFoot.From(x);
}
double MetreToInch(double x) {
    return kMetreToInch.To(x);
}
double InchToMetre(double x) {
    return kMetreToInch.From(x);
}
double MmToInch(double x) {
    return kMmToInch.To(x);
}
double KNToKip(double x) {
    return kKNToKip.To(x);
}
double KipToKN(double x) {
    return kKNToKip.From(x);
}
double KNmToKipFt(double x) {
    return kKNmToKipFt.To(x);
}
double KipFtToKNm(double x) {
    return kKNmToKipFt.From(x);
}
double KNPerMToKipPerFt(double x) {
    return kKNPerMToKipPerFt.To(x);
}
double KipPerFtToKNPerM(double x) {
    return kKNPerMToKipPerFt.From(x);
}
double KNPerMToKipPerIn(double x) {
    return kKNPerMToKipPerIn.To(x);
}
double KipPerInToKNPerM(double x) {
    return kKNPerMToKipPerIn.From(x);
}
double NPerMm2ToKsi(double x) {
    return kNPerMm2ToKsi.To(x);
}
double KNToKg(double x) {
    return kKNToKg.To(x);
}
double KgToKN(double x) {
    return kKNToKg.From(x);
}

// For instance 2.54 m gives 100 in system 4, and 0 for code 7.
double LengthToDisplayUnits(double x, int unitSystem) {
    return SystemScalar(Q::Length, x, unitSystem, true);
}
double LengthFromDisplayUnits(double x, int unitSystem) {
    return SystemScalar(Q::Length, x, unitSystem, false);
}
double ForceToDisplayUnits(double x, int unitSystem) {
    return SystemScalar(Q::Force, x, unitSystem, true);
}
double MomentToDisplayUnits(double x, int unitSystem) {
    return SystemScalar(Q::Moment, x, unitSystem, true);
}
// Expects metres, whereas MmToDisplayUnits expects millimetres; mixing them up puts the metric
// result off by a factor of 1000.
double DisplacementToDisplayUnits(double x, int unitSystem) {
    return SystemScalar(Q::Displacement, x, unitSystem, true);
}
double MmToDisplayUnits(double x, int unitSystem) {
    return SystemScalar(Q::Dimension, x, unitSystem, true);
}
// Takes kilograms. Mass has no quantity of its own in Q, so the choice is made here: 100 kg gives
// 220.46 lb in systems 3 and 4 and stays 100 in the other four.
double WeightToDisplayUnits(double x, int unitSystem) {
    if (!Valid(unitSystem))
        return 0;
    return IsImperial(unitSystem) ? kKgToLb.To(x) : x;
}

// ---- record conversions

void TKnoop::ToDisplayUnits(int unitSystem) {
    Convert(*this, kJointFields, unitSystem, true);
}
void TKnoop::FromDisplayUnits(int unitSystem) {
    Convert(*this, kJointFields, unitSystem, false);
}

// Reactions and support values convert separately, so a caller that needs both in display units
// must make both calls, as FitsInUnits does.
void TSteun::ReactionsToDisplayUnits(int unitSystem) {
    ConvertReactions(*this, unitSystem, true);
}
void TSteun::ReactionsFromDisplayUnits(int unitSystem) {
    ConvertReactions(*this, unitSystem, false);
}
void TSteun::ValuesToDisplayUnits(int unitSystem) {
    ConvertSupportValues(*this, unitSystem, true);
}
void TSteun::ValuesFromDisplayUnits(int unitSystem) {
    ConvertSupportValues(*this, unitSystem, false);
}

void TKnoopBelast::ToDisplayUnits(int unitSystem) {
    Convert(*this, kJointLoadFields, unitSystem, true);
}
void TKnoopBelast::FromDisplayUnits(int unitSystem) {
    Convert(*this, kJointLoadFields, unitSystem, false);
}

void TStaafbelast::ToDisplayUnits(int unitSystem) {
    ConvertMemberLoad(*this, unitSystem, true);
}
void TStaafbelast::FromDisplayUnits(int unitSystem) {
    ConvertMemberLoad(*this, unitSystem, false);
}

void Tntm::ToDisplayUnits(int unitSystem) {
    Convert(*this, kNtmFields, unitSystem, true);
}

void TProfiel::ToDisplayUnits(int unitSystem) {
    Convert(*this, kSectionFields, unitSystem, true);
}
void TProfiel::FromDisplayUnits(int unitSystem) {
    Convert(*this, kSectionFields, unitSystem, false);
}

void TMateriaal::ToDisplayUnits(int unitSystem) {
    Convert(*this, kMaterialFields, unitSystem, true);
}
void TMateriaal::FromDisplayUnits(int unitSystem) {
    Convert(*this, kMaterialFields, unitSystem, false);
}

// ---- checks after a conversion

namespace {

// Uses the same table as Convert, so the members tested are exactly the ones converted.
template <class R, std::size_t N>
bool FieldsFinite(const R& record, const std::array<TField<R>, N>& fields) {
    for (const TField<R>& f : fields)
        if (!std::isfinite(record.*(f.Member)))
            return false;
    return true;
}

bool Finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

bool Finite(const TSteun& s) {
    for (double v : s.Values)
        if (!std::isfinite(v))
            return false;
    for (double v : s.Reactions)
        if (!std::isfinite(v))
            return false;
    return true;
}

// Tests all eight values whatever the load type, including those the type leaves unconverted.
bool Finite(const TStaafbelast& l) {
    return Finite({l.A, l.B, l.Fx1, l.Fx2, l.Fy1, l.Fy2, l.Fz1, l.Fz2});
}

bool Finite(const TMateriaal& m) { return Finite({m.E, m.G, m.Re, m.Alpha}); }

} // namespace

// Both the record and its converted copy must be finite: 1e306 m is a finite double, but in system
// 2 it becomes infinite and the joint is refused.
bool FitsInUnits(const TKnoop& joint, int unitSystem) {
    TKnoop shown = joint;
    shown.ToDisplayUnits(unitSystem);
    return FieldsFinite(joint, kJointFields) && FieldsFinite(shown, kJointFields);
}

// One copy can take both conversions because they touch different arrays.
bool FitsInUnits(const TSteun& support, int unitSystem) {
    TSteun shown = support;
    shown.ValuesToDisplayUnits(unitSystem);
    shown.ReactionsToDisplayUnits(unitSystem);
    return Finite(support) && Finite(shown);
}

bool FitsInUnits(const TKnoopBelast& load, int unitSystem) {
    TKnoopBelast shown = load;
    shown.ToDisplayUnits(unitSystem);
    return FieldsFinite(load, kJointLoadFields) && FieldsFinite(shown, kJointLoadFields);
}

bool FitsInUnits(const TStaafbelast& load, int unitSystem) {
    TStaafbelast shown = load;
    shown.ToDisplayUnits(unitSystem);
    return Finite(load) && Finite(shown);
}

// The two copies start from the same section, so this is no round trip. An inertia of 1e307 in
// system 3 shrinks on the way out but is multiplied by 2.54 four times on the way in and
// overflows, which only the second copy shows.
bool FitsInUnits(const TProfiel& section, int unitSystem) {
    TProfiel to = section, from = section;
    to.ToDisplayUnits(unitSystem);
    from.FromDisplayUnits(unitSystem);
    return FieldsFinite(section, kSectionFields) && FieldsFinite(to, kSectionFields) &&
           FieldsFinite(from, kSectionFields);
}

bool FitsInUnits(const TMateriaal& material, int unitSystem) {
    TMateriaal to = material, from = material;
    to.ToDisplayUnits(unitSystem);
    from.FromDisplayUnits(unitSystem);
    return Finite(material) && Finite(to) && Finite(from);
}

// Groups the codes as IsImperial and IsKg do; 1, 2 and unknown codes give kN. The result is a
// string literal, so it stays valid and must not be freed.
const char* ForceUnitLabel(int unitSystem) {
    switch (unitSystem) {
    case 3:
    case 4:
        return "[Kip]";
    case 5:
    case 6:
        return "[kg]";
    default:
        return "[kN]";
    }
}

const char* MomentUnitLabel(int unitSystem) {
    switch (unitSystem) {
    case 3:
    case 4:
        return "[Kip-ft]";
    case 5:
    case 6:
        return "[kgm]";
    default:
        return "[kNm]";
    }
}
