// Operations on the whole model shared by the dialogs, the file commands and the
// Calculate command: numbering joints and members without gaps with every
// reference following, merging joints at one place, removing members from a
// joint to itself, the library check before a calculation and the largest
// factored loads for the load symbols. The list operations themselves are
// declared with their lists in Kern.h; these take the whole structure.
#pragma once

#include "model/Kern.h"

// TKnoopColl.Renumber on the structure's lists.
void RenumberJoints(TStructuur& structure);
// TKnoopColl.MergeCoincident; run RenumberJoints first.
void MergeCoincidentJoints(TStructuur& structure);
// TStaafColl.RemoveDegenerate.
void RemoveDegenerateMembers(TStructuur& structure);
// TStaafColl.CheckSectionsAndMaterials against the library.
bool CheckSectionsAndMaterials(const TStructuur& structure, const TLibrary& library);
// The larger of the largest factored joint load and member load.
double MaxFactoredLoad(const TStructuur& structure);
