#include "model/Editing.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "model/Messages.h"

// Renumbering works with one map from old to new numbers per call, so that a
// large Combine or DXF import stays linear in the model size instead of
// visiting every list once per renumbered joint.
namespace {

// Old numbers in list order; the item at index i gets the number i + 1. An old
// number that appears twice follows its first item.
class TNumberMap {
public:
    template <class List, class Item> TNumberMap(const List& list, int32_t Item::*number) {
        const int32_t n = list.Count();
        count_ = n;
        for (int32_t i = 0; i < n && identity_; ++i)
            identity_ = list[i].*number == i + 1;
        if (!identity_) {
            map_.reserve(static_cast<std::size_t>(n));
            for (int32_t i = 0; i < n; ++i)
                map_.emplace(list[i].*number, i + 1);
        }
    }

    // The new number, or 0 when no item had this number.
    int32_t operator()(int32_t old) const {
        if (identity_)
            return old >= 1 && old <= count_ ? old : 0;
        const auto it = map_.find(old);
        return it == map_.end() ? 0 : it->second;
    }

private:
    bool identity_ = true;
    int32_t count_ = 0;
    std::unordered_map<int32_t, int32_t> map_;
};

// Keeps, in their order, the items for which keep(item) is true; keep may
// change the item. One pass, so a purge of many items stays linear.
template <class List, class Keep> void KeepWhere(List& list, Keep keep) {
    auto& items = list.Items;
    std::size_t out = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!keep(items[i]))
            continue;
        if (out != i)
            items[out] = std::move(items[i]);
        ++out;
    }
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(out), items.end());
}

// One renumbering step (a, b): with a != b, what refers to b belonged to an item
// that is gone (b is about to be reused) and a becomes b; with a = b, the purge
// of every reference beyond the count.
int32_t Step(int32_t ref, int32_t a, int32_t b, int32_t count) {
    if (a == b)
        return ref >= 1 && ref <= count ? ref : 0;
    if (ref == b)
        return 0;
    return ref == a ? b : ref;
}

template <class List, class Item, class NewNumber>
void Remap(List& list, int32_t Item::*field, const NewNumber& newNumber) {
    KeepWhere(list, [&](Item& item) {
        const int32_t n = newNumber(item.*field);
        item.*field = n;
        return n != 0;
    });
}

// Members 1..m in list order; member loads follow, those of members that are
// gone are deleted.
void NumberMembers(TStaafColl& members, TStaafBelastColl& memberLoads) {
    const TNumberMap map(members, &TStaaf::Number);
    for (int32_t i = 0; i < members.Count(); ++i)
        members[i].Number = i + 1;
    Remap(memberLoads, &TStaafbelast::Member, map);
}

// Member ends follow the joint numbering; a member with an end at a joint that
// is gone is deleted. Both ends are looked at, also when they name one joint.
template <class NewNumber> void RemapMemberEnds(TStaafColl& members, const NewNumber& newNumber) {
    KeepWhere(members, [&](TStaaf& m) {
        const int32_t j1 = newNumber(m.Joint1);
        const int32_t j2 = newNumber(m.Joint2);
        if (j1 == 0 || j2 == 0)
            return false;
        m.Joint1 = j1;
        m.Joint2 = j2;
        return true;
    });
}

// ---- merging

constexpr double kMergeDistance = 0.001; // m, in each of x, y and z

bool Coincide(const TKnoop& p, const TKnoop& q) {
    return std::fabs(p.X - q.X) < kMergeDistance && std::fabs(p.Y - q.Y) < kMergeDistance &&
           std::fabs(p.Z - q.Z) < kMergeDistance;
}

// Cells twice the merge distance wide: joints that coincide lie in the same or
// in neighbouring cells, whatever the rounding of the division. Far out, where
// neighbouring coordinates lie further apart than the merge distance, only
// equal coordinates coincide: there the cell is the coordinate's bit pattern,
// so that distant joints still spread over cells of their own.
constexpr double kCellLimit = 4e18; // cell numbers with room for a neighbour

struct TCell {
    int64_t X, Y, Z;
    unsigned Exact; // one bit per axis whose cell is the bit pattern
    bool operator==(const TCell&) const = default;
};

int64_t CellOf(double x, unsigned bit, unsigned& exact) {
    const double c = std::floor(x / (2 * kMergeDistance));
    if (std::fabs(c) < kCellLimit)
        return static_cast<int64_t>(c);
    exact |= bit;
    // Not a number never coincides with anything; any cell will do.
    return std::isnan(x) ? 0 : std::bit_cast<int64_t>(x);
}

TCell CellOf(const TKnoop& p) {
    TCell c{0, 0, 0, 0};
    c.X = CellOf(p.X, 1, c.Exact);
    c.Y = CellOf(p.Y, 2, c.Exact);
    c.Z = CellOf(p.Z, 4, c.Exact);
    return c;
}

