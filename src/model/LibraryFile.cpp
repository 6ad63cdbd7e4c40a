// The library file (.lbr) and the material file (.mtl), one format: sections,
// materials, drawing colours and the buckling factors; and the two section
// values that are derived rather than stored.
#include <algorithm>
#include <cmath>
#include <utility>

#include "model/Kern.h"
#include "model/Messages.h"
#include "model/NumberText.h"
#include "model/TextFile.h"
#include "model/Units.h"

namespace {
// Goes out as the second line of a saved file, whatever Version the library holds. It must begin
// with "version", or ReadLibrary would take the line for a bare unit number.
constexpr const char* CurrentVersion = "version 2.04";

// The name in the first 15 characters; a control byte in it would not come back
// from the next save.
std::string ReadName(TTextReader& r, const char* what) {
    const std::string field = r.ReadChars(15);
    const std::string_view name = TrimText(field);
    if (HasControlChar(name))
        r.Fail(std::string(what) + " " + QuoteText(name) + " holds a control character.");
    return std::string(name);
}

// A field written without separator must not run into the field before it: a
// value that fills its width with a digit first gets a blank in front. Values
// that fit keep the layout, and so do negative ones, which read back split at
// their sign.
std::string Separated(std::string text) {
    if (!text.empty() && text.front() >= '0' && text.front() <= '9')
        text.insert(text.begin(), ' ');
    return text;
}

void ReadSections(TTextReader& r, TLibrary& lib, bool oldFormat) {
    const int32_t count = r.ReadInt("the number of sections", false);
    const int countLine = r.LineNumber();
    r.SkipLine();
    if (count < 0)
        r.FailAt(countLine, "The number of sections is negative.");
    if (static_cast<std::size_t>(count) > r.LinesLeft())
        r.FailAt(countLine, "The section list announces " + std::to_string(count) +
                                " sections, but only " + std::to_string(r.LinesLeft()) +
                                " lines follow.");
    bool oldToldOnce = false;
    for (int32_t i = 0; i < count; ++i) {
        TProfiel p;
        const int line = r.LineNumber();
        p.Name = ReadName(r, "The section name");
        for (double* v : {&p.Ax, &p.It, &p.Iy, &p.Ix, &p.Ex, &p.Ey, &p.Et, &p.M})
            *v = r.ReadReal("a section value");
        if (oldFormat) {
            r.SkipLine();
            // One message for the file, not one per section.
            if (!oldToldOnce)
                ShowMessage("This is an old library verion with incomplete data.");
            oldToldOnce = true;
        } else {
            for (double* v : {&p.Wx, &p.Wy, &p.Sx, &p.H, &p.B, &p.Tw, &p.Tf, &p.R})
                *v = r.ReadReal("a section value");
            const std::string tail = r.ReadChars(15);
            r.SkipLine();
            p.Shape = TrimText(std::string_view(tail).substr(0, 5)).substr(0, 1);
            p.Fabric = TrimText(tail.size() > 4 ? std::string_view(tail).substr(4, 10)
                                                : std::string_view())
                           .substr(0, 1);
        }
        p.ToDisplayUnits(lib.UnitSystem);
        // Derived from the model values: derived from the inch-scaled values of an
        // imperial file, Sy would come out a thousand times too large.
        if (!oldFormat)
            p.CalcDerived();
        if (!FitsInUnits(p, lib.UnitSystem))
            r.FailAt(line, "Section " + p.Name.str() +
                               " has a value that is out of range in the units of the model.");
        lib.Sections.Add(p);
    }
}

void ReadMaterials(TTextReader& r, TLibrary& lib) {
    const int32_t count = r.ReadInt("the number of materials", false);
    const int countLine = r.LineNumber();
    r.SkipLine();
    if (count < 0)
        r.FailAt(countLine, "The number of materials is negative.");
    if (static_cast<std::size_t>(count) > r.LinesLeft())
        r.FailAt(countLine, "The material list announces " + std::to_string(count) +
                                " materials, but only " + std::to_string(r.LinesLeft()) +
                                " lines follow.");
    for (int32_t i = 0; i < count; ++i) {
        TMateriaal m;
        const int line = r.LineNumber();
        m.Name = ReadName(r, "The material name");
        for (double* v : {&m.E, &m.G, &m.Re, &m.Alpha})
            *v = r.ReadReal("a material value");
        r.SkipLine();
        m.FromDisplayUnits(lib.UnitSystem);
        if (!FitsInUnits(m, lib.UnitSystem))
            r.FailAt(line, "Material " + m.Name.str() +
                               " has a value that is out of range in the units of the model.");
        lib.Materials.Add(m);
    }
}

void ReadLibrary(TTextReader& r, TLibrary& lib) {
    r.SkipLine();
    const int line2 = r.LineNumber();
    const std::string second = r.ReadLine();
    const std::string_view version = TrimText(second);
    int32_t unit = 0;
    if (StartsWith(version, "version")) {
        lib.Version = std::string(version);
        unit = r.ReadInt("the unit system", false);
        r.SkipLine();
    } else {
        lib.Version = "2.01";
        if (!TryReadInt(version, unit))
            r.FailAt(line2, QuoteText(second) + " is neither a version line nor a unit system.");
    }
    if (unit < 1 || unit > 6)
        r.Fail("The unit system " + std::to_string(unit) + " is not one of 1 to 6.");
    lib.UnitSystem = unit;
    const bool oldFormat = !StartsWith(lib.Version, "version");

    while (!r.Eof()) {
        const std::string line = r.ReadLine();
        if (line == "SECTIONS") {
            ReadSections(r, lib, oldFormat);
        } else if (line == "MATERIAL") {
            ReadMaterials(r, lib);
        } else if (line == "COLORS") {
            for (int i = 0; i < TKleur::Count; ++i)
                lib.Colors.At(i) = static_cast<TColor>(r.ReadInt("a colour", i == 0 ? false : true));
            r.SkipLine();
            lib.BucklingLoadFactor = r.ReadReal("the buckling load factor", false);
            lib.BucklingSafetyFactor = r.ReadReal("the buckling safety factor");
            r.SkipLine();
        } else {
            r.RefuseCutKeyword(line, {"SECTIONS", "MATERIAL", "COLORS"});
        }
    }
}

void WriteLibrary(TTextWriter& w, const TLibrary& lib, const std::string& fileName) {
    const int unit = lib.UnitSystem;
    const auto realS3 = [&w](double x, const std::string& what) {
        w.Real(x, what);
        w.Blanks(3);
    };
    w.ToldLine(fileName);
    w.Line(CurrentVersion);
    w.Int(unit);
    w.LineEnd();

    w.Line("SECTIONS");
    w.Int(lib.Sections.Count());
    w.LineEnd();
    for (const TProfiel& section : lib.Sections) {
        TProfiel p = section;
        p.FromDisplayUnits(unit);
        const std::string what = "Section " + p.Name.str() + ": a value";
        w.Field(p.Name.str(), 12, "The name of section " + p.Name.str());
        w.Blanks(3);
        for (double x : {p.Ax, p.It, p.Iy, p.Ix, p.Ex, p.Ey, p.Et, p.M, p.Wx, p.Wy, p.Sx, p.H, p.B,
                         p.Tw, p.Tf, p.R})
            realS3(x, what);
        // A blank letter reads back as none: written as none.
        w.Field(TrimText(p.Shape.str()), 0, "Section " + p.Name.str() + ": the shape");
        w.Blanks(3);
        w.Field(TrimText(p.Fabric.str()), 0, "Section " + p.Name.str() + ": the fabrication");
        w.LineEnd();
    }

    w.Line("MATERIAL");
    w.Int(lib.Materials.Count());
    w.LineEnd();
    for (const TMateriaal& material : lib.Materials) {
        TMateriaal m = material;
        m.ToDisplayUnits(unit);
        const std::string what = "Material " + m.Name.str() + ": a value";
        w.Field(m.Name.str(), 12, "The name of material " + m.Name.str());
        w.Blanks(3);
        for (double x : {m.E, m.G, m.Re, m.Alpha})
            realS3(x, what);
        w.LineEnd();
    }

    w.Line("COLORS");
    for (int i = 0; i < TKleur::Count; ++i)
        w.Text(Separated(FormatInt(static_cast<int32_t>(lib.Colors.At(i)), 10)));
    w.LineEnd();
    for (double x : {lib.BucklingLoadFactor, lib.BucklingSafetyFactor}) {
        if (!std::isfinite(x))
            throw TFileFault{TFault{"A buckling factor is not a finite number; nothing was written.",
                                    {}, 0}};
        w.Text(Separated(FormatFixed(10, 3, x)));
    }
    w.LineEnd();
    w.Int(lib.DesignMethod);
    w.LineEnd();
}

// First moment about the minor axis of half of a rectangular tube of one wall
// thickness with rounded corners, mm3, so that a square tube keeps one plastic
// modulus about both axes as the tables give it; 0 when the tube has no corner
// radius or its values do not make such a tube. R is the outer radius; the inner
// one is R - t for a cold-formed tube (fabric W, EN 10219) and R / 1.5 for a
// hot-finished one (EN 10210: 1.5 t outside, t inside).
double RoundedTubeHalfMoment(const TProfiel& p) {
    constexpr double Pi = 3.14159265358979323846;
    const double t = p.Tw, ro = p.R;
    if (!(ro > 0) || p.Tf != t || !(t > 0))
        return 0;
    const double ri = p.Fabric.str() == "W" ? ro - t : ro / 1.5;
    const double small = std::min(p.H, p.B);
    if (!(ri >= 0) || ro > small / 2 || ri > small / 2 - t)
        return 0;
    // Half of a solid rounded rectangle, `depth` across the axis, less the two
    // corner pieces outside its arcs.
    auto solid = [Pi](double width, double depth, double r) {
        const double h = depth / 2, c = h - r;
        const double corner = r * (h * h - c * c) / 2 - (r * r * r / 3 + Pi * c * r * r / 4);
        return width * h * h / 2 - 2 * corner;
    };
    return solid(p.H, p.B, ro) - solid(p.H - 2 * t, p.B - 2 * t, ri);
}

} // namespace

