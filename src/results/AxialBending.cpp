// Axial force with bending, by section class: plastic reduction of the moment
// resistances and the bi-axial check (classes 1 and 2), the elastic stress sum
// (class 3) and the effective-section stress sum (class 4).
#include <algorithm>
#include <cmath>

#include "model/Units.h"
#include "results/MemberCheckSteps.h"

namespace {

// |m| / mRd, 0 for a moment that is not there.
double Used(double m, double mRd) {
    return m == 0 ? 0 : std::fabs(m) / mRd;
}

void StressLine(TCheckRun& run, double sigma) {
    const bool fails = !(sigma <= run.Fy);
    const std::string verdict = run.Verdict(fails, true);
    std::string line;
    if (run.ForceCaption() == "[Kip]")
        line = F10(NPerMm2ToKsi(sigma)) + "  <  " + F10(NPerMm2ToKsi(run.Fy)) + " [Kips/in\xB2]";
    else
        line = F10(sigma) + "  <  " + F10(run.Fy) + " [N/mm\xB2]";
    run.Line(line + "  => combined bending and axial force: " + verdict);
}

void BiAxial(TCheckRun& run, double n) {
    const double mz = run.F.Mz, my = run.F.My;
    if (mz == 0 || my == 0)
        return;
    const Tntm& res = run.R();
    const double uz = Used(mz, res.Mz), uy = Used(my, res.My);
    double q;
    if (run.Shape == 'C') {
        q = uz * uz + uy * uy;
    } else if (run.Shape == 'R') {
        // The exponents of EN 1993-1-1 6.41 as they stand: rounding 1.66 up to 2
        // would call members acceptable that the criterion fails. Near full axial
        // use the exponent grows without bound: take its limit.
        const double denominator = 1 - 1.13 * n * n;
        const double beta = denominator > 0 ? std::min(6.0, 1.66 / denominator) : 6.0;
        q = std::pow(uz, beta) + std::pow(uy, beta);
    } else {
        const double beta = std::max(1.0, 5 * n);
        q = uz * uz + std::pow(uy, beta);
    }
    run.RatioLine(q, "  <  1  => bi-axial bending: ", !(q <= 1));
}

void PlasticClasses(TCheckRun& run, double axial, double n) {
    const TProfiel& s = run.Section;
    Tntm& res = run.R();
    const double fy = run.Fy;
    const double mz = run.F.Mz, my = run.F.My;
    const char shape = run.Shape;

    if (shape != 'I' && shape != 'L' && shape != 'U' && shape != 'T' && shape != 'R') {
        // The axial term counts for tension as well as for compression.
        double q = Used(mz, res.Mz) + Used(my, res.My);
        if (axial != 0)
            q += n * n;
        run.RatioLine(q, "  <  1  => combined bending and axial force: ", !(q <= 1));
        BiAxial(run, n);
        return;
    }

    // Whether the plastic moments must be reduced, judged on the size of the
    // axial force whatever its sign.
    const double force = std::fabs(axial);
    bool reduce = false;
    auto criterion = [&](double limit) {
        const bool needed = force > limit;
        reduce = reduce || needed;
        run.Line(run.Force(force) + "  <" + run.Force(limit) + " " + run.ForceCaption() +
                 (needed ? "  => reduction for axial force in the major plastic moment resistance "
                           "necessary  "
                         : "  => no reduction for axial force in the major plastic moment "
                           "resistance necessary  "));
    };
    criterion(0.25 * run.A * fy / 10);
    double web;
    if (shape == 'I' || shape == 'U')
        web = 0.5 * (s.H - 2 * s.Tf) * s.Tw * fy / 1000;
    else if (shape == 'R')
        web = (s.H - 2 * s.Tf) * s.Tw * fy / 1000;
    else
        web = 0.5 * (s.H - s.Tf) * s.Tw * fy / 1000;
    criterion(web);
    if (my != 0)
        criterion(s.B * s.Tw * fy / 1000);

    if (reduce && axial != 0) {
        const double flanges =
            shape == 'T' || shape == 'L' ? s.B * s.Tf / 100 : 2 * s.B * s.Tf / 100;
        const double a = std::min(0.5, (s.Ax - flanges) / s.Ax);
        if (shape == 'R') {
            res.Mz = std::min(res.Mz, (1 - n) * res.Mz / (1 - 0.5 * a));
            if (my != 0)
                res.My = std::min(res.My, (1 - n) * res.My / (1 - 0.5 * a));
        }
        res.Mz = std::min(res.Mz, (1 - n) * (2 * s.Sx * fy / 1000) / (1 - 0.5 * a));
        if (my != 0) {
            const double r = (n - a) / (1 - a);
            res.My = std::min(res.My, (1 - r * r) * (2 * s.Sy * fy / 1000));
        }
        const char* text = "  => design moment should be less then reduced moment capacity: ";
        if (mz != 0)
            run.MomentLine(mz, res.Mz, text, true);
        if (my != 0)
            run.MomentLine(my, res.My, text, true);
    }
    BiAxial(run, n);
}

} // namespace

void CheckAxialWithBending(TCheckRun& run, double axial, double nRd) {
    const double mz = run.F.Mz, my = run.F.My;
    // Minor-axis bending with axial force needs the combination as much as major.
    if (mz == 0 && my == 0)
        return;
    const TProfiel& s = run.Section;
    const double n = std::fabs(axial) / std::fabs(nRd);
    const int cls = run.Member.SectionClass;

    if (cls <= 2) {
        PlasticClasses(run, axial, n);
    } else if (cls == 3) {
        double sigma = 1000 * std::fabs(mz) / s.Wx + 1000 * std::fabs(my) / s.Wy;
        sigma += 10 * std::fabs(axial) / s.Ax;
        StressLine(run, sigma);
    } else {
        run.Widths = EffectiveWidths(s, run.Material, 1, 1);
        if (axial <= 0)
            run.A = run.Widths.Aeff;
        if (!run.MajorProps)
            run.Major = EffectivePropsMajor(s, 1, run.Widths);
        const double an = std::fabs(axial);
        double sigma =
            (an * std::fabs(s.Ex - run.Major.Z) + 1000 * std::fabs(mz)) / run.Major.Weff +
            (an * std::fabs(s.Ey - run.Minor.Z) + 1000 * std::fabs(my)) / run.Minor.Weff;
        // Tension acts on the whole section, compression on the effective one.
        sigma += axial < 0 ? 10 * an / run.Widths.Aeff : 10 * an / s.Ax;
        StressLine(run, 1.1 * sigma);
    }
}
