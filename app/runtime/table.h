#pragma once

#include "runtime/error.h"

#include <array>
#include <utility>

namespace runtime {

// Slots numbered First to Last. Any other index is a run-time error.
template <typename T, int First, int Last>
struct Table {
    static constexpr int count = Last - First + 1;

    T& operator[](int index) { return items[offset(index)]; }
    const T& operator[](int index) const { return items[offset(index)]; }

    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    std::array<T, count> items;

private:
    static std::size_t offset(int index)
    {
        if (index < First || index > Last)
            throw Error(QStringLiteral("Index %1 is out of the range %2 to %3").arg(index).arg(First).arg(Last));
        return static_cast<std::size_t>(index - First);
    }
};

// Controls of one kind that share a name, numbered from 0.
template <typename T, int Count>
using ControlArray = Table<T, 0, Count - 1>;

template <typename Make, int... Index>
auto makeControlArray(const Make& make, std::integer_sequence<int, Index...>)
{
    return ControlArray<decltype(make(0)), sizeof...(Index)>{{make(Index)...}};
}

// Controls cannot be moved, so make(index) builds each member in its final place.
template <int Count>
auto makeControlArray(const auto& make)
{
    return makeControlArray(make, std::make_integer_sequence<int, Count>{});
}

} // namespace runtime
