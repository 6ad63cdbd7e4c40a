// The rows of a table window: a sorted key column and value columns kept in
// step with it, plus the rows the user has marked (selected). Plain C++ so that
// the tables can be tested without widgets; the window shows it through one
// list view per column on one shared model, which keeps the rows aligned.
//
// Texts are the program's own (Windows-1252).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Told of every change, so that a view can follow.
class TGridRowsObserver {
public:
    virtual ~TGridRowsObserver() = default;
    virtual void RowAboutToBeInserted(int row) = 0;
    virtual void RowInserted() = 0;
    virtual void RowAboutToBeRemoved(int row) = 0;
    virtual void RowRemoved() = 0;
    virtual void AboutToReset() = 0;
    virtual void Reset() = 0;
    virtual void CellChanged(int row, int column) = 0;
    virtual void MarksChanged() = 0;
    virtual void TopIndexChanged(int row) = 0;
};

class TGridRows {
public:
    explicit TGridRows(int columns);

    int ColumnCount() const { return columns_; }
    int RowCount() const { return static_cast<int>(cells_.size()); }
    bool Empty() const { return cells_.empty(); }

    // Column 0 is the key.
    const std::string& Cell(int row, int column) const;
    const std::string& Key(int row) const { return Cell(row, 0); }
    void SetCell(int row, int column, std::string text);

    // Adds a row where its key sorts (a key equal to others goes after them) and
    // returns its index. Missing cells are empty.
    int Add(std::vector<std::string> cells);
    // Adds a row after all others, whatever its key.
    int Append(std::vector<std::string> cells);
    void Delete(int row);
    void Clear();
    // The index of the row whose key is exactly the text; -1 when none.
    int Find(std::string_view key) const;

    // Numbers read back from a cell; 0 when the text is not wholly a number
    // (empty and blank cells too).
    int32_t IntCell(int row, int column) const;
    double RealCell(int row, int column) const;

    bool Marked(int row) const;
    void SetMarked(int row, bool marked);
    void ClearMarks();
    int MarkedCount() const;
    // The one marked row; -1 unless exactly one is marked.
    int SingleMarked() const;
    std::vector<int> MarkedRows() const;

    // The first visible row of the key column.
    int TopIndex() const { return top_; }
    void SetTopIndex(int row);
    // What the view scrolled to; tells nobody.
    void NoteTopIndex(int row) { top_ = row; }

    void SetObserver(TGridRowsObserver* observer) { observer_ = observer; }

    // The key column's order: case-insensitive, as a sorted list box.
    static bool KeyLess(std::string_view a, std::string_view b);

private:
    int Insert(int row, std::vector<std::string> cells);

    int columns_;
    std::vector<std::vector<std::string>> cells_;
    std::vector<char> marks_;
    int top_ = 0;
    TGridRowsObserver* observer_ = nullptr;
};

// Key texts of the numbered tables: right-aligned in `width` characters; a
// number with more digits is written in full.
std::string KeyText(int32_t number, int width = 8);
// A whole number right-aligned in width.
std::string IntText(int32_t value, int width);
// The text turned to upper case (ASCII letters and the Windows-1252 accented ones).
std::string UpperText(std::string_view text);
// The text without blanks (and control characters) at either end.
std::string TrimText(std::string_view text);
