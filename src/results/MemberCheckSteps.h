// Shared state of one run of the member check, between its steps.
#pragma once

#include <string>

#include "model/Kern.h"
#include "results/EffectiveSection.h"
#include "results/MemberCheck.h"

struct TCheckRun {
    TStaaf& Member;
    const TProfiel& Section;
    const TMateriaal& Material;
    int UnitSystem;
    TReportLines* Report;
    char Shape = '\0';
    double Fy = 0;
    double Eps = 1;
    Tntm F; // the maxima turned into the section axes
    bool Ok = true;

    double A = 0;      // area for compression and buckling
    double NcRd = 0;   // compression resistance before buckling
    double McRd = 0;   // major-axis resistance before reductions
    double Wmajor = 0; // major modulus used (effective for class 4)
    TEffectiveWidths Widths;
    TEffectiveProps Major, Minor; // class 4 only
    bool MajorProps = false;

    TCheckRun(TStaaf& member, const TProfiel& section, const TMateriaal& material, int unitSystem,
              TReportLines* report)
        : Member(member), Section(section), Material(material), UnitSystem(unitSystem),
          Report(report) {}

    Tntm& R() { return Member.ResistanceRecord; }
    void Line(const std::string& text) const {
        if (Report)
            Report->push_back(text);
    }
    // "acceptable" or the failing word of the step; a failure makes the member
    // not acceptable.
    std::string Verdict(bool fails, bool lateSpelling);
    std::string Force(double kN) const; // F(value) in display units
    std::string Moment(double kNm) const;
    std::string ForceCaption() const;
    std::string MomentCaption() const;
    // applied "  <" resistance " " caption text verdict, forces or moments.
    void ForceLine(double applied, double resistance, const std::string& text, bool late);
    void MomentLine(double applied, double resistance, const std::string& text, bool late);
    void RatioLine(double ratio, const std::string& text, bool fails);
};

std::string F10(double x);

// Axial force with bending, for the axial force `axial` (tension positive) with
// its resistance nRd.
void CheckAxialWithBending(TCheckRun& run, double axial, double nRd);
