/*
 * Holds the program-wide structure and library and the in-memory work on the model lists: member
 * geometry, lookups, sums and resets. UpdateGeometry carries joint coordinates and section data
 * into each member, so it has to run again after a joint, a member end or a section changes. The
 * finders scan from the front and report the first match through an index, which they leave
 * untouched when nothing matches. Joint and member numbers count from 1, list indexes from 0.
 */
#include "model/Kern.h"

#include <cmath>
#include <utility>

int32_t SelectedJoint1 = 0;
int32_t SelectedJoint2 = 0;

TStructuur& Structure() {
    static TStructuur structure;
    return structure;
}

TLibrary& Library() {
    static TLibrary library;
    return library;
}

// The table ties each index to a field, from At(0) for Distance to At(15) for SRes, and has to
// keep the order of the declaration. i must lie in 0..Count - 1.
double& Tntm::At(int i) {
    double* fields[Count] = {&Distance, &N,           &Ty,          &Tz,  &Mx,  &My,
                             &Mz,       &DeflectionY, &DeflectionZ, &SNx, &STy, &STz,
                             &TMx,      &SMy,         &SMz,         &SRes};
    return *fields[i];
}

// Casting const away changes nothing here: the other overload only takes addresses, and the value
// is returned as a copy.
double Tntm::At(int i) const { return const_cast<Tntm*>(this)->At(i); }

TColor& TKleur::At(int i) {
    // The library file stores the colours by this index, so another order would give existing
    // files the wrong colours.
    TColor* fields[Count] = {&Structure,     &Background, &Joints, &Members, &Forces,
                             &Moments,       &Displacements, &Axial, &Shear, &Bending,
                             &Torsion,       &Deflection, &ResultStress};
    return *fields[i];
}

TColor TKleur::At(int i) const { return const_cast<TKleur*>(this)->At(i); }

// LoadFromFile resets its fresh library first, so a file without a COLORS block ends up with this
// palette. Red sits in the low byte: the background becomes 0xFFFAF0.
void TKleur::Reset() {
    Structure = RGBColor(0, 0, 0);
    Background = RGBColor(240, 250, 255);
    Joints = RGBColor(0, 0, 0);
    Members = RGBColor(128, 128, 128);
    Forces = RGBColor(255, 0, 0);
    Moments = RGBColor(128, 0, 128);
    Displacements = RGBColor(128, 128, 128);
    Axial = RGBColor(255, 0, 255);
    Shear = RGBColor(0, 128, 0);
    Bending = RGBColor(0, 0, 255);
    Torsion = RGBColor(128, 0, 0);
    Deflection = RGBColor(128, 128, 128);
    ResultStress = RGBColor(0, 128, 128);
}

// ---- members

void TStaaf::CreateParts() {
    MaxRecord = Tntm();
    ResistanceRecord = Tntm();
    Points.Clear();
}

// Copies the input fields only. Length, direction cosines, Weight and results stay as they were,
// so UpdateGeometry has to follow.
void TStaaf::AssignInput(const TStaaf& source) {
    SectionName = source.SectionName;
    MaterialName = source.MaterialName;
    Hinge = source.Hinge;
    Number = source.Number;
    Joint1 = source.Joint1;
    Joint2 = source.Joint2;
    Angle = source.Angle;
}

namespace {
bool EndsExist(const TStaaf& m, const TKnoopColl& joints) {
    // Joint n sits at index n - 1 and the lookup throws outside the list: with 5 joints, 0 and 6
    // are refused here first.
    return m.Joint1 >= 1 && m.Joint1 <= joints.Count() && m.Joint2 >= 1 && m.Joint2 <= joints.Count();
}
} // namespace

bool TStaaf::OrderEnds(const TKnoopColl& joints) {
    // A member naming a joint that does not exist (only a file can bring one)
    // is left as it is; the solvers refuse it with a message.
    if (!EndsExist(*this, joints))
        return Joint1 == Joint2;
    const TKnoop& p1 = joints.Joint(Joint1);
    const TKnoop& p2 = joints.Joint(Joint2);
    // X decides first, then Y, then Z: ends at (2, 0, 0) and (0, 5, 0) are swapped because 2 > 0,
    // whatever their Y.
    const bool swap = p1.X > p2.X || (p1.X == p2.X && p1.Y > p2.Y) ||
                      (p1.X == p2.X && p1.Y == p2.Y && p1.Z > p2.Z);
    if (swap) {
        std::swap(Joint1, Joint2);
        // The hinge letter names an end, so it moves with its joint: joints 7 and 4 with 'B'
        // become 4 and 7 with 'E', and joint 7 stays the hinged one. '0' and '2' are symmetric and
        // need no change.
        if (Hinge == 'B')
            Hinge = 'E';
        else if (Hinge == 'E')
            Hinge = 'B';
    }
    // Compares numbers, not places: two different joints at one spot give false.
    return Joint1 == Joint2;
}

