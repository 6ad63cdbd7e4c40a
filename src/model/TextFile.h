// The sequential text files of the program (structure, library and material
// files): Windows-1252 text with CRLF line ends, numbers in fixed widths.
// TTextReader reads such a file token by token and by fixed-width fields;
// TTextWriter builds the text in memory so that nothing reaches the disk before
// every value has been checked, and WriteFileReplacing puts it in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "model/Result.h"

// Blanks and control characters removed on both sides.
std::string_view TrimText(std::string_view text);
bool StartsWith(std::string_view text, std::string_view prefix);
// A byte below 0x20 or DEL: the files cannot give such a byte back in a field.
bool HasControlChar(std::string_view text);
// The text in double quotes for a message: at most `limit` characters (then
// "..."), control bytes shown as \xNN.
std::string QuoteText(std::string_view text, std::size_t limit = 80);

// " 1.00000000000000E+0000": sign character, 15 significant digits, 4 exponent digits.
std::string FormatReal(double x);
// " 1.000000E+0000": the same form with 7 significant digits.
std::string FormatReal15(double x);
// Right-aligned in `width` columns, wider when it needs more room.
std::string PadLeft(std::string_view text, std::size_t width);
std::string FormatInt(int64_t value, std::size_t width = 0);

// Reads a whole file; line ends CRLF, LF, CR or CR CR LF; a leading UTF-8
// byte-order mark is dropped.
class TTextReader {
public:
    // Reads the whole file; a fault when it cannot be opened or read.
    static TResult<TTextReader> Open(const std::string& fileName);
    // For tests and in-memory texts.
    TTextReader(std::string fileName, std::string_view text);

    const std::string& FileName() const { return fileName_; }
    // 1-based number of the line the reader stands on.
    int LineNumber() const { return static_cast<int>(line_) + 1; }
    bool Eof() const { return line_ >= lines_.size(); }
    // Lines from the current one (included) to the end.
    std::size_t LinesLeft() const { return Eof() ? 0 : lines_.size() - line_; }

    // The rest of the current line; the reader moves to the start of the next.
    std::string ReadLine();
    void SkipLine();
    // The next `count` characters of the current line, fewer when it ends first.
    std::string ReadChars(std::size_t count);
    // The rest of the current line without moving on.
    std::string_view PeekRest() const;
    bool AtLineEnd() const;

    // Call with the line just read where a keyword is expected. When it was the
    // last line, without its line end, and is the start of one of the keywords,
    // the file was cut short: refused as incomplete.
    void RefuseCutKeyword(std::string_view line,
                          std::initializer_list<std::string_view> keywords) const;

    struct TPosition {
        std::size_t Line = 0, Column = 0;
    };
    TPosition Position() const { return {line_, column_}; }
    void Seek(TPosition position) {
        line_ = position.Line;
        column_ = position.Column;
    }

    // A number token: blanks skipped, then the characters up to the next blank.
    // `field` names what is read, for the message. A value glued to the one
    // before it ("1.0E+0000-2.0E+0000") is split at its sign. With sameLine the
    // token must stand on the current line.
    double ReadReal(const char* field, bool sameLine = true);
    int32_t ReadInt(const char* field, bool sameLine = true);
    // A flag: true when the low 8 bits of the integer are not 0.
    bool ReadFlag(const char* field, bool sameLine = true);

    // Stops the reading with a fault at the current line.
    [[noreturn]] void Fail(const std::string& message) const;
    [[noreturn]] void FailAt(int line, const std::string& message) const;

private:
    std::string_view NextToken(const char* field, bool sameLine);
    void Rewind(std::size_t column) { column_ = column; }

    std::string fileName_;
    std::vector<std::string> lines_;
    std::size_t line_ = 0;
    std::size_t column_ = 0;
    bool endsInsideLine_ = false; // the last line has no line end
};

// Thrown inside the readers and writers; the entry points turn it into a TFault.
struct TFileFault {
    TFault Fault;
};

class TTextWriter {
public:
    void Text(std::string_view text) { text_.append(text); }
    void Blanks(std::size_t count) { text_.append(count, ' '); }
    void LineEnd() { text_.append("\r\n"); }
    void Line(std::string_view text) {
        Text(text);
        LineEnd();
    }
    // Refuses a value that is not finite: `what` names it for the message.
    void Real(double x, const std::string& what);
    void Real15(double x, const std::string& what);
    void Int(int64_t value, std::size_t width = 0) { Text(FormatInt(value, width)); }
    // A text field right-aligned in `width` columns; refuses a control character,
    // which the reader would not give back.
    void Field(std::string_view text, std::size_t width, const std::string& what);
    // A whole line; refuses a line break inside it.
    void WholeLine(std::string_view text, const std::string& what);
    // A line that is only told, never read back (the file name on line 1): a
    // line break in it becomes "?", so that it cannot move the lines below.
    void ToldLine(std::string_view text);

    const std::string& Result() const { return text_; }

private:
    std::string text_;
};

// Writes `text` to a new temporary file beside `fileName`, flushes it to the
// disk and renames it over the old file, so that a failed write leaves the old
// file whole. The new file keeps the old one's permissions; through a symbolic
// link the file it points at is replaced. Every writer of the program saves
// through here.
TStatus WriteFileReplacing(const std::string& fileName, const std::string& text);
