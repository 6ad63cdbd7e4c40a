// The steel check of every member after a calculation, and the smallest
// acceptable section of a member's series.
#pragma once

#include <string_view>

#include "model/Kern.h"

class TMemberLoadIndex;

// Buckling length factor, class and verdict (TStaaf.CheckOK) of every member
// whose section and material are in the library; the others keep their verdict.
void CheckAllMembers(TStructuur& structure, TLibrary& library);

// Leading letters of a section name that name its series: up to three, ended by
// the first character below "A" or by the end of the name.
int SeriesKeyLength(std::string_view sectionName);

// The passing library section of smallest area whose name starts with the same
// series key as the member's section; the member's own section when none
// passes. Fills result.Name and result.Ax; leaves result as it was when the
// member's section or material is not in the library. The member is left with
// the class and resistances of the last section tried. A caller that proposes
// sections for many members passes one index of the member loads for all.
void SmallestSection(TStaaf& member, TProfiel& result, const TStructuur& structure,
                     TLibrary& library, const TMemberLoadIndex* loads = nullptr);
