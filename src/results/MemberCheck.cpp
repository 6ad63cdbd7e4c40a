/*
 * Judges one steel member against its maximum internal forces and leaves resistances, stresses and
 * an optional written justification behind. The run first refuses data it cannot divide by, then
 * turns the forces into the section axes and goes through numbered steps that share one TCheckRun.
 * A step compares in kN or kNm, and a failing one clears the Ok flag of the run, which the final
 * verdict reads. The order of the steps matters: torsion lowers the shear resistance, that lowered
 * value decides how far shear cuts the moment resistance, and buckling lowers what is left in
 * ResistanceRecord. Sizes are in mm, areas in cm2 and moduli in cm3, hence the factors 10, 100 and
 * 1000 in the formulas.
 */
#include "results/MemberCheck.h"

#include <algorithm>
#include <cmath>

#include "model/NumberText.h"
#include "model/Units.h"
#include "results/BucklingReductions.h"
#include "results/MemberCheckSteps.h"
#include "results/NTM.h"

std::string F10(double x) {
    return FormatFixed(10, 3, x);
}

// Clears Ok and never sets it again, so one failing step decides the whole run. The spelling flag
// changes the text alone. Callers fetch the verdict before writing the line, so a run without a
// report still records the failure.
std::string TCheckRun::Verdict(bool fails, bool lateSpelling) {
    if (!fails)
        return "acceptable";
    Ok = false;
    return lateSpelling ? "NOT aceptable" : "NOT acceptable";
}

// Converts for display only; the comparisons are made on the unconverted kN values, so the unit
// system cannot change a verdict.
std::string TCheckRun::Force(double kN) const {
    return F10(ForceToDisplayUnits(kN, UnitSystem));
}
std::string TCheckRun::Moment(double kNm) const {
    return F10(MomentToDisplayUnits(kNm, UnitSystem));
}
std::string TCheckRun::ForceCaption() const {
    return ForceUnitLabel(UnitSystem);
}
std::string TCheckRun::MomentCaption() const {
    return MomentUnitLabel(UnitSystem);
}

// A resistance reduced below zero (shear or axial force beyond its own
// resistance) is shown by its size but no force passes it.
void TCheckRun::ForceLine(double applied, double resistance, const std::string& text, bool late) {
    // The resistance keeps its sign here: with -5 kN even an applied force of 0 fails, although
    // the line shows 5. The negated comparison also makes a NaN on either side a failure.
    const bool fails = !(std::fabs(applied) <= resistance);
    const std::string verdict = Verdict(fails, late);
    Line(Force(std::fabs(applied)) + "  <" + Force(std::fabs(resistance)) + " " + ForceCaption() +
         text + verdict);
}

// Works as ForceLine does, for moments in kNm: the applied moment counts by size and the
// resistance by its signed value.
void TCheckRun::MomentLine(double applied, double resistance, const std::string& text, bool late) {
    const bool fails = !(std::fabs(applied) <= resistance);
    const std::string verdict = Verdict(fails, late);
    Line(Moment(std::fabs(applied)) + "  <" + Moment(std::fabs(resistance)) + " " +
         MomentCaption() + text + verdict);
}

// The caller decides on failure, because the limit of 1 is part of its text; it should test with
// !(ratio <= 1) so that a NaN fails.
void TCheckRun::RatioLine(double ratio, const std::string& text, bool fails) {
    const std::string verdict = Verdict(fails, true);
    Line(F10(ratio) + text + verdict);
}

namespace {

// Strips blanks at both ends but no tabs or other white space; a text of blanks alone gives an
// empty string.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void AddFault(std::string& list, bool bad, const char* name) {
    if (!bad)
        return;
    if (!list.empty())
        list += ", ";
    list += name;
}

// Written as a negation so that NaN counts as a fault along with zero and negative values; x <= 0
// would let NaN through.
bool NotPositive(double x) {
    return !(x > 0);
}

