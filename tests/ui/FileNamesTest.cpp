// The names the file commands propose, and when two names are one file.
#include <filesystem>
#include <fstream>

#include "UiTestSupport.h"
#include "support/TestSupport.h"
#include "ui/main/FileNames.h"

namespace {

// The old ending is matched in any letter case while the rest of the path keeps its own:
// "/home/p/Hall.Kvl" with "dxf" gives "/home/p/Hall.dxf". An empty name stays empty instead of
// becoming ".txt".
TEST(FileNames, ProposedNameReplacesOnlyAFinalKvlAndOtherwiseAppends) {
    const struct {
        const char* File;
        const char* Ext;
        const char* Expected;
    } cases[] = {
        {"C:\\Projects\\hall.kvl", "txt", "C:\\Projects\\hall.txt"},
        {"/home/p/HALL.KVL", "txt", "/home/p/HALL.txt"},
        {"/home/p/Hall.Kvl", "dxf", "/home/p/Hall.dxf"},
        // A folder with ".kvl" in its name is left alone.
        {"/home/old.kvl/hall.kvl", "dxf", "/home/old.kvl/hall.dxf"},
        // Never the structure file itself.
        {"/home/p/hall.dat", "txt", "/home/p/hall.dat.txt"},
        {"/home/p/hall.kvl.bak", "dxf", "/home/p/hall.kvl.bak.dxf"},
        {"hall", "txt", "hall.txt"},
        {"", "txt", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        EXPECT_EQ(ProposedName(c.File, c.Ext), c.Expected);
    }
}

// A drawing's ending is also matched in any case, but the new one is always lower case; a name
// without an ending gets it appended.
TEST(FileNames, StructureNameOfADrawing) {
    const struct {
        const char* File;
        const char* Expected;
    } cases[] = {
        {"/p/plan.dxf", "/p/plan.kvl"},
        {"/p/PLAN.DXF", "/p/PLAN.kvl"},
        {"/p/a.dxf.d/plan.dxf", "/p/a.dxf.d/plan.kvl"},
        {"/p/plan", "/p/plan.kvl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        EXPECT_EQ(StructureNameForDXF(c.File), c.Expected);
    }
}

TEST(FileNames, SameFileByTextOrOnDisk) {
    // Must come before the files are written: the relative names below have to resolve inside this
    // folder.
    TScratchFolder folder;
    std::ofstream("a.kvl") << "x";
    // Same content as "a.kvl", so comparing bytes would wrongly match the two.
    std::ofstream("b.kvl") << "x";
    const std::string absolute = (folder.Path() / "a.kvl").string();
    EXPECT_TRUE(SameFile("a.kvl", "a.kvl"));
    EXPECT_TRUE(SameFile("a.kvl", absolute));
    // The extra "." makes the texts differ, so only resolving the path can match them.
    EXPECT_TRUE(SameFile((folder.Path() / "." / "a.kvl").string(), absolute));
    EXPECT_FALSE(SameFile("a.kvl", "b.kvl"));
    EXPECT_FALSE(SameFile("a.kvl", ""));
    // Equal text is not enough: an empty name is no file.
    EXPECT_FALSE(SameFile("", ""));
    EXPECT_FALSE(SameFile("missing.kvl", "a.kvl"));
    EXPECT_TRUE(FileExists("a.kvl"));
    EXPECT_FALSE(FileExists("missing.kvl"));
    // A folder exists on disk but does not count as a file.
    EXPECT_FALSE(FileExists(folder.Path().string()));
}

} // namespace
