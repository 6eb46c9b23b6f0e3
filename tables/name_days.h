#pragma once

#include "runtime/fixed_text.h"
#include "runtime/table.h"
#include "tables/builtin_lines.h"

#include <vector>

namespace tables {

// Each entry is "ddmm" and then the names. Sorted, they end at lastNameDaySlot; every other slot is empty.
using NameDayEntries = runtime::Table<QString, 1, 1600>;
inline constexpr int lastNameDaySlot = 1500;

struct eortcell {
    runtime::FixedText<255> names; // of all the entries of one date, joined by ", "
};

// By month, then day.
using NameDayGrid = runtime::Table<runtime::Table<eortcell, 0, 31>, 0, 12>;

// An entry taken apart. It compares by date, then by the character codes of the names.
struct NameDay {
    int month = 0;
    int day = 0;
    QStringView names;

    bool operator<(const NameDay& other) const;
};

// The entries that the table holds, in slot order.
std::vector<NameDay> nameDaysOf(const NameDayEntries& eort);

void storeNameDays(Lines lines, NameDayEntries& eort);
void fillNameDayGrid(const NameDayEntries& eort, NameDayGrid& eortgrid);

} // namespace tables
