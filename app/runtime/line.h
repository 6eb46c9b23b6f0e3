#pragma once

#include "runtime/control.h"

#include <QColor>

namespace runtime {

// A straight line drawn on its container. The mouse passes through it.
class Line : public Control {
public:
    static constexpr int greatestWidth = 2;

    struct Design {
        Point from{};
        Point to{};
        Visibility visibility = Shown;
    };

    Line(Container& container, const Design& design);

    // The width is in pixels, from 1 to greatestWidth.
    void setBorder(const QColor& colour, int width);
};

} // namespace runtime
