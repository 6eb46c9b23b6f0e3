#pragma once

#include "tables/name_days.h"
#include "tables/staff.h"
#include "tables/world_time.h"

#include <functional>

namespace tables {

enum class Direction { UpLeft = 1, UpRight, DownRight, DownLeft };

// All that the windows share. After maketables() the tables never change, but for the greeted counts.
struct Module1 {
    Lines wtimeline;
    WorldTimes wtime;

    // The staff directory.
    Lines prosopikoline;
    Staff prosopiko;
    std::int16_t prosopikocount = 0;

    // The name days, as a list and by date.
    NameDayEntries eort;
    NameDayGrid eortgrid;

    runtime::Table<QString, 1, 7> dayname;      // Sunday is 1
    runtime::Table<QString, 1, 7> daynameplain; // without accents
    runtime::Table<QString, 0, 12> monthname;   // in the genitive

    bool lightsoff = false; // the lights and stars are frozen

    // The drifting card.
    bool ballrun = false; // it moves
    int ballno = 0;       // which card it is
    int ballmax = 0;      // the number of the last card
    Direction ballstate = Direction::UpLeft;
    std::int16_t ballstep = 0; // twips a tick, on each axis
    int pickno = 0;            // the member of staff greeted at the last change of card
};

// Builds every table from the built-in lines. fillStaffList runs as soon as the staff records stand.
void maketables(Module1& shared, const std::function<void()>& fillStaffList);

} // namespace tables
