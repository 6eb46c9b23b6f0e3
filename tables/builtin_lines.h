/*
 * Declares where the raw lines of the tables come from, and the exception for a line that breaks
 * its format.
 */
#pragma once

#include "runtime/error.h"

#include <QString>

#include <span>

namespace tables {

using Lines = std::span<const QStringView>;

Lines builtinWorldTimeLines();
Lines builtinStaffLines();
Lines builtinNameDayLines();

class MalformedLine : public runtime::Error {
public:
    // Both texts go in with one call, so a "%2" inside the line is not taken for a place marker.
    MalformedLine(QStringView line, QStringView fault)
        : Error(QStringLiteral("The built-in line \"%1\" %2").arg(line, fault))
    {}
};

} // namespace tables
