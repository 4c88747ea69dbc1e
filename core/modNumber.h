#pragma once
// Number conversions of the program: halves round to the even neighbour, and text is read and
// written with a full stop whatever the user's locale, in its shortest form ("8.5", "11").
#include <QString>
#include <cstdint>
#include <optional>

namespace modNumber {

// Nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
long long RoundHalfEven(double value);
// RoundHalfEven, for the 32-bit values of twips, pixels and half-points.
int RoundInt(double value);

// The shortest decimal text of a number with a full stop: 11 -> "11", 8.5 -> "8.5".
QString NumberText(double value);

// A whole decimal text or a decimal with a full stop (blanks around allowed); nothing otherwise.
std::optional<double> ParseNumber(const QString& text);
// ParseNumber, or the fallback when the text is not a number.
double NumberOr(const QString& text, double fallback);
// A text that a computation needs as a number: ParseNumber, or QbError "Type mismatch".
double NumberValue(const QString& text);
// RoundHalfEven of a value that must fit 32 bits, or QbError "Overflow".
int WholeValue(double value);

// The leading numeric part of a text, full stop as decimal separator; 0 when there is none
// ("12.5 pt" -> 12.5, "abc" -> 0).
double LeadingNumber(const QString& text);

// Whole numbers the program keeps in 16 bits (label numbers) never wrap: they are clamped.
int16_t ClampInt16(long long value);

} // namespace modNumber
