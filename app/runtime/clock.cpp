/*
 * Shifts wall-clock moments and reads the system clock, as local date and time or as a raw count
 * since the epoch.
 */
#include "runtime/clock.h"

#include <QDateTime>

namespace runtime {

Moment operator+(const Moment& moment, std::chrono::seconds shift)
{
    // In UTC every day has 24 hours.
    const QDateTime shifted = QDateTime(moment.date, moment.time, Qt::UTC).addSecs(shift.count());
    return {shifted.date(), shifted.time()};
}

int weekday(QDate date)
{
    // Qt numbers Monday 1 to Sunday 7, so Sunday gives 7 % 7 + 1 = 1 and Saturday 6 % 7 + 1 = 7.
    return date.dayOfWeek() % 7 + 1;
}

Moment SystemClock::now() const
{
    const QDateTime local = QDateTime::currentDateTime();
    return {local.date(), local.time()};
}

std::uint64_t SystemClock::ticks() const
{
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

} // namespace runtime