struct TCellHash {
    std::size_t operator()(const TCell& c) const {
        std::size_t h = std::hash<int64_t>()(c.X);
        h = h * 1000003u ^ std::hash<int64_t>()(c.Y);
        h = h * 1000003u ^ std::hash<int64_t>()(c.Z);
        return h * 31u + c.Exact;
    }
};

} // namespace

// ---- renumbering steps

void TSteunColl::JointRenumbered(int32_t oldNumber, int32_t newNumber, int32_t jointCount) {
    Remap(*this, &TSteun::Joint,
          [&](int32_t j) { return Step(j, oldNumber, newNumber, jointCount); });
}

void TKnoopBelastColl::JointRenumbered(int32_t oldNumber, int32_t newNumber, int32_t jointCount) {
    Remap(*this, &TKnoopBelast::Joint,
          [&](int32_t j) { return Step(j, oldNumber, newNumber, jointCount); });
}

void TStaafBelastColl::MemberRenumbered(int32_t oldNumber, int32_t newNumber, int32_t memberCount) {
    Remap(*this, &TStaafbelast::Member,
          [&](int32_t m) { return Step(m, oldNumber, newNumber, memberCount); });
}

void TStaafColl::JointRenumbered(int32_t oldNumber, int32_t newNumber, int32_t jointCount,
                                 TStaafBelastColl& memberLoads) {
    // Purge first, with the ends as they are; the move comes after the members
    // are numbered again.
    KeepWhere(*this, [&](const TStaaf& m) {
        if (oldNumber == newNumber)
            return m.Joint1 >= 1 && m.Joint1 <= jointCount && m.Joint2 >= 1 &&
                   m.Joint2 <= jointCount;
        return m.Joint1 != newNumber && m.Joint2 != newNumber;
    });
    NumberMembers(*this, memberLoads);
    for (TStaaf& m : *this) {
        if (m.Joint1 == oldNumber)
            m.Joint1 = newNumber;
        if (m.Joint2 == oldNumber)
            m.Joint2 = newNumber;
    }
}

// ---- whole-model operations

void TKnoopColl::Renumber(TSteunColl& supports, TKnoopBelastColl& jointLoads, TStaafColl& members,
                          TStaafBelastColl& memberLoads) {
    const TNumberMap map(*this, &TKnoop::Number);
    for (int32_t i = 0; i < Count(); ++i)
        (*this)[i].Number = i + 1;
    Remap(supports, &TSteun::Joint, map);
    Remap(jointLoads, &TKnoopBelast::Joint, map);
    RemapMemberEnds(members, map);
    NumberMembers(members, memberLoads);
}

void TKnoopColl::MergeCoincident(TSteunColl& supports, TKnoopBelastColl& jointLoads,
                                 TStaafColl& members) {
    const std::size_t n = Items.size();
    if (n < 2)
        return;
    // Each joint goes into the coinciding joint of lowest index that stays, so
    // that no two joints that stay coincide.
    std::vector<std::size_t> keptAs(n);
    std::unordered_map<TCell, std::vector<std::size_t>, TCellHash> cells;
    cells.reserve(n);
    bool merged = false;
    for (std::size_t i = 0; i < n; ++i) {
        const TKnoop& p = Items[i];
        const TCell c = CellOf(p);
        std::size_t target = i;
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy)
                for (int64_t dz = -1; dz <= 1; ++dz) {
                    const auto it = cells.find(TCell{c.X + dx, c.Y + dy, c.Z + dz, c.Exact});
                    if (it == cells.end())
                        continue;
                    // Kept joints enter their cell in index order: the first hit is the lowest.
                    for (std::size_t j : it->second) {
                        if (j >= target)
                            break;
                        if (Coincide(Items[j], p)) {
                            target = j;
                            break;
                        }
                    }
                }
        keptAs[i] = target;
        if (target == i)
            cells[c].push_back(i);
        else
            merged = true;
    }
    if (!merged)
        return;

    // New numbers: the kept joints close up in list order.
    std::vector<int32_t> newNumberOfIndex(n, 0);
    int32_t next = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (keptAs[i] == i)
            newNumberOfIndex[i] = ++next;
    std::unordered_map<int32_t, int32_t> map;
    map.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        map.emplace(Items[i].Number, newNumberOfIndex[keptAs[i]]);
    // A reference to no joint of the list stays as it is.
    const auto follow = [&](int32_t j) {
        const auto it = map.find(j);
        return it == map.end() ? j : it->second;
    };

    std::size_t index = 0;
    KeepWhere(*this, [&](const TKnoop&) {
        const std::size_t i = index++;
        return keptAs[i] == i;
    });
    for (int32_t i = 0; i < Count(); ++i)
        (*this)[i].Number = i + 1;
    Remap(supports, &TSteun::Joint, follow);
    Remap(jointLoads, &TKnoopBelast::Joint, follow);
    RemapMemberEnds(members, follow);
}

