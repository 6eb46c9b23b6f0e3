/*
 * Fills the two name-day lists of one winter season. The clock's date picks the season, and each
 * list takes its month's entries from the shared table, with weekdays worked out for the year in
 * which that month falls. The window keeps references to the tables and the clock, so both must
 * outlive it.
 */
#include "infowindows/calendar.h"

#include "runtime/formatter.h"
#include "runtime/numbers.h"

namespace infowindows {
namespace {

constexpr int december = 12;
constexpr int january = 1;

// The year of the season's December: the coming one, except in January.
int seasonYear(QDate today)
{
    // 10 January 2024 belongs to the season of December 2023, but 1 February 2024 already to that
    // of December 2024.
    return today.month() == january ? today.year() - 1 : today.year();
}

QString calendarLine(const tables::Module1& shared, const tables::NameDay& entry, int year)
{
    const QString weekdayName = shared.daynameplain[weekday(QDate(year, entry.month, entry.day))].toUpper();
    const QString names = withoutTrailingBlanks(entry.names.left(45)).toString();
    // The longest weekday name has nine letters, so padding to ten always leaves a blank before
    // the day.
    return weekdayName.leftJustified(10) + format(entry.day, u"0#") + ' ' + names;
}

} // namespace

frmeort::frmeort(const tables::Module1& shared, const Clock& clock)
    : Form({.caption = "Εορτολόγιο Δεκεμβρίου - Ιανουαρίου",
            .clientSize = {10935, 8250},
            .sizing = Resizable,
            .buttons = Minimise,
            .icon = ":/calendar/window.ico"})
    , m_shared(shared)
    , m_clock(clock)
{
    onClick = [this] { unload(); };
}

void frmeort::filleortlists()
{
    const int year = seasonYear(m_clock.now().date);
    lblmonth12.setCaption("ΔΕΚΕΜΒΡΙΟΣ " + signedText(year));
    lblmonth01.setCaption("ΙΑΝΟΥΑΡΙΟΣ " + signedText(year + 1));

    const auto fill = [this](ListBox& list, int month, int yearOfMonth) {
        list.clear();
        list.hide();
        for (const tables::NameDay& entry : tables::nameDaysOf(m_shared.eort)) {
            if (entry.month == month)
                list.addItem(calendarLine(m_shared, entry, yearOfMonth));
        }
        list.show();
    };
    fill(List1, december, year);
    fill(List2, january, year + 1);
}

} // namespace infowindows
