/*
 * Splits a text into lines up front and moves a line and column cursor through them, by token, by
 * character count or by whole line. The number readers share NextToken, which leaves the cursor
 * just behind the token; a value glued to the next one moves it back to where that next value
 * begins. Faults while reading, and the writer's refusal of a number, travel as a thrown
 * TFileFault, whereas opening and replacing a file return theirs.
 */
#include "model/TextFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "model/NumberText.h"

namespace {
// The cast keeps bytes from 0x80 up, negative where char is signed, from counting as blanks.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
// Narrower than IsBlank: other control characters stay inside a token.
bool IsSeparator(char c) { return c == ' ' || c == '\t'; }

// Scientific form with `digits` digits after the point and a four-digit exponent.
std::string FormatScientific(double x, int digits) {
    if (x == 0)
        x = 0; // no "-" for -0.0
    // x must be finite, as "inf" has no exponent to split off. With 14 digits the longest text
    // takes 22 characters.
    char buffer[64];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, digits);
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    const std::size_t e = text.find('e');
    const std::string_view mantissa = text.substr(0, e);
    std::string_view exponent = text.substr(e + 1);
    const char expSign = exponent.front() == '-' ? '-' : '+';
    exponent.remove_prefix(1);
    // to_chars gives at least two exponent digits: 1.5 with 6 digits arrives as "1.500000e+00" and
    // leaves as " 1.500000E+0000".
    std::string result;
    result += negative ? '-' : ' ';
    result += mantissa;
    result += 'E';
    result += expSign;
    if (exponent.size() < 4)
        result.append(4 - exponent.size(), '0');
    result += exponent;
    return result;
}
} // namespace

std::string_view TrimText(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// substr stops at the end of the text, so a text shorter than the prefix compares unequal; an
// empty prefix matches.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

std::string FormatReal(double x) { return FormatScientific(x, 14); }
std::string FormatReal15(double x) { return FormatScientific(x, 6); }

std::string PadLeft(std::string_view text, std::size_t width) {
    std::string result;
    if (text.size() < width)
        result.append(width - text.size(), ' ');
    result += text;
    return result;
}

std::string FormatInt(int64_t value, std::size_t width) {
    return PadLeft(std::to_string(value), width);
}

// ---- reader

TTextReader::TTextReader(std::string fileName, std::string_view text)
    : fileName_(std::move(fileName)) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') {
            lines_.emplace_back(text.substr(start, i - start));
            // CRLF counts as one line end; without this step the LF would add an empty line.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    // Text after the last line end is still a line, but a final line end adds none: "a\r\nb" and
    // "a\r\nb\r\n" both give two lines, an empty text none.
    if (start < text.size())
        lines_.emplace_back(text.substr(start));
}

TResult<TTextReader> TTextReader::Open(const std::string& fileName) {
    // Binary mode hands the line ends to the constructor as they stand in the file.
    std::ifstream file(std::filesystem::path(fileName), std::ios::binary);
    if (!file)
        return TFault{"Cannot open the file.", fileName, 0};
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        return TFault{"Cannot read the file.", fileName, 0};
    return TTextReader(fileName, text);
}

std::string TTextReader::ReadLine() {
    if (Eof())
        return {};
    const std::string& line = lines_[line_];
    std::string rest = column_ < line.size() ? line.substr(column_) : std::string();
    ++line_;
    column_ = 0;
    return rest;
}

void TTextReader::SkipLine() {
    if (!Eof()) {
        ++line_;
        column_ = 0;
    }
}

std::string TTextReader::ReadChars(std::size_t count) {
    if (Eof())
        return {};
    const std::string& line = lines_[line_];
    // Stays at the end of the line; going on takes ReadLine, SkipLine, Seek or a number read with
    // sameLine false.
    if (column_ >= line.size())
        return {};
    std::string chars = line.substr(column_, count);
    column_ += chars.size();
    return chars;
}

std::string_view TTextReader::PeekRest() const {
    if (Eof())
        return {};
    const std::string& line = lines_[line_];
    return column_ < line.size() ? std::string_view(line).substr(column_) : std::string_view();
}

bool TTextReader::AtLineEnd() const { return Eof() || column_ >= lines_[line_].size(); }

void TTextReader::Fail(const std::string& message) const {
    FailAt(static_cast<int>(std::min(line_, lines_.size() ? lines_.size() - 1 : 0)) + 1, message);
}

void TTextReader::FailAt(int line, const std::string& message) const {
    throw TFileFault{TFault{message, fileName_, line}};
}

