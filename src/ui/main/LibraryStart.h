// The default library, read from the working folder at start.
#pragma once

#include <string>

#include "model/Kern.h"

inline constexpr const char* DefaultLibraryFile = "Kavelorn.lbr";

// Loads the library file; a file that is missing or cannot be read is told in
// one message box and leaves the library as the loader left it (empty when the
// file is missing), and the start goes on.
void LoadStartLibrary(TLibrary& library, const std::string& fileName);
