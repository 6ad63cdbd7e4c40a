// The structure model: joints, members, supports, loads, view settings and the
// library of sections and materials. Values are held in model units (m, kN, kNm,
// kN/m; kN/cm2 for E and G; N/mm2 for stresses; cm2, cm3, cm4, mm, kg/m for
// section data) whatever unit system the user chooses for display.
//
// Texts are single-byte Windows-1252, as in the files; the windows convert at
// their edge.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/Result.h"
#include "model/ShortString.h"

// Section and material names: 13 characters, held trimmed as the files give
// them back, so that a name compares alike before and after a save.
using TName = ShortString<13, true>;

// A list that owns its items, numbered from 0. The model's lists derive from it
// and add their own finders.
template <class T> class TOwnedList {
public:
    std::vector<T> Items;

    int Count() const { return static_cast<int>(Items.size()); }
    bool Empty() const { return Items.empty(); }
    T& operator[](int i) { return Items.at(static_cast<std::size_t>(i)); }
    const T& operator[](int i) const { return Items.at(static_cast<std::size_t>(i)); }
    T& Add(T item) {
        Items.push_back(std::move(item));
        return Items.back();
    }
    void Insert(int i, T item) { Items.insert(Items.begin() + i, std::move(item)); }
    void Delete(int i) { Items.erase(Items.begin() + i); }
    void Clear() { Items.clear(); }
    auto begin() { return Items.begin(); }
    auto end() { return Items.end(); }
    auto begin() const { return Items.begin(); }
    auto end() const { return Items.end(); }
};

// Values at one point of a member; also a member's maximum and resistance record.
struct Tntm {
    double Distance = 0; // m from Joint1
    double N = 0;        // kN, positive in tension
    double Ty = 0, Tz = 0;
    double Mx = 0;
    double My = 0, Mz = 0;
    double DeflectionY = 0, DeflectionZ = 0; // m
    double SNx = 0;                          // N/mm2
    double STy = 0, STz = 0;
    double TMx = 0;
    double SMy = 0, SMz = 0;
    double SRes = 0;

    static constexpr int Count = 16;
    // The sixteen values in the order above, for loops over quantities.
    double& At(int i);
    double At(int i) const;

    void Assign(const Tntm& source) { *this = source; }
    void ToDisplayUnits(int unitSystem);
};

using TstaafntmColl = TOwnedList<Tntm>;

struct TKnoop {
    int32_t Number = 0;
    int32_t Seq = 0; // place in the band-width-reduced order, 1-based; 0 = not numbered
    double X = 0, Y = 0, Z = 0;

    void Assign(const TKnoop& source) { *this = source; }
    void ToDisplayUnits(int unitSystem);
    void FromDisplayUnits(int unitSystem);
};

class TSteunColl;
class TKnoopBelastColl;
class TStaafColl;
class TStaafBelastColl;
class TMateriaalColl;

class TKnoopColl : public TOwnedList<TKnoop> {
public:
    // Numbers the joints 1..n in list order; supports, joint loads, member ends
    // and member loads follow, and what refers to a joint that is gone is deleted
    // (model/Editing.cpp).
    void Renumber(TSteunColl& supports, TKnoopBelastColl& jointLoads, TStaafColl& members,
                  TStaafBelastColl& memberLoads);
    // Joints closer than 1 mm in each of x, y and z become the one with the lowest
    // number; expects the numbers 1..n of Renumber.
    void MergeCoincident(TSteunColl& supports, TKnoopBelastColl& jointLoads, TStaafColl& members);

    // The joint numbered n is the element at n - 1: no search.
    int32_t SeqOf(int32_t jointNumber) const { return (*this)[jointNumber - 1].Seq; }
    TKnoop& Joint(int32_t number) { return (*this)[number - 1]; }
    const TKnoop& Joint(int32_t number) const { return (*this)[number - 1]; }
};

class TProfielColl;

