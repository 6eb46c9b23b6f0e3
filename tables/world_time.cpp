/*
 * Parses one line, a country and two offsets from Greek time, into a record. Each offset is split
 * into a sign and two positive numbers, and anything that does not fit raises MalformedLine.
 */
#include "tables/world_time.h"

#include "runtime/numbers.h"
#include "tables/builtin_lines.h"

#include <QList>

#include <cmath>

namespace tables {
namespace {

struct Offset {
    QStringView sign;
    std::int16_t hours;
    std::int16_t minutes;
};

// The digits after the point are minutes, not a fraction of an hour: ".3" is 30 and ".35" is 35.
Offset parseOffset(QStringView text, QStringView line)
{
    const qsizetype point = text.contains(u'.') ? text.indexOf(u'.') : text.size();
    const double hours = std::abs(runtime::leadingNumber(text.first(point)));
    const double minutes = runtime::leadingNumber(text.sliced(point)) * 100;
    if (hours >= 24 || minutes >= 60)
        throw MalformedLine(line, u"has an offset that is no time of day");
    // The sign is read from the text, because "-0.3" has zero hours and would lose it as a number.
    // It gives "-", 0 and 30.
    return {text.startsWith(u'-') ? u"-" : u"+", runtime::toInt16(hours), runtime::toInt16(minutes)};
}

} // namespace

wtimerec parseWorldTime(QStringView line)
{
    const QList<QStringView> fields = line.split(u';');
    // An empty part still counts as a field, so a line that ends in ";" can have its three.
    if (fields.size() != 3 || fields[0].isEmpty())
        throw MalformedLine(line, u"is not a country and two offsets with \";\" between them");

    const Offset first = parseOffset(fields[1], line);
    const Offset second = parseOffset(fields[2], line);
    return {fields[0], first.sign, second.sign, first.hours, first.minutes, second.hours, second.minutes};
}

} // namespace tables
