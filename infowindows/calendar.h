/*
 * Declares a window with two month lists, each under its own heading. Construction leaves the
 * lists empty and the headings without a year; filleortlists() supplies both, and can be called
 * again because it clears each list first.
 */
#pragma once

#include "runtime/clock.h"
#include "runtime/controls.h"
#include "tables/module1.h"

namespace infowindows {

using namespace runtime;

// The name-day calendar of one season: a December and the January after it.
class frmeort : public Form {
public:
    frmeort(const tables::Module1& shared, const Clock& clock);

    void filleortlists();

    Label lblmonth12 = heading({4485, 0, 1725, 360}, "Δεκεμβρίου");
    ListBox List1 = monthList({120, 480, 10575, 3300}); // December
    Label lblmonth01 = heading({4590, 3960, 1635, 360}, "Ιανουαρίου");
    ListBox List2 = monthList({0, 4560, 10695, 3300}); // January

private:
    // This and monthList() run while the members are being initialised, before m_shared and
    // m_clock are bound, so neither may use them. The braced return builds the control directly in
    // the member, without a copy.
    Label heading(const Place& place, const QString& caption)
    {
        return {*this,
                {.place = place,
                 .caption = caption,
                 .font = {"MS Sans Serif", 13.5, Bold},
                 .backColour = lightYellow,
                 .align = Centre,
                 .fit = Label::AutoSize}};
    }

    ListBox monthList(const Place& place)
    {
        return {*this, {.place = place, .font = {"Courier New", 12, Bold}, .backColour = peach}};
    }

    const tables::Module1& m_shared;
    const Clock& m_clock;
};

} // namespace infowindows