// Stress ratios of web and flange of a class-4 section from the gross section.
void ClassFourRatios(const TCheckRun& run, double& psiW, double& psiF) {
    const TProfiel& s = run.Section;
    // kN over cm2 times 10, and kNm over cm3 times 1000, both give N/mm2. With N = 100, Ax = 50,
    // Mz = 10 and Wx = 200 the stresses are 20 and 50, so psiW = (20 - 50) / (20 + 50) = -0.43.
    const double sigmaN = 10 * std::fabs(run.F.N) / s.Ax;
    const double sigmaMz = 1000 * std::fabs(run.F.Mz) / s.Wx;
    const double sigmaMy = 1000 * std::fabs(run.F.My) / s.Wy;
    // Without axial force and moment the quotient would be 0/0, so the ratio is set to 1, uniform
    // stress. Axial force alone also gives 1, bending alone gives -1.
    psiW = run.F.N == 0 && run.F.Mz == 0 ? 1 : (sigmaN - sigmaMz) / (sigmaN + sigmaMz);
    psiF = run.F.N == 0 && run.F.My == 0 ? 1 : (sigmaN - sigmaMy) / (sigmaN + sigmaMy);
}

// Shear area in cm2 for a force along the web. The mm2 products are divided by 100, while Ax is in
// cm2 already.
double ShearAreaMajor(const TCheckRun& run) {
    const TProfiel& s = run.Section;
    const double web = (s.H - 2 * s.Tf) * s.Tw / 100;
    switch (run.Shape) {
    case 'I': {
        const double eta = run.Fy >= 460 ? 1.0 : 1.2;
        if (s.Fabric.str() == "W")
            return eta * web;
        // The web term is a lower bound for the area found by taking the flanges off the gross
        // section. For H = 200, B = 100, Tf = 8.5, Tw = 5.6, R = 12 and Ax = 28.5 below Fy 460,
        // the web gives 1.2 * 10.25 = 12.30 and the other term 28.5 - 14.48 = 14.02, which is
        // used.
        return std::max(eta * web, s.Ax - (2 * s.B * s.Tf - (s.Tw + 2 * s.R) * s.Tf) / 100);
    }
    case 'U':
        return web;
    case 'L':
    case 'T':
        return (s.H - s.Tf) * s.Tw / 100;
    case 'R':
        // The tube's area is shared in proportion to its sides; this part and the one in
        // ShearAreaMinor add up to Ax.
        return s.Ax * s.H / (s.H + s.B);
    case 'C':
        return 2 * s.Ax / CheckPi;
    case 'F':
        return s.Ax;
    default:
        // Unknown shape: the web alone carries the shear.
        return web;
    }
}

// Shear area in cm2 for a force across the web: for shapes with a web, what remains of Ax once the
// web is taken off.
double ShearAreaMinor(const TCheckRun& run) {
    const TProfiel& s = run.Section;
    switch (run.Shape) {
    case 'T':
    case 'L':
        return s.Ax - (s.H - s.Tf) * s.Tw / 100;
    case 'R':
        return s.Ax * s.B / (s.H + s.B);
    case 'C':
        return 2 * s.Ax / CheckPi;
    case 'F':
        return s.Ax;
    default: // I, U and unknown shapes: the flanges
        return s.Ax - (s.H - 2 * s.Tf) * s.Tw / 100;
    }
}

// Rotates the pair (a, b) in place by an angle in degrees; 57.29577951 is the number of degrees in
// a radian. Turning (10, 0) by 90 gives (0, 10).
void Turn(double angle, double& a, double& b) {
    // a' = cos a - sin b, b' = cos b + sin a
    const double t = angle / 57.29577951;
    const double c = std::cos(t), s = std::sin(t);
    // Both old values are needed for both results, so they are copied before a is overwritten.
    const double a0 = a, b0 = b;
    a = c * a0 - s * b0;
    b = c * b0 + s * a0;
}

