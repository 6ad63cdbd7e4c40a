// Text In: builds a structure from a text report written by Text Out. The
// summary gives the structure type, the counts and the unit system; the joint,
// support, member, load, section and material tables are read by the columns
// the report writes them in. Sections and materials the library lacks are
// added to it. Results in the report are not read: the structure comes back
// uncalculated.
#pragma once

#include <string>

#include "model/Kern.h"
#include "model/Result.h"
#include "model/TextFile.h"

// On success the structure is replaced, the library gets the report's unit
// system and the new sections and materials. On failure both are left as they
// were and the fault names the file and the line.
TStatus ImportTextFile(TStructuur& structure, TLibrary& library, const std::string& fileName);
TStatus ImportTextReport(TStructuur& structure, TLibrary& library, TTextReader& reader);
