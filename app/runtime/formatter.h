#pragma once

#include "runtime/clock.h"

#include <QString>

namespace runtime {

// Writes a moment by a picture in which dd, mm, yyyy, hh and ss, in either case, stand for its fields and all
// else for itself. Straight after the hours mm is the minutes, elsewhere the month.
QString format(const Moment& moment, QStringView picture);

// Writes a whole number with zeros in front, to at least as many digits as the picture ("0#", "0000000") has.
QString format(double number, QStringView picture);

} // namespace runtime