struct TStaaf {
    int32_t Number = 0;
    int32_t Joint1 = 0;
    int32_t Joint2 = 0;
    TName SectionName;
    TName MaterialName;
    int32_t Angle = 0;  // whole degrees about the member axis
    char Hinge = '\0';  // '0' none, '2' both ends, 'B' at Joint1, 'E' at Joint2
    double Length = 0;
    double Cx = 0, Cy = 0, Cz = 0, Cxz = 0;
    double Weight = 0; // kg
    std::array<double, 12> EndForces{};
    bool CheckOK = false;
    double BucklingFactor = 0;
    int32_t SectionClass = 0;
    Tntm MaxRecord;
    // The largest tension (>= 0) and compression (<= 0) met along the member: the
    // record's N keeps only the one of larger size.
    double MaxTension = 0, MaxCompression = 0;
    Tntm ResistanceRecord;
    TstaafntmColl Points;
    bool NtmSelected = false;
    // Why the values along the member cannot be trusted (a load or a section value the
    // evaluation cannot use); empty when they are sound. The member check reports it.
    std::string NtmFault;

    void CreateParts();
    void AssignInput(const TStaaf& source);
    // Puts the end with the smaller coordinates first; true if both ends are one joint.
    bool OrderEnds(const TKnoopColl& joints);
    void UpdateGeometry(const TKnoopColl& joints, bool is3D, const TProfielColl& sections);
    void ResetResults();
};

class TStaafColl : public TOwnedList<TStaaf> {
public:
    TStaaf& Member(int32_t number) { return (*this)[number - 1]; }
    const TStaaf& Member(int32_t number) const { return (*this)[number - 1]; }
    bool FindByJoints(int32_t jointA, int32_t jointB, int& index) const;
    bool JointSharedByOther(int32_t memberNumber, int32_t jointNumber) const;
    void UpdateGeometry(const TKnoopColl& joints, bool is3D, const TProfielColl& sections);
    double TotalWeight() const;
    void ResetResults();

    // model/Editing.cpp. jointCount: the joints there are after the renumbering.
    void JointRenumbered(int32_t oldNumber, int32_t newNumber, int32_t jointCount,
                         TStaafBelastColl& memberLoads);
    // Deletes members from a joint to itself and numbers the rest 1..m.
    void RemoveDegenerate(const TKnoopColl& joints, TStaafBelastColl& memberLoads);
    // Names the first missing section or material in a message; false then.
    bool CheckSectionsAndMaterials(const TProfielColl& sections,
                                   const TMateriaalColl& materials) const;
};

struct TSteun {
    int32_t Joint = 0;
    // Rx, Ry, Rz, Mx, My, Mz: ' ' free, 'R' restrained, 'D' prescribed, 'S' spring.
    std::array<char, 6> Codes{{' ', ' ', ' ', ' ', ' ', ' '}};
    std::array<double, 6> Reactions{};
    // Per translation: prescribed displacement (m) for 'D', spring (kN/m) for 'S'.
    std::array<double, 3> Values{};

    void Assign(const TSteun& source) { *this = source; }
    void ReactionsToDisplayUnits(int unitSystem);
    void ReactionsFromDisplayUnits(int unitSystem);
    void ValuesToDisplayUnits(int unitSystem);
    void ValuesFromDisplayUnits(int unitSystem);
};

class TSteunColl : public TOwnedList<TSteun> {
public:
    bool FindByJoint(int32_t jointNumber, int& index) const;
    // Non-blank codes among the directions that the structure type uses.
    int32_t RestraintCount(bool is3D, bool isFrame) const;
    void JointRenumbered(int32_t oldNumber, int32_t newNumber, int32_t jointCount);
};

struct TKnoopBelast {
    int32_t Joint = 0;
    int32_t LoadCase = 0;
    double Fx = 0, Fy = 0, Fz = 0;
    double Mx = 0, My = 0, Mz = 0;

    void Assign(const TKnoopBelast& source) { *this = source; }
    void ToDisplayUnits(int unitSystem);
    void FromDisplayUnits(int unitSystem);
    // Largest factored value, forces and moments alike; 1e-6 when the factor is 0.
    double MaxFactored(const std::array<double, 10>& caseFactors) const;
};

