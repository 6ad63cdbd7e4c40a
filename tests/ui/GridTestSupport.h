// An edit line of plain texts for the table tests without widgets.
#pragma once

#include <string>
#include <vector>

#include "ui/tables/GridTable.h"

class TTextLine final : public TEditLine {
public:
    // The number of fields is fixed here; a field index outside it makes at() throw
    // std::out_of_range.
    explicit TTextLine(int fields) : Texts(static_cast<std::size_t>(fields)) {}
    std::vector<std::string> Texts;
    int Focused = -1;
    int Focusings = 0;

    std::string FieldText(int field) const override {
        return Texts.at(static_cast<std::size_t>(field));
    }
    void SetFieldText(int field, const std::string& text) override {
        Texts.at(static_cast<std::size_t>(field)) = text;
    }
    void FocusField(int field) override {
        Focused = field;
        ++Focusings;
    }
    void Set(std::vector<std::string> texts) {
        // A shorter list is filled up with empty texts and a longer one cut, so each field of the
        // line can still be read.
        texts.resize(Texts.size());
        Texts = std::move(texts);
    }
};

// The key column's texts, top to bottom.
inline std::vector<std::string> Column(const TGridRows& rows, int column) {
    // The caller picks the column; a grid without rows gives an empty vector.
    std::vector<std::string> texts;
    for (int r = 0; r < rows.RowCount(); ++r)
        texts.push_back(rows.Cell(r, column));
    return texts;
}
