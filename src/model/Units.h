// The six display unit systems and the converters between model and display
// units. The model keeps fixed units; what the user sees and the files hold is
// in display units of the chosen system (TLibrary.UnitSystem):
//   1 kN, m   2 kN, mm   3 kip, ft   4 kip, in   5 kg, m   6 kg, mm
#pragma once

namespace units {
constexpr double Foot = 0.3048;     // m
constexpr double Inch = 0.0254;     // m
constexpr double InchMm = 25.4;     // mm
constexpr double InchCm = 2.54;     // cm
constexpr double Kip = 4.44822;     // kN
constexpr double Pound = 0.45359237; // kg
constexpr double Gravity = 9.80665; // N per kg force
} // namespace units

double MetreToFoot(double x);
double FootToMetre(double x);
double MetreToInch(double x);
double InchToMetre(double x);
double MmToInch(double x);
double KNToKip(double x);
double KipToKN(double x);
double KNmToKipFt(double x);
double KipFtToKNm(double x);
double KNPerMToKipPerFt(double x);
double KipPerFtToKNPerM(double x);
double KNPerMToKipPerIn(double x);
double KipPerInToKNPerM(double x);
double NPerMm2ToKsi(double x);
double KNToKg(double x);
double KgToKN(double x);

// These depend on the unit system; a code outside 1..6 gives 0.
// The captions of forces and moments in display units, by unit system:
// "[kN]", "[Kip]", "[kg]" and "[kNm]", "[Kip-ft]", "[kgm]".
const char* ForceUnitLabel(int unitSystem);
const char* MomentUnitLabel(int unitSystem);

double LengthToDisplayUnits(double x, int unitSystem);
double LengthFromDisplayUnits(double x, int unitSystem);
double ForceToDisplayUnits(double x, int unitSystem);
double MomentToDisplayUnits(double x, int unitSystem);
double DisplacementToDisplayUnits(double x, int unitSystem);
double MmToDisplayUnits(double x, int unitSystem);
double WeightToDisplayUnits(double x, int unitSystem);

// A record read in display units and converted: true when every value that a
// conversion touches is finite in model units and, converted back, in the
// display units of the system, so that the record can be saved again. A value
// that passed the finite check can still overflow in the conversion (1e308 kip).
struct TKnoop;
struct TSteun;
struct TKnoopBelast;
struct TStaafbelast;
struct TProfiel;
struct TMateriaal;
bool FitsInUnits(const TKnoop& joint, int unitSystem);
// The support values and the reactions.
bool FitsInUnits(const TSteun& support, int unitSystem);
bool FitsInUnits(const TKnoopBelast& load, int unitSystem);
bool FitsInUnits(const TStaafbelast& load, int unitSystem);
// Sections and materials both ways: the library file holds imperial section
// values the other way round.
bool FitsInUnits(const TProfiel& section, int unitSystem);
bool FitsInUnits(const TMateriaal& material, int unitSystem);

inline bool IsImperial(int unitSystem) { return unitSystem == 3 || unitSystem == 4; }
inline bool IsKg(int unitSystem) { return unitSystem == 5 || unitSystem == 6; }
