#pragma once

#include "infowindows/albums.h"
#include "infowindows/calendar.h"
#include "infowindows/staff_directory.h"
#include "infowindows/world_clock.h"
#include "runtime/form_slot.h"

namespace infowindows {

// The five secondary windows, and what the greeting window asks of them. To toggle one is to close it if it is
// visible, even behind the greeting window, and otherwise to open it afresh.
class InfoWindows {
public:
    InfoWindows(const tables::Module1& shared, const Clock& clock);

    void toggleWorldClock();
    void toggleCalendar();
    void closeAlbums();

    // Both load their window, hidden, if it is not loaded.
    void writeWorldClockHeader(const Moment& now);
    void fillStaffList();

    FormSlot<frmworld> worldClock;
    FormSlot<frmeort> calendar;
    FormSlot<FRMPALORIA> paloria;
    FormSlot<FRMdunvek> belgium;
    FormSlot<FRMPHONE> staffDirectory;

private:
    const tables::Module1& m_shared;
};

void togglealbum(Form& album);

} // namespace infowindows
