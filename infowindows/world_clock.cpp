#include "infowindows/world_clock.h"

#include "runtime/formatter.h"

namespace infowindows {
namespace {

QString shiftedTime(const Moment& local, const FixedText<1>& sign, int hours, int minutes)
{
    const auto offset = std::chrono::hours(hours) + std::chrono::minutes(minutes);
    return format(local + (sign == u"-" ? -offset : offset), u"| dd/mm | HH:MM:SS |");
}

// The country's date and time when it is `local` in Greece.
QString worldClockLine(const tables::wtimerec& record, const Moment& local)
{
    QString first = shiftedTime(local, record.sign1, record.hour1, record.min1);
    if (!record.hasSecondOffset())
        return record.country.text() + "       " + first;

    // The second offset is the larger, so west of Greece it gives the earlier time.
    QString second = shiftedTime(local, record.sign2, record.hour2, record.min2);
    if (record.sign1 == u"-")
        first.swap(second);
    return record.country.text() + "Μεταξύ " + first + " ΚΑΙ " + second;
}

} // namespace

frmworld::frmworld(const tables::Module1& shared, const Clock& clock)
    : Form({.caption = "Διεθνής Ώρα.", .clientSize = {12945, 3615}, .icon = ":/worldclock/window.ico"})
    , m_shared(shared)
    , m_clock(clock)
{
    onClick = [this] { unload(); };
    cmdreset.onClick = [this] { fillwtimelist(); };
}

void frmworld::fillwtimelist()
{
    // One reading serves every line, so they cannot straddle a second.
    const Moment now = m_clock.now();
    lstwtime.hide();
    lstwtime.clear();
    for (const tables::wtimerec& record : m_shared.wtime)
        lstwtime.addItem(worldClockLine(record, now));
    lstwtime.show();
}

} // namespace infowindows
