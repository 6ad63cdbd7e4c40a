// Where a report goes: whole lines to a text file or to the printer. The file
// sink gathers the text in memory (Windows-1252, CRLF) so that the file on disk
// is replaced only when everything was written; the printer channel of the
// windows implements the same interface.
#pragma once

#include <string>
#include <string_view>

class TLineSink {
public:
    virtual ~TLineSink() = default;
    // One line without its line end. A sink that cannot take it throws
    // ERunTimeError; what was written before stays written.
    virtual void WriteLine(std::string_view line) = 0;
};

// Collects the lines, each ended by CR LF.
class TTextSink final : public TLineSink {
public:
    void WriteLine(std::string_view line) override {
        text_.append(line);
        text_.append("\r\n");
    }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};
