// Writes the default library file from the dimension tables:
//   make_library <folder with the tables> <folder for Kavelorn.lbr>
// The file is written as "Kavelorn.lbr" from inside the target folder, so that
// its first line names no machine's path.
#include <cstdio>
#include <filesystem>

#include "SectionTables.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_library <tables folder> <output folder>\n");
        return 2;
    }
    const std::filesystem::path tables = std::filesystem::absolute(argv[1]);
    TResult<TLibrary> lib = sections::DefaultLibrary(tables.string());
    if (!lib) {
        std::fprintf(stderr, "%s\n", lib.Fault().Text().c_str());
        return 1;
    }
    std::filesystem::current_path(argv[2]);
    const TStatus saved = lib->SaveToFile("Kavelorn.lbr");
    if (!saved) {
        std::fprintf(stderr, "%s\n", saved.Fault().Text().c_str());
        return 1;
    }
    std::printf("Kavelorn.lbr: %d sections, %d materials\n", lib->Sections.Count(),
                lib->Materials.Count());
    return 0;
}
