/*
 * Splits a text file into lines in memory and hands them out as numbers, flags, character runs or
 * whole lines; the other half turns values back into text and saves it. The reader's state is a
 * line index and a column, and reads continue from there, so calls have to follow the order of the
 * file's contents. Numbers are cut out by NextToken, which may cross line ends, while ReadChars
 * stays within one line. Malformed input is reported by throwing a TFileFault with the file name
 * and line, whereas Open and WriteFileReplacing return their faults as values. Saving goes through
 * a temporary file that is renamed over the target once its contents are on the disk.
 */
#include "model/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/NumberText.h"

namespace {
// The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 text, would be negative
// there and count as blank. Control characters, NUL included, do count as blank.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
bool IsSeparator(char c) { return c == ' ' || c == '\t'; }

// Scientific form with `digits` digits after the point and a four-digit exponent.
std::string FormatScientific(double x, int digits) {
    if (x == 0)
        x = 0; // no "-" for -0.0
    // The longest text with 14 digits, such as -1.79769313486231e+308, has 22 characters, so the
    // conversion cannot run out of room.
    char buffer[64];
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, digits);
    // Next to the largest double the rounded digits can exceed it and would not
    // read back: then they are cut instead, from the digits that give x exactly
    // enough (17 significant ones).
    double check = 0;
    // The largest double, 1.7976931348623157e+308, rounds to 1.79769313486232e+308 with 14 digits,
    // which is beyond the range of a double. Cutting gives 1.79769313486231e+308 instead. Below
    // 1e308 rounding cannot overflow, so the trial read is skipped.
    if (std::fabs(x) >= 1e308 &&
        !TryReadReal(std::string_view(buffer, static_cast<std::size_t>(end - buffer)), check)) {
        char exact[64];
        const auto full =
            std::to_chars(exact, exact + sizeof exact, x, std::chars_format::scientific, 16);
        const std::string_view text(exact, static_cast<std::size_t>(full.ptr - exact));
        const std::size_t e = text.find('e');
        // Counted from the point rather than from the start, so that a leading minus sign does not
        // cost a digit.
        const std::size_t keep = text.find('.') + 1 + static_cast<std::size_t>(digits);
        std::string cut(text.substr(0, keep));
        cut += text.substr(e);
        end = std::copy(cut.begin(), cut.end(), buffer);
    }
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    // The rest relies on an 'e' followed by a sign, which to_chars writes for every finite number
    // but not for inf or nan. Real and Real15 refuse those before they get here.
    const std::size_t e = text.find('e');
    const std::string_view mantissa = text.substr(0, e);
    std::string_view exponent = text.substr(e + 1);
    const char expSign = exponent.front() == '-' ? '-' : '+';
    exponent.remove_prefix(1);
    std::string result;
    // A space takes the place of the minus sign, so both signs give the same width. With 6 digits,
    // -1234.5 becomes "-1.234500E+0003".
    result += negative ? '-' : ' ';
    result += mantissa;
    result += 'E';
    result += expSign;
    // to_chars writes at least two exponent digits and a double needs at most three, so zeros are
    // added in front: 03 becomes 0003.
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

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr shortens the range when the text is shorter than the prefix, so such a text simply
    // compares unequal.
    return text.substr(0, prefix.size()) == prefix;
}

bool HasControlChar(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7F'; });
}

std::string QuoteText(std::string_view text, std::size_t limit) {
    static const char hex[] = "0123456789ABCDEF";
    std::string quoted = "\"";
    std::size_t shown = 0;
    for (const char c : text) {
        // The limit counts characters of the input, not of the output, so an escaped byte counts
        // once. The test runs only when another character follows: with limit 3, "abc" stays whole
        // and "abcd" becomes "abc...".
        if (shown == limit) {
            quoted += "...";
            break;
        }
        const auto u = static_cast<unsigned char>(c);
        if (u < ' ' || u == 0x7F) {
            quoted += "\\x";
            // The high half of the byte comes first, so a tab is shown as \x09.
            quoted += hex[u >> 4];
            quoted += hex[u & 15];
        } else {
            quoted += c;
        }
        ++shown;
    }
    quoted += '"';
    return quoted;
}

// Gives 23 characters with 15 significant digits, which is not enough to tell all doubles apart:
// 0.1 + 0.2 is written as 0.3.
std::string FormatReal(double x) { return FormatScientific(x, 14); }
// Gives 15 characters: sign, 1 digit, point, 6 digits, E, exponent sign and 4 exponent digits.
std::string FormatReal15(double x) { return FormatScientific(x, 6); }

