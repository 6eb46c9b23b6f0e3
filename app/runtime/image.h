#pragma once

#include "runtime/control.h"

namespace runtime {

// A picture drawn on its container. Without a picture it is a transparent area that still takes the mouse.
class Image : public Control {
public:
    struct Design {
        Place place{};
        QString picture{};
        QString pointer{};
        QString tooltip{};
        Visibility visibility = Shown;
    };

    Image(Container& container, const Design& design);
};

} // namespace runtime