void TStaaf::UpdateGeometry(const TKnoopColl& joints, bool is3D, const TProfielColl& sections) {
    if (!EndsExist(*this, joints)) {
        Length = Cx = Cy = Cz = Cxz = 0;
        return;
    }
    // Must come before the joints are fetched, as it may exchange Joint1 and Joint2. Afterwards dx
    // is not negative, and neither is Cx.
    OrderEnds(joints);
    const TKnoop& p1 = joints.Joint(Joint1);
    const TKnoop& p2 = joints.Joint(Joint2);
    const double dx = p2.X - p1.X;
    const double dy = p2.Y - p1.Y;
    if (is3D) {
        const double dz = p2.Z - p1.Z;
        Length = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (Length != 0) {
            Cx = dx / Length;
            Cy = dy / Length;
            Cz = dz / Length;
            // The share of the length that lies in the XZ plane: dx = 3, dy = 12, dz = 4 gives
            // Length 13 and Cxz 5/13. It is 0 for a member parallel to Y.
            Cxz = std::sqrt(dx * dx + dz * dz) / Length;
        } else {
            // No direction; the solvers refuse such a member before any arithmetic.
            Cx = Cy = Cz = Cxz = 0;
        }
    } else {
        Length = std::sqrt(dx * dx + dy * dy);
        if (Length != 0) {
            Cx = dx / Length;
            Cy = dy / Length;
        } else {
            Cx = Cy = 0;
        }
        Cz = 0;
        // Without dz the 3D formula reduces to the size of Cx, which the ordering of the ends
        // keeps from being negative.
        Cxz = Cx;
    }
    // M is in kg/m, so 20 kg/m over 5 m gives 100 kg. A name that the library lacks leaves Weight
    // at its former value.
    if (const TProfiel* section = sections.Find(SectionName.str()))
        Weight = section->M * Length;
}

void TStaaf::ResetResults() {
    EndForces.fill(0.0);
    CheckOK = true;
    NtmFault.clear();
    MaxTension = MaxCompression = 0;
    for (Tntm* record : {&MaxRecord, &ResistanceRecord}) {
        // Distance outlives the reset of both records, whereas CreateParts clears it too.
        const double distance = record->Distance;
        *record = Tntm();
        record->Distance = distance;
    }
}

bool TStaafColl::FindByJoints(int32_t jointA, int32_t jointB, int& index) const {
    for (int i = 0; i < Count(); ++i) {
        const TStaaf& m = (*this)[i];
        // Either order matches, since OrderEnds may have exchanged the ends.
        if ((m.Joint1 == jointA && m.Joint2 == jointB) || (m.Joint1 == jointB && m.Joint2 == jointA)) {
            index = i;
            return true;
        }
    }
    return false;
}

bool TStaafColl::JointSharedByOther(int32_t memberNumber, int32_t jointNumber) const {
    for (const TStaaf& m : *this)
        if (m.Number != memberNumber && (m.Joint1 == jointNumber || m.Joint2 == jointNumber))
            return true;
    return false;
}

void TStaafColl::UpdateGeometry(const TKnoopColl& joints, bool is3D, const TProfielColl& sections) {
    for (TStaaf& m : *this)
        m.UpdateGeometry(joints, is3D, sections);
}

// Adds the weights stored by the last UpdateGeometry; an empty list gives 0.
double TStaafColl::TotalWeight() const {
    double total = 0;
    for (const TStaaf& m : *this)
        total += m.Weight;
    return total;
}

void TStaafColl::ResetResults() {
    for (TStaaf& m : *this)
        m.ResetResults();
}

// ---- supports and loads

bool TSteunColl::FindByJoint(int32_t jointNumber, int& index) const {
    for (int i = 0; i < Count(); ++i)
        if ((*this)[i].Joint == jointNumber) {
            index = i;
            return true;
        }
    return false;
}

int32_t TSteunColl::RestraintCount(bool is3D, bool isFrame) const {
    // Same order as Codes. A support with six 'R' codes counts 2 in a plane truss, 3 in a plane
    // frame or space truss and 6 in a space frame; 'D' and 'S' count like 'R'.
    const bool used[6] = {true, true, is3D, is3D && isFrame, is3D && isFrame, isFrame};
    int32_t count = 0;
    for (const TSteun& s : *this)
        for (int k = 0; k < 6; ++k)
            if (used[k] && s.Codes[static_cast<std::size_t>(k)] != ' ')
                ++count;
    return count;
}

bool TKnoopBelastColl::Find(int32_t jointNumber, int32_t loadCase, int& index) const {
    for (int i = 0; i < Count(); ++i) {
        const TKnoopBelast& l = (*this)[i];
        if (l.Joint == jointNumber && (loadCase == 0 || l.LoadCase == loadCase)) {
            index = i;
            return true;
        }
    }
    return false;
}