void TProfiel::CalcDerived() {
    const std::string& shape = Shape.str();
    double sy = 0;
    if (shape == "I") {
        sy = Tw * Tw * (H - 2 * Tf) / 8 + B * B * 2 * Tf / 8;
        WebDepth = H - 2 * Tf - 2 * R;
    } else if (shape == "U") {
        sy = Ey * Tf * 2 * Ey / 2;
        WebDepth = H - 2 * Tf - 2 * R;
    } else if (shape == "L") {
        sy = Ey * Tf * Ey / 2;
        WebDepth = H - Tf - R;
    } else if (shape == "R") {
        sy = RoundedTubeHalfMoment(*this);
        if (!(sy > 0))
            sy = (B / 2 - Tw) * (B / 2 - Tw) * Tf + H * Tw * (B / 2 - Tw / 2);
        WebDepth = H - 3 * Tf;
    } else if (shape == "C") {
        sy = Sx * 1000;
        WebDepth = H - 2 * Tf;
    } else if (shape == "T") {
        sy = Tw * Tw * (H - 2 * Tf) / 8 + B * B * Tf / 8;
        WebDepth = H - Tf - R;
    } else {
        sy = B * B * H / 8;
        WebDepth = H;
    }
    Sy = sy / 1000;
}

bool TProfiel::HasZeroValues() const {
    // Written as !(v > 0) so that negative values and NaN are caught as well as zero. R is left
    // out, since a section may have no fillet.
    for (double v : {Ax, It, Iy, Ix, Ex, Ey, Et, M, Wx, Wy, Sx, H, B, Tw, Tf})
        if (!(v > 0)) {
            ShowMessage("Section " + Name.str() + " contains zero values.");
            return true;
        }
    return false;
}