// The width is a minimum. Longer text comes back whole, never cut, and then pushes what follows it
// to the right.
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
    // A UTF-8 byte-order mark that an editor put in front is no part of the text.
    if (StartsWith(text, "\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') {
            lines_.emplace_back(text.substr(start, i - start));
            // CR LF is one line end, and so is CR CR LF, which some Windows
            // tools write; CR alone ends a line too.
            if (text[i] == '\r') {
                // Looks past a run of CRs for an LF. Without one, i stays where it is and each CR
                // ends its own line, so "a\r\rb" gives "a", "" and "b".
                std::size_t next = i + 1;
                while (next < text.size() && text[next] == '\r')
                    ++next;
                if (next < text.size() && text[next] == '\n')
                    i = next;
            }
            start = i + 1;
        }
    }
    // Only text after the last line end adds a line here: "a\n" is one line, not two. The flag
    // records that the last line has no line end, which RefuseCutKeyword needs.
    if (start < text.size()) {
        lines_.emplace_back(text.substr(start));
        endsInsideLine_ = true;
    }
}

TResult<TTextReader> TTextReader::Open(const std::string& fileName) {
    // Binary mode passes the line ends through untouched; the constructor sorts them out itself.
    std::ifstream file(std::filesystem::path(fileName), std::ios::binary);
    if (!file)
        return TFault{"Cannot open the file.", fileName, 0};
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        return TFault{"Cannot read the file.", fileName, 0};
    return TTextReader(fileName, text);
}

// Returns what is left of the current line. After a number that ends its line this is an empty
// string, because reading a token does not move on to the next line; a caller that wants the next
// line has to call this once more.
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
    if (column_ >= line.size())
        return {};
    std::string chars = line.substr(column_, count);
    // Moves by what was really taken, which is less than count when the line is shorter. The
    // column thus never passes the line end.
    column_ += chars.size();
    return chars;
}

std::string_view TTextReader::PeekRest() const {
    if (Eof())
        return {};
    const std::string& line = lines_[line_];
    // The view is made before substr, since substr on the string itself would return a temporary
    // and leave the view dangling. The result points into lines_ and lives no longer than they do.
    return column_ < line.size() ? std::string_view(line).substr(column_) : std::string_view();
}

// Eof is tested first because at the end of the file there is no current line to index.
bool TTextReader::AtLineEnd() const { return Eof() || column_ >= lines_[line_].size(); }

void TTextReader::RefuseCutKeyword(std::string_view line,
                                   std::initializer_list<std::string_view> keywords) const {
    // Applies to a line already taken with the reader now at the end, and only if that line had no
    // line end. For the keyword "END" a last line "EN" is refused, while "END" itself and "EX"
    // pass.
    if (!Eof() || !endsInsideLine_ || line.empty())
        return;
    for (const std::string_view keyword : keywords)
        if (line.size() < keyword.size() && StartsWith(keyword, line))
            FailAt(static_cast<int>(lines_.size()),
                   "The file is incomplete: it ends inside the line " + QuoteText(line) +
                       ", where a keyword is expected.");
}

void TTextReader::Fail(const std::string& message) const {
    FailAt(static_cast<int>(std::min(line_, lines_.size() ? lines_.size() - 1 : 0)) + 1, message);
}

void TTextReader::FailAt(int line, const std::string& message) const {
    throw TFileFault{TFault{message, fileName_, line}};
}

// Returns the next run of characters other than spaces and tabs, and leaves the column just behind
// it. Blank lines are skipped unless sameLine is set, in which case reaching the line end is a
// fault. The view points into lines_, and field serves only for the message.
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
// Inside a number a sign stands only first or after the exponent's "E", so only
// the first sign elsewhere can end a valid first value: one trial, whatever the
// token's length.
template <class Reader> std::size_t GluedLength(std::string_view token, Reader read) {
    // For "1E-5-2" the sign at 2 belongs to the exponent and is passed over, and the one at 4
    // gives "1E-5" and length 4. Starting at 1 skips a leading sign and keeps 0 free to mean
    // failure. A successful read also stores the value in the caller's variable.
    for (std::size_t p = 1; p < token.size(); ++p) {
        const char c = token[p];
        if ((c == '-' || c == '+') && token[p - 1] != 'E' && token[p - 1] != 'e')
            return read(token.substr(0, p)) ? p : 0;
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
            // The column stands behind the whole token, so this is the place right after the first
            // value. For "1.5-2.5" starting at column 4 it is 11 - 7 + 3 = 7, the minus sign,
            // where the next read begins.
            Rewind(column_ - token.size() + glued);
            ok = true;
        }
    }
    if (!ok)
        Fail(std::string(field) + ": " + QuoteText(token) + " is not a valid number.");
    // Text can be accepted as a number and still give an infinity or NaN; callers get finite
    // values only.
    if (!std::isfinite(value))
        Fail(std::string(field) + ": " + QuoteText(token) + " is out of range.");
    return value;
}

int32_t TTextReader::ReadInt(const char* field, bool sameLine) {
    const std::string_view token = NextToken(field, sameLine);
    int32_t value = 0;
    if (TryReadInt(token, value))
        return value;
    const auto read = [&value](std::string_view t) { return TryReadInt(t, value); };
    if (const std::size_t glued = GluedLength(token, read)) {
        Rewind(column_ - token.size() + glued);
        return value;
    }
    // Fail always throws, which is why no return follows.
    Fail(std::string(field) + ": " + QuoteText(token) + " is not a valid whole number.");
}