// What the check should verify for the member and does not: the member cannot
// pass. Each entry is a sentence of its own.
void AddNotCovered(std::string& list, const std::string& what) {
    // Entries are whole sentences, so a blank separates them, unlike the comma-separated names of
    // AddFault.
    if (!list.empty())
        list += " ";
    list += what + " is not covered.";
}

// The shapes whose buckling with bending the check does not compute, by name.
const char* UncoveredBucklingShape(char shape) {
    // A null result means there is no shape to name, and the caller then adds no entry; test it
    // before building a string from it.
    switch (shape) {
    case 'U':
        return "channel";
    case 'L':
        return "angle";
    case 'T':
        return "tee";
    case 'F':
        return "solid";
    default:
        return nullptr;
    }
}

// Ends the run with Checked false and the reason, so that a caller can tell it from a failed
// member, which has Checked true. Stresses and resistances written before the call stay in the
// member.
TCheckResult NotChecked(const TCheckRun& run, const std::string& reason) {
    run.Line("Not checked: " + reason);
    run.Line(" ");
    run.Line("Global result: " + Trimmed(run.Section.Name.str()) + " is not checked");
    return TCheckResult{false, false, reason};
}

} // namespace

// Names the bad values in the order of the calls, for example "It, Wx". The check divides by many
// of these values, so a new divisor taken from the section needs an entry here too.
std::string SectionCheckFaults(const TProfiel& s) {
    std::string list;
    AddFault(list, NotPositive(s.Ax), "Ax");
    AddFault(list, NotPositive(s.It), "It");
    AddFault(list, NotPositive(s.Iy), "Iy");
    AddFault(list, NotPositive(s.Ix), "Ix");
    AddFault(list, NotPositive(s.Ex), "Ex");
    AddFault(list, NotPositive(s.Ey), "Ey");
    AddFault(list, NotPositive(s.Et), "Et");
    AddFault(list, NotPositive(s.Wx), "Wx");
    AddFault(list, NotPositive(s.Wy), "Wy");
    AddFault(list, NotPositive(s.Sx), "Sx");
    AddFault(list, NotPositive(s.Sy), "Sy");
    AddFault(list, NotPositive(s.H), "H");
    AddFault(list, NotPositive(s.B), "B");
    AddFault(list, NotPositive(s.Tw), "Tw");
    AddFault(list, NotPositive(s.Tf), "Tf");
    AddFault(list, NotPositive(s.WebDepth), "web depth");
    return list;
}

// E, G and the yield stress must be positive; the yield stress is divided by as soon as the run
// sets Eps.
std::string MaterialCheckFaults(const TMateriaal& m) {
    std::string list;
    AddFault(list, NotPositive(m.E), "E");
    AddFault(list, NotPositive(m.G), "G");
    AddFault(list, NotPositive(m.Re), "yield stress");
    return list;
}

