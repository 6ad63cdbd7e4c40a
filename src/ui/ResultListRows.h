// The rows of the three result lists (member end forces, support reactions,
// joint displacements) as texts in display units, built without widgets. A row
// is its key text followed by the value cells; a cell of a component the
// structure type does not use stays empty.
//
// The rows go to a sink that places each where its key sorts, as the key
// column of a table does; the list windows show them through the table's
// columns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TStructuur;

using TResultCells = std::vector<std::string>;

class TResultRowSink {
public:
    virtual ~TResultRowSink() = default;
    // Adds the row where its key (cell 0) sorts, after rows with an equal key,
    // and returns its index.
    virtual int AddRow(TResultCells cells) = 0;
};

// Rows kept in key order; the store behind a list's columns.
class TResultRows final : public TResultRowSink {
public:
    explicit TResultRows(int columns) : columns_(columns) {}

    int ColumnCount() const { return columns_; }
    int RowCount() const { return static_cast<int>(rows_.size()); }
    const std::string& Cell(int row, int column) const;
    // Where a row with this key would land.
    int Position(const std::string& key) const;
    void Insert(int row, TResultCells cells);
    int AddRow(TResultCells cells) override;
    void Clear() { rows_.clear(); }

private:
    int columns_;
    std::vector<TResultCells> rows_;
};

// Texts of the lists by unit system (1 to 6).
std::string MemberForceText(double kN, int unitSystem);
std::string MemberMomentText(double kNm, int unitSystem);
std::string ReactionForceText(double kN, int unitSystem);
std::string ReactionMomentText(double kNm, int unitSystem);
std::string DisplacementText(double metres, int unitSystem);
std::string RotationText(double radians);
std::string WeightText(double kg, int unitSystem);
// Key texts and joint numbers: right-aligned in 8 characters.
std::string NumberText8(int32_t n);

// Unit captions of the lists' labels.
std::string ListForceUnits(int unitSystem);
std::string ListMomentUnits(int unitSystem);
std::string ListDisplacementUnits(int unitSystem);

// Member, joint, Fx, Fy, Fz, Mx, My, Mz: for frames a begin row and an end
// row per member, for trusses only the end row.
constexpr int MemberForceColumns = 8;
void MemberForceRows(const TStructuur& structure, int unitSystem, TResultRowSink& rows);
// Joint, Fx, Fy, Fz, Mx, My, Mz: one row per support.
constexpr int ReactionColumns = 7;
void ReactionRows(const TStructuur& structure, int unitSystem, TResultRowSink& rows);
// Joint, Dx, Dy, Dz, Rx, Ry, Rz: one row per joint.
constexpr int DisplacementColumns = 7;
void DisplacementRows(const TStructuur& structure, int unitSystem, TResultRowSink& rows);
