// Numbers as text: the fixed-width writing of lists and reports, and the
// tolerant reading of what the user types. "." is always the decimal point,
// whatever the locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// 1, -1 or 0 (also for -0.0).
int32_t Sign(double x);

// Nearest integer, halves to even; beyond +-2147483646 clamps to +-2147483647.
int32_t SafeRound(double x);

// x with exactly `decimals` decimals, right-aligned in `width` columns; wider when
// it does not fit.
std::string FormatFixed(int32_t width, int32_t decimals, double x);
void FormatFixed(int32_t width, int32_t decimals, std::string& s, double x);

// The whole text must be the number: leading blanks and a sign allowed,
// nothing after it (no trailing blank, no ","). A real is digits with an
// optional "." and an optional exponent; an empty mantissa or a lone "." reads
// as 0; "inf", "nan", hexadecimal floats and overflowing values are refused. An
// integer is decimal, or hexadecimal after "$", "x" or "0x", and fits in 32 bits.
// On false, value is left as it was.
bool TryReadReal(std::string_view text, double& value);
bool TryReadInt(std::string_view text, int32_t& value);

// 0 when the text is not wholly a number.
double StrToRealOr0(std::string_view text);
int32_t StrToIntOr0(std::string_view text);
