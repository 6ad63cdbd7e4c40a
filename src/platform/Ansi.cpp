/*
 * Converts between the program's Windows-1252 bytes and Qt's UTF-16, one code unit at a time, with
 * one table serving both directions. The ToAnsi with `lost` does the work for the other two, and
 * file names go through QFile instead.
 */
#include "platform/Ansi.h"

#include <QFile>

#include "platform/Dialogs.h"

namespace {
// 0x80..0x9F of Windows-1252; 0 marks the five unassigned codes, kept as C1.
constexpr char16_t high[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                               0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t Decode(unsigned char c) {
    // 0x80 gives 0x20AC; 0x81 has no entry and stays 0x81, as do all bytes outside this range.
    if (c >= 0x80 && c < 0xA0 && high[c - 0x80] != 0)
        return high[c - 0x80];
    return c;
}
} // namespace

QString FromAnsi(std::string_view text) {
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    // Where char is signed, bytes from 0x80 up are negative; the cast keeps them in 0 to 255.
    for (char c : text)
        result.append(QChar(Decode(static_cast<unsigned char>(c))));
    return result;
}

std::string ToAnsi(const QString& text) {
    bool lost = false;
    return ToAnsi(text, lost);
}

std::string LostCharactersMessage(const std::string& what) {
    return "Some characters of " + what +
           " are not in the Windows-1252 character set; they are stored as \"?\".";
}

std::string ToAnsiTold(const QString& text, const std::string& what) {
    bool lost = false;
    std::string result = ToAnsi(text, lost);
    if (lost)
        MessageInformation(LostCharactersMessage(what));
    return result;
}

std::string ToAnsi(const QString& text, bool& lost) {
    lost = false;
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    for (QChar q : text) {
        const char16_t u = q.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            result.push_back(static_cast<char>(u));
            continue;
        }
        char out = '?';
        for (int i = 0; i < 32; ++i)
            if (high[i] == u && u != 0)
                out = static_cast<char>(0x80 + i);
        // Mirrors Decode: 0x81 goes back to byte 0x81, while 0x80 becomes '?'.
        if (u >= 0x80 && u < 0xA0 && high[u - 0x80] == 0)
            out = static_cast<char>(u);
        // A real question mark took the short way above, so '?' here means a loss.
        lost = lost || out == '?';
        result.push_back(out);
    }
    return result;
}

QString FromFileName(const std::string& name) {
    return QFile::decodeName(QByteArray::fromStdString(name));
}

std::string ToFileName(const QString& name) {
    return QFile::encodeName(name).toStdString();
}
