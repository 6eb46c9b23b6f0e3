#pragma once

#include "runtime/fixed_text.h"
#include "runtime/table.h"
#include "tables/builtin_lines.h"

#include <cstdint>

namespace tables {

struct prosopikorec {
    runtime::FixedText<40> yphr; // service
    runtime::FixedText<20> epon; // surname
    runtime::FixedText<15> name; // first name
    runtime::FixedText<15> phone;
    runtime::FixedText<40> email;
    double greeted = 0; // how often a change of card has picked this member
};

using Staff = runtime::Table<prosopikorec, 1, 1000>;

// Fills a record from each line that is not blank, from record 1 on, and gives their number.
std::int16_t parseStaff(Lines lines, Staff& prosopiko);

} // namespace tables
