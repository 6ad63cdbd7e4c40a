#include "ui/tables/GridRows.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

#include "model/NumberText.h"

namespace {
const std::string kEmpty;

unsigned char Lower(unsigned char c) {
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c - 'A' + 'a');
    return c;
}
} // namespace

TGridRows::TGridRows(int columns) : columns_(columns) {
    assert(columns >= 1);
}

const std::string& TGridRows::Cell(int row, int column) const {
    if (row < 0 || row >= RowCount() || column < 0 || column >= columns_)
        return kEmpty;
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void TGridRows::SetCell(int row, int column, std::string text) {
    assert(row >= 0 && row < RowCount() && column >= 0 && column < columns_);
    cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = std::move(text);
    if (observer_)
        observer_->CellChanged(row, column);
}

bool TGridRows::KeyLess(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return Lower(static_cast<unsigned char>(x)) < Lower(static_cast<unsigned char>(y));
    });
}

int TGridRows::Add(std::vector<std::string> cells) {
    cells.resize(static_cast<std::size_t>(columns_));
    const std::string& key = cells[0];
    // Binary search: equal keys keep the order they were added in.
    const auto at = std::upper_bound(cells_.begin(), cells_.end(), key,
                                     [](const std::string& k, const std::vector<std::string>& row) {
                                         return KeyLess(k, row[0]);
                                     });
    return Insert(static_cast<int>(at - cells_.begin()), std::move(cells));
}

int TGridRows::Append(std::vector<std::string> cells) {
    cells.resize(static_cast<std::size_t>(columns_));
    return Insert(RowCount(), std::move(cells));
}

int TGridRows::Insert(int row, std::vector<std::string> cells) {
    if (observer_)
        observer_->RowAboutToBeInserted(row);
    cells_.insert(cells_.begin() + row, std::move(cells));
    marks_.insert(marks_.begin() + row, 0);
    if (observer_)
        observer_->RowInserted();
    return row;
}

void TGridRows::Delete(int row) {
    assert(row >= 0 && row < RowCount());
    if (observer_)
        observer_->RowAboutToBeRemoved(row);
    cells_.erase(cells_.begin() + row);
    marks_.erase(marks_.begin() + row);
    if (top_ >= RowCount())
        top_ = std::max(0, RowCount() - 1);
    if (observer_)
        observer_->RowRemoved();
}

void TGridRows::Clear() {
    if (observer_)
        observer_->AboutToReset();
    cells_.clear();
    marks_.clear();
    top_ = 0;
    if (observer_)
        observer_->Reset();
}

int TGridRows::Find(std::string_view key) const {
    for (int i = 0; i < RowCount(); ++i)
        if (Key(i) == key)
            return i;
    return -1;
}

int32_t TGridRows::IntCell(int row, int column) const {
    return StrToIntOr0(Cell(row, column));
}

double TGridRows::RealCell(int row, int column) const {
    return StrToRealOr0(Cell(row, column));
}

bool TGridRows::Marked(int row) const {
    return row >= 0 && row < RowCount() && marks_[static_cast<std::size_t>(row)] != 0;
}

void TGridRows::SetMarked(int row, bool marked) {
    if (row < 0 || row >= RowCount() || Marked(row) == marked)
        return;
    marks_[static_cast<std::size_t>(row)] = marked ? 1 : 0;
    if (observer_)
        observer_->MarksChanged();
}

void TGridRows::ClearMarks() {
    if (MarkedCount() == 0)
        return;
    std::fill(marks_.begin(), marks_.end(), 0);
    if (observer_)
        observer_->MarksChanged();
}

int TGridRows::MarkedCount() const {
    return static_cast<int>(std::count(marks_.begin(), marks_.end(), 1));
}

int TGridRows::SingleMarked() const {
    if (MarkedCount() != 1)
        return -1;
    return static_cast<int>(std::find(marks_.begin(), marks_.end(), 1) - marks_.begin());
}

std::vector<int> TGridRows::MarkedRows() const {
    std::vector<int> rows;
    for (int i = 0; i < RowCount(); ++i)
        if (Marked(i))
            rows.push_back(i);
    return rows;
}

void TGridRows::SetTopIndex(int row) {
    top_ = std::clamp(row, 0, std::max(0, RowCount() - 1));
    if (observer_)
        observer_->TopIndexChanged(top_);
}

std::string IntText(int32_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), ' ');
    return digits;
}

std::string KeyText(int32_t number, int width) {
    return IntText(number, width);
}

std::string UpperText(std::string_view text) {
    std::string s(text);
    for (char& ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 'a' && c <= 'z')
            ch = static_cast<char>(c - 'a' + 'A');
        // Windows-1252: à..þ to À..Þ except ÷; š, œ, ž and ÿ have their own places.
        else if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
            ch = static_cast<char>(c - 0x20);
        else if (c == 0x9A || c == 0x9C || c == 0x9E)
            ch = static_cast<char>(c - 0x10);
        else if (c == 0xFF)
            ch = static_cast<char>(0x9F);
    }
    return s;
}

std::string TrimText(std::string_view text) {
    // Blanks and control characters: a pasted tab or line end is not part of a name.
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && blank(text[first]))
        ++first;
    while (last > first && blank(text[last - 1]))
        --last;
    return std::string(text.substr(first, last - first));
}
