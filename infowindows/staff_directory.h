/*
 * Declares a window with one sorted list and a frame of option buttons that choose how its lines
 * are laid out. The records stay in the shared tables, which must outlive the window. The list is
 * empty until fillphonelist() first runs.
 */
#pragma once

#include "runtime/controls.h"
#include "tables/module1.h"

namespace infowindows {

using namespace runtime;

// The list sorts itself, so the column that a layout puts first decides the order.
enum class StaffLayout { LoadTime, SurnameFirst, FirstNameFirst, ServiceFirst, PhoneFirst, EmailFirst, Greetings };

// The staff directory. Start-up loads and fills it, but no control shows it.
class FRMPHONE : public Form {
public:
    explicit FRMPHONE(const tables::Module1& shared);

    // Replaces the whole list. It leaves the option buttons alone, so a caller in code can make
    // the list differ from the button that is selected.
    void fillphonelist(StaffLayout layout);

    Label Label1{*this,
                 {.place = {5520, 240, 3615, 375},
                  .caption = "Τηλεφωνικός Κατάλογος",
                  .font = {"MS Sans Serif", 13.5, Bold},
                  .backColour = lightYellow,
                  .align = Centre}};
    ListBox LSTPHONE{*this,
                     {.place = {120, 840, 14655, 3660}, .font = {"Courier New", 9.75, Bold}, .order = ListBox::Sorted}};

    // Members are initialised in the order of declaration, so the font must stand before the
    // controls that use it, and the frame before its buttons.
    const Font optionFont{"MS Sans Serif", 8.25, Bold};
    Frame Frame1{*this, {.place = {2760, 4680, 8775, 735}, .caption = "Ταξινόμιση με:", .font = optionFont}};
    // Selected from the start, which agrees with the load-time layout: both put the surname first.
    OptionButton Optepon{Frame1, {{120, 240, 1575, 375}, "EΠΩΝΥΜΟ", optionFont, OptionButton::Selected}};
    OptionButton Optname{Frame1, {{1800, 240, 1215, 375}, "ΟΝΟΜΑ", optionFont}};
    OptionButton Optyphr{Frame1, {{3120, 240, 1575, 375}, "ΥΠΗΡΕΣΙΑ", optionFont}};
    OptionButton Optphone{Frame1, {{4800, 240, 1575, 435}, "ΤΗΛΕΦΩΝΟ", optionFont}};
    OptionButton Optemail{Frame1, {{6480, 240, 975, 375}, "E-MAIL", optionFont}};
    OptionButton Optrepeat{Frame1, {{7680, 240, 975, 375}, "ΕΥΧΕΣ", optionFont}};

private:
    const tables::Module1& m_shared;
};

} // namespace infowindows
