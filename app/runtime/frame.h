#pragma once

#include "runtime/control.h"
#include "runtime/font.h"

namespace runtime {

// A group of controls on its container's colour. Without a border it shows no caption either.
class Frame : public Control, public Container {
public:
    struct Design {
        Place place{};
        QString caption{};
        Font font{};
        Border border = Border::Single;
    };

    Frame(Container& container, const Design& design);
};

} // namespace runtime
