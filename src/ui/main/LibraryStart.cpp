// The default library at start: looked for in the working folder first, as the
// program always did, then beside the program, so that a start from another
// folder still finds the library installed with it.
#include "ui/main/LibraryStart.h"

#include <QCoreApplication>
#include <filesystem>
#include <system_error>

#include "platform/Ansi.h"
#include "platform/Dialogs.h"

namespace fs = std::filesystem;

std::string ProgramFolder() {
    return ToFileName(QCoreApplication::applicationDirPath());
}

void LoadStartLibrary(TLibrary& library, const std::string& programFolder) {
    // A failed load leaves the library as it was, so it starts from the reset
    // state: empty, unit system 1, default colours and factors, saved.
    library.Reset();
    library.FileName.clear();

    std::error_code ec;
    const std::string workingFolder = fs::current_path(ec).string();
    std::string file = DefaultLibraryFile;
    // The program's folder is a place of its own only when it is another folder.
    const bool besideProgram =
        !programFolder.empty() && !fs::equivalent(programFolder, workingFolder, ec);
    if (!fs::exists(file, ec) && besideProgram) {
        const std::string beside = (fs::path(programFolder) / DefaultLibraryFile).string();
        if (fs::exists(beside, ec))
            file = beside;
    }
    if (!fs::exists(file, ec)) {
        // Folder names as the message box shows text.
        const auto shown = [](const std::string& folder) { return ToAnsi(FromFileName(folder)); };
        const std::string name = std::string("The library file ") + DefaultLibraryFile;
        MessageRunTimeError(besideProgram
                                ? name + " was found neither in the working folder " +
                                      shown(workingFolder) + " nor beside the program in " +
                                      shown(programFolder) + ". The library is empty."
                                : name + " was not found in the working folder " +
                                      shown(workingFolder) + ". The library is empty.");
        return;
    }
    const TStatus loaded = library.LoadFromFile(file);
    if (!loaded)
        MessageRunTimeError(loaded.Fault().Text() + " The library is empty.");
}
