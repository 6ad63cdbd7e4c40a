// The default library, read at start from the working folder or, when that
// has none, from the program's own folder.
#pragma once

#include <string>

#include "model/Kern.h"

inline constexpr const char* DefaultLibraryFile = "Kavelorn.lbr";

// The folder that holds the running program.
std::string ProgramFolder();

// Loads the default library from the first of the two folders that holds it.
// When neither does, or the file found cannot be read, one message box says
// so, naming the places looked in, and the library starts empty (the reset
// state: unit system 1, default colours and factors, saved); the start goes on.
void LoadStartLibrary(TLibrary& library, const std::string& programFolder);