class TKnoopBelastColl : public TOwnedList<TKnoopBelast> {
public:
    // LoadCase 0 matches any case.
    bool Find(int32_t jointNumber, int32_t loadCase, int& index) const;
    void JointRenumbered(int32_t oldNumber, int32_t newNumber, int32_t jointCount);
    // 0 without loads; loads of a case outside 1..9 take no part.
    double MaxLoad(const std::array<double, 10>& caseFactors) const;
};

struct TStaafbelast {
    int32_t Member = 0;
    int32_t LoadCase = 0;
    int32_t LoadType = 0; // 1 point, 2 moment, 3 uniform, 4 trapezoid, 5 linear from a to a+b
    char Axes = 'L';      // 'L' member axes, 'G' global axes
    double A = 0, B = 0;  // m
    double Fx1 = 0, Fx2 = 0, Fy1 = 0, Fy2 = 0, Fz1 = 0, Fz2 = 0;

    void Assign(const TStaafbelast& source) { *this = source; }
    void ToDisplayUnits(int unitSystem);
    void FromDisplayUnits(int unitSystem);
    // Largest factored value; 1e-8 when the factor is 0.
    double MaxFactored(const std::array<double, 10>& caseFactors) const;
    // The load as it acts on a member of `length`: a distance that rounding put
    // at most MemberLoadMargin beyond the member (a trapezoid's slopes beyond
    // its half, a linear load beyond its end) is taken back to the edge. A load
    // further out stays as it is; the solvers refuse it.
    TStaafbelast OnMember(double length) const;
};

// How far a member load may reach beyond its member and still count as on it:
// a distance shown with three decimals of a metre in the load table, taken
// back from there, and the last bits of the length.
inline double MemberLoadMargin(double length) {
    return 5e-4 + 1e-9 * length;
}

class TStaafBelastColl : public TOwnedList<TStaafbelast> {
public:
    // LoadCase 0 and LoadType 0 match any.
    bool Find(int32_t memberNumber, int32_t loadCase, int32_t loadType, int& index) const;
    void MemberRenumbered(int32_t oldNumber, int32_t newNumber, int32_t memberCount);
    double MaxLoad(const std::array<double, 10>& caseFactors) const;
};

struct TView {
    bool ShowStructure = true;
    bool ShowJointNumbers = true;
    bool ShowMemberNumbers = false;
    bool ShowSections = false;
    bool ShowForces = true;
    bool ShowMoments = true;
    bool ShowRestraints = true;
    bool ShowDisplacements = true;
    bool ShowNTM = false;
    bool ShowNTMValues = false;
    bool ShowAxial = true;
    bool ShowShear = true;
    bool ShowBending = true;
    bool ShowTorsion = true;
    bool ShowDeflection = true;
    bool ShowResultStress = true;
    int32_t AngleH = 20;
    int32_t AngleV = 20;
    double ForceFactor = 1.0;
    double DisplacementFactor = 10.0;
    double NTMFactor = 1.0;

    void Reset() { *this = TView(); }
};

// A colour as $00BBGGRR, red in the low byte: the library file keeps the
// colours in this form.
using TColor = uint32_t;
constexpr TColor RGBColor(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }

struct TKleur {
    TColor Structure = 0;
    TColor Background = 0;
    TColor Joints = 0;
    TColor Members = 0;
    TColor Forces = 0;
    TColor Moments = 0;
    TColor Displacements = 0;
    TColor Axial = 0;
    TColor Shear = 0;
    TColor Bending = 0;
    TColor Torsion = 0;
    TColor Deflection = 0;
    TColor ResultStress = 0;

    static constexpr int Count = 13;
    TColor& At(int i);
    TColor At(int i) const;
    void Reset();
};

struct TProfiel {
    TName Name;
    double Ax = 0; // cm2
    double It = 0; // cm4
    double Iy = 0; // cm4, minor axis
    double Ix = 0; // cm4, major axis
    double Ex = 0, Ey = 0, Et = 0; // mm
    double M = 0;                  // kg/m
    double Wx = 0, Wy = 0;         // cm3
    double Sx = 0;                 // cm3
    double Sy = 0;                 // cm3, derived
    double H = 0, B = 0, Tw = 0, Tf = 0, R = 0; // mm
    double WebDepth = 0;                        // mm, derived
    ShortString<1> Shape;  // I U L T R C F
    ShortString<1> Fabric; // R rolled, W welded