bool TTextReader::ReadFlag(const char* field, bool sameLine) {
    // Only the low byte decides: 1 and -1 are true, 256 is false.
    return (ReadInt(field, sameLine) & 0xFF) != 0;
}

// ---- writer

void TTextWriter::Field(std::string_view text, std::size_t width, const std::string& what) {
    // A line break or tab inside the field would shift everything after it when the text is read
    // back.
    if (HasControlChar(text))
        throw TFileFault{TFault{what + " holds a control character; nothing was written.", {}, 0}};
    Text(PadLeft(text, width));
}

void TTextWriter::WholeLine(std::string_view text, const std::string& what) {
    // Tabs and other control characters are allowed here; only a CR or LF would turn one line into
    // several.
    if (text.find_first_of("\r\n") != std::string_view::npos)
        throw TFileFault{TFault{what + " holds a line break; nothing was written.", {}, 0}};
    Line(text);
}

void TTextWriter::ToldLine(std::string_view text) {
    std::string line(text);
    std::replace_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, '?');
    Line(line);
}

void TTextWriter::Real(double x, const std::string& what) {
    if (!std::isfinite(x))
        throw TFileFault{TFault{what + " is not a finite number; nothing was written.", {}, 0}};
    // A negative number has no space in front and can touch the value before it; GluedLength takes
    // such pairs apart on reading.
    Text(FormatReal(x));
}

void TTextWriter::Real15(double x, const std::string& what) {
    if (!std::isfinite(x))
        throw TFileFault{TFault{what + " is not a finite number; nothing was written.", {}, 0}};
    Text(FormatReal15(x));
}

namespace {
// A file descriptor closed on every way out.
class TFd {
public:
    explicit TFd(int fd) : fd_(fd) {}
    // Two copies would both close the same descriptor, which by then might belong to another file.
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    ~TFd() { Close(); }
    int Get() const { return fd_; }
    // Can be called again without effect, since the descriptor is forgotten even if closing fails.
    // The destructor discards the result, so a caller that must know about errors calls this
    // itself.
    int Close() {
        const int result = fd_ >= 0 ? ::close(fd_) : 0;
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

// A new, empty file beside the target under a short hidden name that no other
// file has (exclusive creation), so that a user's file is never overwritten and
// a target name of 255 bytes still leaves room.
int CreateTemporary(const std::string& folder, std::string& name) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::mt19937 random(seed());
    // The array holds 36 characters and a closing NUL, so its size less 2 is 35, the last usable
    // index.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string base = ".kv";
        for (int i = 0; i < 8; ++i)
            base += letters[pick(random)];
        name = folder.empty() ? base : folder + "/" + base;
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a name already taken is worth another try. Other errors return at once with errno
        // still set for the caller's message.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        // write may take only part of the text, so the loop goes on with the remainder; a call
        // interrupted by a signal is repeated.
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}
} // namespace

TStatus WriteFileReplacing(const std::string& fileName, const std::string& text) {
    // Through a symbolic link the file it points at is replaced, not the link.
    std::string target = fileName;
    struct stat old {};
    const bool exists = ::stat(fileName.c_str(), &old) == 0;
    if (exists) {
        if (char* real = ::realpath(fileName.c_str(), nullptr)) {
            target = real;
            std::free(real);
        }
    }
    const std::size_t slash = target.rfind('/');
    // The temporary file must be in the target's own folder, as rename does not work across file
    // systems. "a/b.txt" gives "a", "/b.txt" gives "/", and a bare name gives an empty string for
    // the current folder.
    const std::string folder =
        slash == std::string::npos ? std::string() : slash == 0 ? "/" : target.substr(0, slash);

    std::string temporary;
    TFd fd(CreateTemporary(folder, temporary));
    if (fd.Get() < 0)
        return TFault{"Cannot create the file: " + ErrnoText(errno) + ".", fileName, 0};
    const auto fail = [&](const std::string& what) {
        // Saved first because closing and unlinking can overwrite errno.
        const int error = errno;
        fd.Close();
        ::unlink(temporary.c_str());
        return TFault{what + ": " + ErrnoText(error) + "; the old file is unchanged.", fileName, 0};
    };
    // The new file keeps the permissions of the one it replaces.
    if (exists && ::fchmod(fd.Get(), old.st_mode & 0777) != 0)
        return fail("Cannot set the permissions of the file");
    if (!WriteAll(fd.Get(), text))
        return fail("Cannot write the file");
    // On the disk before the rename, so that a crash leaves the old or the new file whole.
    if (::fsync(fd.Get()) != 0)
        return fail("Cannot write the file");
    // close can report a write error that came late, so it is checked while the old file is still
    // in place.
    if (fd.Close() != 0)
        return fail("Cannot write the file");
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return fail("Cannot replace the file");
    // The rename itself reaches the disk with the folder.
    TFd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The new file is already in place here, so failing to open or sync the folder does not turn
    // the result into a fault.
    if (dir.Get() >= 0)
        ::fsync(dir.Get());
    return Success();
}
