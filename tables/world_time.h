#pragma once

#include "runtime/fixed_text.h"
#include "runtime/table.h"

#include <cstdint>

namespace tables {

// How far a country's clocks stand from Greek time. A sign is "+" or "-"; hours and minutes are never negative.
struct wtimerec {
    runtime::FixedText<40> country;
    runtime::FixedText<1> sign1;
    runtime::FixedText<1> sign2;
    std::int16_t hour1 = 0;
    std::int16_t min1 = 0;
    std::int16_t hour2 = 0;
    std::int16_t min2 = 0;

    bool hasSecondOffset() const { return hour2 != 0 || min2 != 0; }
};

using WorldTimes = runtime::Table<wtimerec, 1, 235>;

wtimerec parseWorldTime(QStringView line);

} // namespace tables
