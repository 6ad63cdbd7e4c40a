#include "support/TestSupport.h"

#include <unistd.h>

#include <string>

namespace {
// Made on first use and removed with everything in it when the process ends.
struct TProcessFolder {
    std::filesystem::path Path;
    TProcessFolder()
        : Path(std::filesystem::temp_directory_path() /
               ("kavelorn_tests_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(Path);
    }
    ~TProcessFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
};
} // namespace

std::filesystem::path TestTempDir() {
    static const TProcessFolder folder;
    return folder.Path;
}
