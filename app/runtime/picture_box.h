#pragma once

#include "runtime/control.h"
#include "runtime/palette.h"

namespace runtime {

// An opaque panel with a picture, which holds other controls and clips them to its inner area.
class PictureBox : public Control, public Container {
public:
    enum Sizing { AsPlaced, AutoSize };

    struct Design {
        Place place{};
        QString picture{};
        Sizing sizing = AsPlaced;
        Border border = Border::Single;
        QColor backColour = buttonFace;
        QString pointer{};
        QString tooltip{};
        Visibility visibility = Shown;
    };

    PictureBox(Container& container, const Design& design);

private:
    PictureBox(Container& container, const Design& design, QWidget* inside);
};

} // namespace runtime
