#pragma once

#include <QString>

#include <cstdint>

namespace runtime {

// The number that a text begins with, or 0. The decimal point is "." in every locale.
double leadingNumber(QStringView text);

// The nearest whole number, a half going to the even one. Overflow is a run-time error.
std::int16_t toInt16(double value);

// The digits after a place for the sign: " 7" or "-7".
QString signedText(int value);

} // namespace runtime