void TStaafColl::RemoveDegenerate(const TKnoopColl& joints, TStaafBelastColl& memberLoads) {
    const int32_t jointCount = joints.Count();
    KeepWhere(*this, [&](TStaaf& m) {
        if (m.Joint1 >= 1 && m.Joint1 <= jointCount && m.Joint2 >= 1 && m.Joint2 <= jointCount)
            m.OrderEnds(joints);
        return m.Joint1 != m.Joint2;
    });
    NumberMembers(*this, memberLoads);
}

bool TStaafColl::CheckSectionsAndMaterials(const TProfielColl& sections,
                                           const TMateriaalColl& materials) const {
    for (const TStaaf& m : *this) {
        int index = 0;
        if (!sections.FindByName(m.SectionName.str(), index)) {
            ShowMessage("Section not found: " + m.SectionName.str());
            return false;
        }
        if (!materials.FindByName(m.MaterialName.str(), index)) {
            ShowMessage("Material not found: " + m.MaterialName.str());
            return false;
        }
    }
    return true;
}

// ---- largest loads

namespace {

bool KnownCase(int32_t loadCase) {
    return loadCase >= 1 && loadCase <= 9;
}

double LargestFactored(double factor, std::initializer_list<double> values) {
    double largest = 0;
    for (double v : values) {
        const double a = std::fabs(factor * v);
        if (a > largest)
            largest = a;
    }
    return largest;
}

template <class List>
double LargestOf(const List& loads, const std::array<double, 10>& caseFactors) {
    double largest = 0;
    for (const auto& load : loads) {
        if (!KnownCase(load.LoadCase))
            continue;
        const double v = load.MaxFactored(caseFactors);
        if (v > largest)
            largest = v;
    }
    return largest;
}

} // namespace

double TKnoopBelast::MaxFactored(const std::array<double, 10>& caseFactors) const {
    if (!KnownCase(LoadCase))
        return 0;
    const double f = caseFactors[static_cast<std::size_t>(LoadCase)];
    if (f == 0)
        return 1e-6;
    return LargestFactored(f, {Fx, Fy, Fz, Mx, My, Mz});
}

double TStaafbelast::MaxFactored(const std::array<double, 10>& caseFactors) const {
    if (!KnownCase(LoadCase))
        return 0;
    const double f = caseFactors[static_cast<std::size_t>(LoadCase)];
    if (f == 0)
        return 1e-8;
    return LargestFactored(f, {Fx1, Fx2, Fy1, Fy2, Fz1, Fz2});
}

TStaafbelast TStaafbelast::OnMember(double length) const {
    const double margin = MemberLoadMargin(length);
    // Back onto [lo, hi] when no further than the margin outside it.
    auto onto = [margin](double x, double lo, double hi) {
        if (x < lo && x >= lo - margin)
            return lo;
        if (x > hi && x <= hi + margin)
            return hi;
        return x;
    };
    TStaafbelast load = *this;
    switch (LoadType) {
    case 1:
    case 2:
        load.A = onto(A, 0, length);
        break;
    case 4:
        load.A = onto(A, 0, length / 2);
        break;
    case 5:
        load.A = onto(A, 0, length);
        load.B = onto(B, 0, length - load.A);
        break;
    default:
        break;
    }
    return load;
}

double TKnoopBelastColl::MaxLoad(const std::array<double, 10>& caseFactors) const {
    return LargestOf(*this, caseFactors);
}

double TStaafBelastColl::MaxLoad(const std::array<double, 10>& caseFactors) const {
    return LargestOf(*this, caseFactors);
}

// ---- on the whole structure

void RenumberJoints(TStructuur& s) {
    s.Joints.Renumber(s.Supports, s.JointLoads, s.Members, s.MemberLoads);
}

void MergeCoincidentJoints(TStructuur& s) {
    s.Joints.MergeCoincident(s.Supports, s.JointLoads, s.Members);
}

void RemoveDegenerateMembers(TStructuur& s) {
    s.Members.RemoveDegenerate(s.Joints, s.MemberLoads);
}

bool CheckSectionsAndMaterials(const TStructuur& s, const TLibrary& library) {
    return s.Members.CheckSectionsAndMaterials(library.Sections, library.Materials);
}

double MaxFactoredLoad(const TStructuur& s) {
    return std::max(s.JointLoads.MaxLoad(s.CaseFactors), s.MemberLoads.MaxLoad(s.CaseFactors));
}