TStatus TLibrary::LoadFromFile(const std::string& fileName) {
    TResult<TTextReader> opened = TTextReader::Open(fileName);
    if (!opened)
        return opened.Fault();
    // Read into a library of its own; this one changes only when the whole file was read.
    TLibrary fresh = *this;
    // The block readers append, and a file may lack a block, so what Reset leaves is what such a
    // file ends up with.
    fresh.Reset();
    try {
        ReadLibrary(opened.Value(), fresh);
    } catch (const TFileFault& fault) {
        return fault.Fault;
    }
    fresh.Saved = true;
    fresh.FileName = fileName;
    *this = std::move(fresh);
    return Success();
}

TStatus TLibrary::SaveToFile(const std::string& fileName) {
    // ReadLibrary refuses any other unit system, so a file written with one could not be opened
    // again.
    if (UnitSystem < 1 || UnitSystem > 6)
        return TFault{"The unit system " + std::to_string(UnitSystem) +
                          " is not one of 1 to 6; nothing was written.",
                      fileName, 0};
    TTextWriter w;
    try {
        WriteLibrary(w, *this, fileName);
    } catch (TFileFault& fault) {
        fault.Fault.File = fileName;
        return fault.Fault;
    }
    // Reached only with the complete text in memory; Saved is set after the replacement has
    // succeeded.
    if (TStatus written = WriteFileReplacing(fileName, w.Result()); !written)
        return written;
    Saved = true;
    return Success();
}
