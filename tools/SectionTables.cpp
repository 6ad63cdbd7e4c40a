/*
 * Builds a section library from comma-separated dimension tables. Each table is paired with the
 * number of values per row and a function that turns one row into a section. The reader checks
 * every row against that number before any section is made from the table, so the functions can
 * index the values directly. The first fault ends the run and is returned in place of the library.
 */
#include "SectionTables.h"

#include <fstream>
#include <functional>
#include <vector>

#include "SectionProperties.h"
#include "model/NumberText.h"
#include "model/TextFile.h"

namespace sections {
namespace {

struct TRow {
    std::string Name;
    std::vector<double> Values;
};

// Rows of "name,value,value,...": lines starting with '#' and empty lines are comments.
TResult<std::vector<TRow>> ReadTable(const std::string& fileName, std::size_t valueCount) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file)
        return TFault{"Cannot open the table.", fileName, 0};
    std::vector<TRow> rows;
    std::string line;
    int lineNumber = 0;
    while (std::getline(file, line)) {
        // Comment and empty lines count too, so a fault gives the line's position in the file
        // itself.
        ++lineNumber;
        // A view into `line`, valid only until the next getline; the name is therefore copied into
        // the row.
        const std::string_view text = TrimText(line);
        if (text.empty() || text.front() == '#')
            continue;
        TRow row;
        std::size_t start = 0;
        for (;;) {
            const std::size_t comma = text.find(',', start);
            // On the last field comma is npos, and substr cuts the oversized count off at the end
            // of the text.
            const std::string_view field = TrimText(text.substr(start, comma - start));
            // Only the first field starts at 0; after a comma start is at least 1.
            if (start == 0) {
                row.Name = std::string(field);
            } else {
                double value = 0;
                if (!TryReadReal(field, value))
                    return TFault{"\"" + std::string(field) + "\" is not a number.", fileName,
                                  lineNumber};
                row.Values.push_back(value);
            }
            if (comma == std::string_view::npos)
                break;
            start = comma + 1;
        }
        // For "X,100,50" with valueCount 2, Values holds 100 and 50 and the row passes.
        if (row.Values.size() != valueCount || row.Name.empty() || row.Name.size() > 13)
            return TFault{"Expected a name of at most 13 characters and " +
                              std::to_string(valueCount) + " values.",
                          fileName, lineNumber};
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

TResult<TLibrary> DefaultLibrary(const std::string& folder) {
    TLibrary lib;
    lib.Reset();
    lib.UnitSystem = 1;
    lib.DesignMethod = 2;
    using TMake = std::function<TProfiel(const TRow&)>;
    const TMake iSection = [](const TRow& r) {
        const auto& v = r.Values;
        return ISection(r.Name, {v[0], v[1], v[2], v[3], v[4]});
    };
    // `values` must cover the highest index that `make` reads, plus one.
    const struct {
        const char* file;
        std::size_t values;
        TMake make;
    } tables[] = {
        {"ipe.csv", 5, iSection},
        {"hea.csv", 5, iSection},
        {"heb.csv", 5, iSection},
        {"hem.csv", 5, iSection},
        {"upn.csv", 7,
         [](const TRow& r) {
             const auto& v = r.Values;
             // The table gives the slope in percent, USection takes a fraction: 8 becomes 0.08.
             return USection(r.Name, {v[0], v[1], v[2], v[3], v[4], v[5], v[6] / 100});
         }},
        {"chs.csv", 2,
         [](const TRow& r) { return CircularHollow(r.Name, r.Values[0], r.Values[1]); }},
        {"rhs.csv", 3,
         [](const TRow& r) {
             return RectangularHollow(r.Name, r.Values[0], r.Values[1], r.Values[2]);
         }},
    };
    for (const auto& table : tables) {
        TResult<std::vector<TRow>> rows = ReadTable(folder + "/" + table.file, table.values);
        if (!rows)
            return rows.Fault();
        for (const TRow& row : *rows)
            lib.Sections.Add(table.make(row));
    }
    // Structural steels, EN 10025: fy for thicknesses up to 16 mm.
    for (auto [name, fy] : {std::pair{"S235", 235.0}, std::pair{"S275", 275.0},
                            std::pair{"S355", 355.0}, std::pair{"S460", 460.0}})
        lib.Materials.Add(TMateriaal{name, 21000, 8100, fy, 12});
    return lib;
}

} // namespace sections
