// Building one report line from fixed-width fields: integers and reals
// right-aligned in their width and widened when they need more, texts padded on
// the right, blanks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/NumberText.h"

class TReportLine {
public:
    // Right-aligned in `width`; width 0 writes the number without leading blanks.
    TReportLine& I(int64_t value, std::size_t width = 0) {
        const std::string digits = std::to_string(value);
        if (digits.size() < width)
            text_.append(width - digits.size(), ' ');
        text_ += digits;
        return *this;
    }
    TReportLine& F(int32_t width, int32_t decimals, double x) {
        text_ += FormatFixed(width, decimals, x);
        return *this;
    }
    // Padded on the right to `width`; a longer text is written whole.
    TReportLine& T(std::string_view text, std::size_t width) {
        text_.append(text);
        if (text.size() < width)
            text_.append(width - text.size(), ' ');
        return *this;
    }
    TReportLine& B(std::size_t count) {
        text_.append(count, ' ');
        return *this;
    }
    TReportLine& Text(std::string_view text) {
        text_.append(text);
        return *this;
    }
    TReportLine& Char(char c) {
        text_.push_back(c);
        return *this;
    }
    const std::string& str() const { return text_; }

private:
    std::string text_;
};

#include "model/Kern.h"
#include "output/LineSink.h"

namespace report {

// The routines' own separator holds one blank (the callers' are empty).
inline void Separator(TLineSink& f) {
    f.WriteLine(" ");
}

inline void Underline(TLineSink& f, std::size_t length) {
    f.WriteLine(std::string(length, '_'));
}

inline const char* StructureType(const TStructuur& structure) {
    if (structure.Is3D)
        return structure.IsFrame ? "3D Frame" : "3D Truss";
    return structure.IsFrame ? "2D Frame" : "2D Truss";
}

} // namespace report
