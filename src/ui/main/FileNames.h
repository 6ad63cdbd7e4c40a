// File names the file commands propose and compare. No Qt here: plain text
// rules the tests check directly.
#pragma once

#include <string>

// The structure file's name with its extension ".kvl" (any letter case) at the
// very end replaced by ".ext"; a name with another ending gets ".ext" added, so
// that the proposal never names the structure file itself. Empty stays empty.
std::string ProposedName(const std::string& structureFile, const std::string& ext);

// The structure file an imported DXF drawing is to be saved as: a final ".dxf"
// (any letter case) becomes ".kvl", another ending gets ".kvl" added.
std::string StructureNameForDXF(const std::string& dxfFile);

// True when both names reach one file on disk, or are the same text.
bool SameFile(const std::string& a, const std::string& b);

bool FileExists(const std::string& name);
