// The steel check of one member against its maximum internal forces, in the
// manner of Eurocode 3, with its written justification.
#pragma once

#include <string>
#include <vector>

#include "model/Kern.h"

class TMemberLoadIndex;

using TReportLines = std::vector<std::string>;

struct TCheckResult {
    bool Ok = false;      // acceptable
    bool Checked = false; // false: the data do not allow a judgement
    std::string Reason;   // why not checked
};

// What a section or material lacks for the check: the names of the values that
// are zero or negative, comma separated; empty when nothing is missing.
std::string SectionCheckFaults(const TProfiel& section);
std::string MaterialCheckFaults(const TMateriaal& material);

// Checks member with section and material (not necessarily its own), writes the
// resistances into member.ResistanceRecord and the stresses into
// member.MaxRecord, and, when report is given, appends the justification to it.
// The member's forces in MaxRecord are left as they were.
// `loads` indexes the structure's member loads when many members are checked;
// without it the loads are scanned.
TCheckResult CheckMemberResult(TStaaf& member, const TProfiel& section, const TMateriaal& material,
                               const TStructuur& structure, int unitSystem,
                               TReportLines* report = nullptr,
                               const TMemberLoadIndex* loads = nullptr);

// The global verdict only; a member that could not be checked is not acceptable.
bool CheckMember(TStaaf& member, const TProfiel& section, const TMateriaal& material,
                 const TStructuur& structure, int unitSystem, TReportLines* report = nullptr,
                 const TMemberLoadIndex* loads = nullptr);
