#include "model/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

// The readers follow one small grammar by hand: the C library's readers would
// take the locale's decimal comma, "inf", "nan" and hexadecimal floats.
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Roughly the power of ten of a decimal text, enough to tell an overflow from
// an underflow.
int64_t DecimalOrder(std::string_view intDigits, std::string_view fracDigits,
                     std::string_view exponent) {
    int64_t order = 0;
    const std::size_t firstInt = intDigits.find_first_not_of('0');
    if (firstInt != std::string_view::npos) {
        order = static_cast<int64_t>(intDigits.size() - firstInt);
    } else {
        const std::size_t firstFrac = fracDigits.find_first_not_of('0');
        order = -static_cast<int64_t>(firstFrac == std::string_view::npos ? 0 : firstFrac);
    }
    int64_t e = 0;
    bool negative = false;
    for (char c : exponent) {
        if (c == '-')
            negative = true;
        else if (IsDigit(c) && e < 1000000000)
            e = e * 10 + (c - '0');
    }
    return order + (negative ? -e : e);
}

// Skips the leading blanks and reads an optional sign; false when nothing is
// left after them.
bool ReadStart(std::string_view text, std::size_t& pos, bool& negative) {
    pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    return pos < text.size();
}

} // namespace

int32_t Sign(double x) {
    if (x > 0)
        return 1;
    if (x < 0)
        return -1;
    return 0;
}

int32_t SafeRound(double x) {
    constexpr double limit = 2147483646.0;
    // Beyond the limit (after rounding), and for NaN, the clamped value.
    if (!(std::fabs(x) <= limit + 1.0))
        return Sign(x) * std::numeric_limits<int32_t>::max();
    // Halves go to the even neighbour, independent of the rounding mode.
    double r = std::floor(x);
    const double rest = x - r;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(r, 2.0) != 0.0))
        r += 1.0;
    if (std::fabs(r) > limit)
        return Sign(r) * std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(r);
}

void FormatFixed(int32_t width, int32_t decimals, std::string& s, double x) {
    if (decimals < 0)
        decimals = 0;
    // Room for the 309 digits of the largest double, the sign, the point and the decimals.
    std::string buffer(static_cast<std::size_t>(decimals) + 320, '\0');
    char* first = buffer.data();
    const auto result = std::to_chars(first, first + buffer.size(), x, std::chars_format::fixed,
                                      static_cast<int>(decimals));
    buffer.resize(static_cast<std::size_t>(result.ptr - first));
    // A value that rounds to zero is written without a sign.
    if (!buffer.empty() && buffer[0] == '-' &&
        buffer.find_first_not_of("0.", 1) == std::string::npos)
        buffer.erase(0, 1);
    const std::size_t w = width > 0 ? static_cast<std::size_t>(width) : 0;
    s.assign(buffer.size() < w ? w - buffer.size() : 0, ' ');
    s += buffer;
}

std::string FormatFixed(int32_t width, int32_t decimals, double x) {
    std::string s;
    FormatFixed(width, decimals, s, x);
    return s;
}

bool TryReadReal(std::string_view text, double& value) {
    std::size_t pos = 0;
    bool negative = false;
    if (!ReadStart(text, pos, negative))
        return false;

    const std::size_t intStart = pos;
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    const std::string_view intDigits = text.substr(intStart, pos - intStart);
    std::string_view fracDigits;
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t fracStart = ++pos;
        while (pos < text.size() && IsDigit(text[pos]))
            ++pos;
        fracDigits = text.substr(fracStart, pos - fracStart);
    }
    std::string_view exponent; // with its sign
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        const std::size_t expStart = ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
            ++pos;
        const std::size_t digitsStart = pos;
        while (pos < text.size() && IsDigit(text[pos]))
            ++pos;
        if (pos == digitsStart)
            return false;
        exponent = text.substr(expStart, pos - expStart);
    }
    if (pos != text.size())
        return false;

    // An empty mantissa or a lone point reads as 0.
    if (intDigits.empty() && fracDigits.empty()) {
        value = 0.0;
        return true;
    }

    std::string normal;
    normal.reserve(intDigits.size() + fracDigits.size() + exponent.size() + 4);
    normal.append(intDigits.empty() ? std::string_view("0") : intDigits);
    if (!fracDigits.empty()) {
        normal += '.';
        normal.append(fracDigits);
    }
    if (!exponent.empty()) {
        normal += 'e';
        normal.append(exponent);
    }
    double v = 0.0;
    const char* end = normal.data() + normal.size();
    const auto result = std::from_chars(normal.data(), end, v, std::chars_format::general);
    if (result.ptr != end)
        return false;
    if (result.ec == std::errc::result_out_of_range) {
        // Too small to hold reads as 0; too large is no usable number.
        if (DecimalOrder(intDigits, fracDigits, exponent) > 0)
            return false;
        v = 0.0;
    } else if (result.ec != std::errc()) {
        return false;
    }
    if (!std::isfinite(v))
        return false;
    value = negative ? -v : v;
    if (value == 0.0)
        value = 0.0; // no negative zero
    return true;
}

bool TryReadInt(std::string_view text, int32_t& value) {
    std::size_t pos = 0;
    bool negative = false;
    if (!ReadStart(text, pos, negative))
        return false;

    int base = 10;
    if (text[pos] == '$' || text[pos] == 'x' || text[pos] == 'X') {
        base = 16;
        ++pos;
    } else if (text[pos] == '0' && pos + 1 < text.size() &&
               (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
        base = 16;
        pos += 2;
    }
    if (pos == text.size())
        return false;

    // The magnitude may reach 2^31 for the most negative value.
    const int64_t limit = negative ? int64_t{1} << 31 : (int64_t{1} << 31) - 1;
    int64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const int digit =
            base == 16 ? HexValue(text[pos]) : (IsDigit(text[pos]) ? text[pos] - '0' : -1);
        if (digit < 0)
            return false;
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return false;
    }
    value = static_cast<int32_t>(negative ? -magnitude : magnitude);
    return true;
}

double StrToRealOr0(std::string_view text) {
    double value = 0.0;
    return TryReadReal(text, value) ? value : 0.0;
}

int32_t StrToIntOr0(std::string_view text) {
    int32_t value = 0;
    return TryReadInt(text, value) ? value : 0;
}