// Returns a view into lines_ with column_ just behind the token; the callers count back from there
// to its start. Blank lines are skipped only when sameLine is false.
std::string_view TTextReader::NextToken(const char* field, bool sameLine) {
    for (;;) {
        if (Eof())
            Fail(std::string("The file ends where ") + field + " is expected.");
        const std::string& line = lines_[line_];
        while (column_ < line.size() && IsSeparator(line[column_]))
            ++column_;
        if (column_ < line.size())
            break;
        if (sameLine)
            Fail(std::string("The line ends where ") + field + " is expected.");
        ++line_;
        column_ = 0;
    }
    const std::string& line = lines_[line_];
    const std::size_t start = column_;
    while (column_ < line.size() && !IsSeparator(line[column_]))
        ++column_;
    return std::string_view(line).substr(start, column_ - start);
}

namespace {
// A value glued to the next one by its sign: the length of the first value, or 0.
template <class Reader> std::size_t GluedLength(std::string_view token, Reader read) {
    // Starts at 1, as a leading sign belongs to the value itself. In "1.0E+0000-2.0E+0000" the
    // sign at 4 follows an E and is passed over; the one at 9 gives length 9.
    for (std::size_t p = 1; p < token.size(); ++p) {
        const char c = token[p];
        if ((c == '-' || c == '+') && token[p - 1] != 'E' && token[p - 1] != 'e' &&
            read(token.substr(0, p)))
            return p;
    }
    return 0;
}
} // namespace

double TTextReader::ReadReal(const char* field, bool sameLine) {
    const std::string_view token = NextToken(field, sameLine);
    double value = 0;
    bool ok = TryReadReal(token, value);
    if (!ok) {
        const auto read = [&value](std::string_view t) { return TryReadReal(t, value); };
        if (const std::size_t glued = GluedLength(token, read)) {
            // column_ - token.size() is the token's start; adding the first length puts the cursor
            // on the sign that opens the next value. The successful try has already stored the
            // first number in value.
            Rewind(column_ - token.size() + glued);
            ok = true;
        }
    }
    if (!ok)
        Fail(std::string(field) + ": \"" + std::string(token) + "\" is not a valid number.");
    if (!std::isfinite(value))
        Fail(std::string(field) + ": \"" + std::string(token) + "\" is out of range.");
    return value;
}

int32_t TTextReader::ReadInt(const char* field, bool sameLine) {
    const std::string_view token = NextToken(field, sameLine);
    int32_t value = 0;
    if (TryReadInt(token, value))
        return value;
    const auto read = [&value](std::string_view t) { return TryReadInt(t, value); };
    if (const std::size_t glued = GluedLength(token, read)) {
        // "12-5" returns 12 and leaves "-5" for the next read.
        Rewind(column_ - token.size() + glued);
        return value;
    }
    Fail(std::string(field) + ": \"" + std::string(token) + "\" is not a valid whole number.");
}

bool TTextReader::ReadFlag(const char* field, bool sameLine) {
    // 256 reads as false and -1 as true, since only the low byte counts.
    return (ReadInt(field, sameLine) & 0xFF) != 0;
}

// ---- writer

void TTextWriter::Real(double x, const std::string& what) {
    // Tested before Text, so a refused value adds nothing to the text. The file name stays empty
    // because the writer holds none.
    if (!std::isfinite(x))
        throw TFileFault{TFault{what + " is not a finite number; nothing was written.", {}, 0}};
    Text(FormatReal(x));
}

void TTextWriter::Real15(double x, const std::string& what) {
    if (!std::isfinite(x))
        throw TFileFault{TFault{what + " is not a finite number; nothing was written.", {}, 0}};
    Text(FormatReal15(x));
}

TStatus WriteFileReplacing(const std::string& fileName, const std::string& text) {
    namespace fs = std::filesystem;
    const fs::path target(fileName);
    // Stands in the target's directory, so the rename need not move data between file systems.
    fs::path temporary = target;
    temporary += ".tmp~";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file)
            return TFault{"Cannot create the file.", fileName, 0};
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
        // close writes out what is still buffered, so the test below also catches a failure of
        // that last write.
        file.close();
        if (!file) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return TFault{"Cannot write the file; the old file is unchanged.", fileName, 0};
        }
    }
    std::error_code ec;
    fs::rename(temporary, target, ec);
    if (ec) {
        // A failed removal is ignored so that the rename error is the one reported.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return TFault{"Cannot replace the file: " + ec.message() + ".", fileName, 0};
    }
    return Success();
}
