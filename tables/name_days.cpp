/*
 * Parses, sorts and stores the name-day entries, then gathers them by date in a grid. The table
 * keeps each entry as raw text, so nameDaysOf() parses it afresh on each call. The parsed names
 * are views into that text and must not outlive it.
 */
#include "tables/name_days.h"

#include "runtime/numbers.h"

#include <algorithm>
#include <tuple>

namespace tables {
namespace {

NameDay parseNameDay(QStringView entry)
{
    if (entry.size() <= 4 || !std::ranges::all_of(entry.first(4), [](QChar each) { return each.isDigit(); }))
        throw MalformedLine(entry, u"is not four digits followed by names");

    // "0612" and then names gives day 6 and month 12. The day comes first in the text, but the
    // month leads in the comparison.
    const NameDay result{.month = runtime::toInt16(runtime::leadingNumber(entry.sliced(2, 2))),
                         .day = runtime::toInt16(runtime::leadingNumber(entry.first(2))),
                         .names = entry.sliced(4)};
    if (result.month < 1 || result.month > 12 || result.day < 1 || result.day > 31)
        throw MalformedLine(entry, u"has a day or a month out of range");
    return result;
}

} // namespace

bool NameDay::operator<(const NameDay& other) const
{
    return std::tie(month, day, names) < std::tie(other.month, other.day, other.names);
}

std::vector<NameDay> nameDaysOf(const NameDayEntries& eort)
{
    std::vector<NameDay> result;
    for (const QString& entry : eort) {
        if (!entry.isEmpty())
            result.push_back(parseNameDay(entry));
    }
    return result;
}

void storeNameDays(Lines lines, NameDayEntries& eort)
{
    std::vector<QStringView> sorted(lines.begin(), lines.end());
    // Each line is parsed as its sort key, so a malformed one met here throws while eort is still
    // untouched. std::less is named because NameDay has only operator<, and the default comparison
    // asks for the full set.
    std::ranges::sort(sorted, std::less{}, parseNameDay);

    eort = {};
    // 300 lines would fill slots 1201 to 1500.
    int slot = lastNameDaySlot - static_cast<int>(sorted.size());
    for (const QStringView entry : sorted)
        eort[++slot] = entry.toString();
}

void fillNameDayGrid(const NameDayEntries& eort, NameDayGrid& eortgrid)
{
    eortgrid = {};
    // Carries the names from one entry to the next, which works only because entries of the same
    // date follow one another.
    QString joined;
    for (const auto& [month, day, names] : nameDaysOf(eort)) {
        auto& cell = eortgrid[month][day].names;
        // The cell cannot be appended to: it has swallowed the last entry's trailing blank.
        joined = cell.trimmed().isEmpty() ? names.toString() : joined + ", " + names.toString();
        // The separator counts too: names of 200 and 60 characters make 262, which is over the
        // cell's 255.
        if (joined.size() > decltype(eortcell::names)::width)
            throw MalformedLine(names, u"makes the names of its date too long");
        cell = QStringView(joined);
    }
}

} // namespace tables
