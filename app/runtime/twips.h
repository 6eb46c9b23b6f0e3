#pragma once

#include <QRect>

namespace runtime {

// 1/1440 of an inch. Places are kept in twips and rounded only for drawing, so small steps never drift.
using Twips = float;

inline constexpr Twips twipsPerPixel = 15;

struct Point {
    Twips left = 0;
    Twips top = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    Twips width = 0;
    Twips height = 0;

    bool operator==(const Size&) const = default;
};

// Relative to the inner area of the container.
struct Place {
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;

    Point corner() const { return {left, top}; }
    Size size() const { return {width, height}; }
    bool operator==(const Place&) const = default;
};

inline QPoint toPixels(Point point)
{
    return {qRound(point.left / twipsPerPixel), qRound(point.top / twipsPerPixel)};
}

inline QSize toPixels(Size size)
{
    return {qRound(size.width / twipsPerPixel), qRound(size.height / twipsPerPixel)};
}

inline QRect toPixels(const Place& place)
{
    return {toPixels(place.corner()), toPixels(place.size())};
}

inline Size toTwips(QSize size)
{
    return {static_cast<Twips>(size.width()) * twipsPerPixel, static_cast<Twips>(size.height()) * twipsPerPixel};
}

} // namespace runtime
