#include "ui/LibraryStart.h"

#include <fstream>

#include "platform/Dialogs.h"
#include "platform/Guard.h"

void LoadStartLibrary(TLibrary& library, const std::string& fileName) {
    Guarded([&] {
        // Until the library reader is in: an empty library, and the message for
        // a missing file.
        library.Reset();
        library.FileName.clear();
        if (!std::ifstream(fileName))
            MessageRunTimeError("File not found: " + fileName);
    });
}
