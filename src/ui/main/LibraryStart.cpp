#include "ui/main/LibraryStart.h"

#include "platform/Dialogs.h"

void LoadStartLibrary(TLibrary& library, const std::string& fileName) {
    // A failed load leaves the library as it was, so it starts from the reset
    // state: empty, unit system 1, default colours and factors, saved.
    library.Reset();
    library.FileName.clear();
    const TStatus loaded = library.LoadFromFile(fileName);
    if (!loaded)
        MessageRunTimeError(loaded.Fault().Text());
}
