#pragma once

#include "runtime/control.h"
#include "runtime/font.h"
#include "runtime/palette.h"

namespace runtime {

class Caption;

// Words drawn on their container, wrapped between words from the top of the box.
class Label : public Control {
public:
    // What gives way when the words and the box differ in size.
    enum Fit {
        ShrinkText, // the words are drawn just small enough
        AutoSize,   // the box takes the size of the words, about its left edge or its centre
        KeepSize,   // neither
    };

    // A disabled label is drawn greyed, whatever its colour.
    enum State { Enabled, Disabled };

    struct Design {
        Place place{};
        QString caption{};
        Font font{};
        QColor colour = black;
        QColor backColour{}; // transparent
        Alignment align = Left;
        Border border = Border::None;
        Fit fit = ShrinkText;
        State state = Enabled;
        QString pointer{};
        QString tooltip{};
        Visibility visibility = Shown;
    };

    Label(Container& container, const Design& design);

    void setCaption(const QString& text);
    void setForeColour(const QColor& colour);

private:
    Caption& caption() const;
    void sizeToText();

    Fit m_fit;
    Alignment m_align;
};

} // namespace runtime
