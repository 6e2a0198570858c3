// Numbers as the user reads and types them, with the decimal separator of the user's locale.
#pragma once

#include "runtime/text/String.h"

namespace Orvalo {

enum class RealFormat {
    kShortest, // Up to 13 significant digits, without trailing zeros.
    kFixed,    // Exactly the given number of decimals.
    kTrimmed,  // The given number of decimals without their trailing zeros, and never an exponent.
};

CString IntegerToString(int32_t value);
CString UnsignedToString(uint32_t value);

// Both round half away from zero to `decimals` places first.
CString RealToString(double value, int32_t decimals, RealFormat format);
CString RealToStringUnlocalized(double value, int32_t decimals, RealFormat format);

// Both read as far as the text is a number, and give 0 when it holds none ("nan" and "inf" are none).
int32_t StringToInteger(const CString& text);
double StringToReal(const CString& text, char32_t decimalSeparator);
double StringToReal(const CString& text);

// Read once for the life of the process.
char32_t GetDecimalSeparator();
// Puts the separator in place of the last ".".
void LocalizeDecimalPoint(CString& text, char32_t decimalSeparator = GetDecimalSeparator());

} // namespace Orvalo
