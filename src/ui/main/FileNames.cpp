/*
 * Swaps or adds file endings through one shared helper, WithEnding, and compares or tests names on
 * disk with error codes instead of exceptions.
 */
#include "ui/main/FileNames.h"

#include <filesystem>
#include <system_error>

namespace {
// Only ASCII letters change, whatever the locale.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EndsWithNoCase(const std::string& text, const std::string& tail) {
    if (text.size() < tail.size())
        return false;
    const std::size_t start = text.size() - tail.size();
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (Lower(text[start + i]) != Lower(tail[i]))
            return false;
    return true;
}

std::string WithEnding(const std::string& name, const std::string& from, const std::string& to) {
    if (name.empty())
        return name;
    // With ext "dxf", "Bridge.KVL" (10 characters) keeps its first 6 and becomes "Bridge.dxf";
    // "Bridge.txt" becomes "Bridge.txt.dxf".
    if (EndsWithNoCase(name, from))
        return name.substr(0, name.size() - from.size()) + to;
    return name + to;
}
} // namespace

std::string ProposedName(const std::string& structureFile, const std::string& ext) {
    return WithEnding(structureFile, ".kvl", "." + ext);
}

std::string StructureNameForDXF(const std::string& dxfFile) {
    return WithEnding(dxfFile, ".dxf", ".kvl");
}

bool SameFile(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty())
        return false;
    if (a == b)
        return true;
    std::error_code ec;
    // A name that cannot be looked up gives false here rather than an exception.
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

bool FileExists(const std::string& name) {
    std::error_code ec;
    return !name.empty() && std::filesystem::is_regular_file(name, ec);
}
