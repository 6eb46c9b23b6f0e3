/*
 * Builds the shared tables at start-up from the built-in lines. The order matters: the callback
 * runs once the staff records and their count are set, and the grid is made from the name-day
 * entries stored just before it. A malformed line throws out of maketables() and leaves the later
 * tables unbuilt.
 */
#include "tables/module1.h"

namespace tables {
namespace {

void makeWorldTimes(Module1& shared)
{
    shared.wtimeline = builtinWorldTimeLines();
    int slot = 0;
    // The slot is raised first because the table starts at 1.
    for (const QStringView line : shared.wtimeline)
        shared.wtime[++slot] = parseWorldTime(line);
}

void makeStaff(Module1& shared)
{
    shared.prosopikoline = builtinStaffLines();
    shared.prosopikocount = parseStaff(shared.prosopikoline, shared.prosopiko);
}

void makeCalendarNames(Module1& shared)
{
    shared.dayname = {{"Κυριακή", "Δευτέρα", "Τρίτη", "Τετάρτη", "Πέμπτη", "Παρασκευή", "Σάββατο"}};
    shared.daynameplain = {{"Κυριακη", "Δευτερα", "Τριτη", "Τεταρτη", "Πεμπτη", "Παρασκευη", "Σαββατο"}};
    // The empty name at 0 lets a month's number serve as its index.
    shared.monthname = {{"", "ΙΑΝΟΥΑΡΙΟΥ", "ΦΕΒΡΟΥΑΡΙΟΥ", "ΜΑΡΤΙΟΥ", "ΑΠΡΙΛΙΟΥ", "ΜΑΙΟΥ", "ΙΟΥΝΙΟΥ", "ΙΟΥΛΙΟΥ",
                         "ΑΥΓΟΥΣΤΟΥ", "ΣΕΠΤΕΜΒΡΙΟΥ", "ΟΚΤΩΒΡΙΟΥ", "ΝΟΕΜΒΡΙΟΥ", "ΔΕΚΕΜΒΡΙΟΥ"}};
}

} // namespace

void maketables(Module1& shared, const std::function<void()>& fillStaffList)
{
    makeWorldTimes(shared);
    makeStaff(shared);
    fillStaffList();
    makeCalendarNames(shared);
    storeNameDays(builtinNameDayLines(), shared.eort);
    fillNameDayGrid(shared.eort, shared.eortgrid);
}

} // namespace tables
