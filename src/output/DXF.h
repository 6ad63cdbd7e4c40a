// Geometry exchange with drawing programs as ASCII DXF: one LINE per member
// axis on a layer named after its section; import of LINE and 3DFACE entities.
#pragma once

#include <string>

#include "model/Result.h"

class TStructuur;

// Writes every member as a LINE between its joints, coordinates in the display
// length unit of the unit system. The old file is replaced only when the whole
// new one is written.
TStatus ExportDXF(const TStructuur& structure, int unitSystem, const std::string& fileName);

// Replaces the structure by the geometry of the file: corners become joints,
// edges members (section from the layer, material "MATERIAL"), coincident
// joints merged, zero-length members dropped. A file that cannot be read, or
// yields no member, leaves the structure as it was.
TStatus ImportDXF(TStructuur& structure, int unitSystem, const std::string& fileName);