TCheckResult CheckMemberResult(TStaaf& member, const TProfiel& section, const TMateriaal& material,
                               const TStructuur& structure, int unitSystem, TReportLines* report,
                               const TMemberLoadIndex* loads) {
    TCheckRun run(member, section, material, unitSystem, report);
    const std::string& shape = section.Shape.str();
    // A shape name that is empty or longer than one letter becomes '\0' and takes the default
    // branches of the shear areas.
    run.Shape = shape.size() == 1 ? shape[0] : '\0';

    // Zero values would divide by zero somewhere below and could let a member pass.
    if (const std::string faults = SectionCheckFaults(section); !faults.empty())
        return NotChecked(run, "section " + Trimmed(section.Name.str()) +
                                   " contains zero values (" + faults + ").");
    if (const std::string faults = MaterialCheckFaults(material); !faults.empty())
        return NotChecked(run, "material " + Trimmed(material.Name.str()) +
                                   " contains zero values (" + faults + ").");
    // Forces along the member that rest on a load or a value the evaluation could
    // not use are no ground for a verdict.
    if (!member.NtmFault.empty())
        return NotChecked(run, member.NtmFault);

    run.Fy = material.Re;
    // Gives 1 for a yield stress of 235 and about 0.81 for 355, so stronger steel gets stricter
    // slenderness limits.
    run.Eps = std::sqrt(235 / run.Fy);
    const double fy = run.Fy;
    const TProfiel& s = section;
    const int cls = member.SectionClass;
    // Both records are references into the member, so stresses and resistances are stored as the
    // steps find them. A resistance is written only by a step that runs.
    Tntm& maxRec = member.MaxRecord;
    Tntm& res = run.R();

    // Warping constant of two flanges: (H - Tf) / 20 is half the distance between the flange
    // centres, in cm. With Iy = 142 and H - Tf = 191.5 this is 142 * 9.575 * 9.575, about 13019.
    const double iw = s.Iy * ((s.H - s.Tf) / 20) * ((s.H - s.Tf) / 20);
    // A copy, so that turning the forces and replacing N below leave the forces in MaxRecord
    // alone.
    run.F = maxRec;
    if (member.Angle != 0) {
        Turn(member.Angle, run.F.Ty, run.F.Tz);
        Turn(member.Angle, run.F.My, run.F.Mz);
    }
    // The record keeps the axial force of larger size; a member in compression in
    // one part and in tension in another is judged for both: the compression by
    // every step, the tension by the steps it takes part in.
    const double tension = std::max({0.0, maxRec.N, member.MaxTension});
    const double compression = std::min({0.0, maxRec.N, member.MaxCompression});
    // Compression takes precedence, as the buckling steps need it. With N = 120 and MaxCompression
    // = -80, F.N becomes -80 and alsoTension 120, and both are checked.
    run.F.N = compression < 0 ? compression : tension;
    const double alsoTension = compression < 0 ? tension : 0;
    const double n = run.F.N, ty = run.F.Ty, tz = run.F.Tz, mx = run.F.Mx;
    const double my = run.F.My, mz = run.F.Mz;

    // 1, 2: axial resistance
    const double nTensionRd = s.Ax * fy / 10;
    if (n > 0 || alsoTension > 0) {
        const double t = n > 0 ? n : alsoTension;
        // Holds for a member in pure tension; where there is compression too, the next block
        // replaces it, which is why step 10 gets nTensionRd separately.
        res.N = nTensionRd;
        if (maxRec.N > 0)
            maxRec.SNx = t / s.Ax * 10;
        run.A = s.Ax;
        run.ForceLine(t, nTensionRd, "  => Tension resistance (plastic resistance): ", false);
    }
    // Also entered for an axial force of zero, so that res.N and run.A are set for the steps that
    // follow.
    if (!(n > 0)) {
        std::string basis = "gross cross-sectional area ";
        run.A = s.Ax;
        if (cls == 4) {
            // Axial force alone stresses the plates uniformly, hence both ratios 1. Step 3 or 4
            // may replace run.Widths with those for bending, but run.A keeps the area found here.
            run.Widths = EffectiveWidths(s, material, 1, 1);
            run.A = run.Widths.Aeff;
            basis = "effective section area. ";
        }
        const double nRd = run.A * fy / 10;
        res.N = nRd;
        run.NcRd = nRd;
        // The stress belongs to the axial force kept in the record, so it is written here only
        // when that force is not tension; the tension branch has the opposite condition.
        if (!(maxRec.N > 0))
            maxRec.SNx = n / run.A * 10;
        run.ForceLine(n, nRd, "  => Compression resistance: based on: " + basis, false);
    }

    // 3: major-axis bending
    std::string basis;
    auto bendingBasis = [&]() -> std::string {
        if (cls <= 2)
            return "full plastic section modulus: ";
        if (cls == 3)
            return "elastic section modulus: ";
        return "effective elastic section modulus: ";
    };
    basis = bendingBasis();
    double psiW = 1, psiF = 1;
    if (mz != 0) {
        double w;
        if (cls <= 2) {
            w = 2 * s.Sx;
        } else if (cls == 3) {
            w = s.Wx;
        } else {
            // The properties are taken with Widths.PsiW and not with psiW, because the widths may
            // have been found with a ratio changed by the shift of the neutral axis.
            ClassFourRatios(run, psiW, psiF);
            run.Widths = EffectiveWidths(s, material, psiW, psiF);
            run.Major = EffectivePropsMajor(s, run.Widths.PsiW, run.Widths);
            run.MajorProps = true;
            w = run.Major.Weff;
        }
        run.Wmajor = w;
        const double mRd = w * fy / 1000;
        res.Mz = mRd;
        // McRd keeps the full value for lateral-torsional buckling, while res.Mz may be lowered by
        // the steps in between.
        run.McRd = mRd;
        maxRec.SMz = mz / w * 1000;
        run.MomentLine(mz, mRd, "  => Bending moment resistance major axis: based on " + basis,
                       false);
    } else {
        // Keeps the modulus above zero without major bending. For class 4, step 13 divides by a
        // resistance made from it, and 0/0 there would count as a failure.
        run.Wmajor = s.Wx;
    }

    // 4: minor-axis bending
    if (my != 0 || mz != 0) {
        // Found for major bending alone as well: step 13 divides by the minor resistance even when
        // my is 0, and for class 4 it reads run.Minor. The line in the report appears only when my
        // is not zero.
        double w;
        if (cls <= 2) {
            w = 2 * s.Sy;
        } else if (cls == 3) {
            w = s.Wy;
        } else {
            // Step 3 did not run, so the widths for bending are still missing. The web ratio stays
            // 1, since minor bending enters through the flange ratio. Where step 3 did run, its
            // widths already include psiF and are reused.
            if (mz == 0) {
                double unused = 1;
                ClassFourRatios(run, unused, psiF);
                psiW = 1;
                run.Widths = EffectiveWidths(s, material, psiW, psiF);
                run.Major = EffectivePropsMajor(s, psiW, run.Widths);
                run.MajorProps = true;
            }
            run.Minor = EffectivePropsMinor(s, run.Widths);
            w = run.Minor.Weff;
        }
        const double mRd = w * fy / 1000;
        res.My = mRd;
        maxRec.SMy = my / w * 1000;
        if (my != 0)
            run.MomentLine(my, mRd, "  => Bending moment resistance minor axis: based on " + basis,
                           false);
    }

    std::string notCovered;

    // 5: shear along the web
    if (ty != 0) {
        const double av = ShearAreaMajor(run);
        const double webRatio = (s.H - s.Tf) / s.Tw;
        // At a yield stress of 235 the limit is 60, so a web with (H - Tf) / Tw = 34 needs no
        // shear buckling check.
        const double limit = 72 * run.Eps / 1.2;
        if (webRatio <= limit) {
            run.Line(F10(webRatio) + " <" + F10(limit) +
                     "  => Shear Buckling does not need to be considered");
        } else {
            // A slender web buckles in shear below its plastic resistance, which
            // this check does not compute: it cannot call the member acceptable.
            run.Line(F10(webRatio) + " >" + F10(limit) +
                     "  => Shear Buckling needs to be considered: not covered by this check");
            // Leaves Ok untouched: the entry keeps the member from passing at the end, while the
            // plastic shear check below can still fail it.
            AddNotCovered(notCovered, "shear buckling of the web");
        }
        // 0.57735 is 1 / sqrt(3), the shear yield stress as a part of fy. With av = 14.02 and fy =
        // 235 this gives about 190 kN.
        const double vRd = 0.57735 * av * fy / 10;
        res.Ty = vRd;
        maxRec.STy = ty / av * 10;
        run.ForceLine(ty, vRd, "  => Plastic shear resistance major axis: ", false);
    }

    // 6: shear across the web
    if (tz != 0) {
        const double av = ShearAreaMinor(run);
        const double vRd = 0.57735 * av * fy / 10;
        res.Tz = vRd;
        maxRec.STz = tz / av * 10;
        run.ForceLine(tz, vRd, "  => Plastic shear resistance minor axis: ", false);
    }

    // 7, 8: torsion, and shear with torsion
    if (mx != 0) {
        // The inverse of the stress formula below: at mx = tRd the stress TMx is exactly 0.58 *
        // fy.
        const double tRd = 0.58 * fy * s.It / s.Et / 100;
        res.Mx = tRd;
        maxRec.TMx = mx * s.Et / s.It * 100;
        run.MomentLine(mx, tRd, "  => Torsion resistance: elastic modulus: ", false);

        // The sense of the torsion does not matter for the shear that remains.
        const double tau = std::fabs(maxRec.TMx);
        const bool closed = run.Shape == 'R' || run.Shape == 'C';
        // Closed sections lose shear resistance in a straight line, the others by a square root.
        // For fy = 235 and tau = 68.15 the ratio is 0.5 for a tube, leaving 50%, and 0.4
        // otherwise, leaving sqrt(0.6) or 77%.
        const double ratio = closed ? tau / (0.58 * fy) : tau / (1.25 * 0.58 * fy);
        // Torsion that uses up the shear strength leaves no shear resistance.
        auto reduce = [&](double& vRd) {
            if (ratio < 1)
                vRd *= closed ? 1 - ratio : std::sqrt(1 - ratio);
            else
                vRd = 0;
        };
        const char* text =
            "  => Combined shear force and torsional moment: reduced plastic shear resistance: ";
        if (ty != 0) {
            // Lowers the record in place, so step 9 sees the reduced value. It relies on step 5
            // having set res.Ty in this run, which the same test on ty ensures; tz pairs with step
            // 6 likewise.
            reduce(res.Ty);
            run.ForceLine(ty, res.Ty, text, false);
        }
        if (tz != 0) {
            reduce(res.Tz);
            run.ForceLine(tz, res.Tz, text, false);
        }
    }

    // 9: moment with shear
    if (ty != 0 && mz != 0) {
        const double vRd = res.Ty;
        // Catches the zero left by full torsion before rho divides by vRd. As mz is not zero here,
        // the line that follows is a failure.
        if (!(vRd > 0)) {
            // No shear resistance at all: no moment resistance remains either.
            res.Mz = 0;
            run.MomentLine(
                mz, res.Mz,
                "  => Moment resistance with reduced design strength for the shear area: ", true);
        } else if (std::fabs(ty) <= 0.5 * vRd) {
            run.Line("Applied shear force < 0.5 plastic shear resistance of the cross-section: no "
                     "reduced moment resistance");
        } else {
            // Grows from 0 at half the shear resistance to 1 at the full one: ty = 75 against vRd
            // = 100 gives (1.5 - 1) squared = 0.25. Beyond the full resistance it exceeds 1, and
            // (1 - rho) turns negative.
            const double rho = (2 * std::fabs(ty) / vRd - 1) * (2 * std::fabs(ty) / vRd - 1);
            double mv;
            if (run.Shape == 'I' || run.Shape == 'U') {
                const double aw = (s.H - 2 * s.Tf) * s.Tw;
                // aw * aw / (4 * Tw) is the plastic modulus of the web in mm3; 4000 brings it to
                // cm3. A web of 183 by 5.6 has 46.9 cm3, of which rho = 0.25 takes off 11.7.
                mv = (2 * s.Sx - rho * aw * aw / (4000 * s.Tw)) * fy / 1000;
            } else {
                mv = (1 - rho) * res.Mz;
            }
            // mv starts from the plastic modulus whatever the class, so the minimum keeps a class
            // 3 or 4 section from gaining resistance through shear.
            res.Mz = std::min(std::fabs(res.Mz), mv);
            run.MomentLine(
                mz, res.Mz,
                "  => Moment resistance with reduced design strength for the shear area: ", true);
        }
    }

    // 10: axial force with bending
    if (alsoTension > 0)
        CheckAxialWithBending(run, alsoTension, nTensionRd);
    // Has to come before step 11, which lowers res.N to the buckling resistance; here the
    // resistance of the cross-section is wanted.
    CheckAxialWithBending(run, n, res.N);

    // 11: flexural buckling
    TFlexuralBuckling fb;
    // Stays false for tension and for a stocky member; step 13 then neither computes the
    // interaction nor reports it as not covered.
    bool buckling = false;
    if (n < 0) {
        buckling = FlexuralBuckling(member, s, material, run.A, fb);
        if (!buckling) {
            run.Line("Buckling slendereness < 0.2: no buckling calculation required");
        } else {
            const double chis[2] = {fb.ChiY, fb.ChiZ};
            const char* texts[2] = {"  => Compression buckling major axis: ",
                                    "  => Compression buckling minor axis: "};
            for (int k = 0; k < 2; ++k) {
                const double nb = run.NcRd * chis[k];
                // Only a smaller value replaces res.N, so the lower of the two buckling
                // resistances remains in the record. With NcRd = 500 and factors 0.8 and 0.5 it
                // goes to 400 and then 250.
                if (nb < res.N)
                    res.N = nb;
                const bool fails = !(std::fabs(n) <= res.N);
                const std::string verdict = run.Verdict(fails, true);
                run.Line(run.Force(std::fabs(n)) + "  <" + run.Force(nb) + " " +
                         run.ForceCaption() + texts[k] + verdict);
            }
        }
    }

    // 12: lateral-torsional buckling. Its moment factor and end-moment ratios also
    // serve the interaction of a member in compression with minor bending alone.
    TLateralBuckling lt;
    bool lateral = false;
    if (mz != 0 || (n < 0 && my != 0)) {
        // The index gives this member's loads directly, which spares scanning the whole structure
        // for each member.
        if (loads) {
            const auto first = loads->Begin(member.Number), last = loads->End(member.Number);
            lateral = LateralTorsionalBuckling(
                member, s, material, MemberLoadKind(structure, first, last), iw, run.McRd, lt,
                MomentShapeFactor(structure, member, first, last));
        } else {
            lateral = LateralTorsionalBuckling(member, s, material, structure, iw, run.McRd, lt);
        }
        // For compression with minor bending alone the call above serves to fill lt, and there is
        // no major moment to compare.
        if (lateral && mz != 0) {
            const double mb = lt.ChiLT * run.McRd;
            // mb comes from the unreduced McRd, so a res.Mz already cut further by shear or axial
            // force must not be raised to it.
            if (std::fabs(res.Mz) > mb)
                res.Mz = mb;
            const bool fails = !(std::fabs(mz) <= mb);
            const std::string verdict = run.Verdict(fails, true);
            run.Line(run.Moment(std::fabs(mz)) + "  <" + run.Moment(mb) + " " +
                     run.MomentCaption() + "  => Laterial torsional buckling: " + verdict);
        }
    }

    // 13: buckling with bending
    const bool compressionWithMoment = (mz != 0 || my != 0) && n < 0;
    const char* uncovered = UncoveredBucklingShape(run.Shape);
    if (compressionWithMoment && uncovered && buckling) {
        // Compression and moments that each pass say nothing of the two together
        // on a member that can buckle: without the interaction, no pass.
        run.Line(std::string("Buckling resistance with bending of ") + uncovered +
                 " sections: not covered by this check");
        AddNotCovered(notCovered,
                      std::string("buckling with bending of ") + uncovered + " sections");
    }
    if ((run.Shape == 'I' || run.Shape == 'R' || run.Shape == 'C') && compressionWithMoment) {
        TInteraction k;
        const bool factors =
            InteractionFactors(member, s, material, run.F, lt, fb, run.A, run.Wmajor, iw, k);
        // Tested before the return value of InteractionFactors, because this flag ends the check
        // whether or not factors were found.
        if (k.BeyondTorsionalCritical)
            return NotChecked(run, "the axial force reaches the elastic torsional buckling force " +
                                       Trimmed(run.Force(k.NcrT)) + " " + run.ForceCaption() + ".");
        if (factors && buckling) {
            // Characteristic resistances with the modulus of the class: plastic for
            // classes 1 and 2, elastic for 3, effective for 4.
            const double npl = run.A * fy / 10;
            double wy = 2 * s.Sx, wz = 2 * s.Sy;
            if (cls == 3) {
                wy = s.Wx;
                wz = s.Wy;
            } else if (cls == 4) {
                // Both are set by now: step 3 gives Wmajor with or without a major moment, and
                // step 4 has run because a moment is present here.
                wy = run.Wmajor;
                wz = run.Minor.Weff;
            }
            const double mRky = wy * fy / 1000, mRkz = wz * fy / 1000;
            // chi_LT stays 1 where lateral-torsional buckling does not govern.
            const double chiLT = lateral && mz != 0 ? lt.ChiLT : 1.0;
            const double an = std::fabs(n), amz = std::fabs(mz), amy = std::fabs(my);
            // Sums the used shares of axial and moment resistance. With n = 200, ChiY = 0.8 and
            // npl = 500 the first is 0.5; Kyy = 1, mz = 16, chiLT = 0.8 and mRky = 50 add 0.4, and
            // 0.9 passes when my is 0.
            const double s1 =
                an / (fb.ChiY * npl) + k.Kyy * amz / (chiLT * mRky) + k.Kyz * amy / mRkz;
            run.RatioLine(s1, "  <  1  => buckling resistance bending major axis: ", !(s1 <= 1));
            const double s2 =
                an / (fb.ChiZ * npl) + k.Kzy * amz / (chiLT * mRky) + k.Kzz * amy / mRkz;
            run.RatioLine(s2, "  <  1  => buckling resistance bending minor axis: ", !(s2 <= 1));
        }
    }

    // 14: deflections, shown but not part of the verdict
    const double l = member.Length;
    res.DeflectionY = l / 200;
    res.DeflectionZ = l / 200;
    const double dy = std::fabs(run.F.DeflectionY), dz = std::fabs(run.F.DeflectionZ);
    // No deflection would divide by zero; 999 stands in and reads as acceptable. A length of 6000
    // with a deflection of 25 in the same unit gives 240 and passes the 200.
    const double ratioY = dy == 0 ? 999 : l / dy;
    const double ratioZ = dz == 0 ? 999 : l / dz;
    // The words are chosen here and not through Verdict, which would clear Ok and make the
    // deflection part of the verdict.
    run.Line(F10(ratioY) + "  >  200  => Major axis deflection: " +
             (ratioY >= 200 ? "acceptable" : "NOT aceptable"));
    run.Line(F10(ratioZ) + "  >  200  => Minor axis deflection: " +
             (ratioZ >= 200 ? "acceptable" : "NOT aceptable"));

    // 15. A failing step is a verdict of its own; otherwise what the check does not
    // cover keeps it from a pass.
    run.Line(" ");
    // Looks at Ok first: a member that failed a step is reported as failed even if something was
    // also not covered.
    if (run.Ok && !notCovered.empty()) {
        run.Line("Global result: " + Trimmed(s.Name.str()) + " is not checked");
        return TCheckResult{false, false, notCovered};
    }
    run.Line("Global result: " + Trimmed(s.Name.str()) +
             (run.Ok ? " is acceptable" : " is NOT acceptable"));
    // Checked is true for a failed member too, since a judgement was reached; the reason stays
    // empty.
    return TCheckResult{run.Ok, true, {}};
}

// Drops the reason and the Checked flag, so a failed member and an unchecked one both give false.
// The member's records are written just as in CheckMemberResult.
bool CheckMember(TStaaf& member, const TProfiel& section, const TMateriaal& material,
                 const TStructuur& structure, int unitSystem, TReportLines* report,
                 const TMemberLoadIndex* loads) {
    return CheckMemberResult(member, section, material, structure, unitSystem, report, loads).Ok;
}
