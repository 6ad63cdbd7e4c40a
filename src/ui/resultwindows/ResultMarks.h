// Marks on single cells of a result table: a value above its limit, or the
// largest value of its column. A value column shows its marks as selected rows;
// the user cannot change them.
#pragma once

#include <set>
#include <utility>

class TResultColumns;

class TCellMarks {
public:
    void Clear() { cells_.clear(); }
    void Set(int row, int column) { cells_.insert({row, column}); }
    bool Marked(int row, int column) const { return cells_.count({row, column}) != 0; }
    int Count() const { return static_cast<int>(cells_.size()); }
    const std::set<std::pair<int, int>>& Cells() const { return cells_; }

private:
    std::set<std::pair<int, int>> cells_;
};

// Value columns that show marks keep the colours of the selection although they
// are display only.
void PrepareMarkedColumns(TResultColumns& columns);
// The marks as the selections of the value columns' views.
void ShowCellMarks(TResultColumns& columns, const TCellMarks& marks);
