// The rows of the three result lists (member end forces, support reactions,
// joint displacements) as texts in display units, built without widgets. A row
// is its key text followed by the value cells; a cell of a component the
// structure type does not use stays empty.
//
// The rows go to the rows of a table, which place each where its key sorts
// (after rows with an equal key); the list windows show them in its columns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TGridRows;
class TStructuur;

// Texts of the lists by unit system (1 to 6). Keys and joint numbers are the
// grid's key texts, right-aligned in 8 characters.
std::string MemberForceText(double kN, int unitSystem);
std::string MemberMomentText(double kNm, int unitSystem);
std::string ReactionForceText(double kN, int unitSystem);
std::string ReactionMomentText(double kNm, int unitSystem);
std::string DisplacementText(double metres, int unitSystem);
std::string RotationText(double radians);
std::string WeightText(double kg, int unitSystem);

// Unit captions of the lists' labels.
std::string ListForceUnits(int unitSystem);
std::string ListMomentUnits(int unitSystem);
std::string ListDisplacementUnits(int unitSystem);

// Member, joint, Fx, Fy, Fz, Mx, My, Mz: for frames a begin row and an end
// row per member, for trusses only the end row.
constexpr int MemberForceColumns = 8;
void MemberForceRows(const TStructuur& structure, int unitSystem, TGridRows& rows);
// Joint, Fx, Fy, Fz, Mx, My, Mz: one row per support.
constexpr int ReactionColumns = 7;
void ReactionRows(const TStructuur& structure, int unitSystem, TGridRows& rows);
// Joint, Dx, Dy, Dz, Rx, Ry, Rz: one row per joint.
constexpr int DisplacementColumns = 7;
void DisplacementRows(const TStructuur& structure, int unitSystem, TGridRows& rows);