    void Assign(const TProfiel& source) { *this = source; }
    void ToDisplayUnits(int unitSystem);
    void FromDisplayUnits(int unitSystem);
    // Sy and WebDepth from the other values, by shape (LibraryFile.cpp).
    void CalcDerived();
    // True, after telling the user, when a value that must be positive is not.
    bool HasZeroValues() const;
};

class TProfielColl : public TOwnedList<TProfiel> {
public:
    bool FindByName(std::string_view name, int& index) const;
    const TProfiel* Find(std::string_view name) const;
};

struct TMateriaal {
    TName Name;
    double E = 0;     // kN/cm2
    double G = 0;     // kN/cm2
    double Re = 0;    // N/mm2
    double Alpha = 0; // 1e-6 per K

    void Assign(const TMateriaal& source) { *this = source; }
    void ToDisplayUnits(int unitSystem);
    void FromDisplayUnits(int unitSystem);
};

class TMateriaalColl : public TOwnedList<TMateriaal> {
public:
    bool FindByName(std::string_view name, int& index) const;
    const TMateriaal* Find(std::string_view name) const;
};

class TLibrary;

class TStructuur {
public:
    TStructuur() { Init(); }

    std::string FileName;
    std::vector<std::string> HeaderLines;
    int32_t DofPerJoint = 0;
    bool Is3D = false;
    bool IsFrame = false;
    bool OwnWeight = false;
    bool Calculated = false;
    double DeltaT = 0;      // K
    double TotalWeight = 0; // kg
    TView View;
    bool Saved = true;
    TKnoopColl Joints;
    TStaafColl Members;
    TSteunColl Supports;
    TKnoopBelastColl JointLoads;
    TStaafBelastColl MemberLoads;
    std::vector<double> Displacements;
    // Indexed by load case 1..9; entry 0 is unused.
    std::array<ShortString<20>, 10> CaseNames;
    std::array<double, 10> CaseFactors{};
    bool StressMode = false;

    void Init();
    void Clear();
    // Forgets every result of a calculation that did not end: displacements,
    // end forces, maxima and points along the members, reactions.
    void DiscardResults();

    // The structure file (StructureFile.cpp). Open (merge false) replaces the
    // structure and sets the library's unit system, design method and version from
    // the file; Combine (merge true) appends the file's lists, numbered on from the
    // current counts (the Combine command then runs RenumberJoints and
    // MergeCoincidentJoints of Editing.h). Either changes nothing unless the whole
    // file was read.
    TStatus LoadFromFile(const std::string& fileName, bool merge, TLibrary& library);
    // Writes the structure in the library's unit system; the old file stays whole
    // when anything fails.
    TStatus SaveToFile(const std::string& fileName, TLibrary& library);
};

class TLibrary {
public:
    TLibrary() { Init(); }

    int32_t UnitSystem = 1; // 1..6
    int32_t DesignMethod = 0; // 0 plastic, 1 elastic, 2 Eurocode 3
    std::string FileName;
    std::string Version = "version 2.04";
    bool Saved = false;
    TKleur Colors;
    double BucklingSafetyFactor = 2.5;
    double BucklingLoadFactor = 1.5;
    TProfielColl Sections;
    TMateriaalColl Materials;

    void Init();
    void Reset();

    // The library and material files (LibraryFile.cpp). A failed load leaves the
    // library as it was.
    TStatus LoadFromFile(const std::string& fileName);
    TStatus SaveToFile(const std::string& fileName);
};

// The program-wide structure and library, created on first use. Tests work on
// objects of their own.
TStructuur& Structure();
TLibrary& Library();

// Joints picked with the mouse; 0 = none.
extern int32_t SelectedJoint1;
extern int32_t SelectedJoint2;
