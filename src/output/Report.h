// The report of a structure: its data (type, counts, joints, supports, members,
// loads by load case, the sections and materials used, the material list) and,
// once calculated, its results (displacements, member forces and stresses,
// buckling, reactions, the internal-force tables of the chosen members). The
// same lines go to the text file of Text Out and to the printer; the text file
// is read back by ImportTextFile, so its columns are fixed.
//
// All values are written in the display units of library.UnitSystem; the model
// is not changed by writing.
#pragma once

#include <string>

#include "model/Kern.h"
#include "model/Result.h"
#include "output/LineSink.h"

// `toPrinter` is true when the sink is the printer; it changes nothing in the
// lines.
void WriteStructureData(TLineSink& f, const TStructuur& structure, const TLibrary& library,
                        bool toPrinter);
void WriteSectionData(TLineSink& f, const TStructuur& structure, const TLibrary& library,
                      bool toPrinter);
void WriteMaterialData(TLineSink& f, const TStructuur& structure, const TLibrary& library,
                       bool toPrinter);
void WriteMaterialList(TLineSink& f, const TStructuur& structure, const TLibrary& library,
                       bool toPrinter);
// Only for a calculated structure.
void WriteResults(TLineSink& f, const TStructuur& structure, const TLibrary& library,
                  bool toPrinter);
void WriteMemberNTMTables(TLineSink& f, const TStructuur& structure, const TLibrary& library,
                          bool toPrinter);

// The whole report after the caller's first lines: the four data routines and,
// when the structure is calculated, the two result routines.
void WriteReportBody(TLineSink& f, const TStructuur& structure, const TLibrary& library,
                     bool toPrinter);

// Text Out: program line, file name, header lines, then the body.
void WriteTextReport(TLineSink& f, const TStructuur& structure, const TLibrary& library);
// The printed report: program line and file name (no header lines), then the body.
void WritePrintedReport(TLineSink& f, const TStructuur& structure, const TLibrary& library);

// Text Out to a file: the old file is replaced only when the new one is whole.
TStatus WriteTextFile(const TStructuur& structure, const TLibrary& library,
                      const std::string& fileName);
