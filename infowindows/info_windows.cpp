/*
 * Opens, closes and fills the secondary windows. One helper decides by visibility what a toggle
 * does, and a window with computed lines hands it the function that fills them. The header and the
 * staff list are written through the same slots, without showing their windows.
 */
#include "infowindows/info_windows.h"

#include "runtime/formatter.h"

namespace infowindows {
namespace {

void toggle(Form& window, const std::function<void()>& fill)
{
    // A window that is loaded but hidden counts as closed, so it is shown and filled again.
    if (window.visible()) {
        window.unload();
    } else {
        window.show();
        fill();
    }
}

} // namespace

InfoWindows::InfoWindows(const tables::Module1& shared, const Clock& clock)
    : worldClock(shared, clock)
    , calendar(shared, clock)
    , staffDirectory(shared)
    , m_shared(shared)
{}

void InfoWindows::toggleWorldClock()
{
    toggle(*worldClock, [this] { worldClock->fillwtimelist(); });
}

void InfoWindows::toggleCalendar()
{
    toggle(*calendar, [this] { calendar->filleortlists(); });
}

void togglealbum(Form& album)
{
    toggle(album, [] {});
}

void InfoWindows::closeAlbums()
{
    belgium.unload();
    paloria.unload();
}

void InfoWindows::writeWorldClockHeader(const Moment& now)
{
    worldClock->LBLATHENS.setCaption("Τοπική ώρα: " + m_shared.dayname[weekday(now.date)] +
                                     format(now, u"  dd/mm/yyyy ( hh:mm:ss )"));
}

void InfoWindows::fillStaffList()
{
    // Reaching through the slot would load the window, so an empty directory leaves it unloaded.
    if (m_shared.prosopikocount > 0)
        staffDirectory->fillphonelist(StaffLayout::LoadTime);
}

} // namespace infowindows
