/*
 * Declares a window with a list of times by country, a header line and a button. The list changes
 * only when fillwtimelist() runs, from outside or from the button, while the header's caption is
 * set by other code. That is why LBLATHENS is public and begins with a caption that means nothing.
 */
#pragma once

#include "runtime/clock.h"
#include "runtime/controls.h"
#include "tables/module1.h"

namespace infowindows {

using namespace runtime;

// The world clock.
class frmworld : public Form {
public:
    frmworld(const tables::Module1& shared, const Clock& clock);

    // The lines are a snapshot; only the header runs on.
    void fillwtimelist();

    // The header, which the greeting window's tick keeps current.
    Label LBLATHENS{*this,
                    {.place = {240, 360, 825, 300},
                     .caption = "Label1",
                     .font = {"MS Sans Serif", 12, Bold},
                     .fit = Label::AutoSize}};
    Label Label1{*this,
                 {.place = {240, 720, 4710, 300},
                  .caption = "Διεθνής ώρα με βάση την ώρα Ελλάδος",
                  .font = {"MS Sans Serif", 12, Bold},
                  .fit = Label::AutoSize}};
    Button cmdreset{*this,
                    {.place = {5160, 3000, 2775, 495},
                     .caption = "Επαναπροσδιορισμός ώρας.",
                     .font = {"MS Sans Serif", 9.75}}};
    // Each line begins with the country, so the sorting goes by country and not by time.
    ListBox lstwtime{*this,
                     {.place = {120, 1080, 12735, 1845},
                      .font = {"Courier New", 11.25, Bold},
                      .order = ListBox::Sorted}};

private:
    // Both are references, so the tables and the clock must outlive the window.
    const tables::Module1& m_shared;
    const Clock& m_clock;
};

} // namespace infowindows