bool TStaafBelastColl::Find(int32_t memberNumber, int32_t loadCase, int32_t loadType,
                            int& index) const {
    for (int i = 0; i < Count(); ++i) {
        const TStaafbelast& l = (*this)[i];
        // Each zero drops only its own condition: loadCase 0 with loadType 3 finds the member's
        // first uniform load in any case.
        if (l.Member == memberNumber && (loadCase == 0 || l.LoadCase == loadCase) &&
            (loadType == 0 || l.LoadType == loadType)) {
            index = i;
            return true;
        }
    }
    return false;
}

// ---- library

namespace {
template <class List> bool FindNamed(const List& list, std::string_view name, int& index) {
    // The key as a name is held, so that a name compares alike before and after a save.
    const std::string_view key = TName::Held(name);
    for (int i = 0; i < list.Count(); ++i)
        if (list[i].Name.str() == key) {
            index = i;
            return true;
        }
    return false;
}
} // namespace

bool TProfielColl::FindByName(std::string_view name, int& index) const {
    return FindNamed(*this, name, index);
}

// The pointer refers into the list itself, so adding or deleting sections can invalidate it; null
// means the name was not found.
const TProfiel* TProfielColl::Find(std::string_view name) const {
    int index = 0;
    return FindByName(name, index) ? &(*this)[index] : nullptr;
}

bool TMateriaalColl::FindByName(std::string_view name, int& index) const {
    return FindNamed(*this, name, index);
}

const TMateriaal* TMateriaalColl::Find(std::string_view name) const {
    int index = 0;
    return FindByName(name, index) ? &(*this)[index] : nullptr;
}

// ---- creation and reset

void TStructuur::Init() {
    FileName.clear();
    HeaderLines.clear();
    for (int k = 1; k <= 9; ++k) {
        CaseNames[static_cast<std::size_t>(k)] = "LoadCase " + std::to_string(k);
        CaseFactors[static_cast<std::size_t>(k)] = 1.0;
    }
    View.Reset();
    Joints.Clear();
    Members.Clear();
    Supports.Clear();
    JointLoads.Clear();
    MemberLoads.Clear();
    Displacements.clear();
    Is3D = IsFrame = Calculated = false;
    // Init also runs on the program-wide structure when the window is made: the
    // rest comes back to its creation value as well.
    DofPerJoint = 0;
    OwnWeight = StressMode = false;
    DeltaT = TotalWeight = 0;
    CaseNames[0] = "";
    CaseFactors[0] = 0;
    Saved = true;
    // The selection is shared by the whole program, so constructing any TStructuur clears it, as
    // the constructor runs Init.
    SelectedJoint1 = SelectedJoint2 = 0;
}

// Unlike Init, this keeps View, DofPerJoint, OwnWeight, StressMode, DeltaT and TotalWeight.
void TStructuur::Clear() {
    FileName.clear();
    HeaderLines.clear();
    Joints.Clear();
    Members.Clear();
    Supports.Clear();
    JointLoads.Clear();
    MemberLoads.Clear();
    for (int k = 1; k <= 9; ++k) {
        CaseNames[static_cast<std::size_t>(k)] = " ";
        CaseFactors[static_cast<std::size_t>(k)] = 1.0;
    }
    Displacements.clear();
    Is3D = IsFrame = Calculated = false;
    SelectedJoint1 = SelectedJoint2 = 0;
    Saved = true;
}

void TStructuur::DiscardResults() {
    // Swapping with an empty vector gives the memory back, where clear() may keep it reserved.
    std::vector<double>().swap(Displacements);
    Members.ResetResults();
    // ResetResults leaves the points alone, so they are emptied here.
    for (TStaaf& m : Members)
        m.Points.Clear();
    // Codes and Values are input and stay.
    for (TSteun& support : Supports)
        support.Reactions.fill(0.0);
}

void TLibrary::Init() {
    FileName.clear();
    Saved = false;
    Sections.Clear();
    Materials.Clear();
    // All colours become 0 here; the drawing palette comes from Reset.
    Colors = TKleur();
    UnitSystem = 1;
    BucklingSafetyFactor = 2.5;
    BucklingLoadFactor = 1.5;
    DesignMethod = 0;
    Version = "version 2.04";
}

// FileName, Version and DesignMethod keep their values, and the library counts as saved, whereas
// Init marks it unsaved.
void TLibrary::Reset() {
    Sections.Clear();
    Materials.Clear();
    Colors.Reset();
    UnitSystem = 1;
    BucklingSafetyFactor = 2.5;
    BucklingLoadFactor = 1.5;
    Saved = true;
}
