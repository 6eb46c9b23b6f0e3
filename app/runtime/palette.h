/*
 * Gives the colours that controls use as compile-time constants, and a sixteen-slot table from
 * which one can be drawn at random. The table checks its index, and the draw takes its limit from
 * the table's own count, so the two cannot drift apart.
 */
#pragma once

#include "runtime/random.h"
#include "runtime/table.h"

#include <QColor>

namespace runtime {

inline constexpr QColor black{0, 0, 0};
inline constexpr QColor white{255, 255, 255};
inline constexpr QColor red{255, 0, 0};
inline constexpr QColor darkRed{64, 0, 0};
inline constexpr QColor blue{0, 0, 255};
inline constexpr QColor yellow{255, 255, 0};
inline constexpr QColor lightYellow{255, 255, 192};
inline constexpr QColor olive{128, 128, 0};
inline constexpr QColor peach{255, 224, 192};
inline constexpr QColor gold{201, 148, 52};
inline constexpr QColor grey{128, 128, 128};
inline constexpr QColor buttonFace{236, 233, 226};

// Black, blue, green, cyan, red, magenta, brown and light grey; then dark grey and the seven again, bright.
inline constexpr Table<QColor, 0, 15> classicPalette{{{
    {0, 0, 0},
    {0, 0, 170},
    {0, 170, 0},
    {0, 170, 170},
    {170, 0, 0},
    {170, 0, 170},
    {170, 85, 0},
    {170, 170, 170},
    {85, 85, 85},
    {85, 85, 255},
    {85, 255, 85},
    {85, 255, 255},
    {255, 85, 85},
    {255, 85, 255},
    {255, 255, 85},
    {255, 255, 255},
}}};

// Moves the generator on by one step. A draw of 0.5 gives slot 8, dark grey.
inline QColor randomColour(Random& random)
{
    return classicPalette[random.below(decltype(classicPalette)::count)];
}

} // namespace runtime
