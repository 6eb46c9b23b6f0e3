#pragma once

#include "runtime/control.h"
#include "runtime/font.h"
#include "runtime/palette.h"

namespace runtime {

// Editable text of many lines with a vertical scroll bar. Using the scroll bar is no click.
class TextBox : public Control {
public:
    enum Selection { HideWithoutFocus, AlwaysShow };

    struct Design {
        Place place{};
        QString text{};
        Font font{};
        QColor colour = black;
        QColor backColour = white;
        Alignment align = Left;
        Selection selection = HideWithoutFocus;
        QString pointer{};
        QString tooltip{};
        Visibility visibility = Shown;
    };

    TextBox(Container& container, const Design& design);
};

} // namespace runtime
